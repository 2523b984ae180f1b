#pragma once
// The seam behind every numbered message box: the GUI shows a dialog, tests record
// and answer from a script, the command-line renderer writes to standard error.

#include <string_view>

enum class MsgAnswer { Ok, Cancel, Yes, No };

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    // number and kind as passed to SubMsgBox; text is the message's UTF-8 text.
    virtual MsgAnswer show(int number, int kind, std::string_view text) = 0;
};

// Installs the backend used from now on; nullptr restores the standard-error one.
// The backend must outlive its installation.
void setMessageBoxBackend(MessageBoxBackend* backend);
MessageBoxBackend& messageBoxBackend();

// Writes the text to standard error and answers with the kind's first button.
class StderrMessageBox : public MessageBoxBackend {
public:
    MsgAnswer show(int number, int kind, std::string_view text) override;
};
