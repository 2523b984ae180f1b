/*
 * Lists the draw numbers in array order, so that a line's index is also its record's position in
 * pnuminfotop. OK turns the index back into the pointer pnuminfoslt. One range check serves both
 * ways: for the index just chosen and for a pointer stored earlier.
 */
#include "reports/past1/inf_sel_dlg.h"

#include <string_view>

#include "data/numinfo.h"

int InfSelDlg::validate(ptrdiff_t position) {
    return position >= 0 && position < tkaisu ? 0 : IDC_DLG1_LIST;
}

bool InfSelDlg::validParams() {
    return pnuminfoslt && validate(pnuminfoslt - pnuminfotop) == 0;
}

void InfSelDlg::SetupWindow() {
    for (int p = 0; p < tkaisu; ++p)
        controls->addItem(IDC_DLG1_LIST, pnuminfotop[p].kaisu);
    if (tkaisu == 0)
        return;
    // The first line that begins with the latest draw's number, as a list box finds it.
    const std::string_view latest = pnuminfotop[tkaisu - 1].kaisu;
    for (int p = 0; p < tkaisu; ++p) {
        if (std::string_view(pnuminfotop[p].kaisu).starts_with(latest)) {
            controls->selectItem(IDC_DLG1_LIST, p);
            return;
        }
    }
}

void InfSelDlg::command(int id) {
    if (id == IDC_DLG1_OK)
        IDDSenPusBtnOk();
    else if (id == IDC_DLG1_CANCEL)
        IDDSenPusBtnCan();
}

void InfSelDlg::IDDSenPusBtnOk() {
    DlgSenEnd();
}

void InfSelDlg::IDDSenPusBtnCan() {
    cancel();
}

void InfSelDlg::DlgSenEnd() {
    const int index = controls->selectedItem(IDC_DLG1_LIST);
    // An index outside 0 to tkaisu - 1 leaves pnuminfoslt as it was.
    if (validate(index)) {
        cancel();
        return;
    }
    pnuminfoslt = pnuminfotop + index;
    endOk();
}
