#pragma once
// The program's working directory: the current one when it holds NUMBERS.DAT, otherwise
// the player's data folder, where the first start lets the player choose the synthetic
// sample or an empty history, which is copied in, or start without one. Nothing is
// written beside the program.

#include <string>
#include <utility>

#include "host/dialog.h"
#include "resources/dialogs.h"

class DialogHost;

// kDialogFirstStart: the sample is preselected and the folder (UTF-8) shown; OK keeps the
// choice in empty.
class FirstStartDlg : public TDialog {
  public:
    explicit FirstStartDlg(std::string folder)
        : TDialog(kDialogFirstStart.name), m_folder(std::move(folder)) {}
    void SetupWindow() override;
    void command(int id) override;

    bool empty = false;

  private:
    std::string m_folder;
};

// Nothing when the working directory holds NUMBERS.DAT. Otherwise asks, then copies
// NUMBERS.DAT (and for the sample its NUMBERS.ENV) from samples, the folder of the
// installed samples, whose EMPTY/ holds the empty history. When the player cancels,
// nothing is copied and the program starts as with a missing NUMBERS.DAT; the next
// start asks again. False when a file cannot be read (message 1) or written (message 6).
bool seedWorkingDirectory(DialogHost& host, const std::string& samples);

// Stays in the current directory when it holds NUMBERS.DAT; otherwise makes and enters
// $XDG_DATA_HOME/kazuyomi (~/.local/share/kazuyomi when that is unset or relative) and
// seeds it. False as for seedWorkingDirectory, or when the folder cannot be made or
// entered (message 6).
bool enterDataFolder(DialogHost& host, const std::string& samples);
