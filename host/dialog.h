#pragma once
// TDialog: the platform-free part of a modal parameter dialog. A host shows the template
// the dialog names, calls SetupWindow once, command for every button (and with a list
// box's id for a line of it double-clicked or taken with Return), and EvClose for the Esc
// key or the close box. Beside it, the readers of the dialogs' fields.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/dialog_host.h"

extern int dlgokflg; // 1 when the last parameter dialog ended with OK, 0 when cancelled

// The readers of the fields the dialogs share; each takes the text as typed. What a value
// may be (at most the draws in use, a ≤ b…) is the rule of the dialog. Each parameter dialog
// states it once, as a static validate(values…) that answers 0 when an OK may store the
// values and otherwise the id of the field to correct, nullopt standing for a field that
// holds no number. Its OK calls it on what the fields read, and its static validParams()
// calls it on what the parameter globals hold, for the values the command line sets.

// True when text is fewest to most half-width digits and nothing else.
bool isDigitText(std::string_view text, size_t fewest, size_t most);
// The value of a field of half-width digits only, at least one; nullopt otherwise, also
// past 4,294,967,295.
std::optional<uint32_t> digitsValue(std::string_view text);
// An unsigned decimal whole number: leading blanks, then digits and nothing else.
// nullopt otherwise, also past 4,294,967,295.
std::optional<uint32_t> parseWholeNumber(std::string_view text);
// A range field, where empty means all draws: all for an empty text, otherwise the number
// it reads as.
using NumberReader = std::optional<uint32_t> (*)(std::string_view text);
std::optional<uint32_t> rangeValue(std::string_view text, uint32_t all, NumberReader number);

// The one value every dialog ends with; the handlers read dlgokflg, not the result.
inline constexpr int kDialogEnded = 1;

class TDialog {
  public:
    // templateName: the name of the dialog template the host shows ("DIALOG_4").
    explicit TDialog(std::string_view templateName) : templateName(templateName) {}
    virtual ~TDialog() = default;

    virtual void SetupWindow() {}
    virtual void command(int id) = 0;
    // Esc or the close box: counts as Cancel.
    virtual void EvClose();

    const std::string_view templateName;
    DialogControls* controls = nullptr; // set by the host while the dialog runs

  protected:
    // Stores nothing, sets dlgokflg to 0 and ends the dialog.
    void cancel();
    // dlgokflg = 1 and the dialog ends.
    void endOk();
};
