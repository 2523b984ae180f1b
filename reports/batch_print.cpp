#include "reports/batch_print.h"

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "host/printer.h"
#include "host/wait_cursor.h"
#include "reports/display_kinds.h"
#include "reports/report_window.h"
#include "surface/msgbox.h"

uint16_t ikiuchidsp = 0;
ReportSurface* ikiprthdc = nullptr;
uint16_t ikidspsts[kBatchSlots] = {};
uint16_t ikitkaisu[kBatchSlots] = {};
uint16_t ikinumsyuksu[kBatchSlots] = {};
int16_t ikilstboxidx[kBatchSlots] = {};
char ikidlg13useslt[kBatchSlots] = {};
char ikidlg11kijun0[5] = {}, ikidlg11kijun1[5] = {}, ikidlg11kijun2[5] = {}, ikidlg11kijun3[5] = {};
char ikiyouselnum0[6] = {}, ikiyouselnum1[6] = {}, ikiyouselnum2[6] = {}, ikiyouselnum3[6] = {};
char ikidlg7useslt[kBatchSlots] = {};
uint16_t ikidlg7useslt2[kBatchSlots] = {}, ikidlg7sltfrm[kBatchSlots] = {},
         ikidlg7sltto[kBatchSlots] = {};
char ikidlg8useslt[kBatchSlots] = {}, ikidlg8torf[kBatchSlots] = {};
uint16_t ikidlg14kakkai[kBatchSlots] = {}, ikidlg14selmax[kBatchSlots] = {};
uint16_t ikidlg15kijun[kBatchSlots] = {};
char ikidlg15useslt[kBatchSlots] = {};
char batchMoneyPlay[kBatchSlots] = {};

namespace {

// A collected screen has no window: nothing it draws in batch printing reaches one.
class NoWindow : public ReportWindowHost {
  public:
    void setTitle(std::string_view) override {}
    void setScroller(int, int, int, int) override {}
    void scrollTo(int, int) override {}
    void drawOnClient(const LogFont&, const std::function<void(ReportSurface&)>&) override {}
    void startTimer(int, int) override {}
    void stopTimer(int) override {}
    void drawNow(const std::function<void(ReportSurface&)>&) override {}
};

// Slot i's screen with its copies back in the parameter globals, drawn in mode 1 below
// the screens before it.
void drawSlot(int i, ReportSurface& page) {
    NoWindow noWindow;
    TNumbersMDIChild screen(noWindow);
    screen.kind = ikidspsts[i];
    screen.baseCount = ikitkaisu[i];
    const DisplayKind* row = displayKind(screen.kind);
    ReportParams& p = screen.params;
    p.copies = row ? row->copies : 0;
    forEachParamGlobal([&](const auto& g) {
        if (g.member)
            copyParam(p.*g.member, *g.batch[i]);
    });
    p.selected = ikilstboxidx[i];
    p.restore();
    // The slide's frame is no window's copy: its batch screen reads it from the globals.
    if (p.copies & kCopySlide) {
        dlg14kakkai = ikidlg14kakkai[i];
        dlg14selmax = ikidlg14selmax[i];
    }
    screen.draw(page, 0, kModeBatch);
}

// Draws the draws up to base and rebuilds the tables; true when they loaded.
bool loadBase(uint16_t base) {
    if (SubRedfil(base) != 1)
        return false;
    InitTblMak();
    return true;
}

void drawBatchPage(ReportSurface& page) {
    WaitCursor wait;
    const uint16_t inUse = tkaisu;
    const uint8_t flags = glmnuenbf;
    bool failed = false;
    ikiprthdc = &page;
    // The preview and the paper each draw the page from its top.
    ikiuchicnt = 0;
    for (int i = 0; i < ikiuchidsp; ++i) {
        if (ikitkaisu[i] != tkaisu && !loadBase(ikitkaisu[i])) {
            SubMsgBox(2, 0);
            failed = true;
            break;
        }
        drawSlot(i, page);
    }
    ikiprthdc = nullptr;
    // A failed load leaves the array half read, whatever tkaisu says. Once the draws in
    // use are back, the commands need not stay greyed for the failed load.
    if ((tkaisu != inUse || failed) && loadBase(inUse))
        glmnuenbf = flags;
}

// Landscape once a screen needs it: a column off the right edge loses part of every row
// of its screen, while the shorter page only cuts the last screens of a batch taller
// than it, which message 10 warns of.
PageOrientation batchOrientation() {
    for (int i = 0; i < ikiuchidsp; ++i)
        if (pageOrientation(ikidspsts[i]) == PageOrientation::Landscape)
            return PageOrientation::Landscape;
    return PageOrientation::Portrait;
}

} // namespace

void emptyBatch() {
    ikiuchidsp = 0;
    ikiuchicnt = 0;
}

void collectScreen(const TNumbersMDIChild& window) {
    if (ikiuchidsp >= kBatchSlots)
        return;
    const int i = ikiuchidsp++;
    const ReportParams& p = window.params;
    ikidspsts[i] = window.kind;
    ikitkaisu[i] = window.baseCount;
    forEachParamGlobal([&](const auto& g) {
        if (g.member)
            copyParam(*g.batch[i], p.*g.member);
    });
    ikilstboxidx[i] = p.selected;
    ikidlg14kakkai[i] = window.sldkakkai;
    ikidlg14selmax[i] = window.sldselmax;
}

void printBatch() {
    printerBackend().print(kPrintDocName, batchOrientation(),
                           [](ReportSurface& page, int32_t, int32_t) { drawBatchPage(page); });
    emptyBatch();
}
