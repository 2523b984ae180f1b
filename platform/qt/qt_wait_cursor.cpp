/*
 * Each begin() pushes one override cursor, so it needs a matching end().
 */
#include "platform/qt/qt_wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

void QtWaitCursor::begin() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtWaitCursor::end() {
    QGuiApplication::restoreOverrideCursor();
}
