/*
 * Turns findings on prize amounts into list lines and fills the dialog that shows them.
 * suspectDraws groups neighbouring findings by draw and, within a draw, by game, while amountsText
 * writes out the amounts of each game. SetupWindow passes the result of checkAmounts through that
 * same grouping, so a draw reads the same here as in the other lists built from these functions.
 */
#include "entry/amount_check.h"

#include "data/numinfo.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

namespace {

std::string gameName(int game) {
    return game == 3 ? "３" : "４";
}

} // namespace

std::string amountsText(std::span<const uint32_t> kgk) {
    std::string out;
    for (uint32_t k : kgk)
        out += (out.empty() ? "" : "/") + std::to_string(k);
    return out + "円";
}

std::vector<SuspectDraw> suspectDraws(std::span<const AmountFinding> findings) {
    std::vector<SuspectDraw> draws;
    // Zero means no game written yet. It is set again at each new draw, else a draw that starts
    // with the game the last one ended on would get "、" instead of its number and amounts.
    int game = 0;
    for (const AmountFinding& f : findings) {
        if (draws.empty() || draws.back().draw != f.draw) {
            draws.push_back({f.draw, "第" + std::to_string(f.draw) + "回"});
            game = 0;
        }
        std::string& line = draws.back().line;
        if (f.game != game) {
            line +=
                "　" + gameName(f.game) + "：" + f.number + "（" + amountsText(f.amounts) + "）：";
            game = f.game;
        } else {
            line += "、";
        }
        line += ruleText(f.rule);
    }
    return draws;
}

void AmountCheckDlg::SetupWindow() {
    const std::vector<SuspectDraw> draws =
        suspectDraws(checkAmounts(pnuminfotop, tkaisu, usefilfmt == 1));
    controls->setText(kAmountCheckDlgHead,
                      withInserts(controls->getText(kAmountCheckDlgHead),
                                  {SubLtoa(static_cast<uint32_t>(draws.size())), SubLtoa(tkaisu)}));
    for (const SuspectDraw& d : draws)
        controls->addItem(kAmountCheckDlgList, d.line);
    if (usefilfmt == 1)
        controls->setText(kAmountCheckDlgForm, kAmountCheckCompactText);
}

void AmountCheckDlg::command(int id) {
    if (id == kAmountCheckDlgOk)
        ok();
}

void AmountCheckDlg::ok() {
    controls->endDialog(kDialogEnded);
}
