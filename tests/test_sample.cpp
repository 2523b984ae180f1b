// The shipped sample files: reproducible from the generator, and a history the
// program loads whole.

#include <algorithm>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "scripts/sample_history.h"
#include "tests/support/core_test.h"

namespace {

class SampleTest : public CoreTest {};

const std::string kSamples = std::string(KAZUYOMI_SOURCE_DIR) + "/samples/";

TEST_F(SampleTest, ShippedHistoryIsTheGeneratorsOutput) {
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
        EXPECT_EQ(pnuminfotop[i].num3kgk[0] % 100, 0u);
        n3.push_back(uint32_t{pnuminfotop[i].num3kgk[0]});
        n4.push_back(uint32_t{pnuminfotop[i].num4kgk[0]});
    }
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
    for (size_t start = 0; start < env.size(); start = env.find('\n', start) + 1) {
        if (std::string("EFNL").find(env[start]) != std::string::npos)
            keys += env[start];
        if (env.find('\n', start) == std::string::npos)
            break;
    }
    EXPECT_EQ(keys, "EFNL");
    EXPECT_EQ(env.substr(env.size() - 2), "\r\n");
}

TEST_F(SampleTest, ShippedEmptyHistoryLoadsWithNoDraws) {
    copyIn(kSamples + "EMPTY/NUMBERS.DAT", "NUMBERS.DAT");
    ASSERT_EQ(InitRtn(), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(tkaisu, 0);
    EXPECT_EQ(usefilfmt, 1);
}

} // namespace
