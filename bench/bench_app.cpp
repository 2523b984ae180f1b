/*
 * Gives a benchmark one offscreen Qt application and a scoped draw history, written to a temporary
 * directory and loaded into process-wide globals, so two histories must not be alive at once.
 */
#include "bench/bench_app.h"

#include <QApplication>

#include <cstdlib>
#include <fstream>
#include <string>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "scripts/sample_history.h"

void ensureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so both must outlive it.
    static int argc = 1;
    static char name[] = "kazuyomi_bench";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: destroying it among the static destructors is not safe.
    // Widgets, for the progress dialog of a long print.
    new QApplication(argc, argv);
}

namespace {

std::filesystem::path newDirectory() {
    char pattern[] = "/tmp/kazuyomi-bench-XXXXXX";
    return mkdtemp(pattern);
}

} // namespace

BenchHistory::BenchHistory(int draws)
    : dir(newDirectory()), m_oldDir(std::filesystem::current_path()) {
    const std::string bytes = syntheticHistory(draws, kSampleSeed);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // InitRtn reads it.
    std::ofstream(dir / "NUMBERS.DAT", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::filesystem::current_path(dir);
    setMessageBoxBackend(&m_messages);
    freeNumInfo();
    m_loaded = InitRtn() == 1;
    if (m_loaded)
        InitTblMak();
}

BenchHistory::~BenchHistory() {
    freeNumInfo();
    // The backend points at m_messages, so it is unset before that member is destroyed.
    setMessageBoxBackend(nullptr);
    std::filesystem::current_path(m_oldDir);
    std::filesystem::remove_all(dir);
}
