// TNumbersMDIChild::DspNumminkin: ミニの部屋 > 当選金額一覧, for each Mini number 00 to 99
// the average Mini prize of the draws it won, against the average of all draws.

#include <array>
#include <cstdint>

#include "data/numinfo.h"
#include "reports/past1/past1.h"
#include "reports/primitives.h"
#include "reports/report_window.h"
#include "resources/past1_texts.h"
#include "surface/helpers.h"

void TNumbersMDIChild::DspNumminkin(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);

    std::array<uint32_t, 100> count{};
    std::array<uint64_t, 100> sum{};
    uint64_t total = 0;
    for (int p = 0; p < tkaisu; ++p) {
        const int m = miniNumber(pnuminfotop[p]);
        const uint32_t yen = pnuminfotop[p].num3kgk[4];
        ++count[m];
        sum[m] += yen;
        total += yen;
    }
    const auto average = static_cast<uint32_t>(tkaisu ? total / tkaisu : 0);

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), kMinkinTitle);
    surface.textOut(1, layout.line(1), rangeHeading(tkaisu, tkaisu));
    for (int j = 0; j < 100; ++j) {
        const auto a = static_cast<uint32_t>(count[j] ? sum[j] / count[j] : 0);
        // The colour comes first, so the label takes it too.
        if (a != 0)
            Subclrset(average, a, surface);
        else
            surface.setTextColor(Colour::Black);
        const MiniCell cell = miniCell(layout, j, 9);
        surface.textOut(cell.x, cell.y, miniLabel(j));
        drawRight(surface, cell.x, cell.y, amountText(a), 11);
    }

    layout.endBatch();
}
