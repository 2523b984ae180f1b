#include "surface/msgbox.h"

#include "resources/messages.h"

MsgAnswer SubMsgBox(int number, int kind) {
    return messageBoxBackend().show(number, kind, messageText(number));
}
