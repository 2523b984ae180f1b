#pragma once
// NumDatKijChgDlg (DIALOG_12): an earlier draw taken as the latest one. The history is
// read again only up to that draw; the file's last draw restores the whole history.

#include <cstdint>

#include "entry/data_dialog.h"
#include "resources/dialogs.h"

class NumDatKijChgDlg : public DataDialog {
  public:
    NumDatKijChgDlg() : DataDialog(kDialog12) {}

    void SetupWindow() override;
    void command(int id) override;
    void IDDDLG12Ok();
    void IDDDLG12Can();

    // SubRedfil up to the chosen draw, bit 0x08 by the result, the tables rebuilt.
    void reload() override;

  private:
    uint16_t m_base = 0;
};
