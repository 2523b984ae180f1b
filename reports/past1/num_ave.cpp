// TNumbersMDIChild::DspNumave: 当選金額の平均値, the average of every prize amount over
// the draws in use.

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

// Sums in 64 bits: the straight prizes of a real history pass 4,294,967,295 yen.
uint32_t average(uint64_t sum, uint32_t draws) {
    // With no draws to divide by, the average is 0. The fraction is dropped: 100 over 3 gives 33.
    return static_cast<uint32_t>(draws ? sum / draws : 0);
}

bool allDigitsEqual(const char* number, int digits) {
    // Each digit is compared with the first: 7777 passes, 7767 fails at i = 2.
    for (int i = 1; i < digits; ++i)
        if (number[i] != number[0])
            return false;
    return true;
}

} // namespace

// Sums each kind of prize over all draws in one pass, then divides each sum by the number of draws
// that could pay that prize, and draws the two games one below the other.
void TNumbersMDIChild::DspNumave(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);

    std::array<uint64_t, 4> sum4{};
    std::array<uint64_t, 5> sum3{};
    uint32_t same4 = 0; // draws whose four digits are equal: no box or set prizes
    uint32_t same3 = 0;
    for (int p = 0; p < tkaisu; ++p) {
        const NumInfo& draw = pnuminfotop[p];
        const Amounts kgk4 = amounts(draw, 4);
        const Amounts kgk3 = amounts(draw, 3);
        for (size_t k = 0; k < sum4.size(); ++k)
            sum4[k] += kgk4[k];
        for (size_t k = 0; k < sum3.size(); ++k)
            sum3[k] += kgk3[k];
        // A true result adds 1, a false one 0.
        same4 += allDigitsEqual(draw.num4, 4);
        same3 += allDigitsEqual(draw.num3, 3);
    }
    const uint32_t draws = tkaisu;
    // With 1000 draws, 2 of them with four equal digits, the straight sum is divided by 1000 and
    // the box and set sums by 998. Dividing these by 1000 too would make their averages too low.
    const std::array<uint32_t, 4> ave4{average(sum4[0], draws), average(sum4[1], draws - same4),
                                       average(sum4[2], draws - same4),
                                       average(sum4[3], draws - same4)};
    const std::array<uint32_t, 4> ave3{average(sum3[0], draws), average(sum3[1], draws - same3),
                                       average(sum3[2], draws - same3),
                                       average(sum3[3], draws - same3)};

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), kAveTitle);
    surface.textOut(1, layout.line(1), rangeHeading(tkaisu, tkaisu));
    surface.setTextColor(Colour::Magenta);
    surface.textOut(1, layout.line(3), SubStrcat3(kAveGameLead, gameName(4)));
    surface.setTextColor(Colour::Black);
    drawPrizeRows(layout, 4, ave4, -1);
    surface.setTextColor(Colour::Magenta);
    surface.textOut(1, layout.line(9), SubStrcat3(kAveGameLead, gameName(3)));
    surface.setTextColor(Colour::Black);
    drawPrizeRows(layout, 10, ave3, -1);
    // The Mini number is the last two digits alone, so equal digits rule no draw out and the
    // divisor is all draws.
    drawAmountRow(layout, 16, kPastMini, average(sum3[4], draws), -1);

    layout.endBatch();
}
