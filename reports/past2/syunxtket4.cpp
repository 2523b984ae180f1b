// TNumbersMDIChild::DspSyunxtket4: 前回当選番号の次にでた数字の出現率, Numbers 4: what the
// next draw had in each position after a past draw that matched the latest number there.

#include "reports/past2/rate_columns.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspSyunxtket4(ReportSurface& surface, int mode) {
    drawNextRates(*this, surface, mode, 4);
}
