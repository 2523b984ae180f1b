/*
 * Logs each message box and answers it from a queue, and counts wait cursor calls.
 */
#include "platform/headless/scripted_message_box.h"

#include "resources/messages.h"

MsgAnswer ScriptedMessageBox::show(int number, int kind, std::string_view text) {
    // Both lists grow together, so the same index in shown and texts means the same message.
    shown.emplace_back(number, kind);
    texts.emplace_back(text);
    if (answers.empty())
        return buttonKind(kind).buttons[0];
    MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<int> ScriptedMessageBox::numbers() const {
    std::vector<int> result;
    for (const auto& [number, kind] : shown)
        result.push_back(number);
    return result;
}

void CountingWaitCursor::begin() {
    ++begins;
    ++depth;
}

void CountingWaitCursor::end() {
    // Back at 0 once every begin has had its end; begins keeps the total.
    --depth;
}
