/*
 * Computes the figures for a window's statistics kind and supplies the number texts, colours and
 * small drawings that the statistics reports share. A report fetches its figures first, then draws
 * the heading and fills in its own body with these helpers. The number texts come back as strings,
 * so a caller can measure a column before drawing it. Colours and shades follow from standardised
 * residuals. Helpers that draw text or lines leave their own text colour or pen set on the
 * surface, so callers choose theirs again where it matters.
 */
#include "reports/past3/stats_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/numinfo.h"
#include "reports/display_kinds.h"
#include "reports/primitives.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "resources/stats_texts.h"
#include "surface/cp932.h"
#include "surface/helpers.h"

namespace {

// Residuals from this far out are marked, in a count's colour or a heat map's full shade.
constexpr double kMarked = 2;
constexpr double kHeatNear = 1;
constexpr double kHeatFull = 3;

// Blends each channel on its own, with t from 0 to 1 so that the result stays within a byte. From
// 255 to 0 at t = 0.5 gives 127.5, rounded to 128.
Rgb mix(Rgb from, Rgb to, double t) {
    const auto channel = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a + (b - a) * t));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

} // namespace

// A kind without a table row or without statistics gives a default result; the reports test for
// their own figures with get_if and draw nothing when it fails.
StatsFigures windowFigures(const TNumbersMDIChild& window) {
    const DisplayKind* row = displayKind(window.kind);
    const Statistics statistics = row ? row->statistics : Statistics{};
    if (!statistics.any())
        return {};
    return statistics.figures(latestDraws(pnuminfotop, tkaisu, numsyuksu, statistics.game));
}

void drawStatsHead(const ReportLayout& layout, std::string_view title, const StatsHead& head) {
    ReportSurface& surface = layout.surface;
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), title);
    surface.textOut(
        1, layout.line(1),
        rangeHeading(static_cast<uint32_t>(head.base), static_cast<uint32_t>(head.range)));
    surface.textOut(1, layout.line(2), gameLine(head.game));
}

std::string decimalText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding comes before the split so that a carry reaches the whole part: 0.96 to one place is
    // 10 tenths, "1.0". Negative values become 0, so a caller wanting a sign adds it itself. The
    // whole part must fit 32 bits.
    const auto scaled = static_cast<uint64_t>(std::llround(std::max(value, 0.0) * scale));
    const auto unit = static_cast<uint64_t>(scale);
    std::string text = SubLtoa(static_cast<uint32_t>(scaled / unit));
    if (decimals > 0) {
        const std::string fraction = std::to_string(scaled % unit);
        // The remainder loses its leading zeros and is padded back: 3.05 to two places leaves 5,
        // written "05".
        text += "." + std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

std::string significantText(double value) {
    // Also keeps zero and negative values away from log10 below.
    if (value <= 0)
        return "0";
    char text[32];
    if (value >= 0.001) {
        // 0.0123 has its first figure at 10^-2, so 2 + 2 = 4 decimals show three figures. From
        // 1,000 up the decimals stay at 0 and the whole part is written in full.
        const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(value))));
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        return text;
    }
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double mantissa = value / std::pow(10.0, exponent);
    // 9.996 rounds up to the next power.
    if (std::round(mantissa * 100) >= 1000) {
        // 0.00009996 starts as 9.996 and -5; this makes it 0.9996 and -4, printed as "1.00×10^-4"
        // instead of "10.00×10^-5".
        mantissa /= 10;
        ++exponent;
    }
    std::snprintf(text, sizeof text, "%.2f×10^%d", mantissa, exponent);
    return text;
}

std::string countText(uint32_t count) {
    return SubLtoa(count) + std::string(kStatsDraws);
}

std::string placeText(size_t place) {
    return std::to_string(place) + std::string(kStatsPlace);
}

void drawTest(const ReportLayout& layout, int k, std::string_view name,
              const std::optional<ChiSquare>& test) {
    ReportSurface& surface = layout.surface;
    if (!test) {
        surface.setTextColor(Colour::Black);
        surface.textOut(1, layout.line(k), std::string(name) + std::string(kStatsNone));
        return;
    }
    // A p exactly at the level still counts as chance.
    const bool chance = test->p >= kSignificanceLevel;
    surface.setTextColor(chance ? Colour::Black : Colour::Red);
    surface.textOut(1, layout.line(k),
                    std::string(name) + std::string(kStatsStatistic) + decimalText(test->stat, 2) +
                        std::string(kStatsDf) + std::to_string(test->df) + std::string(kStatsP) +
                        significantText(test->p) + std::string(kStatsPTail) +
                        std::string(chance ? kStatsByChance : kStatsNotByChance));
    surface.setTextColor(Colour::Black);
}

Rgb residualColour(double residual) {
    return residual >= kMarked ? Colour::Red : residual <= -kMarked ? Colour::Blue : Colour::Black;
}

Rgb residualBarColour(double residual) {
    const Rgb colour = residualColour(residual);
    return colour == Colour::Black ? Colour::BrightGreen : colour;
}

Rgb heatShade(double residual) {
    // Runs from 0 at a distance of 1 to 1 at a distance of 3: a residual of -2 gives (2 - 1) / (3
    // - 1) = 0.5, half way to blue. At 0 the blue branch is taken, but t is 0 and the shade stays
    // white.
    const double t =
        std::clamp((std::abs(residual) - kHeatNear) / (kHeatFull - kHeatNear), 0.0, 1.0);
    return mix(Colour::White, residual > 0 ? Colour::Red : Colour::Blue, t);
}

void drawHeatSquare(const ReportLayout& layout, int x, int y, Rgb shade) {
    // The inset leaves the cell's edge free for a frame drawn on the same cell.
    const int inset = layout.surface.fromScreen(1);
    layout.surface.fillRect(x + inset, y + inset, x + layout.w - inset, y + layout.h - inset,
                            shade);
}

void drawFrame(ReportSurface& surface, int left, int top, int right, int bottom, Rgb colour) {
    surface.selectPen(PenStyle::Solid, colour);
    surface.moveTo(left, top);
    surface.lineTo(right, top);
    surface.lineTo(right, bottom);
    surface.lineTo(left, bottom);
    surface.lineTo(left, top);
}

void drawHeatLegend(const ReportLayout& layout, int k, std::string_view rule) {
    ReportSurface& surface = layout.surface;
    const int y = layout.line(k) + 1;
    surface.setTextColor(Colour::Black);
    surface.textOut(1, y, kHeatFewer);
    int x = SubTxtyok(surface, kHeatFewer, 1) + layout.hw;
    for (size_t s = 0; s < kHeatSteps.size(); ++s) {
        // Step 0 stands for -3 and step 3 for 0, so kHeatSteps must list its labels in that order,
        // one apart.
        drawHeatSquare(layout, x, y, heatShade(static_cast<double>(s) - 3));
        drawFrame(surface, x, y, x + layout.w, y + layout.h, Colour::Grey);
        surface.textOut(x + layout.w + layout.hw / 2, y, kHeatSteps[s]);
        // Allows three cells for the label beside the square; a wider one would run towards the
        // next square.
        x += layout.w + fieldWidth(surface, 3) + layout.hw;
    }
    surface.textOut(x, y, kHeatMore);
    surface.textOut(1, layout.line(k + 1), rule);
}

// Counts cells, not bytes or surface units; fieldWidth turns the result into a distance on the
// surface.
int textCells(std::string_view text) {
    return cp932Cells(text);
}
