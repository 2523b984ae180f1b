#pragma once
// The entry folder: keeping the history — direct entry, the base draw change, the import
// locations in NUMBERS.ENV, the one merge that rewrites NUMBERS.DAT, the safe file
// replacement, and the reload after a change.
//
// What the dialogs that change the draw data share: the data-changed flag, the reload of
// the history, and the number fields they read.

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/dialog.h"

extern char glusesentru; // 1 when the last data dialog changed the draw data and reloaded it

// Frees the draw array, reads NUMBERS.DAT again under the wait cursor and rebuilds the
// tables when that load succeeded.
void loadHistory();

// The highest draw number loaded, 0 when none is.
uint32_t latestStoredDraw();

// An unsigned decimal whole number: leading blanks, then digits and nothing else.
// nullopt otherwise, also past 4,294,967,295.
std::optional<uint32_t> parseWholeNumber(std::string_view text);

// A dialog whose OK path changes the draws in use. It ends with the reload still to do:
// the command that ran it closes the report windows first, so that none can repaint
// from the draws while they are replaced, and then calls Reload.
class DataDialog : public TDialog {
  public:
    // glusesentru is 0 while the dialog is open.
    explicit DataDialog(const DialogTemplate& resource);

    // Esc and the close box, as the Cancel button.
    void EvClose() override;

    bool reloadPending() const { return m_reload; }
    // Reads the whole history again (loadHistory); glusesentru = 1.
    virtual void Reload();

  protected:
    // Ends the dialog; the command reloads.
    void endAndReload();
    // Ends the dialog; glusesentru = 0 and nothing reloads.
    void CancelData();

  private:
    bool m_reload = false;
};
