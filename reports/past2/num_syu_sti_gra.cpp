// TNumbersMDIChild::DspNumsyustigra: スライド表示, one frame of the slide: the digits of
// both games over the range up to the frame's draw, in digit order.

#include "data/numinfo.h"
#include "reports/past2/rate_columns.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNumsyustigra(ReportSurface& surface, int mode) {
    dspsts = 27;
    // While the slide runs only its ticks draw; a repaint leaves the window blank.
    if (mode == kModePaint && sldkakkai != tkaisu)
        return;
    // Batch printing draws from a copy and leaves the window's slide as it is.
    uint16_t kakkai = sldkakkai;
    uint16_t n = params.numsyuksu;
    // A print shows the frame on screen, the one before the next.
    if ((mode == kModePrint || mode == kModeBatch) && kakkai < tkaisu)
        --kakkai;
    // Near the first draw the range is every draw up to the frame's.
    if (sldselmax > n)
        n = kakkai;

    const ReportLayout layout(*this, surface, mode);
    drawBothGamesRates(layout, kakkai, n, kakkai - n, kakkai, false);
    layout.endBatch();
    if (mode == kModeBatch)
        return;

    if (kakkai >= tkaisu)
        stopSlideTimer();
    else if (mode == kModeCreate || mode == kModeSlideTick)
        ++kakkai;
    sldkakkai = kakkai;
    params.numsyuksu = n;
}
