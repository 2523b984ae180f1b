/*
 * Shows the notice about the sample when sampleHistory is set, and ends the box on its button.
 */
#include "shell/about_dialog.h"

#include "data/numinfo.h"

void NumAbtDlg::SetupWindow() {
    if (sampleHistory)
        controls->setText(IDC_DLG2_SAMPLE, kDialog2SampleText);
}

void NumAbtDlg::command(int id) {
    if (id == IDC_DLG2_OK)
        IDDAboutOk();
}

void NumAbtDlg::IDDAboutOk() {
    controls->endDialog(kDialogEnded);
}
