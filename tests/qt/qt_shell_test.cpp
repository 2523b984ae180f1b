/*
 * Plays the user for the Qt tests: sends keys straight to a widget, waits for a window to become
 * active, and finds buttons by label and drawn pixels by colour.
 */
#include "tests/qt/qt_shell_test.h"

#include <QElapsedTimer>
#include <QKeyEvent>

void pressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&widget, &release);
}

bool becomesActive(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    // Activation comes through the event loop, so events are pumped until it arrives or 2,000 ms
    // have passed; a timeout returns false.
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
