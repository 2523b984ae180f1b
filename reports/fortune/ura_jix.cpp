#include "reports/fortune/ura_jix.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/numinfo.h"
#include "reports/layout.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "resources/fortune_texts.h"
#include "surface/cp932.h"
#include "surface/helpers.h"

namespace {

// Draws before this position carry no grades.
constexpr int kFirstGraded = 7;

constexpr Rgb kOlive{150, 180, 0};
constexpr std::array<Rgb, 3> kMethodColours{Colour::Blue, Colour::Green, Colour::Red};
// The second method's line runs a pixel below the first's, the third's a pixel above.
constexpr std::array<int, 3> kLineOffsets{0, 1, -1};

// Whole per cent, half up, from per mille.
uint32_t rate(uint32_t count, uint32_t total) {
    if (count == 0)
        return 0;
    const uint32_t v = count * 1000 / total;
    return v / 10 + (v % 10 >= 5 ? 1 : 0);
}

std::string fullWidthDigit(int digit) {
    return SubAtoja(std::string(1, static_cast<char>('0' + digit)));
}

} // namespace

void drawUraJix(TNumbersMDIChild& window, ReportSurface& surface, int32_t pageWidth, int mode,
                int game, const std::vector<int>& methods, int graphCells) {
    if (tkaisu < kFirstGraded) {
        dspsts = 0;
        return;
    }
    const ReportLayout layout(window, surface, mode);
    const int first = std::max(kFirstGraded, tkaisu - numsyuksu);
    const uint32_t n = static_cast<uint32_t>(tkaisu - first);
    const auto grade = [game](int position, int method) {
        const NumInfo& draw = pnuminfotop[position];
        return (game == 3 ? draw.num3atr : draw.num4atr)[method - 1];
    };
    std::vector<std::array<uint32_t, 4>> counts(methods.size());
    for (int p = first; p < tkaisu; ++p)
        for (size_t m = 0; m < methods.size(); ++m)
            ++counts[m][grade(p, methods[m])];

    surface.setTextColor(Colour::Black);
    std::string title;
    for (int method : methods)
        title += kJixMethodLabels[method - 1];
    surface.textOut(1, layout.line(0), title + std::string(kJixTitleTail));
    surface.textOut(1, layout.line(1),
                    SubStrcat3("第", SubLtoa(tkaisu), kJixFrom) +
                        SubStrcat3(SubLtoa(n), kJixRangeTail));
    surface.textOut(1, layout.line(2), kJixGames[game - 3]);
    for (size_t m = 0; m < methods.size(); ++m) {
        surface.setTextColor(kMethodColours[m]);
        surface.textOut(layout.x(11 + 6 * static_cast<int>(m)) + 1, layout.line(3),
                        kJixMethodLabels[methods[m] - 1]);
    }
    surface.setTextColor(Colour::Black);

    // Counts reach N, which passes 999 on a real history: the count fields widen so that
    // "4,815回" stays inside its own field.
    const int countCells = 6 + std::max(cp932Cells(SubLtoa(n) + "回") - 6, 0);
    for (int g = 0; g < 4; ++g) {
        const int y = layout.line(4 + g);
        const std::string label = SubStrcat3(kJixGrades[g], kJixCountTail);
        surface.textOut(1, y, label);
        int x = SubTxtyok(surface, label, 1);
        for (size_t m = 0; m < methods.size(); ++m) {
            std::string count = SubLtoa(counts[m][g]) + "回";
            surface.textOut(x + SubDspsei2(count, countCells, surface), y, count);
            x += SubDspsei(count, countCells, surface);
            // The rate ends at the fifth cell of its six-cell field.
            std::string percent = SubLtoa(rate(counts[m][g], n)) + "％";
            surface.textOut(x + SubDspsei2(percent, 5, surface), y, percent);
            x += SubDspsei(percent, 6, surface);
        }
    }
    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(graphCells) + 1, layout.line(8), kJixGraph);
    surface.setTextColor(Colour::Black);

    // Drawn again at the top of every page of a single print.
    const auto labelsAndAxis = [&] {
        for (int g = 0; g < 4; ++g)
            surface.textOut(1, layout.line(9 + g), kJixGrades[g]);
        surface.textOut(1, layout.line(17), kJixDraws);
        surface.selectPen(PenStyle::Solid, Colour::Black);
        surface.moveTo(layout.x(6), layout.line(9));
        surface.lineTo(layout.x(6), layout.line(13));
    };
    labelsAndAxis();

    ColumnPager columns(layout, pageWidth, 6, 7, labelsAndAxis);
    std::array<int, 3> previous{};
    for (int p = first; p < tkaisu; ++p) {
        const int k = columns.next();
        const int left = layout.x(k + 4);
        const int right = layout.x(k + 5);
        const int position = p + 1;
        // Before the base line, so that the digit's white cell does not cut it.
        if (position >= 1000)
            surface.textOut(left, layout.line(13), fullWidthDigit(position / 1000 % 10));
        surface.selectPen(PenStyle::Solid, Colour::Black);
        surface.moveTo(left, layout.line(13));
        surface.lineTo(right, layout.line(13));
        surface.selectPen(PenStyle::Dot, kOlive);
        for (int r = 12; r >= 10; --r) {
            surface.moveTo(left, layout.line(r));
            surface.lineTo(right, layout.line(r));
        }
        for (size_t m = 0; m < methods.size(); ++m) {
            const int y = layout.line(9 + grade(p, methods[m])) + layout.hh + kLineOffsets[m];
            if (!columns.firstOnPage()) {
                surface.selectPen(PenStyle::Solid, kMethodColours[m]);
                surface.moveTo(layout.x(k + 3, 1), previous[m]);
                surface.lineTo(layout.x(k + 4, 1), y);
            }
            previous[m] = y;
        }
        if (position >= 100)
            surface.textOut(left, layout.line(14), fullWidthDigit(position / 100 % 10));
        if (position >= 10)
            surface.textOut(left, layout.line(15), fullWidthDigit(position / 10 % 10));
        surface.textOut(left, layout.line(16), fullWidthDigit(position % 10));
        surface.textOut(left, layout.line(17), "回");
    }

    layout.endBatch();
}
