/*
 * Lets the user pick one way of play and stores it in moneyPlay. On OK the first ticked choice
 * becomes a play number, validate tests it against the game given at construction, and a nonzero
 * result is the control to report.
 */
#include "reports/fortune/money_play_dlg.h"

#include "fortune/backtest.h"
#include "reports/report_params.h"
#include "surface/msgbox.h"

// The plays are tested as one range, so Mini has to be numbered right after Set: game 3 then
// merely extends the upper end.
int MoneyPlayDlg::validate(int game, int play) {
    const int last = game == 3 ? kPlayMini : kPlaySet;
    return play >= kPlayStraight && play <= last ? 0 : kMoneyPlayDlgBox;
}

void MoneyPlayDlg::SetupWindow() {
    controls->setChecked(kMoneyPlayDlgBox, true);
}

void MoneyPlayDlg::command(int id) {
    if (id == kMoneyPlayDlgOk)
        ok();
    else if (id == kMoneyPlayDlgCancel)
        cancel();
}

void MoneyPlayDlg::ok() {
    struct Choice {
        int id;
        int play;
    };
    static constexpr Choice kChoices[] = {{kMoneyPlayDlgStraight, kPlayStraight},
                                          {kMoneyPlayDlgBox, kPlayBox},
                                          {kMoneyPlayDlgSet, kPlaySet},
                                          {kMoneyPlayDlgMini, kPlayMini}};
    // Stays 0 when nothing is ticked, which validate turns down.
    int play = 0;
    for (const Choice& c : kChoices) {
        if (controls->isChecked(c.id)) {
            play = c.play;
            break;
        }
    }
    if (const int field = validate(m_game, play)) {
        showInvalidInput(*this, field);
        return;
    }
    moneyPlay = static_cast<char>(play);
    endOk();
}
