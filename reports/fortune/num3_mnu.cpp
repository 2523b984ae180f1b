// TNumbersMDIChild::DspNum3mnu: ナンバーズ３マニュアル, the Numbers 3 digits for the next draw
// scored from the data elements chosen in DIALOG_7.

#include "reports/fortune/manual_fortune.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNum3mnu(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawManualFortune(layout, 3);
    layout.endBatch();
}
