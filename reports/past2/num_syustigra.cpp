// TNumbersMDIChild::DspNumsyustigra: スライド表示, one frame of the slide: the digits of
// both games over the range up to the frame's draw, in digit order.

#include "data/numinfo.h"
#include "reports/past2/rate_columns.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNumsyustigra(ReportSurface& surface, int mode) {
    // While the slide runs only its ticks draw; a repaint leaves the window blank.
    if (mode == kModePaint && sldkakkai != tkaisu)
        return;
    // A batch screen draws the slide state queued with it, which is in the globals, and
    // leaves every window's slide as it is.
    const bool batch = mode == kModeBatch;
    uint16_t kakkai = batch ? dlg14kakkai : sldkakkai;
    uint16_t n = batch ? numsyuksu : params.numsyuksu;
    const uint16_t selmax = batch ? dlg14selmax : sldselmax;
    // A print shows the frame on screen, the one before the next.
    if ((mode == kModePrint || batch) && kakkai < tkaisu)
        --kakkai;
    // Near the first draw the range is every draw up to the frame's.
    if (selmax > n)
        n = kakkai;

    const ReportLayout layout(*this, surface, mode);
    drawBothGamesRates(layout, kakkai, n, kakkai - n, kakkai, false);
    layout.endBatch();
    if (batch)
        return;

    if (kakkai >= tkaisu)
        stopSlideTimer();
    else if (mode == kModeCreate || mode == kModeSlideTick)
        ++kakkai;
    sldkakkai = kakkai;
    params.numsyuksu = n;
}
