#pragma once
// NumMnuUraDlg (DIALOG_7): the data elements the manual fortune rests on, into dlg7useslt,
// dlg7useslt2, dlg7sltfrm and dlg7sltto.

#include <cstdint>
#include <optional>

#include "host/dialog.h"
#include "resources/dialogs.h"

class NumMnuUraDlg : public TDialog {
  public:
    NumMnuUraDlg() : TDialog(kDialog7.name) {}

    // The rule of what an OK stores, checked in this order: at least one element (the
    // flags of dlg7useslt); for the appearance rates a ≤ b ≤ tkaisu; for the prize
    // amounts N ≤ tkaisu. An element not chosen is not looked at: it keeps what an earlier
    // OK stored.
    static int validate(unsigned elements, std::optional<uint32_t> draws,
                        std::optional<uint32_t> from, std::optional<uint32_t> to);
    static bool validParams();

    void SetupWindow() override;
    void command(int id) override;
    // Validates every chosen element; the first invalid field shows message 4 and takes
    // the focus, and nothing is stored.
    void IDDDLG7Ok();
    void IDDDLG7Can();
};
