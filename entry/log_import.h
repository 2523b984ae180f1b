#pragma once
// The NIFTY log import: one block of draws of a saved log, its Numbers 3 and Numbers 4
// results joined draw by draw and merged into NUMBERS.DAT. NumDatLogDlg (DIALOG_17).

#include <string>
#include <string_view>
#include <vector>

#include "entry/data_dialog.h"
#include "resources/dialogs.h"

// One draw line of a section: the number as written between the parentheses, the
// winning digits and the straight amount without commas, in CP932 bytes.
struct LogRecord {
    std::string number;
    std::string digits;
    std::string amount;
};

struct LogLists {
    std::vector<LogRecord> num3;
    std::vector<LogRecord> num4;
};

// The records of the block whose first draw number reads key: per game the section that
// holds a draw numbered key, or the one the log ended in.
LogLists scanLog(std::string bytes, std::string_view key);

class NumDatLogDlg : public DataDialog {
  public:
    NumDatLogDlg() : DataDialog(kDialog17) {}

    void command(int id) override;
    // "参照...": the file chooser, starting in the folder of NUMBERS.ENV's L line.
    void IDDDLG17Sa();
    void IDDDLG17Ok();
    void IDDDLG17Can();
};
