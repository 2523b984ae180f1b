#include "shell/report_dialogs.h"

#include <algorithm>
#include <cstring>

#include "data/numinfo.h"
#include "fortune/backtest.h"
#include "reports/fortune/konyu_dlg.h"
#include "reports/fortune/mnu_ura_dlg.h"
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
    {ReportDialog::Dialog13, &make<NumKakjunksuDlg>,
     [] {
         numsyuksu = tkaisu;
         dlg13useslt = 1;
     },
     [] { return numsyuksu <= tkaisu && (dlg13useslt == 1 || dlg13useslt == 2); }},
    // The fields without a default (start, base, digit) are left as nothing the dialog
    // could leave, so that they must be given.
    {ReportDialog::Dialog14, &make<NumSyustigrpDlg>,
     [] {
         numsyuksu = tkaisu;
         dlg14kakkai = UINT16_MAX;
     },
     [] {
         return dlg14kakkai <= tkaisu && dlg14selmax <= tkaisu &&
                numsyuksu == std::min(dlg14selmax, dlg14kakkai);
     }},
    {ReportDialog::Dialog15, &make<NumSyusyuDlg>,
     [] {
         numsyuksu = tkaisu;
         dlg15kijun = UINT16_MAX;
         dlg15useslt = 1;
     },
     [] {
         return dlg15kijun <= tkaisu && numsyuksu + dlg15kijun <= tkaisu &&
                (dlg15useslt == 1 || dlg15useslt == 2);
     }},
    {ReportDialog::Dialog8, &make<NumTaSyuDlg>,
     [] {
         numsyuksu = tkaisu;
         dlg8useslt = 0;
     },
     [] {
         const auto flags = static_cast<uint8_t>(dlg8useslt);
         const int position = flags & 0xF0;
         const bool positionOk = position == 0x10 || position == 0x20 || position == 0x40 ||
                                 (position == 0x80 && dlg8torf == 4);
         return (dlg8torf == 3 || dlg8torf == 4) && positionOk && (flags & 0x0F) <= 9 &&
                numsyuksu <= tkaisu;
     }},
    {ReportDialog::Dialog11, &make<Num1OtoshiDlg>,
     [] {
         numsyuksu = tkaisu;
         std::memset(dlg11kijun, 0, sizeof dlg11kijun);
     },
     [] {
         return isDropBase({dlg11kijun, strnlen(dlg11kijun, sizeof dlg11kijun)}) &&
                numsyuksu <= tkaisu;
     }},
    // The way of play opens on ボックス; the Mini prize is Numbers 3's alone.
    {ReportDialog::Konyu3, &make<NumKonyuDlg, 3>, [] { btplay = kPlayBox; },
     [] { return btplay >= kPlayStraight && btplay <= kPlayMini; }},
    {ReportDialog::Konyu4, &make<NumKonyuDlg, 4>, [] { btplay = kPlayBox; },
     [] { return btplay >= kPlayStraight && btplay <= kPlaySet; }},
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
