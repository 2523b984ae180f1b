#pragma once
// The graph of one column per draw that the graph reports share (kinds 21 to 26 and 29
// to 38): the header lines, the vertical axis and its labels, the horizontal axis and
// the dotted grid along each column, one line per series through a point of every draw,
// the draw count written downwards under the column, the sideways page breaks of a
// single print, and on the screen only the columns the clip shows.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/layout.h"

// A text at x = 1 on a line of the graph, drawn again on every new page.
struct GraphLabel {
    int line;
    std::string text;
};

// One line of the graph in its pen's colour, through a point of every draw.
struct GraphSeries {
    Rgb colour;
    std::function<int(int k)> pointY; // the y of draw k's point
    // Pixels added to every point's y, so that series of equal values stay apart.
    int offset = 0;
};

// The series of small values (indexed by the draw count 1 to tkaisu): value v's point
// lies in the middle of line topLine + v.
GraphSeries valueSeries(const ReportLayout& layout, int topLine, Rgb colour,
                        const std::vector<uint8_t>& values);

struct GraphPlan {
    int axisCells;    // the vertical axis's x in cells; column j's left edge is j + axisCells - 2
    int topLine;      // value 0's line: the vertical axis starts at its top
    int bottomLine;   // the horizontal axis runs along its top; the draw counts are below
    Rgb gridColour;   // the dotted lines along the tops of the lines between the two
    int restartCells; // the running width a page break restarts at
    std::vector<GraphLabel> labels;
    std::vector<GraphSeries> series;
    // What a report draws in the column of draw k whose left edge is x before the
    // column's own lines (texts above the graph, a band behind it), if anything.
    std::function<void(int k, int x)> beforeColumn;
};

// The graph of draws first to last, one column each (none when first > last), paged
// sideways when pageWidth is not 0.
void drawGraph(const ReportLayout& layout, int32_t pageWidth, const GraphPlan& graph, int first,
               int last);

// Lines 0 to 2 in black: the title, the latest draw and the number of draws the report
// covers, the game (3 or 4).
void drawGraphHeader(const ReportLayout& layout, std::string_view title, int game, uint32_t draws);
