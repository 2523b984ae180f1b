#pragma once
// What the statistics reports of 過去の情報３ draw alike: the figures of the window's kind,
// the three heading lines, numbers with their decimals, the verdict of a test, and the
// colours of a count against its fair figure.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "reports/layout.h"
#include "stats/figures.h"

class TNumbersMDIChild;

// The figures of the window's statistics kind over the latest numsyuksu draws, from its
// row of the display-kind table; the kazuyomi-report stats command prints the same.
StatsFigures windowFigures(const TNumbersMDIChild& window);

// Lines 0 to 2 in black: the title, the range ("第B回から過去N回分の情報です。") and the game.
void drawStatsHead(const ReportLayout& layout, std::string_view title, const StatsHead& head);

// value with decimals places, thousands commas in the whole part ("2,116.2").
std::string decimalText(double value, int decimals);
// value to three significant figures ("0.456", "0.0123", "1.00"); below 0.001 as
// "1.23×10^-5".
std::string significantText(double value);
// A count and the draws unit ("12回").
std::string countText(uint32_t count);
// A list's place ("20位").
std::string placeText(size_t place);

// The test's line on line k: its name, the statistic, df, p and the verdict, red when the
// deviation is more than chance; the name and "－" without a test.
void drawTest(const ReportLayout& layout, int k, std::string_view name,
              const std::optional<ChiSquare>& test);

// A count's colour by its standardised residual: red from +2 up, blue from -2 down,
// black near its fair figure.
Rgb residualColour(double residual);
// The same for a bar, whose colour near the fair figure is the rate bars' green.
Rgb residualBarColour(double residual);
// A heat map cell's shade: white within 1 of the fair figure, deepening to full red at
// +3 and full blue at -3.
Rgb heatShade(double residual);

// A square of a heat map at x, y in the shade given, a screen pixel inside its cell of w by h
// on every side.
void drawHeatSquare(const ReportLayout& layout, int x, int y, Rgb shade);
// The outline of a rectangle, its corners included, in a solid pen of colour.
void drawFrame(ReportSurface& surface, int left, int top, int right, int bottom, Rgb colour);
// A heat map's legend on line k: the shades of -3 to +3 under their values between "fewer"
// and "more", then rule, which says what the shades measure, on the line below.
void drawHeatLegend(const ReportLayout& layout, int k, std::string_view rule);

// A text's width in cells, and the widest of a range of texts.
int textCells(std::string_view text);
template <class Texts> int widestCells(const Texts& texts) {
    int cells = 0;
    for (const auto& text : texts)
        cells = std::max(cells, textCells(text));
    return cells;
}
