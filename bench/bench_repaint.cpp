// One repaint of a full-screen report window over all 9,999 draws, scrolled to the middle,
// through the QtSurface the window paints with: the list of kind 10 (down the middle of
// its rows) and the graphs of kinds 21, 25 and 37 (across the middle of their columns);
// and the creation of the money simulation's window, where its figures are computed, and of
// each statistics window (kinds 39 on, every row of the display-kind table with
// statistics) with its first paint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_app.h"
#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/backtest.h"
#include "fortune/fortune.h"
#include "platform/headless/scripted_message_box.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_surface.h"
#include "reports/display_kinds.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "scripts/sample_history.h"
#include "shell/numbers_window.h"

namespace {

// Keeps what the report asks of its window; draws nothing at creation.
class ScrollerHost : public ReportWindowHost {
  public:
    void setTitle(std::string_view) override {}
    void setScroller(int ux, int uy, int rx, int ry) override {
        unitX = ux;
        unitY = uy;
        rangeX = rx;
        rangeY = ry;
    }
    void scrollTo(int, int) override {}
    void drawOnClient(const LogFont& font,
                      const std::function<void(ReportSurface&)>& draw) override {
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        QtSurface surface(painter, qFontFromLogFont(font));
        surface.setClip(0, 0, 0, 0);
        draw(surface);
    }
    // The list benchmarked has no timer.
    void startTimer(int, int) override {}
    void stopTimer(int) override {}
    void drawNow(const std::function<void(ReportSurface&)>&) override {}

    int unitX = 0, unitY = 0;
    int rangeX = 0, rangeY = 0;
};

} // namespace

namespace {

// Runs measure with 9,999 draws loaded and the globals of a window of kind over all of
// them, in the default font.
template <class Measure>
void overEveryDraw(benchmark::State& state, uint16_t kind, Measure measure) {
    ensureGuiApplication();
    const BenchHistory history(9999);
    if (!history.loaded()) {
        state.SkipWithError("load failed");
        return;
    }
    numsyuksu = tkaisu;
    dspsts = kind;
    gllogfont = kSystemReportFont;
    measure();
}

// Repaints a 1280 x 800 window of the report of kind over every draw, scrolled to the
// middle of its rows, or of its columns when sideways.
void repaintMiddle(benchmark::State& state, uint16_t kind, bool sideways) {
    overEveryDraw(state, kind, [&] {
        ScrollerHost host;
        TNumbersMDIChild child(host);
        child.EvCreate();

        const QFont font = qFontFromLogFont(kSystemReportFont);
        QImage image(1280, 800, QImage::Format_RGB32);
        image.fill(Qt::white);
        const int left = sideways ? host.rangeX / 2 * host.unitX : 0;
        const int top = sideways ? 0 : host.rangeY / 2 * host.unitY;
        for (auto _ : state) {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white); // as the window's paint does
            painter.translate(-left, -top);
            QtSurface surface(painter, font);
            surface.setClip(left, top, left + image.width(), top + image.height());
            child.Paint(surface);
        }
    });
}

void BM_RepaintFullList(benchmark::State& state) {
    repaintMiddle(state, 10, false);
}
void BM_RepaintContinuityGraph(benchmark::State& state) {
    repaintMiddle(state, 21, true);
}
void BM_RepaintLineGraph(benchmark::State& state) {
    repaintMiddle(state, 25, true);
}

// Box play, the default of its dialog.
void BM_RepaintMoneySimulation(benchmark::State& state) {
    moneyPlay = kPlayBox;
    repaintMiddle(state, 37, true);
}

// The window's creation over every draw: the seven methods and the 1,000 random runs
// computed, then the first drawing (clipped away here: the repaint is measured above).
void BM_CreateMoneySimulation(benchmark::State& state) {
    moneyPlay = kPlayBox;
    overEveryDraw(state, 37, [&] {
        for (auto _ : state) {
            dspsts = 37;
            ScrollerHost host;
            TNumbersMDIChild child(host);
            child.EvCreate();
            benchmark::DoNotOptimize(child.backtest.get());
        }
    });
}

// A statistics window over every draw: its figures and the drawing at creation, then the
// first paint of a 1280 x 800 window at its origin.
void BM_CreateStatsWindow(benchmark::State& state) {
    const auto kind = static_cast<uint16_t>(state.range(0));
    overEveryDraw(state, kind, [&] {
        const QFont font = qFontFromLogFont(kSystemReportFont);
        QImage image(1280, 800, QImage::Format_RGB32);
        for (auto _ : state) {
            dspsts = kind;
            ScrollerHost host;
            TNumbersMDIChild child(host);
            child.EvCreate();
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
            QtSurface surface(painter, font);
            surface.setClip(0, 0, image.width(), image.height());
            child.Paint(surface);
        }
    });
}

// Every statistics kind of the display-kind table, so that a new kind is measured too.
void statisticsKinds(benchmark::internal::Benchmark* b) {
    for (const DisplayKind& row : displayKinds())
        if (row.statistics.any())
            b->Arg(row.kind);
}

BENCHMARK(BM_RepaintFullList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintContinuityGraph)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintLineGraph)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintMoneySimulation)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CreateMoneySimulation)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CreateStatsWindow)
    ->Apply(statisticsKinds)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
