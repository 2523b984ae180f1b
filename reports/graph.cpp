/*
 * Draws the graph column by column. drawGraph puts down the vertical axis and labels, takes each
 * column's position from the pager and hands the visible columns to drawColumn, which layers
 * background, axis, grid, series lines and draw count. Reports supply the content through the
 * GraphPlan callbacks.
 */
#include "reports/graph.h"

#include "data/numinfo.h"
#include "reports/primitives.h"

namespace {

// The order of drawing is the layering: later strokes cover earlier ones. Counts use the text
// colour in force, black from axisAndLabels, so a beforeColumn that changes it has to restore it.
void drawColumn(const ReportLayout& layout, const GraphPlan& graph, int k, int left, bool joined) {
    ReportSurface& surface = layout.surface;
    const int right = left + layout.w;
    if (graph.beforeColumn)
        graph.beforeColumn(k, left);
    // Draw k's count downwards from the axis's line, which is otherwise empty.
    const auto countLine = [&](int line) {
        const std::string text = drawCountText(k, line);
        if (!text.empty())
            surface.textOut(left, layout.line(graph.bottomLine + line), text);
    };
    // The thousands before the axis: the text's white cell would cover the axis's top.
    countLine(0);

    surface.selectPen(PenStyle::Solid, Colour::Black);
    surface.moveTo(left, layout.line(graph.bottomLine));
    surface.lineTo(right, layout.line(graph.bottomLine));
    surface.selectPen(PenStyle::Dot, graph.gridColour);
    for (int line = graph.bottomLine - 1; line > graph.topLine; --line) {
        surface.moveTo(left, layout.line(line));
        surface.lineTo(right, layout.line(line));
    }
    if (joined) {
        for (const GraphSeries& series : graph.series) {
            surface.selectPen(PenStyle::Solid, series.colour);
            // Starts at the middle of the previous column, so pointY must accept k - 1 whenever
            // joined is true.
            surface.moveTo(left - layout.w + layout.hw, series.pointY(k - 1) + series.offset);
            surface.lineTo(left + layout.hw, series.pointY(k) + series.offset);
        }
    }
    for (int line = 1; line <= 4; ++line)
        countLine(line);
}

} // namespace

GraphSeries valueSeries(const ReportLayout& layout, int topLine, Rgb colour,
                        const std::vector<uint8_t>& values) {
    return {colour, [&layout, topLine, &values](int k) {
                return layout.line(topLine + values[k]) + layout.hh;
            }};
}

void drawGraph(const ReportLayout& layout, int32_t pageWidth, const GraphPlan& graph, int first,
               int last) {
    ReportSurface& surface = layout.surface;
    const auto axisAndLabels = [&] {
        surface.setTextColor(Colour::Black);
        for (const GraphLabel& label : graph.labels)
            surface.textOut(1, layout.line(label.line), label.text);
        surface.selectPen(PenStyle::Solid, Colour::Black);
        surface.moveTo(layout.x(graph.axisCells), layout.line(graph.topLine));
        surface.lineTo(layout.x(graph.axisCells), layout.line(graph.bottomLine));
    };
    // Drawn here for the first page; the pager gets the same lambda for the pages that follow.
    axisAndLabels();
    ColumnPager pager(layout, pageWidth, graph.axisCells, graph.restartCells, axisAndLabels);
    for (int k = first; k <= last; ++k) {
        // next() runs for every draw, even one outside the clip, because it moves the running
        // position on; firstOnPage is read after it.
        const int left = layout.x(pager.next() + graph.axisCells - 2);
        // A column reaches back to the point of the one before it.
        if (surface.columnsVisible(left - layout.w, left + layout.w + 1))
            drawColumn(layout, graph, k, left, !pager.firstOnPage());
    }
}

void drawGraphHeader(const ReportLayout& layout, std::string_view title, int game, uint32_t draws) {
    ReportSurface& surface = layout.surface;
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), title);
    surface.textOut(1, layout.line(1), rangeHeading(tkaisu, draws));
    surface.textOut(1, layout.line(2), gameLine(game));
}
