// TNumbersMDIChild::DspUraJix31: ナンバーズ３占い別当選実績, 占い２・占い５, the grades of methods
// 2 and 5 over the latest numsyuksu draws.

#include "reports/fortune/ura_jix.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspUraJix31(ReportSurface& surface, int32_t pageWidth, int mode) {
    drawUraJix(*this, surface, pageWidth, mode, 3, {2, 5}, 8);
}
