// TNumbersMDIChild::DspSyustiket4: 桁別の出現率, the digits of each position of Numbers 4.

#include "reports/past2/rate_columns.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspSyustiket4(ReportSurface& surface, int mode) {
    drawPositionRates(*this, surface, mode, 4);
}
