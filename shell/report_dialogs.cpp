#include "shell/report_dialogs.h"

#include "data/numinfo.h"
#include "reports/fortune/mnu_ura_dlg.h"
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
    // An untouched OK is refused, for no element is chosen; an empty N means all draws.
    // a and b have no empty meaning and start at 0.
    {ReportDialog::Dialog7, &make<NumMnuUraDlg>,
     [] {
         dlg7useslt = 0;
         dlg7useslt2 = tkaisu;
         dlg7sltfrm = 0;
         dlg7sltto = 0;
     },
     [] {
         const unsigned flags = static_cast<unsigned char>(dlg7useslt);
         return flags != 0 && flags <= 7 && dlg7useslt2 <= tkaisu && dlg7sltfrm <= dlg7sltto &&
                dlg7sltto <= tkaisu;
     }},
};

} // namespace

const ReportDialogRow* reportDialog(ReportDialog dialog) {
    for (const ReportDialogRow& row : kReportDialogs)
        if (row.dialog == dialog)
            return &row;
    return nullptr;
}
