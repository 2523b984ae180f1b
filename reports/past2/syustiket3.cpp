// TNumbersMDIChild::DspSyustiket3: 桁別の出現率, the digits of each position of Numbers 3.

#include "reports/past2/rate_columns.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspSyustiket3(ReportSurface& surface, int mode) {
    drawPositionRates(*this, surface, mode, 3);
}
