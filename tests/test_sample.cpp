// The shipped sample files: reproducible from the generator, and a history the
// program loads whole.

#include <algorithm>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/dat_update.h"
#include "platform/headless/headless_mdi.h"
#include "scripts/sample_history.h"
#include "shell/about_dialog.h"
#include "tests/support/core_test.h"

namespace {

// Checks the shipped sample files in three ways: by their bytes, by loading a copy through
// InitRtn, and by opening the about box on a scripted host. A loading test puts its file in place
// as NUMBERS.DAT before it calls InitRtn, and then reads the globals the load has set, such as
// tkaisu, pnuminfotop and sampleHistory.
class SampleTest : public CoreTest {};

const std::string kSamples = std::string(KAZUYOMI_SOURCE_DIR) + "/samples/";

TEST_F(SampleTest, ShippedHistoryIsTheGeneratorsOutput) {
    // The draw count and the seed are fixed, so a change to what the generator writes fails here
    // until NUMBERS.DAT is generated again.
    EXPECT_EQ(readFile(kSamples + "NUMBERS.DAT"), syntheticHistory(kSampleDraws, kSampleSeed));
}

TEST_F(SampleTest, ShippedHistoryLoadsWithRealisticPrizes) {
    copyIn(kSamples + "NUMBERS.DAT", "NUMBERS.DAT");
    ASSERT_EQ(InitRtn(), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(tkaisu, 7100);
    EXPECT_EQ(usefilfmt, 1);
    std::vector<uint32_t> n3, n4;
    for (int i = 0; i < tkaisu; ++i) {
        EXPECT_EQ(straightAmount(pnuminfotop[i], 3) % 100, 0u);
        n3.push_back(straightAmount(pnuminfotop[i], 3));
        n4.push_back(straightAmount(pnuminfotop[i], 4));
    }
    // Sorting turns an index into a percentile: of 7100 amounts, index 3550 is the median, 710 the
    // tenth percentile and 6390 the ninetieth.
    std::sort(n3.begin(), n3.end());
    std::sort(n4.begin(), n4.end());
    EXPECT_NEAR(n3[n3.size() / 2], 93000, 3000);
    EXPECT_NEAR(n4[n4.size() / 2], 950000, 30000);
    EXPECT_NEAR(n3[n3.size() / 10], 60000, 5000);
    EXPECT_NEAR(n3[n3.size() * 9 / 10], 130000, 5000);
    EXPECT_NEAR(n4[n4.size() / 10], 530000, 40000);
    EXPECT_NEAR(n4[n4.size() * 9 / 10], 1360000, 40000);
}

TEST_F(SampleTest, ShippedSettingsHoldOneLineForEachImportLocation) {
    const std::string env = readFile(kSamples + "NUMBERS.ENV");
    std::string keys;
    // After a last line break start equals env.size() and the loop ends. Without one, find gives
    // npos and npos + 1 wraps to 0, which would start over, so the break below is needed.
    for (size_t start = 0; start < env.size(); start = env.find('\n', start) + 1) {
        if (std::string("EFNL").find(env[start]) != std::string::npos)
            keys += env[start];
        if (env.find('\n', start) == std::string::npos)
            break;
    }
    // The first letters are joined in file order, so a missing, repeated or moved line changes the
    // string.
    EXPECT_EQ(keys, "EFNL");
    EXPECT_EQ(env.substr(env.size() - 2), "\r\n");
}

// The about box says "sample" for the generator's history, also once a draw is added to
// it, and for no other: the empty history, the real one, a file with comments of its own.
TEST_F(SampleTest, TheAboutBoxSaysWhenTheHistoryIsTheSample) {
    const std::string samples = kSamples + "NUMBERS.DAT";
    struct Case {
        const char* what;
        std::string from; // a file to copy in; "" for the bytes
        std::string bytes;
        bool addDraw;
        bool sample;
    } cases[] = {
        {"shipped sample", samples, "", false, true},
        {"sample with a draw added", samples, "", true, true},
        {"a small synthetic history", "", syntheticHistory(3, 7), false, true},
        {"empty history", kSamples + "EMPTY/NUMBERS.DAT", "", false, false},
        {"real history", realDataPath(), "", false, false},
        {"comments of its own", "", "//memo\r\n// \r\nE1,\r\nV1,\r\nD1,1234,900000,123,90000,\r\n",
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.from.empty() && c.bytes.empty())
            continue; // the real history is not beside the project
        // The cases share one fixture, so the globals left by the case before must go before the
        // next load.
        resetGlobals();
        if (c.from.empty())
            writeFile("NUMBERS.DAT", c.bytes);
        else
            copyIn(c.from, "NUMBERS.DAT");
        ASSERT_EQ(InitRtn(), 1);
        if (c.addDraw) {
            const DrawLine next{7101, "D7101,1234,900000,123,90000,"};
            ASSERT_EQ(SubDatUpd({&next, 1}, kDirectEntryMerge), DatUpdResult::Updated);
            // The draws are freed and read again, so that sampleHistory is judged from the updated
            // file and not from the load before it.
            freeNumInfo();
            ASSERT_EQ(InitRtn(), 1);
            ASSERT_EQ(tkaisu, 7101);
        }
        EXPECT_EQ(sampleHistory, c.sample);
        ScriptedDialogHost host;
        host.script = [](TDialog& dialog, ScriptedDialogHost&) { dialog.command(IDC_DLG2_OK); };
        NumAbtDlg about;
        host.execute(about);
        EXPECT_EQ(host.texts[IDC_DLG2_SAMPLE], c.sample ? kDialog2SampleText : "");
    }
}

TEST_F(SampleTest, ShippedEmptyHistoryLoadsWithNoDraws) {
    copyIn(kSamples + "EMPTY/NUMBERS.DAT", "NUMBERS.DAT");
    ASSERT_EQ(InitRtn(), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(tkaisu, 0);
    EXPECT_EQ(usefilfmt, 1);
}

} // namespace
