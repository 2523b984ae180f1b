// TNumbersMDIChild::DspKisuSyu4: 奇数の出現率, Numbers 4: the odd digits of each draw.

#include "data/numinfo.h"
#include "reports/past2/digit_counts.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspKisuSyu4(ReportSurface& surface, int32_t pageWidth, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawDigitCounts(layout, pageWidth, DigitCount::Odd, 4);
    layout.endBatch();
}
