#include "shell/report_dialogs.h"

#include "data/numinfo.h"
#include "reports/report_params.h"
#include "shell/range_dialog.h"

namespace {

template <class Dialog> std::unique_ptr<TDialog> make() {
    return std::make_unique<Dialog>();
}

const ReportDialogRow kReportDialogs[] = {
    {ReportDialog::Range, &make<NumSyuEntDlg>, [] { numsyuksu = tkaisu; },
     [] { return numsyuksu <= tkaisu; }},
};

} // namespace

const ReportDialogRow* reportDialog(ReportDialog dialog) {
    for (const ReportDialogRow& row : kReportDialogs)
        if (row.dialog == dialog)
            return &row;
    return nullptr;
}
