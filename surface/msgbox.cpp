/*
 * Looks a numbered message up in the resource texts, fills its inserts in and hands the finished
 * text to the message box backend, whose answer goes back to the caller; the invalid-input message
 * takes the same route but drops the answer.
 */
#include "surface/msgbox.h"

#include <string>

#include "host/dialog.h"
#include "resources/messages.h"

MsgAnswer SubMsgBox(int number, int kind) {
    return messageBoxBackend().show(number, kind, messageText(number));
}

MsgAnswer SubMsgBox(int number, int kind, std::string_view insert) {
    return SubMsgBox(number, kind, {insert});
}

MsgAnswer SubMsgBox(int number, int kind, std::initializer_list<std::string_view> inserts) {
    return messageBoxBackend().show(number, kind, withInserts(messageText(number), inserts));
}

std::string withInserts(std::string_view text, std::initializer_list<std::string_view> inserts) {
    std::string out(text);
    // from stays behind the last insert: with "{}-{}" and "ab" first, the second search starts at
    // 2 and finds the "{}" at 3.
    size_t from = 0;
    for (const std::string_view insert : inserts) {
        const size_t at = out.find("{}", from);
        if (at == std::string::npos)
            break;
        out.replace(at, 2, insert);
        // An insert that holds "{}" is not filled in again.
        from = at + insert.size();
    }
    return out;
}

MsgAnswer msgBoxWithNote(int number, int kind, int note, std::string_view insert) {
    const std::string text =
        std::string(messageText(number)) + "\n" + withInserts(messageText(note), {insert});
    return messageBoxBackend().show(number, kind, text);
}

void showInvalidInput(TDialog& dialog, int fieldId) {
    SubMsgBox(4, 0);
    dialog.controls->setFocus(fieldId);
}
