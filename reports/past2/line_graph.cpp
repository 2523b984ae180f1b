/*
 * Splits the winning numbers of the range into one list of digits per position, indexed by draw
 * number, and draws each list as a line of one graph. A legend above it ties the colours to the
 * positions. Legend and lines take their colour from the same table by position, which has room
 * for four.
 */
#include "reports/past2/line_graph.h"

#include <array>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "reports/graph.h"
#include "reports/primitives.h"
#include "reports/report_params.h"
#include "resources/graph_texts.h"

namespace {

constexpr std::array<Rgb, 4> kPositionColours{Colour::Blue, Colour::Green, Colour::LightBlue,
                                              Colour::Salmon};

} // namespace

void drawLineGraph(const ReportLayout& layout, int32_t pageWidth, int game) {
    ReportSurface& surface = layout.surface;
    const int first = tkaisu - numsyuksu + 1;
    // One slot more than there are draws, so that draw k sits at index k; the slots before first
    // stay 0.
    std::vector<std::vector<uint8_t>> digits(game, std::vector<uint8_t>(tkaisu + 1));
    for (int k = first; k <= tkaisu; ++k) {
        const NumInfo& draw = pnuminfotop[k - 1];
        for (int p = 0; p < game; ++p)
            digits[p][k] = winningNumber(draw, game)[p] & 0x0F;
    }

    drawGraphHeader(layout, kLineGraphTitle, game, numsyuksu);
    // The legend: a short line in the position's colour, its name in black behind it.
    const int legendY = layout.line(3) + layout.hh;
    for (int p = 0; p < game; ++p) {
        surface.selectPen(PenStyle::Solid, kPositionColours[p]);
        // Each entry takes six cells: position 1 has its line from cell 7 to 9 and its name from
        // 9.
        surface.moveTo(layout.x(6 * p + 1) + 1, legendY);
        surface.lineTo(layout.x(6 * p + 3) + 1, legendY);
        surface.textOut(layout.x(6 * p + 3) + 1, layout.line(3), kLineGraphPositions[p]);
    }

    GraphPlan graph{3, 4, 14, Colour::DarkOlive, 4, {}, {}, {}};
    for (int v = 0; v <= 9; ++v)
        graph.labels.push_back({4 + v, fullWidth(v) + std::string(kLineGraphDigitTail)});
    graph.labels.push_back({18, std::string(kGraphDrawCounts)});
    for (int p = 0; p < game; ++p)
        graph.series.push_back(valueSeries(layout, graph.topLine, kPositionColours[p], digits[p]));
    drawGraph(layout, pageWidth, graph, first, tkaisu);
}
