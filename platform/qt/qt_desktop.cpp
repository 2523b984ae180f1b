#include "platform/qt/qt_desktop.h"

#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

namespace {

QFont withPointsInRange(QFont font) {
    font.setPointSizeF(std::clamp(QFontInfo(font).pointSizeF(), kMinFontPoints, kMaxFontPoints));
    return font;
}

// The first line a helper program prints; "" when it is missing or fails.
QString firstLineOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForFinished(3000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).section('\n', 0, 0).trimmed();
}

// The Exec value of the [Desktop Entry] group of the entry file named name.
QString execOfEntry(const QString& name) {
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return {};
}

} // namespace

bool QtFontChooser::choose(LogFont& font) {
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, withPointsInRange(qFontFromLogFont(font)), m_owner, QString(),
                             QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    if (!ok)
        return false;
    font = logFontFromQFont(withPointsInRange(chosen), font);
    return true;
}

std::string QtProcessStarter::browserEntryCommand() {
    QString entry = firstLineOf(QStringLiteral("xdg-settings"),
                                {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    if (entry.isEmpty())
        entry = firstLineOf(QStringLiteral("xdg-mime"),
                            {QStringLiteral("query"), QStringLiteral("default"),
                             QStringLiteral("x-scheme-handler/https")});
    return entry.isEmpty() ? std::string() : execOfEntry(entry).toStdString();
}

std::string QtProcessStarter::browserVariable() {
    return qEnvironmentVariable("BROWSER").toStdString();
}

std::string QtProcessStarter::setting(std::string_view key, std::string_view fallback) {
    const QSettings settings(QStringLiteral("kazuyomi"), QStringLiteral("kazuyomi"));
    return settings.value(toQString(key), toQString(fallback)).toString().toStdString();
}

bool QtProcessStarter::startDetached(const std::vector<std::string>& argv) {
    if (argv.empty())
        return false;
    QStringList arguments;
    for (size_t i = 1; i < argv.size(); ++i)
        arguments << toQString(argv[i]);
    return QProcess::startDetached(toQString(argv[0]), arguments);
}
