#include "shell/about_dialog.h"

void NumAbtDlg::Command(int id) {
    if (id == IDC_DLG2_OK)
        IDDAboutOk();
}

void NumAbtDlg::IDDAboutOk() {
    controls->endDialog(kDialogEnded);
}
