#include "platform/qt/qt_message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <string_view>

#include "platform/qt/qt_text.h"
#include "resources/messages.h"

namespace {

// The texts are set here rather than left to Qt's translation, which leaves OK as it
// is and may not be installed.
struct ButtonAnswer {
    MsgAnswer answer;
    QMessageBox::StandardButton button;
    std::string_view text;
};
constexpr ButtonAnswer kButtonAnswers[] = {
    {MsgAnswer::Ok, QMessageBox::Ok, "OK"},
    {MsgAnswer::Cancel, QMessageBox::Cancel, "キャンセル"},
    {MsgAnswer::Yes, QMessageBox::Yes, "はい(&Y)"},
    {MsgAnswer::No, QMessageBox::No, "いいえ(&N)"},
};

const ButtonAnswer& buttonAnswer(MsgAnswer answer) {
    for (const ButtonAnswer& b : kButtonAnswers)
        if (b.answer == answer)
            return b;
    return kButtonAnswers[0];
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
                    QStringLiteral("カズヨミ"), toQString(text), QMessageBox::NoButton, m_owner);
    bool hasCancel = false;
    for (int i = 0; i < buttons.buttonCount; ++i) {
        const ButtonAnswer& b = buttonAnswer(buttons.buttons[i]);
        box.addButton(b.button)->setText(toQString(b.text));
        hasCancel = hasCancel || b.answer == MsgAnswer::Cancel;
    }
    // The first button is the default, as in the kinds' table; Esc cancels where it can.
    box.setDefaultButton(buttonAnswer(buttons.buttons[0]).button);
    box.setEscapeButton(hasCancel ? QMessageBox::Cancel : QMessageBox::Ok);

    return answerOf(box.exec());
}
