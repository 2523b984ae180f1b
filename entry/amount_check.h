#pragma once
// The amounts that break a prize rule, as the windows show them: one line a suspect draw,
// and AmountCheckDlg, which lists those of the draws in use.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/prize_rules.h"
#include "host/dialog.h"
#include "resources/dialogs.h"

// A game's amounts as the import's lists show them: "90000/15000/52500/7500/9000円".
std::string amountsText(std::span<const uint32_t> kgk);

// A draw with the rules its games break, as its line in a list:
// "第1976回　３：555（110100/18300/64200/9100/11000円）：ゾロ目なのに…、金額がすべて…".
struct SuspectDraw {
    uint16_t draw;
    std::string line;
};
// The draws of findings (in order of draw, as checkAmounts gives them), each once.
std::vector<SuspectDraw> suspectDraws(std::span<const AmountFinding> findings);

// The amount check of the draws in use, kDialogAmountCheck: its list, and its one button
// ends it.
class AmountCheckDlg : public TDialog {
  public:
    AmountCheckDlg() : TDialog(kDialogAmountCheck.name) {}
    void SetupWindow() override;
    void command(int id) override;
    void EvClose() override { ok(); }
    void ok();
};
