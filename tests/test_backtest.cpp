// The money simulation: small histories worked by hand, and the random baseline
// against its closed form and against one generator played run after run.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "data/numinfo.h"
#include "fortune/backtest.h"

namespace {

// Nine draws; the last two are played. Every prediction is 987 unless set.
std::vector<NumInfo> nineDraws() {
    std::vector<NumInfo> draws(9);
    for (NumInfo& d : draws) {
        std::memset(&d, 0, sizeof d);
        std::strcpy(d.num3, "456");
        std::strcpy(d.num4, "4567");
        for (auto& p : d.num3ura)
            std::strcpy(p, "987");
        for (auto& p : d.num4ura)
            std::strcpy(p, "9876");
    }
    std::strcpy(draws[7].num3, "123");
    const uint32_t kgk7[5] = {90000, 15000, 52500, 7500, 9000};
    std::memcpy(draws[7].num3kgk, kgk7, sizeof kgk7);
    std::strcpy(draws[8].num3, "123");
    const uint32_t kgk8[5] = {80000, 14000, 47000, 7000, 8000};
    std::memcpy(draws[8].num3kgk, kgk8, sizeof kgk8);
    std::strcpy(draws[7].num3ura[2], "312"); // method 3 wins a box at draw 8
    return draws;
}

TEST(BacktestTest, MethodsOverTwoDraws) {
    const std::vector<NumInfo> draws = nineDraws();
    const Backtest box = runBacktest(draws.data(), 9, 0, 3, kPlayBox);
    EXPECT_EQ(box.first, 7);
    EXPECT_EQ(box.count, 2);
    EXPECT_FALSE(box.triples);
    const PlayFigures& m3 = box.methods[2];
    EXPECT_EQ(m3.tickets, 2);
    EXPECT_EQ(m3.paid, 400);
    EXPECT_EQ(m3.won, 15000);
    EXPECT_EQ(m3.net, 14600);
    EXPECT_EQ(m3.returnPct, 3750);
    EXPECT_EQ(m3.winningDraws, 1);
    EXPECT_EQ(m3.longestDry, 1);
    EXPECT_EQ(m3.running, (std::vector<int64_t>{14800, 14600}));
    // Method 7 buys the previous winning number: 456, then 123.
    const PlayFigures& m7 = box.methods[6];
    EXPECT_EQ(m7.won, 14000);
    EXPECT_EQ(m7.running, (std::vector<int64_t>{-200, 13600}));
    const PlayFigures& m1 = box.methods[0];
    EXPECT_EQ(m1.won, 0);
    EXPECT_EQ(m1.net, -400);
    EXPECT_EQ(m1.returnPct, 0);
    EXPECT_EQ(m1.winningDraws, 0);
    EXPECT_EQ(m1.longestDry, 2);

    // Straight: method 3's other order wins nothing, method 7's exact match its prize.
    const Backtest straight = runBacktest(draws.data(), 9, 0, 3, kPlayStraight);
    EXPECT_EQ(straight.methods[2].won, 0);
    EXPECT_EQ(straight.methods[6].won, 80000);
    const Backtest set = runBacktest(draws.data(), 9, 0, 3, kPlaySet);
    EXPECT_EQ(set.methods[2].won, 7500);
    EXPECT_EQ(set.methods[6].won, 47000);
    const Backtest mini = runBacktest(draws.data(), 9, 0, 3, kPlayMini);
    EXPECT_EQ(mini.methods[2].won, 0);
    EXPECT_EQ(mini.methods[6].won, 8000);
}

TEST(BacktestTest, RangeAndShortHistories) {
    std::vector<NumInfo> draws = nineDraws();
    const Backtest one = runBacktest(draws.data(), 9, 1, 3, kPlayBox);
    EXPECT_EQ(one.first, 8);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.methods[2].won, 0);
    EXPECT_EQ(one.methods[6].running, std::vector<int64_t>{13800});
    EXPECT_EQ(one.mean.running.size(), 1u);
    // A range beyond the history stops at the first seven draws.
    EXPECT_EQ(runBacktest(draws.data(), 9, 500, 3, kPlayBox).first, 7);
    const Backtest none = runBacktest(draws.data(), 7, 0, 3, kPlayBox);
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.methods[0].running.empty());
    EXPECT_TRUE(none.mean.running.empty());

    std::strcpy(draws[8].num3ura[1], "555");
    EXPECT_TRUE(runBacktest(draws.data(), 9, 0, 3, kPlayBox).triples);
    EXPECT_FALSE(runBacktest(draws.data(), 9, 0, 3, kPlayStraight).triples);
}

TEST(BacktestTest, LongestDryRunRestartsAfterAWinAndCountsTheLastSpell) {
    // Three draws played: method 3 loses, wins a box at draw 9, loses.
    std::vector<NumInfo> draws = nineDraws();
    draws.push_back(draws[0]);
    std::strcpy(draws[7].num3ura[2], "987");
    std::strcpy(draws[8].num3ura[2], "231");
    const Backtest bt = runBacktest(draws.data(), 10, 0, 3, kPlayBox);
    ASSERT_EQ(bt.count, 3);
    EXPECT_EQ(bt.methods[2].winningDraws, 1);
    EXPECT_EQ(bt.methods[2].longestDry, 1);

    // No draw pays anything: every random run is dry to its end.
    for (NumInfo& d : draws) {
        std::memset(d.num3kgk, 0, sizeof d.num3kgk);
        std::memset(d.num4kgk, 0, sizeof d.num4kgk);
    }
    for (int game : {3, 4}) {
        SCOPED_TRACE(game);
        const Backtest dry = runBacktest(draws.data(), 10, 0, game, kPlayStraight);
        for (const PlayFigures* f : {&dry.mean, &dry.p5, &dry.p95}) {
            EXPECT_EQ(f->winningDraws, 0);
            EXPECT_EQ(f->longestDry, 3);
        }
    }
}

