#include "tests/qt/qt_shell_test.h"

#include <QElapsedTimer>
#include <QKeyEvent>

#include <string>
#include <utility>
#include <vector>

#include "reports/report_params.h"
#include "shell/report_dialogs.h"

void pressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&widget, &release);
}

bool becomesActive(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (!window.isActiveWindow() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return window.isActiveWindow();
}

QPushButton* buttonLabelled(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                box |= QRect(x, y, 1, 1);
    return box;
}

namespace {

// What a user types into the dialogs whose untouched fields an OK refuses.
struct DialogEntry {
    ReportDialog dialog;
    std::vector<std::pair<std::string, std::string>> sets;
};
const DialogEntry kDialogEntries[] = {
    {ReportDialog::Dialog6, {{"youselnum", "07"}}},
    {ReportDialog::Dialog7, {{"dlg7useslt", "1"}}},
    {ReportDialog::Dialog8, {{"dlg8useslt", "16"}}},
    {ReportDialog::Dialog11, {{"dlg11kijun", "12"}}},
    {ReportDialog::Dialog14, {{"dlg14kakkai", "1"}, {"numsyuksu", "1"}}},
    {ReportDialog::Dialog15, {{"numsyuksu", "10"}, {"dlg15kijun", "5"}}},
};

} // namespace

bool prepareKind(const DisplayKind& kind) {
    defaultParams(kind);
    for (const DialogEntry& entry : kDialogEntries)
        if (entry.dialog == kind.dialog)
            for (const auto& [name, value] : entry.sets)
                if (!setParamGlobal(name, value, kind.copies))
                    return false;
    for (ReportDialog d : kind.dialogs())
        if (const ReportDialogRow* dialog = reportDialog(d); dialog && !dialog->valid())
            return false;
    return true;
}
