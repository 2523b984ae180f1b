/*
 * Turns the ticks and number fields of the dialog into the four dlg7 globals. Command routes the
 * OK button to IDDDLG7Ok, which checks the fields of the chosen elements on local copies and then
 * stores all four values together before closing. A field that fails gets the invalid input
 * message, and the dialog stays open.
 */
#include "reports/fortune/mnu_ura_dlg.h"

#include <cstdint>
#include <optional>
#include <string>

#include "data/numinfo.h"
#include "reports/report_params.h"
#include "surface/msgbox.h"

void NumMnuUraDlg::SetupWindow() {
    controls->setFocus(IDC_DLG7_AMOUNT);
}

void NumMnuUraDlg::Command(int id) {
    if (id == IDC_DLG7_OK)
        IDDDLG7Ok();
    else if (id == IDC_DLG7_CANCEL)
        IDDDLG7Can();
}

void NumMnuUraDlg::IDDDLG7Ok() {
    // One bit per tick: amount and last ticked without rate give 1 + 4 = 5, so the rate fields are
    // skipped below.
    const char useslt = static_cast<char>((controls->isChecked(IDC_DLG7_AMOUNT) ? 1 : 0) +
                                          (controls->isChecked(IDC_DLG7_RATE) ? 2 : 0) +
                                          (controls->isChecked(IDC_DLG7_LAST) ? 4 : 0));
    if (useslt == 0) {
        showInvalidInput(*this, IDC_DLG7_AMOUNT);
        return;
    }
    // Unchosen elements keep what an earlier OK stored.
    uint16_t from = dlg7sltfrm;
    uint16_t to = dlg7sltto;
    uint16_t draws = dlg7useslt2;
    if (useslt & 2) {
        const std::optional<uint32_t> a = digitsValue(controls->getText(IDC_DLG7_FROM));
        if (!a) {
            showInvalidInput(*this, IDC_DLG7_FROM);
            return;
        }
        const std::optional<uint32_t> b = digitsValue(controls->getText(IDC_DLG7_TO));
        if (!b) {
            showInvalidInput(*this, IDC_DLG7_TO);
            return;
        }
        // With a ≤ b established, testing b against tkaisu bounds a as well.
        if (*a > *b || *b > tkaisu) {
            showInvalidInput(*this, IDC_DLG7_FROM);
            return;
        }
        from = static_cast<uint16_t>(*a);
        to = static_cast<uint16_t>(*b);
    }
    if (useslt & 1) {
        const std::optional<uint32_t> n =
            rangeValue(controls->getText(IDC_DLG7_DRAWS).substr(0, 9), tkaisu, digitsValue);
        if (!n || *n > tkaisu) {
            showInvalidInput(*this, IDC_DLG7_DRAWS);
            return;
        }
        draws = static_cast<uint16_t>(*n);
    }
    // Stored after the last check that can return, so a bad draws field also leaves the rates
    // untouched.
    dlg7useslt = useslt;
    dlg7sltfrm = from;
    dlg7sltto = to;
    dlg7useslt2 = draws;
    EndOk();
}

void NumMnuUraDlg::IDDDLG7Can() {
    Cancel();
}
