// TNumbersMDIChild::DspNum4mnu: ナンバーズ４マニュアル, the Numbers 4 digits for the next draw
// scored from the data elements chosen in DIALOG_7.

#include "reports/fortune/manual_fortune.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNum4mnu(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawManualFortune(layout, 4);
    layout.endBatch();
}
