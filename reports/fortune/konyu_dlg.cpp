/*
 * Turns the checked button into a way of play, checks it against the game and writes btplay just
 * before closing with OK, so a cancelled or rejected choice leaves btplay as it was.
 */
#include "reports/fortune/konyu_dlg.h"

#include "fortune/backtest.h"
#include "reports/report_params.h"
#include "surface/msgbox.h"

// Returns 0 when play suits the game, otherwise the id of the field to report; the upper bound is
// kPlayMini for game 3 and kPlaySet otherwise.
int NumKonyuDlg::validate(int game, int play) {
    const int last = game == 3 ? kPlayMini : kPlaySet;
    return play >= kPlayStraight && play <= last ? 0 : IDC_DLGKONYU_BOX;
}

void NumKonyuDlg::SetupWindow() {
    controls->setChecked(IDC_DLGKONYU_BOX, true);
}

void NumKonyuDlg::Command(int id) {
    if (id == IDC_DLGKONYU_OK)
        IDDKONYUOk();
    else if (id == IDC_DLGKONYU_CANCEL)
        IDDKONYUCan();
}

void NumKonyuDlg::IDDKONYUOk() {
    struct Choice {
        int id;
        int play;
    };
    static constexpr Choice kChoices[] = {{IDC_DLGKONYU_STRAIGHT, kPlayStraight},
                                          {IDC_DLGKONYU_BOX, kPlayBox},
                                          {IDC_DLGKONYU_SET, kPlaySet},
                                          {IDC_DLGKONYU_MINI, kPlayMini}};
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
    btplay = static_cast<char>(play);
    EndOk();
}

void NumKonyuDlg::IDDKONYUCan() {
    Cancel();
}
