// TNumbersMDIChild::DspNum4ato: ナンバーズ４オート, what each fortune method puts
// forward for the next Numbers 4 draw.

#include "reports/fortune/auto_fortune.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNum4ato(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawAutoFortune(layout, 4);
    layout.endBatch();
}
