// TNumbersMDIChild::DspUraJix42: ナンバーズ４占い別当選実績, 占い３・占い６, the grades of methods
// 3 and 6 over the latest numsyuksu draws.

#include "reports/fortune/ura_jix.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspUraJix42(ReportSurface& surface, int32_t pageWidth, int mode) {
    drawUraJix(*this, surface, pageWidth, mode, 4, {3, 6}, 5);
}
