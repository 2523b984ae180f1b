// kazuyomi: the window program. It works in the current directory, like the report
// renderer, and takes no options.

#include "platform/qt/qt_main_frame.h"

int main(int argc, char** argv) {
    TNumbers app(argc, argv);
    setMessageBoxBackend(&app.messages);
    setWaitCursorBackend(&app.waitCursor);
    setFontChooser(&app.fontChooser);
    setHelpViewer(&app.help);
    setProcessStarter(&app.processes);
    setPrinterBackend(&app.printer);
    setFileChooser(&app.fileChooser);
    app.InitMainWindow();
    const int status = app.exec();
    setMessageBoxBackend(nullptr);
    setWaitCursorBackend(nullptr);
    setFontChooser(nullptr);
    setHelpViewer(nullptr);
    setProcessStarter(nullptr);
    setPrinterBackend(nullptr);
    setFileChooser(nullptr);
    return status;
}
