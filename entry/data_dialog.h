#pragma once
// The entry folder: keeping the history — direct entry, the base draw change, the import
// locations in NUMBERS.ENV, the one merge that rewrites NUMBERS.DAT, the safe file
// replacement, and the reload after a change.
//
// What the dialogs that change the draw data share: the data-changed flag, the reload of
// the history, and the number fields they read.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "host/dialog.h"
#include "resources/dialogs.h"

extern char glusesentru; // 1 when the last data dialog changed the draw data and reloaded it

// Frees the draw array, reads NUMBERS.DAT again under the wait cursor and rebuilds the
// tables when that load succeeded.
void loadHistory();

// The highest draw number loaded, 0 when none is.
uint32_t latestStoredDraw();

// A dialog whose OK path changes the draws in use. It ends with the reload still to do:
// the command that ran it closes the report windows first, so that none can repaint
// from the draws while they are replaced, and then calls reload.
class DataDialog : public TDialog {
  public:
    // glusesentru is 0 while the dialog is open.
    explicit DataDialog(const DialogTemplate& resource);

    // Esc and the close box, as the Cancel button.
    void EvClose() override;

    bool reloadPending() const { return m_reload; }
    // Reads the whole history again (loadHistory); glusesentru = 1.
    virtual void reload();
    // How the command that runs the dialog closes its report windows; none are closed
    // without it.
    void setCloseReports(std::function<void()> closeReports) {
        m_closeReports = std::move(closeReports);
    }
    // The one reload path: the report windows close, then reload. After the dialog's own
    // merge, the tickets are checked against the draws it added (checkNewDraws).
    void reloadNow();

  protected:
    // Ends the dialog; the command reloads.
    void endAndReload();
    // Ends the dialog; glusesentru = 0 and nothing reloads.
    void cancelData();

    enum class CatchUp {
        Current,  // NUMBERS.DAT is the file the draws were loaded from
        Reloaded, // it was not: the draws were reloaded from it (message 24)
        Unusable, // it was reloaded and did not load: the dialog has ended
    };
    // Before the OK path decides on the draws in memory: when another program has rewritten
    // NUMBERS.DAT since they were loaded, reads it again through reloadNow and shows
    // message 24. A file that can no longer be read counts as changed: the reload's own
    // messages say why. An OK path whose merge finds the file changed (DatUpdResult::
    // Changed) runs again from its start, where this catches up.
    CatchUp catchUp();

  private:
    bool m_reload = false;
    std::function<void()> m_closeReports;
};
