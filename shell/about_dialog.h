#pragma once
// NumAbtDlg: the about box, DIALOG_2. It says when the history in use is the fictitious
// sample; its one button ends it.

#include "host/dialog.h"
#include "resources/dialogs.h"

class NumAbtDlg : public TDialog {
  public:
    NumAbtDlg() : TDialog(kDialog2.name) {}
    void SetupWindow() override;
    void command(int id) override;
    // Esc and the close box end it as its button does; no parameter dialog has ended.
    void EvClose() override { IDDAboutOk(); }
    void IDDAboutOk();
};
