// TNumbersMDIChild::DspUraJix41: ナンバーズ４占い別当選実績, 占い２・占い５, the grades of methods
// 2 and 5 over the latest numsyuksu draws.

#include "reports/fortune/ura_jix.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspUraJix41(ReportSurface& surface, int32_t pageWidth, int mode) {
    drawUraJix(*this, surface, pageWidth, mode, 4, {2, 5}, 8);
}
