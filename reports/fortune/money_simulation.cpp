// TNumbersMDIChild::drawMoneySimulation: 損益シミュレーション３ and ４ (kinds 37 and 38), what the
// tickets of each fortune method would have won or lost in yen over the latest numsyuksu
// draws in the way of play moneyPlay, beside buying at random, and the running profit of
// every method as a graph of one column per draw over the random band.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "data/numinfo.h"
#include "fortune/backtest.h"
#include "reports/graph.h"
#include "reports/layout.h"
#include "reports/primitives.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "resources/fortune_texts.h"
#include "surface/helpers.h"

namespace {

constexpr std::array<Rgb, 7> kMethodColours{Colour::Blue,    Colour::Green, Colour::Red,
                                            Colour::Magenta, Colour::Teal,  Colour::Orange,
                                            Colour::Black};

// The lines of the page.
constexpr int kHeadingLine = 4;
constexpr int kFirstRowLine = 5;
constexpr int kNotesLine = 15;
constexpr int kGraphTitleLine = 16;
constexpr int kGraphTop = 17;    // +kSteps steps
constexpr int kZeroLine = 21;    // 0 yen
constexpr int kGraphBottom = 26; // the horizontal axis; the draw counts below it
constexpr int kSteps = kZeroLine - kGraphTop;

// The field widths in cells, one per heading.
constexpr std::array<int, 7> kFieldCells{8, 12, 14, 14, 9, 10, 12};

// The grid step: the smallest 1, 2 or 5 times a power of ten with which kSteps steps
// hold the largest absolute value.
int64_t scaleStep(int64_t largest) {
    for (int64_t power = 1;; power *= 10)
        for (int64_t step : {power, 2 * power, 5 * power})
            if (step * kSteps >= largest)
                return step;
}

// The seven fields of a row, each right-aligned in its column from the first at x; the
// field red (-1 for none) in red, the others in black.
void drawFields(ReportSurface& surface, int x, int y, const std::array<std::string, 7>& texts,
                int red) {
    for (size_t i = 0; i < texts.size(); ++i) {
        surface.setTextColor(static_cast<int>(i) == red ? Colour::Red : Colour::Black);
        x = drawRight(surface, x, y, texts[i], kFieldCells[i]);
    }
}

void drawRow(ReportSurface& surface, int y, std::string_view label, Rgb labelColour,
             const PlayFigures& f) {
    surface.setTextColor(labelColour);
    surface.textOut(1, y, label);
    const std::array<std::string, 7> fields{amountText(f.tickets) + std::string(kMoneyTickets),
                                            amountText(f.paid) + std::string(kMoneyYen),
                                            amountText(f.won) + std::string(kMoneyYen),
                                            amountText(f.net) + std::string(kMoneyYen),
                                            amountText(f.returnPct) + "％",
                                            amountText(f.winningDraws) + std::string(kMoneyDraws),
                                            amountText(f.longestDry) + std::string(kMoneyDraws)};
    constexpr int kNetField = 3;
    drawFields(surface, SubTxtyok(surface, label, 1), y, fields, f.net < 0 ? kNetField : -1);
}

} // namespace

void TNumbersMDIChild::drawMoneySimulation(ReportSurface& surface, int32_t pageWidth, int mode) {
    const int game = kind == 37 ? 3 : 4;
    if (moneyPlay < kPlayStraight || moneyPlay > (game == 3 ? kPlayMini : kPlaySet)) {
        dspsts = 0;
        return;
    }
    const ReportLayout layout(*this, surface, mode);
    // Ten million random tickets on a long history: computed once, at creation.
    if (mode == kModeCreate || !backtest)
        backtest = std::make_unique<const Backtest>(
            numsyuksu == 0 ? Backtest{}
                           : runBacktest(pnuminfotop, tkaisu, numsyuksu, game, moneyPlay));
    const Backtest& bt = *backtest;

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), kMoneyTitle);
    surface.textOut(1, layout.line(1), rangeHeading(tkaisu, static_cast<uint32_t>(bt.count)));
    surface.textOut(1, layout.line(2), gameLine(game));
    surface.textOut(1, layout.line(3),
                    SubStrcat3(kMoneyPlayHead, kMoneyPlays[moneyPlay - 1], kMoneyPlayTail));
    if (bt.count == 0) {
        surface.textOut(1, layout.line(kHeadingLine), kMoneyNoDraws);
        layout.endBatch();
        return;
    }

    std::array<std::string, 7> headings;
    std::copy(kMoneyHeadings.begin(), kMoneyHeadings.end(), headings.begin());
    drawFields(surface, SubTxtyok(surface, kMoneyRows[0], 1), layout.line(kHeadingLine), headings,
               -1);
    for (int m = 0; m < 7; ++m)
        drawRow(surface, layout.line(kFirstRowLine + m), kMoneyRows[m], kMethodColours[m],
                bt.methods[m]);
    const std::array<const PlayFigures*, 3> random{&bt.mean, &bt.p5, &bt.p95};
    for (int r = 0; r < 3; ++r)
        drawRow(surface, layout.line(kFirstRowLine + 7 + r), kMoneyRows[7 + r], Colour::Black,
                *random[r]);
    surface.setTextColor(Colour::Black);
    if (moneyPlay == kPlayBox || moneyPlay == kPlaySet)
        surface.textOut(1, layout.line(kNotesLine), kMoneyNotes);
    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(5) + 1, layout.line(kGraphTitleLine), kJixGraph);

    // The scale holds every method's line and the band.
    int64_t largest = 0;
    const auto hold = [&largest](const PlayFigures& f) {
        for (int64_t v : f.running)
            largest = std::max(largest, std::abs(v));
    };
    for (const PlayFigures& f : bt.methods)
        hold(f);
    hold(bt.p5);
    hold(bt.p95);
    const int64_t step = scaleStep(largest);
    // Value v's point: the middle of the zero line, a line per step.
    const auto yOf = [&](int64_t v) {
        return layout.line(kZeroLine) + layout.hh - static_cast<int>(v * layout.h / step);
    };
    // Draw k is the played draw k - first - 1 of the running figures.
    const auto played = [&](int k) { return static_cast<size_t>(k - bt.first - 1); };

    GraphPlan graph{6, kGraphTop, kGraphBottom, Colour::Olive, 7, {}, {}, {}};
    for (int line = kGraphTop; line <= kGraphTop + 2 * kSteps; ++line)
        graph.labels.push_back({line, amountText((kZeroLine - line) * step)});
    graph.labels.push_back({kGraphBottom + 4, std::string(kJixDraws)});
    for (int m = 0; m < 7; ++m)
        graph.series.push_back(
            {kMethodColours[m], [&, m](int k) { return yOf(bt.methods[m].running[played(k)]); }});
    graph.beforeColumn = [&](int k, int left) {
        const size_t i = played(k);
        surface.fillRect(left, yOf(bt.p95.running[i]), left + layout.w, yOf(bt.p5.running[i]) + 1,
                         Colour::LightGrey);
    };
    drawGraph(layout, pageWidth, graph, bt.first + 1, tkaisu);
    layout.endBatch();
}
