#include "platform/qt/qt_message_box.h"

#include <QMessageBox>
#include <QString>

#include "platform/qt/qt_text.h"
#include "resources/messages.h"

namespace {

struct ButtonAnswer {
    MsgAnswer answer;
    QMessageBox::StandardButton button;
};
constexpr ButtonAnswer kButtonAnswers[] = {
    {MsgAnswer::Ok, QMessageBox::Ok},
    {MsgAnswer::Cancel, QMessageBox::Cancel},
    {MsgAnswer::Yes, QMessageBox::Yes},
    {MsgAnswer::No, QMessageBox::No},
};

QMessageBox::StandardButton standardButton(MsgAnswer answer) {
    for (const ButtonAnswer& b : kButtonAnswers)
        if (b.answer == answer)
            return b.button;
    return QMessageBox::Ok;
}

MsgAnswer answerOf(int button) {
    for (const ButtonAnswer& b : kButtonAnswers)
        if (b.button == button)
            return b.answer;
    return MsgAnswer::Ok;
}

} // namespace

MsgAnswer QtMessageBox::show(int, int kind, std::string_view text) {
    const ButtonKind& buttons = buttonKind(kind);
    QMessageBox box(buttons.icon == MsgIcon::Stop ? QMessageBox::Critical
                                                  : QMessageBox::Information,
                    QStringLiteral("カズヨミ"),
                    toQString(text),
                    QMessageBox::NoButton, m_owner);
    bool hasCancel = false;
    for (int i = 0; i < buttons.buttonCount; ++i) {
        box.addButton(standardButton(buttons.buttons[i]));
        hasCancel = hasCancel || buttons.buttons[i] == MsgAnswer::Cancel;
    }
    // The first button is the default, as in the kinds' table; Esc cancels where it can.
    box.setDefaultButton(standardButton(buttons.buttons[0]));
    box.setEscapeButton(hasCancel ? QMessageBox::Cancel : QMessageBox::Ok);

    return answerOf(box.exec());
}
