/*
 * Ends a dialog and leaves its outcome in dlgokflg, 1 for OK and 0 for cancel, where callers read
 * it.
 */
#include "shell/dialog.h"

#include "surface/msgbox.h"

int dlgokflg = 0;

void TDialog::EvClose() {
    Cancel();
}

void TDialog::Cancel() {
    dlgokflg = 0;
    controls->endDialog(kDialogEnded);
}

void TDialog::EndOk() {
    dlgokflg = 1;
    controls->endDialog(kDialogEnded);
}

// The dialog stays open and dlgokflg as it was, so the player can correct the field.
void TDialog::Invalid(int fieldId) {
    SubMsgBox(4, 0);
    controls->setFocus(fieldId);
}
