#pragma once
// MoneyPlayDlg (kDialogMoneyPlay3, kDialogMoneyPlay4): the way of play of the money
// simulation, into moneyPlay. It opens on ボックス; the Mini prize is offered for Numbers 3 only.

#include "host/dialog.h"
#include "reports/report_params.h"
#include "resources/dialogs.h"

class MoneyPlayDlg : public TDialog {
  public:
    // game: 3 or 4.
    explicit MoneyPlayDlg(int game)
        : TDialog((game == 3 ? kDialogMoneyPlay3 : kDialogMoneyPlay4).name), m_game(game) {}

    // The rule of what an OK stores: a way of play of the game, the Mini prize Numbers 3's
    // alone.
    static int validate(int game, int play);
    template <int game> static bool validParams() { return validate(game, moneyPlay) == 0; }

    void SetupWindow() override;
    void command(int id) override;
    // Stores the checked way of play; with none checked, message 4 and the dialog stays.
    void ok();

  private:
    const int m_game;
};
