// TNumbersMDIChild::DspNum3ato: ナンバーズ３オート, what each fortune method puts
// forward for the next Numbers 3 draw.

#include "reports/fortune/auto_fortune.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNum3ato(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawAutoFortune(layout, 3);
    layout.endBatch();
}
