#include "shell/report_dialogs.h"

#include "data/numinfo.h"
#include "reports/past1/inf_sel_dlg.h"
#include "reports/past1/num_you_sel_dlg.h"
#include "reports/report_params.h"
#include "shell/range_dialog.h"

namespace {

template <class Dialog> std::unique_ptr<TDialog> make() {
    return std::make_unique<Dialog>();
}

const ReportDialogRow kReportDialogs[] = {
    {ReportDialog::Range, &make<NumSyuEntDlg>, [] { numsyuksu = tkaisu; },
     [] { return numsyuksu <= tkaisu; }},
    // The latest draw is selected when the list opens.
    {ReportDialog::Dialog1, &make<InfSelDlg>,
     [] {
         if (tkaisu > 0)
             pnuminfoslt = pnuminfotop + (tkaisu - 1);
     },
     [] { return tkaisu > 0 && pnuminfoslt >= pnuminfotop && pnuminfoslt < pnuminfotop + tkaisu; }},
    // The number field opens empty, and an OK of it is refused: it leaves nothing.
    {ReportDialog::Dialog6, &make<NumYouSelDlg>, [] {}, [] { return isChosenNumber(youselnum); }},
};

} // namespace

const ReportDialogRow* reportDialog(ReportDialog dialog) {
    for (const ReportDialogRow& row : kReportDialogs)
        if (row.dialog == dialog)
            return &row;
    return nullptr;
}
