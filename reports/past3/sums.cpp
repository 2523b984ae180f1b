// TNumbersMDIChild::drawSums: 数字の合計３ and ４ (kinds 45 and 46), how often each sum of the
// digits came in the latest numsyuksu draws beside the fair figure, as counts and as bars
// under the fair distribution's line, the mean sum, the latest draw's sum marked, and the
// test of fit over the pooled cells.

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

constexpr int kMeanLine = 4;
constexpr int kHeadingLine = 6;
constexpr int kFirstRowLine = 7; // sums 0 to 9 g
// The longest bar in screen pixels: the largest count or fair figure.
constexpr int kBarLongest = 200;

std::string meanLine(const SumFigures& f) {
    return std::string(kSumMean) + (f.mean ? decimalText(*f.mean, 2) : std::string(kStatsNone)) +
           std::string(kSumExpectedMean) + decimalText(f.expectedMean, 2) +
           std::string(kSumLatest) +
           (f.latest ? std::to_string(*f.latest) : std::string(kStatsNone));
}

// Each sum's text in the cells column: a cell's range on its first sum, nothing elsewhere.
std::vector<std::string> cellTexts(const SumFigures& f) {
    std::vector<std::string> texts(f.counts.size());
    for (const std::array<int, 2>& cell : f.cells)
        texts[static_cast<size_t>(cell[0])] =
            cell[0] == cell[1]
                ? std::to_string(cell[0])
                : std::to_string(cell[0]) + std::string(kSumThrough) + std::to_string(cell[1]);
    return texts;
}

} // namespace

void TNumbersMDIChild::drawSums(ReportSurface& surface, int mode) {
    const StatsFigures all = windowFigures(*this);
    const auto* found = std::get_if<SumFigures>(&all);
    if (!found)
        return;
    const SumFigures& f = *found;
    const ReportLayout layout(*this, surface, mode);
    drawStatsHead(layout, kSumTitle, f.head);
    surface.textOut(1, layout.line(kMeanLine), meanLine(f));

    const size_t sums = f.counts.size();
    std::vector<std::string> labels, counts, expected;
    for (size_t s = 0; s < sums; ++s) {
        labels.push_back(std::to_string(s) + ":");
        counts.push_back(countText(f.counts[s]));
        expected.push_back(decimalText(f.expected[s], 1) + std::string(kStatsDraws));
    }
    const std::vector<std::string> cells = cellTexts(f);
    const std::array<const std::vector<std::string>*, 3> columns{&counts, &expected, &cells};

    // The labels, then each column as wide as its widest text and two cells.
    surface.setTextColor(Colour::Magenta);
    surface.textOut(1, layout.line(kHeadingLine), kSumColumns[0]);
    int x = 1 + fieldWidth(surface, std::max(widestCells(labels), textCells(kSumColumns[0])) + 1);
    std::array<int, 3> lefts{}, widths{};
    for (size_t c = 0; c < columns.size(); ++c) {
        lefts[c] = x;
        widths[c] = std::max(widestCells(*columns[c]), textCells(kSumColumns[c + 1])) + 2;
        drawRight(surface, x, layout.line(kHeadingLine), kSumColumns[c + 1], widths[c]);
        x += fieldWidth(surface, widths[c]);
    }
    const int barLeft = x + layout.hw;
    const double largest =
        std::max(static_cast<double>(*std::max_element(f.counts.begin(), f.counts.end())),
                 *std::max_element(f.expected.begin(), f.expected.end()));
    const double scale = largest > 0 ? kBarLongest / largest : 0;
    const int inset = surface.fromScreen(1);
    const auto barEnd = [&](double value) {
        return barLeft + surface.fromScreen(static_cast<int>(std::lround(value * scale)));
    };

    for (size_t s = 0; s < sums; ++s) {
        const int y = layout.line(kFirstRowLine + static_cast<int>(s)) + 1;
        const double deviation = residual(f.counts[s], f.expected[s]);
        surface.setTextColor(Colour::Black);
        surface.textOut(1, y, labels[s]);
        surface.setTextColor(residualColour(deviation));
        drawRight(surface, lefts[0], y, counts[s], widths[0]);
        surface.setTextColor(Colour::Black);
        drawRight(surface, lefts[1], y, expected[s], widths[1]);
        if (!cells[s].empty())
            drawRight(surface, lefts[2], y, cells[s], widths[2]);
        const int end = barEnd(f.counts[s]);
        if (end > barLeft)
            surface.fillRect(barLeft, y + inset, end, y + layout.h - inset,
                             residualBarColour(deviation));
        if (f.latest && static_cast<size_t>(*f.latest) == s) {
            surface.setTextColor(Colour::Magenta);
            surface.textOut(barEnd(largest) + layout.hw, y, kSumLatestMark);
        }
    }
    // The fair distribution as a line through the middle of each sum's row.
    if (scale > 0) {
        surface.selectPen(PenStyle::Solid, Colour::Black);
        for (size_t s = 0; s < sums; ++s) {
            const int x1 = barEnd(f.expected[s]);
            const int y = layout.line(kFirstRowLine + static_cast<int>(s)) + 1 + layout.hh;
            if (s == 0)
                surface.moveTo(x1, y);
            else
                surface.lineTo(x1, y);
        }
    }

    const int testLine = kFirstRowLine + static_cast<int>(sums) + 1;
    drawTest(layout, testLine, kSumTest, f.chi2);
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(testLine + 1), kSumLegend);
    surface.textOut(1, layout.line(testLine + 2), kSumCellsLegend);
    layout.endBatch();
}
