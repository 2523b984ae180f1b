#pragma once
// NumDatChgDlg (DIALOG_5): the result of one draw typed by hand and merged into
// NUMBERS.DAT, replacing the stored draw of that number once the user has confirmed it.
// A draw number that is neither stored nor the next draw is refused with message 19,
// which names the next draw; a winning number or an amount longer than its field's width
// (3 or 4 digits, 10 for an amount) is refused with message 4, never cut. A stored draw
// replaced keeps the box, set and Mini amounts of each game the user left unchanged. The
// number is judged on NUMBERS.DAT as it is: one that another program has changed is
// reloaded first (message 24).

#include <cstdint>
#include <optional>
#include <string>

#include "entry/data_dialog.h"

extern char dlg5reflg; // 1: the user has confirmed that the stored draw is to be modified

// The draw number field: an unsigned whole number of at most four digits, from 1 up to
// one past the latest stored draw. nullopt otherwise.
std::optional<uint16_t> parseEntryDraw(std::string_view text);

class NumDatChgDlg : public DataDialog {
  public:
    NumDatChgDlg();

    void command(int id) override;
    void IDDDLG5Ok();
    void IDDDLG5Can();

  private:
    // The draw the confirmation was given for: another number asks again.
    uint16_t m_confirmed = 0;
};
