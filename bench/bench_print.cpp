// 印刷 of the draw list of kind 9 over all 9,999 draws into a PDF file, on the printer
// the print dialog returns: every page of the list through the single print. And the PNG
// export of kazuyomi-report: the list of kind 10 over all 9,999 draws, its pages recorded
// and then drawn and encoded on every core the process may use (taskset limits them).

#include <benchmark/benchmark.h>

#include <QPrinter>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/png_print.h"
#include "bench/bench_app.h"
#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "platform/headless/headless_mdi.h"
#include "platform/headless/scripted_message_box.h"
#include "platform/qt/qt_printer.h"
#include "reports/report_params.h"
#include "scripts/sample_history.h"

namespace {

void BM_PrintFullListToPdf(benchmark::State& state) {
    ensureGuiApplication();
    const BenchHistory history(9999);
    if (!history.loaded()) {
        state.SkipWithError("load failed");
        return;
    }
    const std::filesystem::path& dir = history.dir;

    numsyuksu = tkaisu;
    dspsts = 9;
    gllogfont = kSystemReportFont;
    HeadlessReportWindow window;
    window.child.EvCreate();
    PdfFilePrinter printer((dir / "list.pdf").string());
    setPrinterBackend(&printer);
    for (auto _ : state)
        window.child.IDMPrint();
    state.counters["bytes"] = double(std::filesystem::file_size(dir / "list.pdf"));

    setPrinterBackend(nullptr);
}

BENCHMARK(BM_PrintFullListToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The list of kind 10 over all draws, as a window of it holds it.
class FullResultsList {
  public:
    FullResultsList() : history(9999) {
        numsyuksu = tkaisu;
        dspsts = 10;
        gllogfont = kSystemReportFont;
        window.child.EvCreate();
    }
    // Its single print recorded on printer.
    void print(PngPrinter& printer) {
        setPrinterBackend(&printer);
        window.child.IDMPrint();
        setPrinterBackend(nullptr);
    }

    const BenchHistory history;
    HeadlessReportWindow window;
};

// The one pass that records the pages: the report's drawing in the paper's metrics.
void BM_RecordFullListForPng(benchmark::State& state) {
    ensureGuiApplication();
    FullResultsList list;
    if (!list.history.loaded()) {
        state.SkipWithError("load failed");
        return;
    }
    PngPrinter printer;
    for (auto _ : state)
        list.print(printer);
    state.counters["pages"] = printer.pages();
}

// The whole export but for the files: recorded, then every page drawn and encoded.
void BM_PrintFullListToPng(benchmark::State& state) {
    ensureGuiApplication();
    FullResultsList list;
    if (!list.history.loaded()) {
        state.SkipWithError("load failed");
        return;
    }
    PngPrinter printer;
    std::atomic<size_t> bytes = 0;
    for (auto _ : state) {
        list.print(printer);
        bytes = 0;
        printer.putPages([&bytes](int, const std::string& png) {
            bytes += png.size();
            return true;
        });
    }
    state.counters["pages"] = printer.pages();
    state.counters["bytes"] = double(bytes);
}

BENCHMARK(BM_RecordFullListForPng)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PrintFullListToPng)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
