// TNumbersMDIChild::DspKisuSyu3: 奇数の出現率, Numbers 3: the odd digits of each draw.

#include "data/numinfo.h"
#include "reports/past2/digit_counts.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspKisuSyu3(ReportSurface& surface, int32_t pageWidth, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawDigitCounts(layout, pageWidth, DigitCount::Odd, 3);
    layout.endBatch();
}
