/*
 * Tallies the draws of a range by class, prints a count and a rate for each class, then draws the
 * graph over the same draws. The caller supplies the class of each draw along with the labels and
 * a finished graph plan, so the same values feed the rows and the lines. A class number is an
 * index into the row labels, and must therefore be smaller than their number.
 */
#include "reports/past2/class_report.h"

#include <string>

#include "data/numinfo.h"
#include "reports/report_params.h"
#include "resources/graph_texts.h"
#include "resources/report_texts.h"
#include "surface/helpers.h"

void drawClassReport(const ReportLayout& layout, int32_t pageWidth, const ClassReport& report,
                     const std::vector<uint8_t>& classes, int first) {
    ReportSurface& surface = layout.surface;
    drawGraphHeader(layout, report.title, report.game, numsyuksu);
    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(5) + 1, layout.line(3), kGraphSummary);
    surface.setTextColor(Colour::Black);

    std::vector<uint32_t> counts(report.rowLabels.size());
    for (int k = first; k <= tkaisu; ++k)
        ++counts[classes[k]];
    // With no draws at all, drawDigitCounts passes first = 2 and tkaisu is 0; the test keeps the
    // resulting -1 from wrapping to a huge unsigned count.
    const uint32_t compared = first <= tkaisu ? tkaisu - first + 1 : 0;
    for (size_t c = 0; c < counts.size(); ++c) {
        const int y = layout.line(4 + static_cast<int>(c));
        const std::string& label = report.rowLabels[c];
        surface.textOut(1, y, label);
        // A count wider than its field keeps the field's right end and reaches left.
        const int rateLeft = drawRight(surface, SubTxtyok(surface, label, 1), y,
                                       SubLtoa(counts[c]) + std::string(kDrawUnit), 6);
        std::string rate = SubLtoa(static_cast<uint32_t>(wholePercent(counts[c], compared))) +
                           std::string(kGraphPercent);
        SubDspsei(rate, 5, surface);
        surface.textOut(rateLeft, y, rate);
    }

    surface.setTextColor(Colour::Magenta);
    // The caller places this line; it has to lie below the last row, 4 + rowLabels.size() - 1.
    surface.textOut(layout.x(5) + 1, layout.line(report.graphLine), kGraphShown);
    surface.setTextColor(Colour::Black);
    drawGraph(layout, pageWidth, report.graph, first, tkaisu);
}
