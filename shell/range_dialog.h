#pragma once
// NumSyuEntDlg (DIALOG_4): how many of the latest draws a report covers, into numsyuksu.

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/dialog.h"
#include "resources/dialogs.h"

// The range field as the dialog takes it: only the first 8 characters are read; empty
// means all tkaisu draws, otherwise half-width digits only. nullopt when the dialog
// refuses it.
std::optional<uint16_t> parseRange(std::string_view text);

class NumSyuEntDlg : public TDialog {
  public:
    NumSyuEntDlg() : TDialog(kDialog4.name) {}

    // The rule of what an OK stores: a range of at most tkaisu draws.
    static int validate(std::optional<uint32_t> range);
    static bool validParams();

    void SetupWindow() override;
    void command(int id) override;
    void IDDDLG4Ok();
    void IDDDLG4Can();
};
