#pragma once
// NumYouSelDlg (DIALOG_6): the user's own number, into youselnum.

#include <string_view>

#include "host/dialog.h"
#include "resources/dialogs.h"

class NumYouSelDlg : public TDialog {
  public:
    NumYouSelDlg() : TDialog(kDialog6.name) {}

    // The rule of what an OK stores: a number of 2 to 4 half-width digits.
    static int validate(std::string_view number);
    static bool validParams();

    void command(int id) override;
    // Takes the first four characters; fewer than two, or one that is not a digit, shows
    // message 4 with the focus on the field and keeps the dialog open.
    void IDDDLG6Ok();
    void IDDDLG6Can();
};
