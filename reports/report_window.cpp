/*
 * Takes one report window from creation through repaints, timer ticks and printing, all of which
 * end in draw, where the display-kind table gives the method to run. Report methods read shared
 * globals, so Paint and printSingle first write the window's own copies back; another window may
 * have changed the globals since. The slide keeps its running state in the window and is driven by
 * a timer that starts after the first frame.
 */
#include "reports/report_window.h"

#include <string>

#include "data/numinfo.h"
#include "host/printer.h"
#include "host/wait_cursor.h"
#include "reports/batch_print.h"
#include "reports/display_kinds.h"
#include "surface/msgbox.h"

uint16_t dspsts = 0;
uint16_t ikiuchicnt = 0;
LogFont gllogfont{};

TNumbersMDIChild::TNumbersMDIChild(ReportWindowHost& host) : m_host(host) {}

TNumbersMDIChild::~TNumbersMDIChild() {
    stopSlideTimer();
}

void TNumbersMDIChild::EvCreate() {
    // Read before the first draw, because draw writes dspsts and a report with nothing to draw
    // clears it.
    kind = dspsts;
    baseCount = tkaisu;
    font = gllogfont;
    const DisplayKind* row = displayKind(kind);
    params = ReportParams::fromGlobals(row ? row->copies : 0);
    const bool slide = row && (row->copies & kCopySlide);
    if (slide) {
        sldkakkai = dlg14kakkai;
        sldselmax = dlg14selmax;
    }
    m_host.drawOnClient(font, [this](ReportSurface& surface) { draw(surface, 0, kModeCreate); });
    m_host.setTitle(row ? row->title : std::string_view{});
    if (slide) {
        m_host.startTimer(kSlideTimerId, kSlideTimerMs);
        sldtimerf = 1;
    }
}

void TNumbersMDIChild::EvTimer() {
    m_host.drawNow([this](ReportSurface& surface) {
        const int h = surface.textExtent("第").cy;
        const std::string blanks(159, ' ');
        for (int row = 0; row < 25; ++row)
            surface.textOut(0, row * h, blanks);
        draw(surface, 0, kModeSlideTick);
    });
}

void TNumbersMDIChild::stopSlideTimer() {
    // The flag makes a repeated call do nothing: the slide stops its timer at the last frame, and
    // the destructor calls this again.
    if (sldtimerf != 1)
        return;
    m_host.stopTimer(kSlideTimerId);
    sldtimerf = 0;
}

void TNumbersMDIChild::Paint(ReportSurface& surface) {
    params.restore();
    draw(surface, 0, kModePaint);
}

void TNumbersMDIChild::printSingle(ReportSurface& page, int32_t pageWidth, int32_t pageHeight) {
    const DisplayKind* row = displayKind(kind);
    if (!row)
        return;
    // A kind that pages by neither height nor width gets 0, the same extent as on the screen.
    const int32_t extent = row->extent == PageExtent::Height  ? pageHeight
                           : row->extent == PageExtent::Width ? pageWidth
                                                              : 0;
    params.restore();
    draw(page, extent, kModePrint);
}

void TNumbersMDIChild::IDMPrint() {
    // The preview draws the job before the paper does; a slide prints the frame on
    // screen each time, as if only the paper drew it.
    const uint16_t kakkai = sldkakkai;
    printerBackend().print(kPrintDocName, pageOrientation(kind),
                           [this, kakkai](ReportSurface& page, int32_t width, int32_t height) {
                               WaitCursor wait;
                               sldkakkai = kakkai;
                               printSingle(page, width, height);
                           });
}

void TNumbersMDIChild::IDMIkiprint() {
    // Zero means the last report drawn had nothing to show, so there is no screen to collect.
    if (dspsts == 0)
        return;
    MsgAnswer answer = ikiuchidsp == 0 ? SubMsgBox(10, 3) : SubMsgBox(11, 2);
    if (answer == MsgAnswer::Cancel) {
        emptyBatch();
        return;
    }
    // With three slots filled, this screen takes the fourth and last. No, which would collect and
    // wait for more, therefore becomes Yes, and the full buffer is printed at once.
    if (answer == MsgAnswer::No && ikiuchidsp == kBatchSlots - 1) {
        SubMsgBox(12, 0);
        answer = MsgAnswer::Yes;
    }
    collectScreen(*this);
    if (answer == MsgAnswer::Yes)
        printBatch();
}

bool TNumbersMDIChild::CeIDMPrint() const {
    return !(glmnuenbf & kMnuNoData);
}

bool TNumbersMDIChild::CeIDMIkiprint() const {
    return CeIDMPrint();
}

void TNumbersMDIChild::draw(ReportSurface& surface, int32_t extent, int mode) {
    // An unknown kind returns before dspsts is touched, so the previous value stays.
    const DisplayKind* row = displayKind(kind);
    if (!row)
        return;
    // The report runs with dspsts at its own kind; one with nothing to draw clears it,
    // and 一気印刷 then collects nothing.
    dspsts = row->kind;
    if (row->method)
        (this->*row->method)(surface, mode);
    else if (row->pagedMethod)
        (this->*row->pagedMethod)(surface, extent, mode);
}

void TNumbersMDIChild::scrollToOrigin() {
    m_host.scrollTo(0, 0);
}

void TNumbersMDIChild::setScroller(int unitX, int unitY, int rangeX, int rangeY) {
    m_host.setScroller(unitX, unitY, rangeX, rangeY);
}
