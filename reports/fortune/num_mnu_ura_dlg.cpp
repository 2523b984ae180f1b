/*
 * Collects the chosen data elements and their numbers into the dlg7 globals, with one rule shared
 * by two callers. IDDDLG7Ok parses the fields and passes them to validate, which returns 0 or the
 * control to report; the globals are written after a 0. validParams puts the globals themselves
 * through the same rule.
 */
#include "reports/fortune/num_mnu_ura_dlg.h"

#include <cstdint>
#include <optional>
#include <string>

#include "data/numinfo.h"
#include "reports/report_params.h"
#include "surface/msgbox.h"

void NumMnuUraDlg::SetupWindow() {
    controls->setFocus(IDC_DLG7_AMOUNT);
}

void NumMnuUraDlg::command(int id) {
    if (id == IDC_DLG7_OK)
        IDDDLG7Ok();
    else if (id == IDC_DLG7_CANCEL)
        IDDDLG7Can();
}

// Bit 1 needs draws, bit 2 needs from and to, bit 4 needs no number. An empty optional fails just
// when its element is chosen. A reversed range such as 20 to 10, or an end past tkaisu, is
// reported at the from field.
int NumMnuUraDlg::validate(unsigned elements, std::optional<uint32_t> draws,
                           std::optional<uint32_t> from, std::optional<uint32_t> to) {
    if (elements == 0 || elements > 7)
        return IDC_DLG7_AMOUNT;
    if (elements & 2) {
        if (!from)
            return IDC_DLG7_FROM;
        if (!to)
            return IDC_DLG7_TO;
        if (*from > *to || *to > tkaisu)
            return IDC_DLG7_FROM;
    }
    if ((elements & 1) && (!draws || *draws > tkaisu))
        return IDC_DLG7_DRAWS;
    return 0;
}

bool NumMnuUraDlg::validParams() {
    // The command line gives every element: those not chosen hold what an OK that chose
    // them could have stored.
    const unsigned elements = static_cast<unsigned char>(dlg7useslt);
    // The first call tests the real flags; the second passes 7 so that every number is checked,
    // whichever flags are set. The second alone would let flags of 0 through.
    return validate(elements, dlg7useslt2, dlg7sltfrm, dlg7sltto) == 0 &&
           validate(7, dlg7useslt2, dlg7sltfrm, dlg7sltto) == 0;
}

void NumMnuUraDlg::IDDDLG7Ok() {
    const unsigned elements = (controls->isChecked(IDC_DLG7_AMOUNT) ? 1 : 0) +
                              (controls->isChecked(IDC_DLG7_RATE) ? 2 : 0) +
                              (controls->isChecked(IDC_DLG7_LAST) ? 4 : 0);
    const std::optional<uint32_t> from = digitsValue(controls->getText(IDC_DLG7_FROM));
    const std::optional<uint32_t> to = digitsValue(controls->getText(IDC_DLG7_TO));
    const std::optional<uint32_t> draws =
        rangeValue(controls->getText(IDC_DLG7_DRAWS).substr(0, 9), tkaisu, digitsValue);
    if (const int field = validate(elements, draws, from, to)) {
        showInvalidInput(*this, field);
        return;
    }
    // validate returned 0, so the optionals read below are filled for the elements chosen.
    dlg7useslt = static_cast<char>(elements);
    // Unchosen elements keep what an earlier OK stored.
    if (elements & 2) {
        dlg7sltfrm = static_cast<uint16_t>(*from);
        dlg7sltto = static_cast<uint16_t>(*to);
    }
    if (elements & 1)
        dlg7useslt2 = static_cast<uint16_t>(*draws);
    endOk();
}

void NumMnuUraDlg::IDDDLG7Can() {
    cancel();
}
