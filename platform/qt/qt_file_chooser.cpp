/*
 * Asks the user for files through QFileDialog and returns the paths as UTF-8 strings. The two open
 * choosers share chooseFiles and differ in the file mode they pass; the save chooser sets up a
 * dialog of its own, with a suggested name. Each call blocks until the dialog closes, and
 * cancelling gives an empty result, not an error.
 */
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
    // Digits, dots and stars pass unchanged. A letter without case, such as a kana, becomes a set
    // holding it twice, which still matches just that letter.
    for (const QChar c : pattern)
        out += c.isLetter() ? QStringLiteral("[%1%2]").arg(c.toUpper(), c.toLower()) : QString(c);
    return out;
}

// The chosen files, none when cancelled.
QStringList chooseFiles(std::string_view title, std::string_view folder,
                        std::span<const FileFilter> filters, QFileDialog::FileMode mode) {
    // Without an open modal dialog the parent is null and the chooser is a window of its own.
    QFileDialog chooser(QApplication::activeModalWidget(), toQString(title), toQString(folder));
    chooser.setFileMode(mode);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    // The shown name already says what it selects; the case-blind pattern stays hidden.
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    QStringList names;
    for (const FileFilter& f : filters)
        names << QStringLiteral("%1 (%2)").arg(toQString(f.name), anyCase(toQString(f.pattern)));
    chooser.setNameFilters(names);
    if (!names.isEmpty())
        chooser.selectNameFilter(names.front());
    if (chooser.exec() != QDialog::Accepted)
        return {};
    return chooser.selectedFiles();
}

} // namespace

std::optional<std::string> QtFileChooser::chooseOpenFile(std::string_view folder,
                                                         std::span<const FileFilter> filters) {
    const QStringList files = chooseFiles({}, folder, filters, QFileDialog::ExistingFile);
    // An empty list means cancelled, and front() must not be called on it.
    if (files.isEmpty())
        return std::nullopt;
    return files.front().toStdString();
}

std::vector<std::string> QtFileChooser::chooseOpenFiles(std::string_view title,
                                                        std::string_view folder,
                                                        std::span<const FileFilter> filters) {
    std::vector<std::string> out;
    for (const QString& file : chooseFiles(title, folder, filters, QFileDialog::ExistingFiles))
        out.push_back(file.toStdString());
    return out;
}

std::optional<std::string> QtFileChooser::chooseSaveFile(std::string_view title,
                                                         std::string_view name,
                                                         std::span<const FileFilter> filters) {
    QFileDialog chooser(QApplication::activeModalWidget(), toQString(title));
    // AnyFile accepts a name that does not exist yet, which ExistingFile would refuse.
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    QStringList names;
    for (const FileFilter& f : filters)
        names << QStringLiteral("%1 (%2)").arg(toQString(f.name), anyCase(toQString(f.pattern)));
    chooser.setNameFilters(names);
    chooser.selectFile(toQString(name));
    // An accepted dialog without a selection counts as cancelled, which keeps front() below off an
    // empty list.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return chooser.selectedFiles().front().toStdString();
}
