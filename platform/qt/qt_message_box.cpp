#include "platform/qt/qt_message_box.h"

#include <QMessageBox>
#include <QString>

#include "resources/messages.h"

namespace {

QMessageBox::StandardButton standardButton(MsgAnswer answer) {
    switch (answer) {
    case MsgAnswer::Ok:
        return QMessageBox::Ok;
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

} // namespace

MsgAnswer QtMessageBox::show(int, int kind, std::string_view text) {
    const ButtonKind& buttons = buttonKind(kind);
    QMessageBox box(buttons.icon == MsgIcon::Stop ? QMessageBox::Critical
                                                  : QMessageBox::Information,
                    QStringLiteral("カズヨミ"),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::NoButton, m_owner);
    bool hasCancel = false;
    for (int i = 0; i < buttons.buttonCount; ++i) {
        box.addButton(standardButton(buttons.buttons[i]));
        hasCancel = hasCancel || buttons.buttons[i] == MsgAnswer::Cancel;
    }
    // The first button is the default, as in the kinds' table; Esc cancels where it can.
    box.setDefaultButton(standardButton(buttons.buttons[0]));
    box.setEscapeButton(hasCancel ? QMessageBox::Cancel : QMessageBox::Ok);

    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return MsgAnswer::Ok;
    }
}
