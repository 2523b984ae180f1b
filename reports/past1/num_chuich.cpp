// TNumbersMDIChild::DspNumchuich: 当選番号＆金額一覧表示, the winning numbers and the
// straight prizes of the latest numsyuksu draws, one line a draw; it pages itself when
// printed on its own.

#include <algorithm>
#include <string>
#include <string_view>

#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "reports/past1/past1.h"
#include "reports/primitives.h"
#include "reports/report_window.h"
#include "resources/past1_texts.h"
#include "surface/helpers.h"

namespace {

void drawChuichRow(const ReportLayout& layout, const NumInfo& draw, int y) {
    ReportSurface& surface = layout.surface;
    surface.setTextColor(Colour::Black);
    drawRight(surface, 0, y, std::string(draw.kaisu) + "回", 6);
    Subclrset(num3strkgkave, draw.num3kgk[0], surface);
    surface.textOut(layout.x(5), y, SubAtoja(winningNumber(draw, 3)));
    drawRight(surface, layout.x(10), y, amountText(draw.num3kgk[0]), 10);
    Subclrset(num4strkgkave, draw.num4kgk[0], surface);
    surface.textOut(layout.x(18), y, SubAtoja(winningNumber(draw, 4)));
    drawRight(surface, layout.x(22), y, amountText(draw.num4kgk[0]), 14);
}

} // namespace

void TNumbersMDIChild::DspNumchuich(ReportSurface& surface, int32_t pageHeight, int mode) {
    const ReportLayout layout(*this, surface, mode);

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), kChuichTitle);
    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(6) + 1, layout.line(2), gameName(3));
    surface.textOut(layout.x(20) + 1, layout.line(2), gameName(4));
    surface.setTextColor(Colour::Black);
    const int y3 = layout.line(3);
    surface.textOut(layout.x(1), y3, kChuichDraw);
    surface.textOut(layout.x(4) + 1, y3, kChuichWinning);
    surface.textOut(layout.x(11) + 1, y3, kChuichAmount);
    surface.textOut(layout.x(18) + 1, y3, kChuichWinning);
    surface.textOut(layout.x(25) + 1, y3, kChuichAmount);

    // A later page counts two lines as used, though its rows start at line 1.
    RowPager rows(layout, pageHeight, 4, 2);
    for (int p = std::max(0, tkaisu - numsyuksu); p < tkaisu; ++p) {
        if (surface.rowsVisible(rows.y(), rows.y() + layout.h))
            drawChuichRow(layout, pnuminfotop[p], rows.y());
        rows.advance(p + 1 < tkaisu);
    }

    layout.endBatch(numsyuksu + 6);
}
