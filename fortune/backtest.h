#pragma once
// What each fortune method would have won or lost in yen had its ticket been bought at
// every draw, beside the same figures for buying one random ticket a draw.

#include <array>
#include <cstdint>
#include <vector>

#include "data/prize_rules.h"

struct NumInfo;

inline constexpr int kRandomRuns = 1000;

// The figures of one buyer over the draws played.
struct PlayFigures {
    int64_t tickets = 0;
    int64_t paid = 0;
    int64_t won = 0;
    int64_t net = 0;
    int64_t returnPct = 0; // won / paid in percent, from per mille rounded half up
    int64_t winningDraws = 0;
    int64_t longestDry = 0;       // longest run of draws without a win
    std::vector<int64_t> running; // net after each draw played
};

struct Backtest {
    int first = 0;        // position of the first draw played
    int count = 0;        // draws played; 0 when fewer than eight draws are in use
    bool triples = false; // a method's ticket was a triple bought as straight
    std::array<PlayFigures, 7> methods;
    PlayFigures mean; // of the random runs, each figure on its own
    PlayFigures p5;
    PlayFigures p95;
};

// Plays the latest range draws of draws[0..total) (0 or more than total - 7: all but the
// first seven) for game 3 or 4. The random runs draw from std::mt19937_64 seeded 1, runs
// in order and draws in order within a run, so the figures are the same everywhere.
Backtest runBacktest(const NumInfo* draws, int total, int range, int game, int play);
