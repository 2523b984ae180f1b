#pragma once
// InfSelDlg (DIALOG_1): the draw whose result kind 4 shows, chosen from the list of draw
// numbers; on OK pnuminfoslt points at it.

#include <cstddef>

#include "host/dialog.h"
#include "resources/dialogs.h"

class InfSelDlg : public TDialog {
  public:
    InfSelDlg() : TDialog(kDialog1.name) {}

    // The rule of what an OK stores: the position of a record of the draws in use.
    static int validate(ptrdiff_t position);
    static bool validParams();

    // Lists the draw numbers in array order and selects the latest draw.
    void SetupWindow() override;
    void command(int id) override;
    void IDDSenPusBtnOk();
    void IDDSenPusBtnCan();

  private:
    // With no line selected (there are no draws) it closes as Cancel does.
    void DlgSenEnd();
};
