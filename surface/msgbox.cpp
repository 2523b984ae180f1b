#include "surface/msgbox.h"

#include <string>

#include "host/dialog.h"
#include "resources/messages.h"

MsgAnswer SubMsgBox(int number, int kind) {
    return messageBoxBackend().show(number, kind, messageText(number));
}

namespace {

std::string withInsert(int number, std::string_view insert) {
    std::string text(messageText(number));
    if (const size_t at = text.find("{}"); at != std::string::npos)
        text.replace(at, 2, insert);
    return text;
}

} // namespace

MsgAnswer SubMsgBox(int number, int kind, std::string_view insert) {
    return messageBoxBackend().show(number, kind, withInsert(number, insert));
}

MsgAnswer SubMsgBoxNote(int number, int kind, int note, std::string_view insert) {
    const std::string text = std::string(messageText(number)) + "\n" + withInsert(note, insert);
    return messageBoxBackend().show(number, kind, text);
}

void showInvalidInput(TDialog& dialog, int fieldId) {
    SubMsgBox(4, 0);
    dialog.controls->setFocus(fieldId);
}
