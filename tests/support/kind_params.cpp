/*
 * Brings the parameter globals to the state an accepted dialog leaves: defaults first, then the
 * typed entries, then the check of each dialog the kind uses.
 */
#include "tests/support/kind_params.h"

#include <string>
#include <utility>
#include <vector>

#include "reports/report_params.h"
#include "shell/report_dialogs.h"

namespace {

// What a user types into the dialogs whose untouched fields an OK refuses.
struct DialogEntry {
    ReportDialog dialog;
    std::vector<std::pair<std::string, std::string>> sets;
};
// A dialog without an entry here is tried with its defaults alone.
const DialogEntry kDialogEntries[] = {
    {ReportDialog::Dialog6, {{"youselnum", "07"}}},
    {ReportDialog::Dialog7, {{"dlg7useslt", "1"}}},
    {ReportDialog::Dialog8, {{"dlg8useslt", "16"}}},
    {ReportDialog::Dialog11, {{"dlg11kijun", "12"}}},
    {ReportDialog::Dialog14, {{"dlg14kakkai", "1"}, {"numsyuksu", "1"}}},
    {ReportDialog::Dialog15, {{"numsyuksu", "10"}, {"dlg15kijun", "5"}}},
};

} // namespace

// On false the globals keep whatever was set up to that point.
bool prepareKind(const DisplayKind& kind) {
    defaultParams(kind);
    for (const DialogEntry& entry : kDialogEntries)
        if (entry.dialog == kind.dialog)
            for (const auto& [name, value] : entry.sets)
                if (!setParamGlobal(name, value, kind.copies))
                    return false;
    // A dialog for which reportDialog finds no row counts as accepted.
    for (ReportDialog d : kind.dialogs())
        if (const ReportDialogRow* dialog = reportDialog(d); dialog && !dialog->valid())
            return false;
    return true;
}
