// TNumbersMDIChild::DspNumYouSel: あなたが選んだ数字, how the digits of youselnum rank,
// the prize they let one expect, and every past draw the number would have won. Four
// digits are a Numbers 4 number, three a Numbers 3 number, two a Mini number.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "reports/past1/past1.h"
#include "reports/primitives.h"
#include "reports/report_window.h"
#include "resources/past1_texts.h"
#include "surface/helpers.h"

namespace {

enum class Win { None, Straight, Box };

// How the draw's number of the chosen number's game wins against it.
Win winOf(const NumInfo& draw, std::string_view chosen) {
    if (chosen.size() == 2)
        return chosen == winningNumber(draw, 3).substr(1) ? Win::Straight : Win::None;
    const std::string_view number = winningNumber(draw, static_cast<int>(chosen.size()));
    if (number == chosen)
        return Win::Straight;
    std::string a(number), b(chosen);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b ? Win::Box : Win::None;
}

// One row of a win: the draw, the kind of the win and the amount, whose digits alone are
// right-aligned.
void drawWinRow(const ReportLayout& layout, int y, const NumInfo& draw, std::string_view kind,
                uint32_t yen) {
    ReportSurface& surface = layout.surface;
    drawRight(surface, 1, y, std::string(draw.kaisu) + "回", 6);
    surface.textOut(layout.x(7) + 1, y, kind);
    const std::string digits = SubLtoa(yen);
    surface.textOut(layout.x(12) + 1 + SubDspsei2(digits, 14, surface), y,
                    digits + std::string(kPastYen));
}

} // namespace

void TNumbersMDIChild::DspNumYouSel(ReportSurface& surface, int32_t pageHeight, int mode) {
    const ReportLayout layout(*this, surface, mode);
    const std::string_view chosen(youselnum, std::strlen(youselnum));
    const size_t n = chosen.size();
    const NumUra* table = n == 4 ? numura4 : numura3;

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0),
                    std::string(kYouSelHead) + SubAtoja(chosen) + std::string(kYouSelHeadTail));
    // Each digit's place, right-aligned in eight cells from 4w to the digit's right.
    const auto drawPlaces = [&](int row, std::string_view heading, uint16_t NumUra::*rank) {
        surface.setTextColor(Colour::Black);
        surface.textOut(1, layout.line(row), heading);
        surface.setTextColor(Colour::Magenta);
        for (size_t i = 0; i < n; ++i) {
            const NumUra& digit = table[chosen[i] & 0x0F];
            const std::string place = fullWidth(digit.*rank + 1u) + std::string(kYouSelPlace);
            drawRight(surface, layout.x(4) * static_cast<int>(i), layout.line(row + 1), place, 8);
        }
    };
    drawPlaces(2, kYouSelByAmount, &NumUra::junkgk);
    drawPlaces(4, kYouSelByAll, &NumUra::junall);
    drawPlaces(6, kYouSelByRecent, &NumUra::junsai);

    uint64_t kgk = 0;
    for (char c : chosen)
        kgk += table[c & 0x0F].kgk;
    const auto expected = static_cast<uint32_t>(kgk / (n == 2 ? 20 : n));
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(8), kYouSelExpected);
    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(1), layout.line(9), amountText(expected));
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(11), kYouSelRecord);

    std::vector<std::pair<const NumInfo*, Win>> wins;
    for (int p = 0; p < tkaisu; ++p)
        if (const Win win = winOf(pnuminfotop[p], chosen); win != Win::None)
            wins.emplace_back(&pnuminfotop[p], win);
    // From line 12 on, one row after the other; a single print goes on over further pages,
    // each from line 1.
    RowPager rows(layout, pageHeight, 12, 1);
    int row = 12;
    const auto nextRow = [&](bool more) {
        rows.advance(more);
        ++row;
    };
    surface.setTextColor(Colour::Black);
    if (wins.empty()) {
        surface.textOut(1, rows.y(), kYouSelNone);
        nextRow(false);
    } else {
        surface.textOut(1, rows.y(), kYouSelColumns);
        nextRow(true);
    }
    const uint32_t mean = n == 4 ? num4strkgkave : num3strkgkave;
    for (size_t i = 0; i < wins.size(); ++i) {
        const NumInfo& draw = *wins[i].first;
        const bool last = i + 1 == wins.size();
        const Amounts yen = amounts(draw, n == 4 ? 4 : 3);
        Subclrset(mean, yen[0], surface);
        if (n == 2) {
            drawWinRow(layout, rows.y(), draw, kYouSelMini, yen[4]);
            nextRow(!last);
            continue;
        }
        const bool straight = wins[i].second == Win::Straight;
        drawWinRow(layout, rows.y(), draw, straight ? kYouSelStraight : kYouSelBox,
                   straight ? yen[0] : yen[1]);
        nextRow(true);
        drawWinRow(layout, rows.y(), draw, kPastSet, straight ? yen[2] : yen[3]);
        nextRow(!last);
    }

    layout.endBatch(row + 2);
}
