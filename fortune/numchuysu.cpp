// TNumbersMDIChild::DspNumchuysu: the winning numbers of the latest numsyuksu draws with
// the predictions methods 1 to 6 made for each, coloured by how close they came.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "resources/fortune_texts.h"
#include "shell/report_window.h"
#include "surface/helpers.h"

namespace {

// Draws before this position have no predictions (the pass needs seven draws first).
constexpr int kFirstPredicted = 7;

// One data row: draw number, the winning numbers and, where made, the predictions.
void DrawListRow(ReportSurface& surface, const NumInfo& draw, int position, int y, int w) {
    const int hw = w / 2;
    const std::string number = std::string(draw.kaisu) + "回";
    surface.textOut(SubDspsei2(number, 6, surface), y, number);
    surface.textOut(5 * w, y, SubAtoja(std::string_view(draw.num3, 3)));
    if (position >= kFirstPredicted) {
        for (int m = 0; m < 6; ++m) {
            SubClrHan(draw.num3, draw.num3ura[m], 3, surface);
            surface.textOut((9 + 2 * m) * w, y, std::string_view(draw.num3ura[m], 3));
        }
        surface.setTextColor(Colour::Black);
    }
    surface.textOut(22 * w, y, SubAtoja(std::string_view(draw.num4, 4)));
    if (position >= kFirstPredicted) {
        for (int m = 0; m < 6; ++m) {
            SubClrHan(draw.num4, draw.num4ura[m], 4, surface);
            surface.textOut(27 * w + m * (2 * w + hw), y, std::string_view(draw.num4ura[m], 4));
        }
        surface.setTextColor(Colour::Black);
    }
}

} // namespace

void TNumbersMDIChild::DspNumchuysu(ReportSurface& surface, int32_t pageHeight, int mode) {
    dspsts = 10;
    const TextExtent unit = surface.textExtent("第");
    const int w = unit.cx;
    const int h = unit.cy;
    const int hw = w / 2;
    const int y0 = mode == kModeBatch ? ikiuchicnt * h : 0;
    if (mode == kModeCreate)
        ResetScroller(surface, 0, tkaisu + 5);

    surface.setTextColor(Colour::Black);
    surface.textOut(1, y0, kListTitle);
    surface.setTextColor(Colour::Magenta);
    surface.textOut(10 * w + 1, y0 + 2 * h, kListNumbers3);
    surface.textOut(28 * w + 1, y0 + 2 * h, kListNumbers4);
    surface.setTextColor(Colour::Black);
    const int y3 = y0 + 3 * h;
    surface.textOut(w, y3, kListDraw);
    surface.textOut(4 * w + 1, y3, kListWinning);
    for (int m = 0; m < 6; ++m)
        surface.textOut((9 + 2 * m) * w + 1, y3, kListMethods[m]);
    surface.textOut(22 * w + 1, y3, kListWinning);
    // The Numbers 4 headings stand two and a half cells apart: 27w, 29w + hw, 32w, ...
    for (int m = 0; m < 6; ++m)
        surface.textOut((27 + 5 * (m / 2) + 2 * (m % 2)) * w + (m % 2) * hw + 1, y3,
                        kListMethods[m]);

    int used = 4 * h;
    int y = y0 + 4 * h;
    const int first = std::max(0, tkaisu - numsyuksu);
    for (int p = first; p < tkaisu; ++p) {
        if (surface.rowsVisible(y, y + h))
            DrawListRow(surface, pnuminfotop[p], p, y, w);
        used += h;
        y += h;
        if (pageHeight > 0 && used + h > pageHeight && p + 1 < tkaisu) {
            surface.nextPage();
            used = h;
            y = y0 + h;
        }
    }

    if (mode == kModeBatch)
        ikiuchicnt += numsyuksu + 6;
}
