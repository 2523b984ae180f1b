// TNumbersMDIChild::drawDigitDraws: 出現回号数３ and ４ (kinds 39 and 40), how many draws of the
// latest numsyuksu held each digit, at each position, in all positions together (slots)
// and anywhere in the number, each column over its fair figure, the last as bars, and the
// two tests of fit.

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

constexpr int kHeadingLine = 4;
constexpr int kFirstRowLine = 5; // digits 0 to 9, then the fair figures
constexpr int kPositionTestLine = 17;
constexpr int kSlotsTestLine = 18;
constexpr int kLegendLine = 19;
// The bars in screen pixels: the fair figure's length, and the longest drawn.
constexpr int kBarExpected = 60;
constexpr int kBarLongest = 150;

struct CountColumn {
    std::string_view heading;
    std::array<uint32_t, 10> counts;
    double expected;

    std::array<std::string, 12> texts() const {
        std::array<std::string, 12> out{std::string(heading)};
        for (size_t v = 0; v < 10; ++v)
            out[v + 1] = countText(counts[v]);
        out[11] = decimalText(expected, 1) + std::string(kStatsDraws);
        return out;
    }
};

} // namespace

void TNumbersMDIChild::drawDigitDraws(ReportSurface& surface, int mode) {
    const StatsFigures all = windowFigures(*this);
    const auto* found = std::get_if<AppearanceFigures>(&all);
    if (!found)
        return;
    const AppearanceFigures& figures = *found;
    const ReportLayout layout(*this, surface, mode);
    drawStatsHead(layout, kAppearanceTitle, figures.head);

    std::vector<CountColumn> columns;
    for (size_t p = 0; p < figures.perPosition.size(); ++p)
        columns.push_back(
            {kStatsPositions[p], figures.perPosition[p], figures.expectedPerPosition});
    columns.push_back({kAppearanceSlots, figures.slotCounts, figures.expectedSlots});
    columns.push_back({kAppearanceDraws, figures.draws, figures.expectedDraws});

    // The labels, then each column as wide as its widest text and two cells.
    const int labelCells = textCells(kStatsExpected) + 1;
    surface.setTextColor(Colour::Magenta);
    surface.textOut(1, layout.line(kHeadingLine), kStatsDigit);
    surface.setTextColor(Colour::Black);
    for (int r = 0; r < 11; ++r)
        surface.textOut(1, layout.line(kFirstRowLine + r) + 1,
                        r < 10 ? std::to_string(r) + ":" : std::string(kStatsExpected));
    int x = 1 + fieldWidth(surface, labelCells);
    for (const CountColumn& column : columns) {
        const std::array<std::string, 12> texts = column.texts();
        const int cells = widestCells(texts) + 2;
        surface.setTextColor(Colour::Magenta);
        drawRight(surface, x, layout.line(kHeadingLine), texts[0], cells);
        for (size_t r = 0; r < 11; ++r) {
            const double deviation = r < 10 ? residual(column.counts[r], column.expected) : 0;
            surface.setTextColor(residualColour(deviation));
            drawRight(surface, x, layout.line(kFirstRowLine + static_cast<int>(r)) + 1,
                      texts[r + 1], cells);
        }
        x += fieldWidth(surface, cells);
    }

    // The draws holding each digit as bars, the fair figure a line across them.
    const int barLeft = x + layout.hw;
    const int inset = surface.fromScreen(1);
    const CountColumn& draws = columns.back();
    for (size_t v = 0; v < 10; ++v) {
        const int y = layout.line(kFirstRowLine + static_cast<int>(v)) + 1;
        const double share = draws.expected > 0 ? draws.counts[v] / draws.expected : 0;
        const int length =
            std::min(kBarLongest, static_cast<int>(std::lround(share * kBarExpected)));
        if (length > 0)
            surface.fillRect(barLeft, y + inset, barLeft + surface.fromScreen(length),
                             y + layout.h - inset,
                             residualBarColour(residual(draws.counts[v], draws.expected)));
    }
    if (draws.expected > 0) {
        const int tick = barLeft + surface.fromScreen(kBarExpected);
        surface.selectPen(PenStyle::Solid, Colour::Black);
        surface.moveTo(tick, layout.line(kFirstRowLine));
        surface.lineTo(tick, layout.line(kFirstRowLine + 10));
    }

    drawTest(layout, kPositionTestLine, kAppearancePositionTest, figures.chi2.perPosition);
    drawTest(layout, kSlotsTestLine, kAppearanceSlotsTest, figures.chi2.slotCounts);
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(kLegendLine), kAppearanceLegend);
    layout.endBatch();
}
