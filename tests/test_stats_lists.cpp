// The lists of the statistics kinds (stats/): the prize rankings, worked by hand on small
// histories whose amounts are set draw by draw.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/numinfo.h"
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

} // namespace
