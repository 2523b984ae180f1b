// 印刷 of the draw list of kind 9 over all 9,999 draws into a PDF file, on the printer
// the print dialog returns: every page of the list through the single print.

#include <benchmark/benchmark.h>

#include <QPrinter>

#include <filesystem>
#include <fstream>
#include <string>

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

} // namespace
