#include "surface/msgbox.h"

#include "host/dialog.h"
#include "resources/messages.h"

MsgAnswer SubMsgBox(int number, int kind) {
    return messageBoxBackend().show(number, kind, messageText(number));
}

void showInvalidInput(TDialog& dialog, int fieldId) {
    SubMsgBox(4, 0);
    dialog.controls->setFocus(fieldId);
}
