// TNumbersMDIChild::DspNumkit: 当選金額の数字別期待値, for each digit the average
// straight prize of the latest numsyuksu draws whose number holds it, once per
// occurrence.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "reports/past1/past1.h"
#include "reports/primitives.h"
#include "reports/report_window.h"
#include "resources/past1_texts.h"
#include "surface/helpers.h"

namespace {

// Count and sum for each digit of one game. They grow draw by draw, and the average is worked out
// only when asked for.
struct DigitPrizes {
    std::array<uint32_t, 10> count{};
    std::array<uint64_t, 10> sum{};

    // A digit that occurs twice counts twice, with the full prize each time: 335 at 90,000 yen
    // gives digit 3 a count of 2 and a sum of 180,000, and digit 5 a count of 1 and 90,000.
    void add(const char* number, int digits, uint32_t yen) {
        for (int i = 0; i < digits; ++i) {
            // The low four bits of '0' to '9' are the digit's value. The number must hold digits
            // only, as the arrays have ten entries.
            const int d = number[i] & 0x0F;
            ++count[d];
            sum[d] += yen;
        }
    }
    uint32_t expected(int d) const {
        // A digit that no draw in the range held gives 0.
        return static_cast<uint32_t>(count[d] ? sum[d] / count[d] : 0);
    }
};

} // namespace

void TNumbersMDIChild::DspNumkit(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);

    DigitPrizes prizes3;
    DigitPrizes prizes4;
    // With 500 draws and numsyuksu 100, p runs from 400 to 499. When numsyuksu exceeds tkaisu the
    // difference is negative and p starts at 0.
    for (int p = std::max(0, tkaisu - numsyuksu); p < tkaisu; ++p) {
        const NumInfo& draw = pnuminfotop[p];
        prizes3.add(draw.num3, 3, draw.num3kgk[0]);
        prizes4.add(draw.num4, 4, draw.num4kgk[0]);
    }

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), kKitTitle);
    surface.textOut(1, layout.line(1), kKitNote);
    surface.textOut(1, layout.line(2), rangeHeading(tkaisu, numsyuksu));
    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(1) + 1, layout.line(4), gameName(3));
    surface.textOut(layout.x(8), layout.line(4), gameName(4));
    for (int d = 0; d < 10; ++d) {
        const int y = layout.line(5 + d);
        const std::string label = std::to_string(d) + ":";
        surface.setTextColor(Colour::Black);
        surface.textOut(0, y, label);
        const int c3 = SubTxtyok(surface, label, 6);
        // Set after the label, so the label stays black and the colour applies to this game's
        // amount alone.
        Subclrset(num3strkgkave, prizes3.expected(d), surface);
        drawRight(surface, c3, y, amountText(prizes3.expected(d)), 11);
        Subclrset(num4strkgkave, prizes4.expected(d), surface);
        drawRight(surface, c3 + layout.x(7), y, amountText(prizes4.expected(d)), 11);
    }

    layout.endBatch();
}
