#include "reports/past1/num_you_sel_dlg.h"

#include <cstring>
#include <string>

#include "reports/report_params.h"
#include "surface/msgbox.h"

bool isChosenNumber(std::string_view text) {
    return isDigitText(text, 2, 4);
}

void NumYouSelDlg::Command(int id) {
    if (id == IDC_DLG6_OK)
        IDDDLG6Ok();
    else if (id == IDC_DLG6_CANCEL)
        IDDDLG6Can();
}

void NumYouSelDlg::IDDDLG6Ok() {
    const std::string text = controls->getText(IDC_DLG6_NUMBER).substr(0, 4);
    if (!isChosenNumber(text)) {
        showInvalidInput(*this, IDC_DLG6_NUMBER);
        return;
    }
    std::memset(youselnum, 0, sizeof youselnum);
    std::memcpy(youselnum, text.data(), text.size());
    EndOk();
}

void NumYouSelDlg::IDDDLG6Can() {
    Cancel();
}
