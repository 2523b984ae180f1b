#pragma once
// The program's working directory: the current one when it holds NUMBERS.DAT, otherwise
// the player's data folder, where the first start lets the player choose the synthetic
// sample or an empty history, which is copied in. Nothing is written beside the program.

#include <string>

#include "host/dialog.h"

class DialogHost;

// DIALOG_FIRST: the sample is preselected; OK keeps the choice in empty.
class FirstStartDlg : public TDialog {
  public:
    FirstStartDlg() : TDialog(kDialogFirst) {}
    void SetupWindow() override;
    void Command(int id) override;

    bool empty = false;
};

// Nothing when the working directory holds NUMBERS.DAT. Otherwise asks, then copies
// NUMBERS.DAT (and for the sample its NUMBERS.ENV) from samples, the folder of the
// installed samples, whose EMPTY/ holds the empty history. False when the player
// cancels or a file cannot be read (message 1) or written (message 6).
bool seedWorkingDirectory(DialogHost& host, const std::string& samples);

// Stays in the current directory when it holds NUMBERS.DAT; otherwise makes and enters
// $XDG_DATA_HOME/kazuyomi (~/.local/share/kazuyomi when that is unset or relative) and
// seeds it. False as for seedWorkingDirectory, or when the folder cannot be made or
// entered (message 6).
bool enterDataFolder(DialogHost& host, const std::string& samples);
