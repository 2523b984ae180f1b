// TNumbersMDIChild::drawPairs: ペア数字３ and ４ (kinds 47 and 48), how many of the latest
// numsyuksu draws held each pair of digits, as a triangle heat map of each pair's z, and the
// ten most and ten least frequent pairs beside their fair counts, those of |z| ≥ 3 marked.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "reports/past3/stats_table.h"
#include "reports/report_window.h"
#include "resources/stats_texts.h"
#include "surface/helpers.h"

namespace {

constexpr int kChanceLine = 4;
constexpr int kTitleLine = 6;
constexpr int kHeadingLine = 7;
constexpr int kFirstRowLine = 8; // digits 0 to 9 of the map; the lists' ten rows
constexpr int kLegendLine = 19;
constexpr size_t kListed = 10;
// Pairs this far from their fair count are marked.
constexpr double kPairMarked = 3;

bool marked(const PairCount& pair) {
    return std::abs(pair.z) >= kPairMarked;
}

Rgb zColour(const PairCount& pair) {
    return !marked(pair) ? Colour::Black : pair.z > 0 ? Colour::Red : Colour::Blue;
}

// z with two decimals and its sign ("+3.42", "-1.05", "0.00").
std::string zText(double z) {
    const double rounded = std::round(z * 100) / 100;
    const std::string digits = decimalText(std::abs(rounded), 2);
    return rounded > 0 ? "+" + digits : rounded < 0 ? "-" + digits : digits;
}

// One row of a list: the pair, its count, its fair count and z.
std::array<std::string, 4> rowTexts(const PairCount& pair) {
    return {std::to_string(pair.a) + std::string(kPairJoin) + std::to_string(pair.b),
            countText(pair.count), decimalText(pair.expected, 1) + std::string(kStatsDraws),
            zText(pair.z)};
}

// The ten pairs drawn most (or least) often; ties in the order of the pairs.
std::vector<PairCount> listed(const std::vector<PairCount>& pairs, bool most) {
    std::vector<PairCount> out = pairs;
    std::stable_sort(out.begin(), out.end(), [most](const PairCount& x, const PairCount& y) {
        return most ? x.count > y.count : x.count < y.count;
    });
    out.resize(std::min(out.size(), kListed));
    return out;
}

// The map's outline: the top and right edges, and the steps of the diagonal back.
void drawTriangle(ReportSurface& surface, int left, int top, int w, int h) {
    surface.selectPen(PenStyle::Solid, Colour::Grey);
    surface.moveTo(left, top);
    surface.lineTo(left + 10 * w, top);
    surface.lineTo(left + 10 * w, top + 10 * h);
    for (int k = 9; k >= 0; --k) {
        surface.lineTo(left + k * w, top + (k + 1) * h);
        surface.lineTo(left + k * w, top + k * h);
    }
}

} // namespace

void TNumbersMDIChild::drawPairs(ReportSurface& surface, int mode) {
    const StatsFigures all = windowFigures(*this);
    const auto* found = std::get_if<PairFigures>(&all);
    if (!found)
        return;
    const PairFigures& f = *found;
    const ReportLayout layout(*this, surface, mode);
    drawStatsHead(layout, kPairTitle, f.head);
    surface.textOut(1, layout.line(kChanceLine),
                    std::string(kPairChance) + significantText(100 * f.chance) + "％" +
                        std::string(kPairChanceDouble) + significantText(100 * f.doubleChance) +
                        "％");

    // The map: a row per smaller digit, a column per larger one.
    const int map = 1 + fieldWidth(surface, textCells(kPairCorner) + 1);
    const int mapTop = layout.line(kFirstRowLine) + 1;
    surface.setTextColor(Colour::Magenta);
    surface.textOut(1, layout.line(kTitleLine), kPairMapTitle);
    surface.textOut(1, layout.line(kHeadingLine), kPairCorner);
    for (int b = 0; b < 10; ++b) {
        const std::string digit = std::to_string(b);
        surface.textOut(map + b * layout.w + (layout.w - surface.textExtent(digit).cx) / 2,
                        layout.line(kHeadingLine), digit);
    }
    surface.setTextColor(Colour::Black);
    for (int a = 0; a < 10; ++a)
        surface.textOut(1, mapTop + a * layout.h, std::to_string(a) + ":");
    for (const PairCount& pair : f.pairs) {
        const int x = map + pair.b * layout.w;
        const int y = mapTop + pair.a * layout.h;
        drawHeatSquare(layout, x, y, heatShade(pair.z));
        if (marked(pair))
            drawFrame(surface, x, y, x + layout.w, y + layout.h, Colour::Black);
    }
    drawTriangle(surface, map, mapTop, layout.w, layout.h);

    // The lists, their columns as wide as the widest text of either and two cells.
    const std::array<std::vector<PairCount>, 2> lists{listed(f.pairs, true),
                                                      listed(f.pairs, false)};
    std::array<int, 4> cells{};
    for (size_t c = 0; c < cells.size(); ++c)
        cells[c] = textCells(kPairColumns[c]);
    for (const std::vector<PairCount>& list : lists)
        for (const PairCount& pair : list) {
            const std::array<std::string, 4> texts = rowTexts(pair);
            for (size_t c = 0; c < cells.size(); ++c)
                cells[c] = std::max(cells[c], textCells(texts[c]));
        }
    for (size_t c = 1; c < cells.size(); ++c)
        cells[c] += 2;
    int listWidth = layout.w + fieldWidth(surface, textCells(kPairMark));
    for (int c : cells)
        listWidth += fieldWidth(surface, c);
    const int firstList = map + 12 * layout.w;
    for (size_t l = 0; l < lists.size(); ++l) {
        const int left = firstList + static_cast<int>(l) * (listWidth + layout.w);
        surface.setTextColor(Colour::Magenta);
        surface.textOut(left, layout.line(kTitleLine), l == 0 ? kPairMost : kPairLeast);
        surface.textOut(left, layout.line(kHeadingLine), kPairColumns[0]);
        int x = left + fieldWidth(surface, cells[0]);
        for (size_t c = 1; c < cells.size(); ++c)
            x = drawRight(surface, x, layout.line(kHeadingLine), kPairColumns[c], cells[c]);
        for (size_t r = 0; r < lists[l].size(); ++r) {
            const PairCount& pair = lists[l][r];
            const std::array<std::string, 4> texts = rowTexts(pair);
            const int y = mapTop + static_cast<int>(r) * layout.h;
            surface.setTextColor(Colour::Black);
            surface.textOut(left, y, texts[0]);
            x = left + fieldWidth(surface, cells[0]);
            x = drawRight(surface, x, y, texts[1], cells[1]);
            x = drawRight(surface, x, y, texts[2], cells[2]);
            surface.setTextColor(zColour(pair));
            x = drawRight(surface, x, y, texts[3], cells[3]);
            if (marked(pair))
                surface.textOut(x, y, kPairMark);
        }
    }
    drawHeatLegend(layout, kLegendLine, kPairRule);
    surface.textOut(1, layout.line(kLegendLine + 2), kPairMarkRule);
    layout.endBatch();
}
