#pragma once
// NumKonyuDlg (DIALOG_KONYU3, DIALOG_KONYU4): the way of play of the money simulation,
// into btplay. It opens on ボックス; the Mini prize is offered for Numbers 3 only.

#include "host/dialog.h"
#include "resources/dialogs.h"

class NumKonyuDlg : public TDialog {
  public:
    // game: 3 or 4.
    explicit NumKonyuDlg(int game)
        : TDialog((game == 3 ? kDialogKonyu3 : kDialogKonyu4).name), m_game(game) {}

    void SetupWindow() override;
    void Command(int id) override;
    // Stores the checked way of play; with none checked, message 4 and the dialog stays.
    void IDDKONYUOk();
    void IDDKONYUCan();

  private:
    const int m_game;
};
