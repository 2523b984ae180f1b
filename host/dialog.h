#pragma once
// TDialog: the platform-free part of a modal parameter dialog. A host shows its
// template, calls SetupWindow once, Command for every button, and EvClose for the Esc
// key or the close box.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "host/dialog_host.h"
#include "resources/dialogs.h"

extern int dlgokflg; // 1 when the last parameter dialog ended with OK, 0 when cancelled

// The value of a field of half-width digits only, at least one; nullopt otherwise, also
// past 4,294,967,295.
std::optional<uint32_t> digitsValue(std::string_view text);

// A template laid out for the lines its lists hold, in dialog units.
struct DialogLayout {
    std::vector<DialogControl> controls; // in template order
    int cy;                              // the dialog's height
};
// lines holds the count of lines of each list box and check list by id (none when it is
// not there). A list of the template that has a text and no lines becomes a one-line
// Static of that text in its place, set in a little; the controls below it move up, and
// the list with the most lines (the first of them on a tie) grows by the room freed. When
// every list is empty the dialog shrinks instead.
DialogLayout foldEmptyLists(const DialogTemplate& resource, const std::map<int, int>& lines);

// The one value every dialog ends with; the handlers read dlgokflg, not the result.
inline constexpr int kDialogEnded = 1;

class TDialog {
  public:
    explicit TDialog(const DialogTemplate& resource) : resource(resource) {}
    virtual ~TDialog() = default;

    virtual void SetupWindow() {}
    virtual void Command(int id) = 0;
    // Esc or the close box: counts as Cancel.
    virtual void EvClose();

    const DialogTemplate& resource;
    DialogControls* controls = nullptr; // set by the host while the dialog runs

  protected:
    // Stores nothing, sets dlgokflg to 0 and ends the dialog.
    void Cancel();
    // dlgokflg = 1 and the dialog ends.
    void EndOk();
};
