// TNumbersMDIChild::DspNumtkizen4: 当選番号の連続性の統計, Numbers 4: the digits each draw shares
// with the one before.

#include "data/numinfo.h"
#include "reports/past2/digit_counts.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNumtkizen4(ReportSurface& surface, int32_t pageWidth, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawDigitCounts(layout, pageWidth, DigitCount::Common, 4);
    layout.endBatch();
}