TEST(BacktestTest, RandomBaselineMatchesClosedForm) {
    // 207 draws, 200 played, each paying 100,000 yen straight: one random ticket a draw
    // wins 100 yen a draw on average.
    std::vector<NumInfo> draws(207);
    for (NumInfo& d : draws) {
        std::memset(&d, 0, sizeof d);
        std::strcpy(d.num3, "042");
        d.num3kgk[0] = 100000;
        for (auto& p : d.num3ura)
            std::strcpy(p, "987");
    }
    const Backtest bt = runBacktest(draws.data(), 207, 0, 3, kPlayStraight);
    ASSERT_EQ(bt.count, 200);
    // One run's winnings have a deviation near 44,700 yen; the mean of 1,000 runs near 1,400.
    EXPECT_LT(std::llabs(bt.mean.won - 20000), 5000);
    EXPECT_EQ(bt.mean.paid, 40000);
    EXPECT_EQ(bt.mean.tickets, 200);
    EXPECT_LE(bt.p5.won, bt.mean.won);
    EXPECT_GE(bt.p95.won, bt.mean.won);
    // A win ends a dry run: were the runs' dry spells not restarted, each would reach the
    // draws it did not win.
    EXPECT_LT(bt.mean.longestDry, bt.count - bt.mean.winningDraws);
    EXPECT_EQ(bt.p5.won % 100000, 0);
    ASSERT_EQ(bt.mean.running.size(), 200u);
    EXPECT_EQ(bt.mean.running.back(), bt.mean.won - 40000);
    EXPECT_LE(bt.p5.running.back(), bt.mean.running.back());
    EXPECT_GE(bt.p95.running.back(), bt.mean.running.back());
    // The same on every call.
    const Backtest again = runBacktest(draws.data(), 207, 0, 3, kPlayStraight);
    EXPECT_EQ(again.mean.running, bt.mean.running);
    EXPECT_EQ(again.p95.won, bt.p95.won);
}

TEST(BacktestTest, RandomRunsAreOneGeneratorRunAfterRun) {
    // 307 draws, 300 played, of changing numbers and amounts. The reference plays the
    // runs in order from one generator and sorts every draw's running winnings.
    std::vector<NumInfo> draws(307);
    for (int j = 0; j < 307; ++j) {
        NumInfo& d = draws[j];
        std::memset(&d, 0, sizeof d);
        std::snprintf(d.num3, sizeof d.num3, "%03d", j * 37 % 1000);
        std::snprintf(d.num4, sizeof d.num4, "%04d", j * 3571 % 10000);
        const uint32_t kgk3[5] = {90000u + 100u * j, 15000, 52500, 7500, 9000u + 10u * j};
        const uint32_t kgk4[4] = {900000, 37500u + 100u * j, 468700, 18700};
        std::memcpy(d.num3kgk, kgk3, sizeof kgk3);
        std::memcpy(d.num4kgk, kgk4, sizeof kgk4);
    }
    const struct {
        int game, play;
    } cases[] = {{3, kPlayBox}, {3, kPlayMini}, {4, kPlayBox}, {4, kPlayStraight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " play " << c.play);
        const Backtest bt = runBacktest(draws.data(), 307, 0, c.game, c.play);
        ASSERT_EQ(bt.count, 300);

        std::mt19937_64 rng(1);
        std::vector<std::vector<int64_t>> running(bt.count); // by draw, every run's won
        std::vector<int64_t> won, winningDraws, longestDry;
        for (int r = 0; r < kRandomRuns; ++r) {
            int64_t total = 0, wins = 0, dry = 0, longest = 0;
            for (int i = 0; i < bt.count; ++i) {
                const NumInfo& d = draws[bt.first + i];
                const int ticket = static_cast<int>(rng() % (c.game == 3 ? 1000 : 10000));
                const int winning = std::atoi(c.game == 3 ? d.num3 : d.num4);
                const int64_t yen =
                    ticketWinnings(ticket, winning, amounts(d, c.game).yen.data(), c.game, c.play);
                total += yen;
                wins += yen > 0;
                dry = yen > 0 ? 0 : dry + 1;
                longest = std::max(longest, dry);
                running[i].push_back(total);
            }
            won.push_back(total);
            winningDraws.push_back(wins);
            longestDry.push_back(longest);
        }
        // Nearest rank, as the figures are defined: the 50th and the 950th of 1,000.
        auto at = [](std::vector<int64_t> v, size_t rank) {
            std::sort(v.begin(), v.end());
            return v[rank];
        };
        EXPECT_EQ(bt.p5.won, at(won, 49));
        EXPECT_EQ(bt.p95.won, at(won, 949));
        EXPECT_EQ(bt.p5.winningDraws, at(winningDraws, 49));
        EXPECT_EQ(bt.p95.longestDry, at(longestDry, 949));
        int64_t sum = 0;
        for (int64_t w : won)
            sum += w;
        EXPECT_EQ(bt.mean.won, (2 * sum + kRandomRuns) / (2 * kRandomRuns));
        for (int i = 0; i < bt.count; ++i) {
            const int64_t paid = (i + 1) * kTicketYen;
            ASSERT_EQ(bt.p5.running[i], at(running[i], 49) - paid) << "draw " << i;
            ASSERT_EQ(bt.p95.running[i], at(running[i], 949) - paid) << "draw " << i;
        }
    }
}

} // namespace
