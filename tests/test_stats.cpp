// The figures of the statistics kinds (stats/): counts, blanks, next-draw tables, sums and pairs
// worked by hand on small histories, and the chi-square tests against values computed apart from
// the code (scipy.stats.chi2.sf, a closed form, a printed table).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "stats/appearance.h"
#include "stats/blanks.h"
#include "stats/pairs.h"
#include "stats/stats.h"
#include "stats/sums.h"
#include "stats/transitions.h"

namespace {

// Records of the Numbers 3 numbers given, draws 1, 2, 3 …; Numbers 4 is 0000 throughout.
std::vector<NumInfo> history(const std::vector<std::string>& numbers) {
    std::vector<NumInfo> draws(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        std::snprintf(draws[i].kaisu, sizeof draws[i].kaisu, "%d",
                      static_cast<int>(i + 1) % 10000); // numbers stop at 9999
        std::memcpy(draws[i].num3, numbers[i].c_str(), 4);
        std::memcpy(draws[i].num4, "0000", 5);
    }
    return draws;
}

// Five draws worked by hand below: 7 and 8 never drawn, 3 at the first position of the
// latest draw, 1 three times in a row at the first position.
const std::vector<std::string> kFive{"123", "145", "111", "902", "316"};

StatsRange latest(const std::vector<NumInfo>& draws, int range) {
    return latestDraws(draws.data(), static_cast<int>(draws.size()), range, 3);
}

TEST(StatsTest, ChiSquareUpperTailMatchesThePrintedTable) {
    // The 1 % point of nine degrees of freedom in the tables is 21.666; an even df has the
    // closed form e^(-x/2) Σ (x/2)^i / i! for i below df / 2.
    EXPECT_NEAR(chiSquareTest(21.666, 9).p, 0.01, 1e-6);
    const double x = 7.5;
    double closed = 0, term = 1;
    for (int i = 0; i < 3; ++i, term *= x / 2 / i)
        closed += term;
    closed *= std::exp(-x / 2);
    EXPECT_NEAR(chiSquareTest(x, 6).p, closed, 1e-12);
    EXPECT_EQ(chiSquareTest(0, 9).p, 1);
    EXPECT_EQ(chiSquareTest(-1, 9).stat, 0);
}

TEST(StatsTest, AppearanceCountsOfAWholeHistory) {
    const std::vector<NumInfo> draws = history(kFive);
    const AppearanceFigures f = appearanceFigures(latest(draws, 5));
    EXPECT_EQ(f.head.game, 3);
    EXPECT_EQ(f.head.base, 5);
    EXPECT_EQ(f.head.range, 5);
    using Ten = std::array<uint32_t, 10>;
    ASSERT_EQ(f.perPosition.size(), 3u);
    EXPECT_EQ(f.perPosition[0], (Ten{0, 3, 0, 1, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(f.perPosition[1], (Ten{1, 2, 1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(f.perPosition[2], (Ten{0, 1, 1, 1, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(f.slotCounts, (Ten{1, 6, 2, 2, 1, 1, 1, 0, 0, 1}));
    // 111 counts once among the draws holding 1.
    EXPECT_EQ(f.draws, (Ten{1, 4, 2, 2, 1, 1, 1, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(f.expectedPerPosition, 0.5);
    EXPECT_DOUBLE_EQ(f.expectedSlots, 1.5);
    EXPECT_NEAR(f.expectedDraws, 5 * 0.271, 1e-12);

    // Σ (c - 0.5)² / 0.5 over the 30 cells: 17 + 9 + 5; the slots: 26.5 / 1.5.
    ASSERT_TRUE(f.chi2.perPosition && f.chi2.slotCounts);
    EXPECT_NEAR(f.chi2.perPosition->stat, 31, 1e-9);
    EXPECT_EQ(f.chi2.perPosition->df, 27);
    EXPECT_NEAR(f.chi2.perPosition->p, 0.27113860009436974, 1e-12); // scipy chi2.sf(31, 27)
    EXPECT_NEAR(f.chi2.slotCounts->stat, 26.5 / 1.5, 1e-9);
    EXPECT_EQ(f.chi2.slotCounts->df, 9);
    EXPECT_NEAR(f.chi2.slotCounts->p, 0.03924375648645629, 1e-12); // scipy chi2.sf(26.5 / 1.5, 9)
}

TEST(StatsTest, AppearanceRangesEndAtTheBase) {
    const std::vector<NumInfo> draws = history(kFive);
    struct Case {
        int range;
        int used;
        uint32_t draws9, draws1; // draws holding 9 and 1
    } cases[] = {
        {2, 2, 1, 1}, // 902, 316
        {1, 1, 0, 1}, // 316 alone
        {9, 5, 1, 4}, // more than the history: all of it
        {0, 0, 0, 0}, // no draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        const AppearanceFigures f = appearanceFigures(latest(draws, c.range));
        EXPECT_EQ(f.head.base, 5);
        EXPECT_EQ(f.head.range, c.used);
        EXPECT_EQ(f.draws[9], c.draws9);
        EXPECT_EQ(f.draws[1], c.draws1);
        // With no draw nothing is expected, so there is nothing to test.
        EXPECT_EQ(f.chi2.perPosition.has_value(), c.used > 0);
        EXPECT_EQ(f.chi2.slotCounts.has_value(), c.used > 0);
    }
}

TEST(StatsTest, BlanksOfEachPositionAndAnywhere) {
    const std::vector<NumInfo> draws = history(kFive);
    const BlankFigures f = blankFigures(latest(draws, 5));
    struct Case {
        const char* what;
        const BlankTable& table;
        int digit;
        uint32_t current, longest, count;
        std::optional<double> average;
        double chance;
    } cases[] = {
        {"1 at the first position three times", f.positions[0], 1, 2, 2, 3, 0.0, 81},
        {"9 once, the runs before and after", f.positions[0], 9, 1, 3, 1, std::nullopt, 90},
        {"3 in the latest draw", f.positions[0], 3, 0, 4, 1, std::nullopt, 100},
        {"0 never at the first position", f.positions[0], 0, 5, 5, 0, std::nullopt,
         100 * std::pow(0.9, 5)},
        {"1 anywhere: gaps 0, 0 and 1", f.any, 1, 0, 1, 4, 1.0 / 3, 100},
        {"2 anywhere: draws 1 and 4", f.any, 2, 1, 2, 2, 2.0, 72.9},
        {"7 never drawn", f.any, 7, 5, 5, 0, std::nullopt, 100 * std::pow(0.729, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.table.current[c.digit], c.current);
        EXPECT_EQ(c.table.longest[c.digit], c.longest);
        EXPECT_EQ(c.table.count[c.digit], c.count);
        ASSERT_EQ(c.table.average[c.digit].has_value(), c.average.has_value());
        if (c.average) {
            EXPECT_NEAR(*c.table.average[c.digit], *c.average, 1e-12);
        }
        EXPECT_NEAR(c.table.chance[c.digit], c.chance, 1e-9);
    }
    EXPECT_DOUBLE_EQ(f.expectedAverage, 9);
    EXPECT_NEAR(f.expectedAnyAverage, 0.729 / 0.271, 1e-12);
}

TEST(StatsTest, BlanksOfARangeOfOneDraw) {
    const std::vector<NumInfo> draws = history(kFive);
    const BlankFigures f = blankFigures(latest(draws, 1)); // 316
    EXPECT_EQ(f.positions[0].current[3], 0u);
    EXPECT_EQ(f.positions[0].current[1], 1u); // drawn before the range only
    EXPECT_EQ(f.positions[0].count[1], 0u);
    EXPECT_EQ(f.any.longest[6], 0u);
    EXPECT_EQ(f.any.longest[0], 1u);
    EXPECT_FALSE(f.any.average[3].has_value());
}

TEST(StatsTest, TransitionsOfConsecutiveDraws) {
    const std::vector<NumInfo> draws = history(kFive);
    const TransitionFigures f = transitionFigures(latest(draws, 5));
    ASSERT_EQ(f.matrix.size(), 3u);
    // The first position: 1→1, 1→1, 1→9, 9→3.
    const TransitionMatrix& m = f.matrix[0];
    EXPECT_EQ(m[1][1], 2u);
    EXPECT_EQ(m[1][9], 1u);
    EXPECT_EQ(m[9][3], 1u);
    uint32_t pairs = 0;
    for (const auto& row : m)
        for (uint32_t t : row)
            pairs += t;
    EXPECT_EQ(pairs, 4u);
    EXPECT_EQ(f.latest, (std::vector<int>{3, 1, 6}));
    // Row 1 (total 3) against 0.3 a cell, row 9 (total 1) against 0.1.
    const double stat = (1.7 * 1.7 + 0.7 * 0.7 + 8 * 0.09) / 0.3 + (0.81 + 9 * 0.01) / 0.1;
    ASSERT_TRUE(f.chi2[0]);
    EXPECT_NEAR(f.chi2[0]->stat, stat, 1e-9);
    EXPECT_EQ(f.chi2[0]->df, 18);
    EXPECT_NEAR(f.chi2[0]->p, 0.20372608417502297, 1e-12); // scipy chi2.sf(22.667, 18)
}

TEST(StatsTest, TransitionsOfOneDrawHaveNoTest) {
    const std::vector<NumInfo> draws = history(kFive);
    const TransitionFigures f = transitionFigures(latest(draws, 1));
    for (const TransitionMatrix& m : f.matrix)
        for (const auto& row : m)
            EXPECT_EQ(row, (std::array<uint32_t, 10>{}));
    for (const std::optional<ChiSquare>& test : f.chi2)
        EXPECT_FALSE(test);
    EXPECT_EQ(f.latest, (std::vector<int>{3, 1, 6}));
}

// The sums of three digits, 0 to 27, in how many of the 1,000 numbers each comes.
const std::vector<uint32_t> kWays3{1,  3,  6,  10, 15, 21, 28, 36, 45, 55, 63, 69, 73, 75,
                                   75, 73, 69, 63, 55, 45, 36, 28, 21, 15, 10, 6,  3,  1};

TEST(StatsTest, SumsOfFairDigits) {
    EXPECT_EQ(sumWays(3), kWays3); // P(S = 13) = 75 / 1000
    const std::vector<uint32_t> four = sumWays(4);
    ASSERT_EQ(four.size(), 37u);
    EXPECT_EQ(four[0], 1u);
    EXPECT_EQ(four[1], 4u);
    EXPECT_EQ(four[18], 670u); // the middle of the 10,000 numbers
    EXPECT_EQ(four[36], 1u);
}

TEST(StatsTest, SumCellsPoolUntilFiveAreExpected) {
    using Cells = std::vector<std::array<int, 2>>;
    struct Case {
        const char* what;
        int n;
        Cells cells;
    } cases[] = {
        // 0.1 + 0.3 + … + 2.1 = 5.6 closes 0-5; 2.8 + 3.6 closes 6-7; 4.5 + 5.5 closes 8-9;
        // 10 to 18 each expect 5 or more; 19-20 and 21-23; 2.0 left at 24-27 joins 21-23.
        {"a hundred draws", 100,
         Cells{{0, 5},
               {6, 7},
               {8, 9},
               {10, 10},
               {11, 11},
               {12, 12},
               {13, 13},
               {14, 14},
               {15, 15},
               {16, 16},
               {17, 17},
               {18, 18},
               {19, 20},
               {21, 27}}},
        // 500 numbers sum to 13 or less, and 500 to 14 or more: five draws each.
        {"ten draws: two halves", 10, Cells{{0, 13}, {14, 27}}},
        // 0-18 expects 5.01; the 0.99 left at 19-27 joins it.
        {"the remainder joins the last cell", 6, Cells{{0, 27}}},
        {"five draws close one cell at the last sum", 5, Cells{{0, 27}}},
        {"no cell closes: every sum one cell", 1, Cells{{0, 27}}},
        {"no draw", 0, Cells{{0, 27}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pooledCells(kWays3, c.n), c.cells);
    }
    // Over 500 draws 0.5 + 1.5 + 3 is exactly five and closes 0-2, as 3 + 1.5 + 0.5 closes
    // 25-27; every sum between expects five or more alone.
    const Cells five = pooledCells(kWays3, 500);
    ASSERT_EQ(five.size(), 24u);
    EXPECT_EQ(five.front(), (std::array<int, 2>{0, 2}));
    EXPECT_EQ(five[1], (std::array<int, 2>{3, 3}));
    EXPECT_EQ(five.back(), (std::array<int, 2>{25, 27}));
}

TEST(StatsTest, SumsOfAWholeHistory) {
    const std::vector<NumInfo> draws = history(kFive); // sums 6, 10, 3, 11, 10
    const SumFigures f = sumFigures(latest(draws, 5));
    ASSERT_EQ(f.counts.size(), 28u);
    ASSERT_EQ(f.expected.size(), 28u);
    EXPECT_EQ(f.counts[10], 2u);
    EXPECT_EQ(f.counts[3] + f.counts[6] + f.counts[11], 3u);
    EXPECT_EQ(f.counts[13], 0u);
    EXPECT_DOUBLE_EQ(f.expected[13], 5 * 0.075);
    EXPECT_DOUBLE_EQ(f.expected[0], 0.005);
    EXPECT_DOUBLE_EQ(*f.mean, 8);
    EXPECT_DOUBLE_EQ(f.expectedMean, 13.5);
    EXPECT_EQ(f.latest, 10);
    // Five draws expect five over all the sums together: one cell, nothing to test.
    EXPECT_EQ(f.cells, (std::vector<std::array<int, 2>>{{0, 27}}));
    EXPECT_FALSE(f.chi2);

    const SumFigures one = sumFigures(latest(draws, 1)); // 316
    EXPECT_EQ(one.head.range, 1);
    EXPECT_EQ(one.counts[10], 1u);
    EXPECT_DOUBLE_EQ(*one.mean, 10);
    EXPECT_EQ(one.latest, 10);
    EXPECT_FALSE(one.chi2);

    const SumFigures none = sumFigures(latest(draws, 0));
    EXPECT_FALSE(none.mean);
    EXPECT_FALSE(none.latest);
    EXPECT_FALSE(none.chi2);
}

TEST(StatsTest, SumTestOverTwoCells) {
    // Ten draws pool into 0-13 and 14-27, five expected in each: eight and two give
    // (9 + 9) / 5 = 3.6 with one degree of freedom.
    std::vector<std::string> numbers(8, "000");
    numbers.insert(numbers.end(), {"999", "905"});
    const std::vector<NumInfo> draws = history(numbers);
    const SumFigures f = sumFigures(latest(draws, 10));
    ASSERT_EQ(f.cells.size(), 2u);
    ASSERT_TRUE(f.chi2);
    EXPECT_NEAR(f.chi2->stat, 3.6, 1e-12);
    EXPECT_EQ(f.chi2->df, 1);
    EXPECT_NEAR(f.chi2->p, 0.05777957112359724, 1e-12); // erfc(√1.8), Python's math.erfc
    EXPECT_EQ(f.latest, 14);
}

TEST(StatsTest, SumsOfNumbersFour) {
    std::vector<NumInfo> draws = history({"000", "000"});
    std::memcpy(draws[0].num4, "9999", 5);
    std::memcpy(draws[1].num4, "1234", 5);
    const SumFigures f =
        sumFigures(latestDraws(draws.data(), static_cast<int>(draws.size()), 2, 4));
    ASSERT_EQ(f.counts.size(), 37u);
    EXPECT_EQ(f.counts[36], 1u);
    EXPECT_EQ(f.counts[10], 1u);
    EXPECT_DOUBLE_EQ(f.expected[18], 2 * 0.067);
    EXPECT_DOUBLE_EQ(*f.mean, 23);
    EXPECT_DOUBLE_EQ(f.expectedMean, 18);
    EXPECT_EQ(f.latest, 10);
}

TEST(StatsTest, PairsOfEachClass) {
    const std::vector<NumInfo> draws = history(kFive);
    const PairFigures f = pairFigures(latest(draws, 5));
    // Counted over all 10,000 or 1,000 numbers apart from the code: 54 of 1,000 hold 1 and
    // 2, 28 hold 1 twice or more.
    EXPECT_NEAR(f.chance, 0.054, 1e-12);
    EXPECT_NEAR(f.doubleChance, 0.028, 1e-12);
    ASSERT_EQ(f.pairs.size(), 55u);
    struct Case {
        const char* what;
        size_t index;
        int a, b;
        uint32_t count;
        double expected, z; // z by Python from the counts
    } cases[] = {
        {"0 and 0: 902 holds 0 once only", 0, 0, 0, 0, 0.14, -0.3795166950355397},
        {"0 and 9: in 902", 9, 0, 9, 1, 0.27, 1.4444263745459078},
        {"1 twice or more: 111 alone", 10, 1, 1, 1, 0.14, 2.331316840932607},
        {"1 and 3: 123 and 316", 12, 1, 3, 2, 0.27, 3.4230926410471474},
        {"1 and 9: never together", 18, 1, 9, 0, 0.27, -0.5342398919553352},
        {"7 and 8: never drawn", 50, 7, 8, 0, 0.27, -0.5342398919553352},
        {"9 and 9", 54, 9, 9, 0, 0.14, -0.3795166950355397},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PairCount& pair = f.pairs[c.index];
        EXPECT_EQ(pair.a, c.a);
        EXPECT_EQ(pair.b, c.b);
        EXPECT_EQ(pair.count, c.count);
        EXPECT_NEAR(pair.expected, c.expected, 1e-12);
        EXPECT_NEAR(pair.z, c.z, 1e-9);
    }
    uint32_t total = 0;
    for (const PairCount& pair : f.pairs)
        total += pair.count;
    EXPECT_EQ(total, 13u); // three pairs in each of four draws, and 111's one
}

TEST(StatsTest, PairsOfNumbersFourAndShortRanges) {
    std::vector<NumInfo> draws = history({"000", "000", "000"});
    std::memcpy(draws[0].num4, "1212", 5);
    std::memcpy(draws[1].num4, "1123", 5);
    std::memcpy(draws[2].num4, "1111", 5);
    const auto range = [&draws](int n) {
        return latestDraws(draws.data(), static_cast<int>(draws.size()), n, 4);
    };
    const auto at = [](const PairFigures& f, int a, int b) {
        return f.pairs[static_cast<size_t>(a * 10 - a * (a - 1) / 2 + (b - a))];
    };
    const PairFigures f = pairFigures(range(3));
    EXPECT_NEAR(f.chance, 0.0974, 1e-12);
    EXPECT_NEAR(f.doubleChance, 0.0523, 1e-12);
    EXPECT_EQ(at(f, 1, 1).count, 3u);
    EXPECT_EQ(at(f, 2, 2).count, 1u); // 1212
    EXPECT_EQ(at(f, 1, 2).count, 2u); // 1212 and 1123
    EXPECT_EQ(at(f, 2, 3).count, 1u);
    EXPECT_EQ(at(f, 3, 3).count, 0u);
    EXPECT_NEAR(at(f, 1, 2).expected, 3 * 0.0974, 1e-12);

    const PairFigures one = pairFigures(range(1)); // 1111
    EXPECT_EQ(at(one, 1, 1).count, 1u);
    EXPECT_EQ(at(one, 1, 2).count, 0u);
    EXPECT_NEAR(at(one, 1, 1).z, (1 - 0.0523) / std::sqrt(0.0523 * 0.9477), 1e-9);

    // Over no draw nothing is expected and nothing deviates.
    for (const PairCount& pair : pairFigures(range(0)).pairs) {
        EXPECT_EQ(pair.expected, 0);
        EXPECT_EQ(pair.z, 0);
    }
}

} // namespace
