/*
 * Takes a draw number from the user and reads the history again up to it. OK checks the number and
 * keeps it in m_base before endAndReload, because reload takes the draw from there.
 */
#include "entry/base_change.h"

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "host/wait_cursor.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

void NumDatKijChgDlg::SetupWindow() {
    controls->setText(IDC_DLG12_KIJUN, SubLtoa(tkaisu));
    controls->setText(IDC_DLG12_FILE, SubLtoa(chgtkaisu));
}

void NumDatKijChgDlg::command(int id) {
    if (id == IDC_DLG12_OK)
        IDDDLG12Ok();
    else if (id == IDC_DLG12_CANCEL)
        IDDDLG12Can();
}

void NumDatKijChgDlg::IDDDLG12Ok() {
    const std::optional<uint32_t> n = parseWholeNumber(controls->getText(IDC_DLG12_DRAW));
    if (!n || *n == 0 || *n > chgtkaisu) {
        showInvalidInput(*this, IDC_DLG12_DRAW);
        return;
    }
    m_base = static_cast<uint16_t>(*n);
    endAndReload();
}

void NumDatKijChgDlg::IDDDLG12Can() {
    cancelData();
}

void NumDatKijChgDlg::reload() {
    WaitCursor wait;
    if (SubRedfil(m_base) == 1) {
        // With tkaisu at 1900 and chgtkaisu at 1976 the bit is set; once both are 1976 it is
        // cleared. A failed read leaves it as it was.
        if (tkaisu != chgtkaisu)
            glmnuenbf |= kMnuBaseMoved;
        else
            glmnuenbf &= ~kMnuBaseMoved;
        InitTblMak();
    }
    // Also after a failed read: the report windows are closed.
    glusesentru = 1;
}
