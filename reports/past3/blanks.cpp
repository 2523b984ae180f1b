// TNumbersMDIChild::drawBlanks: ブランク３ and ４ (kinds 41 and 42), for each position and
// for anywhere in the number, how many draws each digit has been absent, beside the chance
// that a fair draw leaves it absent that long (red below 1 %), its longest absence, its
// count and its mean gap, the last two beside their fair figures.

#include <array>
#include <string>
#include <vector>

#include "reports/past3/stats_table.h"
#include "reports/report_window.h"
#include "resources/past2_texts.h"
#include "resources/stats_texts.h"
#include "surface/helpers.h"

namespace {

constexpr int kFirstBlockLine = 4;
constexpr int kBlockLines = 8; // heading, digits, five rows, a blank line
// Chances below this per cent are marked; below kChanceShown they are only bounded.
constexpr double kChanceMarked = 1;
constexpr double kChanceShown = 0.1;

enum Row { Current, Chance, Longest, Count, Average };

// The texts of one table: five rows of ten digits and the fair figure of each row.
struct BlockTexts {
    std::string_view heading;
    std::array<std::array<std::string, 10>, 5> cells;
    std::array<std::string, 5> expected;
    std::array<bool, 10> marked{}; // the chance of the current blank is below kChanceMarked
};

std::string chanceText(double chance) {
    return chance >= kChanceShown ? significantText(chance) + "％"
                                  : decimalText(kChanceShown, 1) + "％" + std::string(kBlankBelow);
}

BlockTexts blockTexts(std::string_view heading, const BlankTable& t, int range, double count,
                      double average) {
    BlockTexts b{heading, {}, {}, {}};
    for (size_t v = 0; v < 10; ++v) {
        b.cells[Current][v] =
            t.count[v] == 0 ? SubLtoa(static_cast<uint32_t>(range)) + std::string(kBlankAtLeast)
                            : countText(t.current[v]);
        b.cells[Chance][v] = chanceText(t.chance[v]);
        b.cells[Longest][v] = countText(t.longest[v]);
        b.cells[Count][v] = countText(t.count[v]);
        b.cells[Average][v] = t.average[v]
                                  ? decimalText(*t.average[v], 1) + std::string(kStatsDraws)
                                  : std::string(kStatsNone);
        b.marked[v] = t.chance[v] < kChanceMarked;
    }
    b.expected[Count] = decimalText(count, 1) + std::string(kStatsDraws);
    b.expected[Average] = decimalText(average, 1) + std::string(kStatsDraws);
    return b;
}

} // namespace

void TNumbersMDIChild::drawBlanks(ReportSurface& surface, int mode) {
    const StatsFigures all = windowFigures(*this);
    const auto* found = std::get_if<BlankFigures>(&all);
    if (!found)
        return;
    const BlankFigures& figures = *found;
    const ReportLayout layout(*this, surface, mode);
    drawStatsHead(layout, kBlankTitle, figures.head);

    std::vector<BlockTexts> blocks;
    for (size_t p = 0; p < figures.positions.size(); ++p)
        blocks.push_back(blockTexts(
            figures.head.game == 3 ? kRatePositions3[p] : kRatePositions4[p], figures.positions[p],
            figures.head.range, figures.expectedCount, figures.expectedAverage));
    blocks.push_back(blockTexts(kBlankAnyPosition, figures.any, figures.head.range,
                                figures.expectedAnyCount, figures.expectedAnyAverage));

    // One width for the digits' columns of every table, one for the fair figures.
    int digitCells = 1, expectedCells = textCells(kStatsExpected);
    for (const BlockTexts& b : blocks) {
        for (const std::array<std::string, 10>& row : b.cells)
            digitCells = std::max(digitCells, widestCells(row));
        expectedCells = std::max(expectedCells, widestCells(b.expected));
    }
    // Two cells apart: "10回以上" beside "10回以上" still reads as two.
    digitCells += 2;
    expectedCells += 2;
    const int left = 1 + fieldWidth(surface, widestCells(kBlankRows) + 1);
    const int step = fieldWidth(surface, digitCells);
    const int expectedLeft = left + 10 * step;

    for (size_t k = 0; k < blocks.size(); ++k) {
        const BlockTexts& b = blocks[k];
        const int top = kFirstBlockLine + static_cast<int>(k) * kBlockLines;
        surface.setTextColor(Colour::Magenta);
        surface.textOut(1, layout.line(top), b.heading);
        surface.textOut(1, layout.line(top + 1), kStatsDigit);
        for (int v = 0; v < 10; ++v)
            drawRight(surface, left + v * step, layout.line(top + 1), std::to_string(v),
                      digitCells);
        drawRight(surface, expectedLeft, layout.line(top + 1), kStatsExpected, expectedCells);
        for (size_t r = 0; r < b.cells.size(); ++r) {
            const int y = layout.line(top + 2 + static_cast<int>(r)) + 1;
            surface.setTextColor(Colour::Black);
            surface.textOut(1, y, kBlankRows[r]);
            for (size_t v = 0; v < 10; ++v) {
                const bool red = b.marked[v] && (r == Current || r == Chance);
                surface.setTextColor(red ? Colour::Red : Colour::Black);
                drawRight(surface, left + static_cast<int>(v) * step, y, b.cells[r][v], digitCells);
            }
            surface.setTextColor(Colour::Black);
            if (!b.expected[r].empty())
                drawRight(surface, expectedLeft, y, b.expected[r], expectedCells);
        }
    }
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(kFirstBlockLine + static_cast<int>(blocks.size()) * kBlockLines),
                    kBlankLegend);
    layout.endBatch();
}
