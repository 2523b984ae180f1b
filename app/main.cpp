// kazuyomi: the window program. It works in the current directory when that holds
// NUMBERS.DAT, otherwise in the player's data folder; it takes no options.

#include <QDir>

#include "platform/qt/qt_main_frame.h"
#include "shell/first_start.h"

namespace {

// The installed samples: beside the program in the build tree, else in its share folder.
std::string samplesFolder() {
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString besides = bin.filePath(QStringLiteral("samples"));
    if (QDir(besides).exists())
        return besides.toStdString();
    return QDir::cleanPath(bin.filePath(QStringLiteral("../share/kazuyomi/samples"))).toStdString();
}

} // namespace

int main(int argc, char** argv) {
    TNumbers app(argc, argv);
    setMessageBoxBackend(&app.messages);
    setWaitCursorBackend(&app.waitCursor);
    setFontChooser(&app.fontChooser);
    setHelpViewer(&app.help);
    setProcessStarter(&app.processes);
    setPrinterBackend(&app.printer);
    setFileChooser(&app.fileChooser);
    setSettings(&app.settings);
    setDownloader(&app.downloader);
    QtDialogHost firstStart;
    int status = 1;
    if (enterDataFolder(firstStart, samplesFolder())) {
        app.InitMainWindow();
        status = app.exec();
    }
    setMessageBoxBackend(nullptr);
    setWaitCursorBackend(nullptr);
    setFontChooser(nullptr);
    setHelpViewer(nullptr);
    setProcessStarter(nullptr);
    setPrinterBackend(nullptr);
    setFileChooser(nullptr);
    setSettings(nullptr);
    setDownloader(nullptr);
    return status;
}
