// TNumbersMDIChild::DspNumSyuKsu: 最新データからの表示, the digits of both games over the
// latest draws, by rate or by digit.

#include "data/numinfo.h"
#include "reports/past2/rate_columns.h"
#include "reports/report_params.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNumSyuKsu(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawBothGamesRates(layout, tkaisu, numsyuksu, tkaisu - numsyuksu, tkaisu, dlg13useslt != 2);
    layout.endBatch();
}
