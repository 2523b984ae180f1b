// TNumbersMDIChild::drawTransitions: 遷移表３ and ４ (kinds 43 and 44), for each position how often
// each digit followed each digit in consecutive draws of the latest numsyuksu: the counts
// with their row totals, the same as a heat map of standardised residuals against a tenth
// of the row total, the latest draw's digit marked, and the test of independence.

#include <array>
#include <numeric>
#include <string>

#include "reports/past3/stats_table.h"
#include "reports/report_window.h"
#include "resources/past2_texts.h"
#include "resources/stats_texts.h"
#include "surface/helpers.h"

namespace {

constexpr int kFirstBlockLine = 4;
constexpr int kBlockLines = 14; // heading, digits, ten rows, the test, a blank line

struct Columns {
    int label;  // x of the counts
    int count;  // cells of a count
    int total;  // cells of a row total
    int map;    // x of the heat map
    int marker; // x of the latest digit's marker
};

uint32_t rowTotal(const std::array<uint32_t, 10>& row) {
    return std::accumulate(row.begin(), row.end(), 0u);
}

void drawBlock(const ReportLayout& layout, const Columns& c, int top, std::string_view heading,
               const TransitionMatrix& m, int latest, const std::optional<ChiSquare>& test) {
    ReportSurface& surface = layout.surface;
    const int step = fieldWidth(surface, c.count);
    surface.setTextColor(Colour::Magenta);
    surface.textOut(1, layout.line(top), heading);
    surface.textOut(1, layout.line(top + 1), kTransitionCorner);
    for (int b = 0; b < 10; ++b) {
        const std::string digit = std::to_string(b);
        drawRight(surface, c.label + b * step, layout.line(top + 1), digit, c.count);
        surface.textOut(c.map + b * layout.w + (layout.w - surface.textExtent(digit).cx) / 2,
                        layout.line(top + 1), digit);
    }
    drawRight(surface, c.label + 10 * step, layout.line(top + 1), kTransitionTotal, c.total);

    for (int a = 0; a < 10; ++a) {
        const auto& row = m[static_cast<size_t>(a)];
        const int y = layout.line(top + 2 + a) + 1;
        const uint32_t total = rowTotal(row);
        surface.setTextColor(Colour::Black);
        surface.textOut(1, y, std::to_string(a) + ":");
        for (int b = 0; b < 10; ++b) {
            const double r = residual(row[static_cast<size_t>(b)], total / 10.0);
            surface.setTextColor(residualColour(r));
            drawRight(surface, c.label + b * step, y, SubLtoa(row[static_cast<size_t>(b)]),
                      c.count);
            drawHeatSquare(layout, c.map + b * layout.w, y, heatShade(r));
        }
        surface.setTextColor(Colour::Black);
        drawRight(surface, c.label + 10 * step, y, SubLtoa(total), c.total);
        if (a == latest) {
            surface.setTextColor(Colour::Magenta);
            surface.textOut(c.marker, y, kTransitionLatest);
        }
    }
    drawFrame(surface, c.map, layout.line(top + 2), c.map + 10 * layout.w, layout.line(top + 12),
              Colour::Grey);
    drawTest(layout, top + 12, kTransitionTest, test);
}

} // namespace

void TNumbersMDIChild::drawTransitions(ReportSurface& surface, int mode) {
    const StatsFigures all = windowFigures(*this);
    const auto* found = std::get_if<TransitionFigures>(&all);
    if (!found)
        return;
    const TransitionFigures& figures = *found;
    const ReportLayout layout(*this, surface, mode);
    drawStatsHead(layout, kTransitionTitle, figures.head);

    uint32_t largest = 0, largestTotal = 0;
    for (const TransitionMatrix& m : figures.matrix)
        for (const auto& row : m) {
            largestTotal = std::max(largestTotal, rowTotal(row));
            for (uint32_t t : row)
                largest = std::max(largest, t);
        }
    Columns c{};
    c.label = 1 + fieldWidth(surface, textCells(kTransitionCorner) + 1);
    // The counts a cell apart, so that a table of three-digit counts still fits an upright
    // page; the totals two.
    c.count = textCells(SubLtoa(largest)) + 1;
    c.total = std::max(textCells(SubLtoa(largestTotal)), textCells(kTransitionTotal)) + 2;
    c.map = c.label + 10 * fieldWidth(surface, c.count) + fieldWidth(surface, c.total) + layout.w;
    c.marker = c.map + 10 * layout.w + layout.hw;

    for (size_t p = 0; p < figures.matrix.size(); ++p)
        drawBlock(layout, c, kFirstBlockLine + static_cast<int>(p) * kBlockLines,
                  figures.head.game == 3 ? kRatePositions3[p] : kRatePositions4[p],
                  figures.matrix[p], p < figures.latest.size() ? figures.latest[p] : -1,
                  figures.chi2[p]);
    drawHeatLegend(layout, kFirstBlockLine + static_cast<int>(figures.matrix.size()) * kBlockLines,
                   kHeatRule);
    layout.endBatch();
}
