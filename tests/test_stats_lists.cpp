// The lists of the statistics kinds (stats/): the prize rankings, worked by hand on small
// histories whose amounts are set draw by draw, and the numbers not drawn with what a fair
// draw leaves undrawn.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "stats/not_drawn.h"
#include "stats/rankings.h"
#include "stats/stats.h"

namespace {

// A Numbers 3 draw and its straight, box and Mini amounts; Numbers 4 is 0000 throughout.
struct Paid {
    const char* number;
    uint32_t straight, box, mini;
};

std::vector<NumInfo> history(const std::vector<Paid>& paid) {
    std::vector<NumInfo> draws(paid.size());
    for (size_t i = 0; i < paid.size(); ++i) {
        std::snprintf(draws[i].kaisu, sizeof draws[i].kaisu, "%d", static_cast<int>(i + 1));
        std::memcpy(draws[i].num3, paid[i].number, 4);
        std::memcpy(draws[i].num4, "0000", 5);
        draws[i].num3kgk[0] = paid[i].straight;
        draws[i].num3kgk[1] = paid[i].box;
        draws[i].num3kgk[4] = paid[i].mini;
    }
    return draws;
}

StatsRange latest(const std::vector<NumInfo>& draws, int range, int game = 3) {
    return latestDraws(draws.data(), static_cast<int>(draws.size()), range, game);
}

// Draw numbers of a list, in its order.
std::vector<int> drawsOf(const std::vector<RankedDraw>& list) {
    std::vector<int> out;
    for (const RankedDraw& row : list)
        out.push_back(row.draw);
    return out;
}

// Draws 1 and 3 pay the same straight and box; 111 has no box, nor has 999 though its
// record holds one; draw 3 has no Mini amount.
const std::vector<Paid> kSix{{"123", 90000, 15000, 9000},   {"111", 50000, 0, 5000},
                             {"456", 90000, 15000, 0},      {"789", 30000, 5000, 3000},
                             {"112", 120000, 40000, 12000}, {"999", 30000, 7000, 3000}};

TEST(RankingTest, TiesGoToTheEarlierDrawAndAbsentPrizesAreLeftOut) {
    const std::vector<NumInfo> draws = history(kSix);
    const RankingFigures f = rankingFigures(latest(draws, 6));
    struct Case {
        const char* prize;
        const PrizeRanking& ranking;
        std::vector<int> top, bottom;
        double average;
        uint32_t considered;
    } cases[] = {
        {"straight", f.straight, {5, 1, 3, 2, 4, 6}, {4, 6, 2, 1, 3, 5}, 410000.0 / 6, 6},
        {"box without the triples", f.box, {5, 1, 3, 4}, {4, 1, 3, 5}, 18750, 4},
        {"Mini without the empty amount",
         f.mini.value(),
         {5, 1, 2, 4, 6},
         {4, 6, 2, 1, 5},
         6400,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        EXPECT_EQ(drawsOf(c.ranking.top), c.top);
        EXPECT_EQ(drawsOf(c.ranking.bottom), c.bottom);
        ASSERT_TRUE(c.ranking.average);
        EXPECT_NEAR(*c.ranking.average, c.average, 1e-9);
        EXPECT_EQ(c.ranking.considered, c.considered);
    }
    EXPECT_EQ(f.straight.top[0].number, "112");
    EXPECT_EQ(f.straight.top[0].amount, 120000u);
    EXPECT_EQ(f.box.bottom[0].number, "789");
    EXPECT_EQ(f.box.bottom[0].amount, 5000u);
}

TEST(RankingTest, ListsHoldTwentyDrawsWithLeadingZeros) {
    // 25 equal amounts: both lists are the first twenty draws, in drawing order.
    const std::vector<NumInfo> draws = history(std::vector<Paid>(25, {"012", 60000, 10000, 6000}));
    const RankingFigures f = rankingFigures(latest(draws, 25));
    std::vector<int> first20;
    for (int d = 1; d <= 20; ++d)
        first20.push_back(d);
    EXPECT_EQ(drawsOf(f.straight.top), first20);
    EXPECT_EQ(drawsOf(f.box.bottom), first20);
    EXPECT_EQ(f.mini->top.back().number, "012");
    EXPECT_EQ(f.box.considered, 25u);
}

TEST(RankingTest, RangesEndAtTheBaseDraw) {
    const std::vector<NumInfo> draws = history(kSix);
    // Draws 1 to 4 only, as after a base change to draw 4; their latest two are 456, 789.
    const RankingFigures two = rankingFigures(latestDraws(draws.data(), 4, 2, 3));
    EXPECT_EQ(two.head.base, 4);
    EXPECT_EQ(drawsOf(two.straight.top), (std::vector<int>{3, 4}));
    EXPECT_EQ(drawsOf(two.mini->top), (std::vector<int>{4}));

    // One draw, a triple: straight and Mini list it, the box list is empty.
    const RankingFigures one = rankingFigures(latestDraws(draws.data(), 2, 1, 3));
    EXPECT_EQ(drawsOf(one.straight.top), (std::vector<int>{2}));
    EXPECT_EQ(drawsOf(one.straight.bottom), (std::vector<int>{2}));
    EXPECT_TRUE(one.box.top.empty());
    EXPECT_FALSE(one.box.average);
    EXPECT_EQ(one.box.considered, 0u);

    // Numbers 4 has no Mini, and its quads have no box.
    const RankingFigures four = rankingFigures(latest(draws, 6, 4));
    EXPECT_FALSE(four.mini);
    EXPECT_TRUE(four.box.top.empty());
}

// Every number 000 to 999 once in ascending order, then 005 again: draw i + 1 holds i.
std::vector<NumInfo> everyNumberThenFive() {
    std::vector<Paid> paid;
    std::vector<std::string> numbers;
    for (int v = 0; v < 1000; ++v) {
        char text[4];
        std::snprintf(text, sizeof text, "%03d", v);
        numbers.push_back(text);
    }
    numbers.push_back("005");
    for (const std::string& n : numbers)
        paid.push_back({n.c_str(), 1, 1, 1});
    return history(paid);
}

template <class Row> std::vector<std::string> numbersOf(const std::vector<Row>& list) {
    std::vector<std::string> out;
    for (const Row& row : list)
        out.push_back(row.number);
    return out;
}

TEST(NotDrawnTest, LongestAbsentAndMostDrawnWithTheirTies) {
    const std::vector<NumInfo> draws = everyNumberThenFive();
    const NotDrawnFigures f = notDrawnFigures(latest(draws, 1001));
    EXPECT_EQ(f.straight.outcomes, 1000u);
    EXPECT_EQ(f.box.outcomes, 220u);
    EXPECT_EQ(f.straight.neverDrawn, 0u);
    EXPECT_EQ(f.box.neverDrawn, 0u);
    // 000 was drawn first; 005 has just come again.
    const std::vector<AbsentNumber>& longest = f.straight.longestAbsent;
    ASSERT_EQ(longest.size(), 20u);
    EXPECT_EQ(numbersOf(longest)[4], "004");
    EXPECT_EQ(numbersOf(longest)[5], "006");
    EXPECT_EQ(longest[0].absent, 1000u);
    EXPECT_EQ(longest[5].absent, 994u);
    // 005 twice, then every other once, by the smaller number.
    const std::vector<DrawnNumber>& most = f.straight.mostDrawn;
    const std::vector<std::string> mostNumbers = numbersOf(most);
    EXPECT_EQ((std::vector<std::string>(mostNumbers.begin(), mostNumbers.begin() + 3)),
              (std::vector<std::string>{"005", "000", "001"}));
    EXPECT_EQ(most[0].count, 2u);
    EXPECT_EQ(most[1].count, 1u);
    EXPECT_NEAR(most[0].expected, 1.001, 1e-12);

    // A combination is last drawn by its latest order: 001 by 100, 011 by 110.
    const std::vector<AbsentNumber>& combinations = f.box.longestAbsent;
    const std::vector<std::string> combinationNumbers = numbersOf(combinations);
    EXPECT_EQ(
        (std::vector<std::string>(combinationNumbers.begin(), combinationNumbers.begin() + 4)),
        (std::vector<std::string>{"000", "001", "011", "111"}));
    EXPECT_EQ(combinations[1].absent, 900u);
    EXPECT_EQ(combinations[3].absent, 889u);
    // Six orders each for the combinations of three different digits.
    EXPECT_EQ(f.box.mostDrawn.front().number, "012");
    EXPECT_EQ(f.box.mostDrawn.front().count, 6u);
    EXPECT_NEAR(f.box.mostDrawn.front().expected, 1001 * 0.006, 1e-9);
    EXPECT_EQ(f.box.mostDrawn.back().number, "038");
}

TEST(NotDrawnTest, NeverDrawnAgainstAFairDraw) {
    // 123 and 321: 998 numbers and 219 combinations never drawn. A fair draw leaves
    // 1000 · 0.999² numbers; of the combinations, 10 triples (q = 1/1000), 90 of two equal
    // digits (3/1000) and 120 of three different (6/1000) give 220 - 2 + Σ q².
    const std::vector<NumInfo> draws =
        history(std::vector<Paid>{{"123", 1, 1, 1}, {"321", 1, 1, 1}});
    const NotDrawnFigures f = notDrawnFigures(latest(draws, 2));
    EXPECT_EQ(f.straight.neverDrawn, 998u);
    EXPECT_NEAR(f.straight.expectedNeverDrawn, 998.001, 1e-9);
    EXPECT_EQ(f.box.neverDrawn, 219u);
    EXPECT_NEAR(f.box.expectedNeverDrawn, 218.00514, 1e-9);
    // Numbers never drawn count the whole range as their absence.
    EXPECT_EQ(f.straight.longestAbsent[0].number, "000");
    EXPECT_EQ(f.straight.longestAbsent[0].absent, 2u);
    EXPECT_EQ(f.box.mostDrawn[0].number, "123");
    EXPECT_EQ(f.box.mostDrawn[0].count, 2u);

    // Numbers 4 (0000 every draw): 715 combinations, of which 210 of four different digits
    // (q = 24/10⁴), 360 of one pair (12), 45 of two pairs (6), 90 of three equal (4) and
    // 10 quads (1): 715 - 2 + (210·24² + 360·12² + 45·6² + 90·4² + 10) / 10⁸.
    const NotDrawnFigures four = notDrawnFigures(latest(draws, 2, 4));
    EXPECT_EQ(four.box.outcomes, 715u);
    EXPECT_EQ(four.box.neverDrawn, 714u);
    EXPECT_NEAR(four.box.expectedNeverDrawn, 713.0017587, 1e-9);
    EXPECT_NEAR(four.straight.expectedNeverDrawn, 10000 * 0.9999 * 0.9999, 1e-9);
    EXPECT_EQ(four.straight.mostDrawn[0].number, "0000");
}

TEST(NotDrawnTest, RangesEndAtTheBaseDraw) {
    const std::vector<NumInfo> draws = everyNumberThenFive();
    // Draws 1 to 1000, as after a base change: 005 once, absent 994 draws.
    const NotDrawnFigures base = notDrawnFigures(latestDraws(draws.data(), 1000, 1000, 3));
    EXPECT_EQ(base.head.base, 1000);
    EXPECT_EQ(base.straight.longestAbsent[5].number, "005");
    EXPECT_EQ(base.straight.longestAbsent[5].absent, 994u);
    EXPECT_EQ(base.straight.mostDrawn[0].number, "000");

    // The one draw 005: every other number absent for the whole range of one.
    const NotDrawnFigures one = notDrawnFigures(latest(draws, 1));
    EXPECT_EQ(one.straight.neverDrawn, 999u);
    EXPECT_NEAR(one.straight.expectedNeverDrawn, 999, 1e-9);
    EXPECT_NEAR(one.box.expectedNeverDrawn, 219, 1e-9);
    EXPECT_EQ(one.straight.longestAbsent[0].number, "000");
    EXPECT_EQ(one.straight.longestAbsent[0].absent, 1u);
    EXPECT_EQ(one.straight.mostDrawn[0].number, "005");
    EXPECT_EQ(one.box.mostDrawn[0].number, "005");
}

} // namespace
