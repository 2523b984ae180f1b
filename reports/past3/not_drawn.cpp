// TNumbersMDIChild::drawNotDrawn: 出ていない番号３ and ４ (kinds 51 and 52), for the straight
// numbers and the box combinations of the latest numsyuksu draws: how many were never
// drawn beside a fair draw's figure, the twenty absent longest and the twenty drawn most
// beside their fair counts.

#include <algorithm>
#include <string>
#include <vector>

#include "reports/past3/stats_table.h"
#include "reports/report_window.h"
#include "resources/stats_texts.h"
#include "surface/helpers.h"

namespace {

constexpr int kTableLine = 4;
constexpr int kCountLine = 5;
constexpr int kLongestLine = 7; // the caption, then up to twenty rows
constexpr int kMostLine = 29;   // the same
constexpr int kLegendLine = 51; // three lines
constexpr int kBlockGapCells = 4;

// The texts of a table's figure columns: the absences of the longest absent, and the
// counts of the most drawn with their fair counts.
struct Rows {
    std::vector<std::string> absent, count, expected;
};

Rows rowsOf(const NotDrawnTable& t, uint32_t range) {
    Rows rows;
    for (const AbsentNumber& n : t.longestAbsent)
        rows.absent.push_back(n.absent == range && range > 0
                                  ? SubLtoa(n.absent) + std::string(kBlankAtLeast)
                                  : countText(n.absent));
    for (const DrawnNumber& n : t.mostDrawn) {
        rows.count.push_back(countText(n.count));
        rows.expected.push_back(decimalText(n.expected, 1) + std::string(kStatsDraws));
    }
    return rows;
}

} // namespace

void TNumbersMDIChild::drawNotDrawn(ReportSurface& surface, int mode) {
    const StatsFigures all = windowFigures(*this);
    const auto* found = std::get_if<NotDrawnFigures>(&all);
    if (!found)
        return;
    const NotDrawnFigures& figures = *found;
    const ReportLayout layout(*this, surface, mode);
    drawStatsHead(layout, kNotDrawnTitle, figures.head);

    const int digits = figures.head.game == 3 ? 3 : 4;
    const int placeCells = textCells(placeText(kNotDrawnRows));
    int x = 1;
    const NotDrawnTable* tables[] = {&figures.straight, &figures.box};
    for (size_t k = 0; k < std::size(tables); ++k) {
        const NotDrawnTable& t = *tables[k];
        const Rows rows = rowsOf(t, static_cast<uint32_t>(figures.head.range));
        const std::string heading = std::string(kNotDrawnTables[k]) + SubLtoa(t.outcomes) +
                                    std::string(kNotDrawnOutcomesTail);
        const std::string count = std::string(kNotDrawnCount) + SubLtoa(t.neverDrawn) +
                                  std::string(kNotDrawnExpected) +
                                  decimalText(t.expectedNeverDrawn, 1) + std::string(kNotDrawnTail);
        const int absentCells = widestCells(rows.absent);
        const int countCells = widestCells(rows.count);
        const int expectedCells = std::max(widestCells(rows.expected), textCells(kStatsExpected));
        // Offsets in cells from the block's left edge, a blank cell between the fields; the
        // fair counts' heading stands beside the caption.
        const int numberAt = placeCells + 1;
        const int figureAt = numberAt + digits + 1;
        const int expectedAt = std::max(figureAt + countCells, textCells(kNotDrawnMost)) + 1;
        const int rowCells = std::max(figureAt + absentCells, expectedAt + expectedCells);
        const int numberX = x + fieldWidth(surface, numberAt);
        const int figureX = x + fieldWidth(surface, figureAt);
        const int expectedX = x + fieldWidth(surface, expectedAt);

        surface.setTextColor(Colour::Magenta);
        surface.textOut(x, layout.line(kTableLine), heading);
        surface.textOut(x, layout.line(kLongestLine), kNotDrawnLongest);
        surface.textOut(x, layout.line(kMostLine), kNotDrawnMost);
        drawRight(surface, expectedX, layout.line(kMostLine), kStatsExpected, expectedCells);
        surface.setTextColor(Colour::Black);
        surface.textOut(x, layout.line(kCountLine), count);
        for (size_t i = 0; i < t.longestAbsent.size(); ++i) {
            const int y = layout.line(kLongestLine + 1 + static_cast<int>(i));
            drawRight(surface, x, y, placeText(i + 1), placeCells);
            surface.textOut(numberX, y, t.longestAbsent[i].number);
            drawRight(surface, figureX, y, rows.absent[i], absentCells);
        }
        for (size_t i = 0; i < t.mostDrawn.size(); ++i) {
            const int y = layout.line(kMostLine + 1 + static_cast<int>(i));
            drawRight(surface, x, y, placeText(i + 1), placeCells);
            surface.textOut(numberX, y, t.mostDrawn[i].number);
            drawRight(surface, figureX, y, rows.count[i], countCells);
            drawRight(surface, expectedX, y, rows.expected[i], expectedCells);
        }
        const int blockCells =
            std::max({rowCells, textCells(heading), textCells(count)}) + kBlockGapCells;
        x += fieldWidth(surface, blockCells);
    }
    for (size_t k = 0; k < kNotDrawnLegend.size(); ++k)
        surface.textOut(1, layout.line(kLegendLine + static_cast<int>(k)), kNotDrawnLegend[k]);
    layout.endBatch();
}
