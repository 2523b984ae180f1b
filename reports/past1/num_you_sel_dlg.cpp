/*
 * Checks the number typed into the dialog and stores it in youselnum. The same check decides
 * whether a number already stored can be used.
 */
#include "reports/past1/num_you_sel_dlg.h"

#include <cstring>
#include <string>

#include "reports/report_params.h"
#include "surface/msgbox.h"

int NumYouSelDlg::validate(std::string_view number) {
    return isDigitText(number, 2, 4) ? 0 : IDC_DLG6_NUMBER;
}

bool NumYouSelDlg::validParams() {
    // strnlen keeps the read inside the array even when no terminator follows the digits.
    return validate({youselnum, strnlen(youselnum, sizeof youselnum)}) == 0;
}

void NumYouSelDlg::command(int id) {
    if (id == IDC_DLG6_OK)
        IDDDLG6Ok();
    else if (id == IDC_DLG6_CANCEL)
        IDDDLG6Can();
}

void NumYouSelDlg::IDDDLG6Ok() {
    const std::string text = controls->getText(IDC_DLG6_NUMBER).substr(0, 4);
    if (const int field = validate(text)) {
        showInvalidInput(*this, field);
        return;
    }
    // Without the clearing, 12 stored over 3456 would read 1256.
    std::memset(youselnum, 0, sizeof youselnum);
    std::memcpy(youselnum, text.data(), text.size());
    endOk();
}

void NumYouSelDlg::IDDDLG6Can() {
    cancel();
}
