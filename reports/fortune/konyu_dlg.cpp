#include "reports/fortune/konyu_dlg.h"

#include "fortune/backtest.h"
#include "reports/report_params.h"
#include "surface/msgbox.h"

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
    for (const Choice& c : kChoices) {
        // The Numbers 4 template has no Mini button to be checked.
        if (c.play == kPlayMini && m_game != 3)
            break;
        if (controls->isChecked(c.id)) {
            btplay = static_cast<char>(c.play);
            EndOk();
            return;
        }
    }
    showInvalidInput(*this, IDC_DLGKONYU_BOX);
}

void NumKonyuDlg::IDDKONYUCan() {
    Cancel();
}
