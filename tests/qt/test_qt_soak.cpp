// The memory soak, under the ctest label soak: a thousand report windows of every kind
// opened, repainted and closed leave the resident memory where the first hundred left it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_report_view.h"
#include "reports/display_kinds.h"
#include "reports/report_window.h"
#include "scripts/sample_history.h"
#include "tests/qt/qt_shell_test.h"
#include "tests/support/kind_params.h"

namespace {

// The resident memory of this process, in kB.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

} // namespace

// Opening, repainting and closing windows of every kind again and again keeps the memory
// where the first hundred left it: nothing a window made outlives it.
TEST_F(QtShellTest, ThousandReportWindowsLeaveNoMemoryBehind) {
    writeFile("NUMBERS.DAT", syntheticHistory(100, kSampleSeed));
    start(false);
    std::vector<const DisplayKind*> kinds;
    for (const DisplayKind& kind : displayKinds())
        if (kind.built())
            kinds.push_back(&kind);
    ASSERT_GE(kinds.size(), 36u);

    constexpr int kWindows = 1000;
    long afterFirst = 0;
    for (int i = 0; i < kWindows; ++i) {
        const DisplayKind& kind = *kinds[i % kinds.size()];
        SCOPED_TRACE(kind.kind);
        ASSERT_TRUE(prepareKind(kind));
        dspsts = kind.kind;
        client->createChild();
        ASSERT_EQ(client->subWindowList().size(), 1);
        ReportView* report = view(0);
        ASSERT_TRUE(report);
        report->viewport()->repaint();
        // One icon for all: a new one each time filled the pixmap cache window by window.
        ASSERT_EQ(client->subWindowList()[0]->windowIcon().cacheKey(), appIcon().cacheKey());
        client->subWindowList()[0]->close();
        deleteClosedWindows();
        ASSERT_TRUE(client->subWindowList().isEmpty());
        if (i == 99)
            afterFirst = residentKb();
    }
    const long afterAll = residentKb();
    std::printf("resident memory after 100 windows %ld kB, after %d %ld kB\n", afterFirst, kWindows,
                afterAll);
    // The address sanitizer holds freed memory back in quarantine.
    if (!kAddressSanitizer) {
        EXPECT_LE(afterAll, afterFirst + afterFirst / 10);
    }
}
