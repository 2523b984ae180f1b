// TNumbersMDIChild::DspNummintou: ミニの部屋 > 当選番号一覧, how often each Mini number
// 00 to 99 won and its share of all draws.

#include <array>
#include <cstdint>
#include <string>

#include "data/numinfo.h"
#include "reports/past1/past1.h"
#include "reports/primitives.h"
#include "reports/report_window.h"
#include "resources/past1_texts.h"
#include "surface/helpers.h"

namespace {

// Whole per cent of all draws, rounded up when the remainder is above half of them.
uint32_t mintouRate(uint32_t count) {
    if (tkaisu == 0)
        return 0;
    const uint32_t scaled = count * 100;
    return scaled / tkaisu + (scaled % tkaisu > tkaisu / 2u ? 1 : 0);
}

} // namespace

void TNumbersMDIChild::DspNummintou(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);

    std::array<uint32_t, 100> count{};
    for (int p = 0; p < tkaisu; ++p)
        ++count[miniNumber(pnuminfotop[p])];

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), kMintouTitle);
    surface.textOut(1, layout.line(1), rangeHeading(tkaisu, tkaisu));
    for (int j = 0; j < 100; ++j) {
        const uint32_t rate = mintouRate(count[j]);
        surface.setTextColor(rate >= 3   ? Colour::Blue
                             : rate == 2 ? Colour::DarkGreen
                                         : Colour::Black);
        const MiniCell cell = miniCell(layout, j, 7);
        surface.textOut(cell.x, cell.y, miniLabel(j));
        std::string digits = std::to_string(count[j]);
        // A count of three digits or more widens its two-character field, and the rate
        // moves right by the extra digits.
        const int widen =
            digits.size() > 2 ? surface.textExtent(std::string(digits.size() - 2, '8')).cx : 0;
        if (digits.size() < 2)
            digits.insert(0, " ");
        const int countX = cell.x + (3 * layout.w) / 2;
        surface.textOut(countX, cell.y, digits + "回");
        surface.textOut(countX + layout.x(2) + widen, cell.y, SubLtoa(rate) + "％");
    }

    layout.endBatch();
}
