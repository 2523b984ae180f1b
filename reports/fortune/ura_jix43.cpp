// TNumbersMDIChild::DspUraJix43: ナンバーズ４占い別当選実績, 占い１・占い４・占い７, the grades of
// methods 1, 4 and 7 over the latest numsyuksu draws.

#include "reports/fortune/ura_jix.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspUraJix43(ReportSurface& surface, int32_t pageWidth, int mode) {
    drawUraJix(*this, surface, pageWidth, mode, 4, {1, 4, 7}, 5);
}
