#include "shell/report_dialogs.h"

#include <cstring>

#include "data/numinfo.h"
#include "fortune/backtest.h"
#include "reports/fortune/money_play_dlg.h"
#include "reports/fortune/num_mnu_ura_dlg.h"
#include "reports/past1/inf_sel_dlg.h"
#include "reports/past1/num_you_sel_dlg.h"
#include "reports/past2/rate_dialogs.h"
#include "reports/report_params.h"
#include "shell/range_dialog.h"

namespace {

template <class Dialog, auto... args> std::unique_ptr<TDialog> make() {
    return std::make_unique<Dialog>(args...);
}

const ReportDialogRow kReportDialogs[] = {
    {ReportDialog::Range, &make<NumSyuEntDlg>, [] { numsyuksu = tkaisu; },
     &NumSyuEntDlg::validParams},
    // The latest draw is selected when the list opens.
    {ReportDialog::Dialog1, &make<InfSelDlg>,
     [] {
         if (tkaisu > 0)
             pnuminfoslt = pnuminfotop + (tkaisu - 1);
     },
     &InfSelDlg::validParams},
    // The number field opens empty, and an OK of it is refused: it leaves nothing.
    {ReportDialog::Dialog6, &make<NumYouSelDlg>, [] {}, &NumYouSelDlg::validParams},
    // An untouched OK is refused, for no element is chosen; an empty N means all draws.
    // a and b have no empty meaning and start at 0.
    {ReportDialog::Dialog7, &make<NumMnuUraDlg>,
     [] {
         dlg7useslt = 0;
         dlg7useslt2 = tkaisu;
         dlg7sltfrm = 0;
         dlg7sltto = 0;
     },
     &NumMnuUraDlg::validParams},
    {ReportDialog::Dialog13, &make<NumKakjunksuDlg>,
     [] {
         numsyuksu = tkaisu;
         dlg13useslt = 1;
     },
     &NumKakjunksuDlg::validParams},
    // The fields without a default (start, base, digit) are left as nothing the dialog
    // could leave, so that they must be given.
    {ReportDialog::Dialog14, &make<NumSyustigrpDlg>,
     [] {
         numsyuksu = tkaisu;
         dlg14kakkai = UINT16_MAX;
     },
     &NumSyustigrpDlg::validParams},
    {ReportDialog::Dialog15, &make<NumSyusyuDlg>,
     [] {
         numsyuksu = tkaisu;
         dlg15kijun = UINT16_MAX;
         dlg15useslt = 1;
     },
     &NumSyusyuDlg::validParams},
    {ReportDialog::Dialog8, &make<NumTaSyuDlg>,
     [] {
         numsyuksu = tkaisu;
         dlg8useslt = 0;
     },
     &NumTaSyuDlg::validParams},
    {ReportDialog::Dialog11, &make<Num1OtoshiDlg>,
     [] {
         numsyuksu = tkaisu;
         std::memset(dlg11kijun, 0, sizeof dlg11kijun);
     },
     &Num1OtoshiDlg::validParams},
    // The way of play opens on ボックス.
    {ReportDialog::MoneyPlay3, &make<MoneyPlayDlg, 3>, [] { moneyPlay = kPlayBox; },
     &MoneyPlayDlg::validParams<3>},
    {ReportDialog::MoneyPlay4, &make<MoneyPlayDlg, 4>, [] { moneyPlay = kPlayBox; },
     &MoneyPlayDlg::validParams<4>},
};

} // namespace

const ReportDialogRow* reportDialog(ReportDialog dialog) {
    for (const ReportDialogRow& row : kReportDialogs)
        if (row.dialog == dialog)
            return &row;
    return nullptr;
}

void defaultParams(const DisplayKind& kind) {
    if (kind.beforeDialog)
        kind.beforeDialog();
    for (ReportDialog d : kind.dialogs())
        if (const ReportDialogRow* dialog = reportDialog(d))
            dialog->defaults();
    if (kind.afterDialog)
        kind.afterDialog();
}
