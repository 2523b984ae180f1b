// TNumbersMDIChild::DspNumtkidou4: 各当選番号内での同一数字出現の統計, Numbers 4: the equal digits
// within each winning number.

#include "data/numinfo.h"
#include "reports/past2/same_digits.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNumtkidou4(ReportSurface& surface, int32_t pageWidth, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawSameDigits(layout, pageWidth, 4);
    layout.endBatch();
}
