#pragma once
// NumSyuEntDlg (DIALOG_4): how many of the latest draws a report covers, into numsyuksu.

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/dialog.h"
#include "resources/dialogs.h"

// The range field's rule: empty means all tkaisu draws; otherwise half-width digits
// only, at most tkaisu. Only the first 8 characters are read. nullopt when invalid.
std::optional<uint16_t> parseRange(std::string_view text);

class NumSyuEntDlg : public TDialog {
  public:
    NumSyuEntDlg() : TDialog(kDialog4.name) {}

    void SetupWindow() override;
    void Command(int id) override;
    void IDDDLG4Ok();
    void IDDDLG4Can();
};
