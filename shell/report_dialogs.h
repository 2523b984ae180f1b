#pragma once
// The parameter dialogs of the report commands, one row each: how the command makes the
// dialog, and for the command-line renderer what the dialog leaves on an OK of its empty
// fields and whether the parameter globals hold what the dialog could leave.

#include <memory>

#include "host/dialog.h"
#include "reports/display_kinds.h"

struct ReportDialogRow {
    ReportDialog dialog;
    std::unique_ptr<TDialog> (*make)();
    // The globals as an OK of the opened dialog, its fields untouched, leaves them.
    void (*defaults)();
    // True when the globals hold values the dialog's OK could leave: its validParams.
    bool (*valid)();
};

// The row of a dialog; null for ReportDialog::None and for a dialog not built yet.
const ReportDialogRow* reportDialog(ReportDialog dialog);

// The parameter globals as kind's command leaves them when an OK of its dialogs' untouched
// fields ends the dialog: its adjustment before the dialog, the dialog's defaults, its
// adjustment after.
void defaultParams(const DisplayKind& kind);
