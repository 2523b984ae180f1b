#include "reports/fortune/ura_jix.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/numinfo.h"
#include "reports/graph.h"
#include "reports/layout.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "resources/fortune_texts.h"
#include "surface/helpers.h"

namespace {

// Draws before this position carry no grades.
constexpr int kFirstGraded = 7;

constexpr std::array<Rgb, 3> kMethodColours{Colour::Blue, Colour::Green, Colour::Red};
// The second method's line runs a pixel below the first's, the third's a pixel above.
constexpr std::array<int, 3> kLineOffsets{0, 1, -1};

// The lines of the graph: grade 0's, the base line's.
constexpr int kGraphTop = 9;
constexpr int kGraphBottom = 13;

} // namespace

void drawUraJix(TNumbersMDIChild& window, ReportSurface& surface, int32_t pageWidth, int mode,
                int game, const std::vector<int>& methods, int graphCells) {
    if (tkaisu < kFirstGraded) {
        dspsts = 0;
        return;
    }
    const ReportLayout layout(window, surface, mode);
    // Draw k's grades are those of position k - 1, from the first graded position on.
    const int first = std::max(kFirstGraded, tkaisu - numsyuksu) + 1;
    const uint32_t n = static_cast<uint32_t>(tkaisu - first + 1);
    std::vector<std::vector<uint8_t>> grades(methods.size(), std::vector<uint8_t>(tkaisu + 1));
    std::vector<std::array<uint32_t, 4>> counts(methods.size());
    for (size_t m = 0; m < methods.size(); ++m)
        for (int k = first; k <= tkaisu; ++k) {
            const NumInfo& draw = pnuminfotop[k - 1];
            grades[m][k] = grade(draw, game, methods[m]);
            ++counts[m][grades[m][k]];
        }

    std::string title;
    for (int method : methods)
        title += kJixMethodLabels[method - 1];
    drawGraphHeader(layout, title + std::string(kJixTitleTail), game, n);
    for (size_t m = 0; m < methods.size(); ++m) {
        surface.setTextColor(kMethodColours[m]);
        surface.textOut(layout.x(11 + 6 * static_cast<int>(m)) + 1, layout.line(3),
                        kJixMethodLabels[methods[m] - 1]);
    }
    surface.setTextColor(Colour::Black);

    // Counts reach N, which passes 999 on a real history: the count fields widen so that
    // "4,815回" stays inside its own field.
    const int countCells = countFieldCells(6, n, 0);
    for (int g = 0; g < 4; ++g) {
        const int y = layout.line(4 + g);
        const std::string label = SubStrcat3(kJixGrades[g], kJixCountTail);
        surface.textOut(1, y, label);
        int x = SubTxtyok(surface, label, 1);
        for (size_t m = 0; m < methods.size(); ++m) {
            x = drawRight(surface, x, y, SubLtoa(counts[m][g]) + "回", countCells);
            // The rate ends at the fifth cell of its six-cell field.
            drawRight(surface, x, y,
                      SubLtoa(static_cast<uint32_t>(wholePercent(counts[m][g], n))) + "％", 5);
            x += fieldWidth(surface, 6);
        }
    }
    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(graphCells) + 1, layout.line(8), kJixGraph);

    GraphPlan graph{6, kGraphTop, kGraphBottom, Colour::Olive, 7, {}, {}, {}};
    for (int g = 0; g < 4; ++g)
        graph.labels.push_back({kGraphTop + g, std::string(kJixGrades[g])});
    graph.labels.push_back({kGraphBottom + 4, std::string(kJixDraws)});
    for (size_t m = 0; m < methods.size(); ++m) {
        graph.series.push_back(valueSeries(layout, kGraphTop, kMethodColours[m], grades[m]));
        graph.series.back().offset = kLineOffsets[m];
    }
    drawGraph(layout, pageWidth, graph, first, tkaisu);
    layout.endBatch();
}
