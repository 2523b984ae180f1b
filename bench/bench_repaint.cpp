// One repaint of a full-screen report window: the list of kind 10 over all 9,999 draws,
// scrolled to the middle, through the QtSurface the window paints with.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "platform/headless/scripted_message_box.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_surface.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "scripts/sample_history.h"
#include "shell/numbers_window.h"

namespace {

// Keeps what the report asks of its window; draws nothing at creation.
class ScrollerHost : public ReportWindowHost {
  public:
    void setTitle(std::string_view) override {}
    void setScroller(int, int uy, int, int ry) override {
        unitY = uy;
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

    int unitY = 0;
    int rangeY = 0;
};

void ensureGuiApplication() {
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kazuyomi_bench";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: destroying it among the static destructors is not safe.
    new QGuiApplication(argc, argv);
}

void BM_RepaintFullList(benchmark::State& state) {
    ensureGuiApplication();
    char pattern[] = "/tmp/kazuyomi-repaint-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string bytes = syntheticHistory(9999, kSampleSeed);
    std::ofstream(dir / "NUMBERS.DAT", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::filesystem::path oldDir = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    ScriptedMessageBox messages;
    setMessageBoxBackend(&messages);
    freeNumInfo();
    if (InitRtn() != 1) {
        state.SkipWithError("load failed");
        return;
    }
    InitTblMak();

    numsyuksu = tkaisu;
    dspsts = 10;
    gllogfont = kSystemReportFont;
    ScrollerHost host;
    TNumbersMDIChild child(host);
    child.EvCreate();

    const QFont font = qFontFromLogFont(kSystemReportFont);
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int top = host.rangeY / 2 * host.unitY;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white); // as the window's paint does
        painter.translate(0, -top);
        QtSurface surface(painter, font);
        surface.setClip(0, top, image.width(), top + image.height());
        child.Paint(surface);
    }

    freeNumInfo();
    setMessageBoxBackend(nullptr);
    std::filesystem::current_path(oldDir);
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_RepaintFullList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
