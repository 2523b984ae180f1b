// Loading, evaluating and rewriting a history at 999 and at 9,999 draws, the most a
// file can hold (a draw number has at most four digits); the evaluation at 5,000 too,
// to see that it grows linearly.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/dat_update.h"
#include "fortune/backtest.h"
#include "fortune/fortune.h"
#include "platform/headless/scripted_message_box.h"
#include "scripts/sample_history.h"

namespace {

// Puts a synthetic NUMBERS.DAT of the given size into a directory of its own and works
// there, since the file is opened by bare name.
void enterHistory(int draws) {
    static std::string root;
    if (root.empty()) {
        char pattern[] = "/tmp/kazuyomi-bench-XXXXXX";
        root = mkdtemp(pattern);
    }
    const std::filesystem::path dir = root + "/" + std::to_string(draws);
    if (!std::filesystem::exists(dir / "NUMBERS.DAT")) {
        std::filesystem::create_directories(dir);
        const std::string bytes = syntheticHistory(draws, kSampleSeed);
        std::ofstream(dir / "NUMBERS.DAT", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::current_path(dir);
}

ScriptedMessageBox messages;

void BM_InitRtn(benchmark::State& state) {
    enterHistory(static_cast<int>(state.range(0)));
    setMessageBoxBackend(&messages);
    for (auto _ : state) {
        freeNumInfo();
        if (InitRtn() != 1)
            state.SkipWithError("load failed");
    }
    freeNumInfo();
}

void BM_InitTblMak(benchmark::State& state) {
    enterHistory(static_cast<int>(state.range(0)));
    setMessageBoxBackend(&messages);
    freeNumInfo();
    if (InitRtn() != 1)
        state.SkipWithError("load failed");
    for (auto _ : state)
        InitTblMak();
    freeNumInfo();
}

// The money simulation over every draw, the 1,000 random runs included.
void BM_RunBacktest(benchmark::State& state) {
    enterHistory(static_cast<int>(state.range(0)));
    setMessageBoxBackend(&messages);
    freeNumInfo();
    if (InitRtn() != 1)
        state.SkipWithError("load failed");
    InitTblMak();
    for (auto _ : state)
        benchmark::DoNotOptimize(runBacktest(pnuminfotop, tkaisu, 0, 3, kPlayBox));
    freeNumInfo();
}

// Direct entry correcting the middle draw: the whole file is rewritten, flushed to disk
// and renamed into place, and stays the same size from one run to the next.
void BM_SubDatUpd(benchmark::State& state) {
    enterHistory(static_cast<int>(state.range(0)));
    setMessageBoxBackend(&messages);
    freeNumInfo();
    if (InitRtn() != 1)
        state.SkipWithError("load failed");
    const NumInfo& middle = pnuminfotop[tkaisu / 2];
    const DrawLine line{static_cast<uint16_t>(tkaisu / 2 + 1),
                        std::string("D") + middle.kaisu + "," + middle.num4 + "," +
                            std::to_string(middle.num4kgk[0]) + "," + middle.num3 + "," +
                            std::to_string(middle.num3kgk[0]) + ","};
    for (auto _ : state)
        if (SubDatUpd({&line, 1}, kDirectEntryMerge) != DatUpdResult::Updated)
            state.SkipWithError("merge failed");
    freeNumInfo();
}

BENCHMARK(BM_InitRtn)->Arg(999)->Arg(9999)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InitTblMak)->Arg(999)->Arg(5000)->Arg(9999)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunBacktest)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubDatUpd)->Arg(999)->Arg(9999)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
