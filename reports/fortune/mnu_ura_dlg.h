#pragma once
// NumMnuUraDlg (DIALOG_7): the data elements the manual fortune rests on, into dlg7useslt,
// dlg7useslt2, dlg7sltfrm and dlg7sltto.

#include "host/dialog.h"
#include "resources/dialogs.h"

class NumMnuUraDlg : public TDialog {
  public:
    NumMnuUraDlg() : TDialog(kDialog7.name) {}

    void SetupWindow() override;
    void Command(int id) override;
    // Validates every chosen element; the first invalid field shows message 4 and takes
    // the focus, and nothing is stored.
    void IDDDLG7Ok();
    void IDDDLG7Can();
};
