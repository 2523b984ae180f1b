#pragma once
// Headless message boxes and wait cursor: record what the program showed and answer
// from a script, so tests can assert the messages and their order.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "host/message_box.h"
#include "host/wait_cursor.h"

class ScriptedMessageBox : public MessageBoxBackend {
  public:
    MsgAnswer show(int number, int kind, std::string_view text) override;

    // The message numbers shown, in order.
    std::vector<int> numbers() const;

    std::vector<std::pair<int, int>> shown; // (number, button kind)
    std::vector<std::string> texts;         // their texts, inserts filled in
    // Answers given in turn; when empty, the kind's first button.
    std::deque<MsgAnswer> answers;
};

class CountingWaitCursor : public WaitCursorBackend {
  public:
    void begin() override;
    void end() override;

    int begins = 0;
    int depth = 0;
};
