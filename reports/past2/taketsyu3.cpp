// TNumbersMDIChild::DspTaketsyu3: ある桁からみた他の桁の出現率, Numbers 3: the other
// positions of the draws that had the chosen digit in the chosen position.

#include "reports/past2/rate_columns.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspTaketsyu3(ReportSurface& surface, int mode) {
    drawOtherPositionRates(*this, surface, mode, 3);
}
