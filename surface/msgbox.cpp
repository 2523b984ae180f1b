#include "surface/msgbox.h"

#include <string>

#include "host/dialog.h"
#include "resources/messages.h"

MsgAnswer SubMsgBox(int number, int kind) {
    return messageBoxBackend().show(number, kind, messageText(number));
}

MsgAnswer SubMsgBox(int number, int kind, std::string_view insert) {
    std::string text(messageText(number));
    if (const size_t at = text.find("{}"); at != std::string::npos)
        text.replace(at, 2, insert);
    return messageBoxBackend().show(number, kind, text);
}

void showInvalidInput(TDialog& dialog, int fieldId) {
    SubMsgBox(4, 0);
    dialog.controls->setFocus(fieldId);
}
