#include "platform/qt/qt_file_chooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "platform/qt/qt_text.h"

namespace {

// A pattern that matches without regard to case, as the patterns of the other system
// did: "*.LOG" becomes "*.[Ll][Oo][Gg]".
QString anyCase(const QString& pattern) {
    QString out;
    for (const QChar c : pattern)
        out += c.isLetter() ? QStringLiteral("[%1%2]").arg(c.toUpper(), c.toLower()) : QString(c);
    return out;
}

} // namespace

std::optional<std::string> QtFileChooser::chooseOpenFile(std::string_view folder,
                                                         std::span<const FileFilter> filters) {
    QFileDialog chooser(QApplication::activeModalWidget(), QString(), toQString(folder));
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    // The shown name already says what it selects; the case-blind pattern stays hidden.
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    QStringList names;
    for (const FileFilter& f : filters)
        names << QStringLiteral("%1 (%2)").arg(toQString(f.name), anyCase(toQString(f.pattern)));
    chooser.setNameFilters(names);
    if (!names.isEmpty())
        chooser.selectNameFilter(names.front());
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return chooser.selectedFiles().front().toStdString();
}
