#pragma once
// The host folder: the interfaces the core calls instead of a windowing toolkit — the
// message box, the wait cursor, the dialog host, the file calls, the MDI client and the
// report window around a report — and TDialog, the platform-free base of every
// dialog's logic. It is the bottom layer above the resources: the Qt and headless
// implementations live in platform/.
//
// The seam behind every numbered message box: the GUI shows a dialog, tests record
// and answer from a script, the command-line renderer writes to standard error.

#include <array>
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

enum class MsgIcon { Stop, Information };

struct ButtonKind {
    MsgIcon icon;
    int buttonCount;
    std::array<MsgAnswer, 3> buttons;
};

// Indexed by button kind 0 to 4; kind 4, a notice that needs only OK, is this program's own.
inline constexpr std::array<ButtonKind, 5> kButtonKinds{{
    {MsgIcon::Stop, 1, {MsgAnswer::Ok}},
    {MsgIcon::Stop, 2, {MsgAnswer::Ok, MsgAnswer::Cancel}},
    {MsgIcon::Information, 3, {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}},
    {MsgIcon::Information, 2, {MsgAnswer::Ok, MsgAnswer::Cancel}},
    {MsgIcon::Information, 1, {MsgAnswer::Ok}},
}};

// The button kind's row; an unknown kind is treated as kind 0.
constexpr const ButtonKind& buttonKind(int kind) {
    return kButtonKinds[kind >= 0 && kind < static_cast<int>(kButtonKinds.size()) ? kind : 0];
}
