// TNumbersMDIChild::DspNumchuysu: 当選番号＆占い結果一覧表示, the winning numbers of the
// latest numsyuksu draws with the predictions methods 1 to 6 made for each, coloured by
// how close they came.

#include <algorithm>
#include <string>
#include <string_view>

#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "reports/layout.h"
#include "reports/primitives.h"
#include "reports/report_window.h"
#include "resources/fortune_texts.h"
#include "surface/helpers.h"

namespace {

// Draws before this position have no predictions (the pass needs seven draws first).
constexpr int kFirstPredicted = 7;

// One data row: draw number, the winning numbers and, where made, the predictions.
void drawListRow(const ReportLayout& layout, const NumInfo& draw, int position, int y) {
    ReportSurface& surface = layout.surface;
    drawRight(surface, 0, y, std::string(draw.kaisu) + "回", 6);
    surface.textOut(layout.x(5), y, SubAtoja(winningNumber(draw, 3)));
    if (position >= kFirstPredicted) {
        for (int m = 0; m < 6; ++m) {
            SubClrHan(draw.num3, draw.num3ura[m], 3, surface);
            surface.textOut(layout.x(9 + 2 * m), y, prediction(draw, 3, m + 1));
        }
        surface.setTextColor(Colour::Black);
    }
    surface.textOut(layout.x(22), y, SubAtoja(winningNumber(draw, 4)));
    if (position >= kFirstPredicted) {
        // 27w + m (2w + hw)
        for (int m = 0; m < 6; ++m) {
            SubClrHan(draw.num4, draw.num4ura[m], 4, surface);
            surface.textOut(layout.x(27 + 2 * m, m), y, prediction(draw, 4, m + 1));
        }
        surface.setTextColor(Colour::Black);
    }
}

} // namespace

void TNumbersMDIChild::DspNumchuysu(ReportSurface& surface, int32_t pageHeight, int mode) {
    const ReportLayout layout(*this, surface, mode);

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), kListTitle);
    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(10) + 1, layout.line(2), gameName(3));
    surface.textOut(layout.x(28) + 1, layout.line(2), gameName(4));
    surface.setTextColor(Colour::Black);
    const int y3 = layout.line(3);
    surface.textOut(layout.x(1), y3, kListDraw);
    surface.textOut(layout.x(4) + 1, y3, kListWinning);
    for (int m = 0; m < 6; ++m)
        surface.textOut(layout.x(9 + 2 * m) + 1, y3, kListMethods[m]);
    surface.textOut(layout.x(22) + 1, y3, kListWinning);
    // The Numbers 4 headings stand two and a half cells apart: 27w, 29w + hw, 32w, ...
    for (int m = 0; m < 6; ++m)
        surface.textOut(layout.x(27 + 5 * (m / 2) + 2 * (m % 2), m % 2) + 1, y3, kListMethods[m]);

    RowPager rows(layout, pageHeight, 4, 1);
    for (int p = std::max(0, tkaisu - numsyuksu); p < tkaisu; ++p) {
        if (surface.rowsVisible(rows.y(), rows.y() + layout.h))
            drawListRow(layout, pnuminfotop[p], p, rows.y());
        rows.advance(p + 1 < tkaisu);
    }

    layout.endBatch(numsyuksu + 6);
}
