#pragma once
// 数字の合計 (kinds 45 and 46): how often each sum of the g digits of a draw came, beside the
// exact distribution of the sum of g fair digits, the mean sum, the latest draw's sum, and a
// test of fit over cells pooled so that each expects at least five draws.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "stats/stats.h"

struct SumFigures {
    StatsHead head;
    std::vector<uint32_t> counts;          // [s], s = 0 to 9 g: draws whose digits sum to s
    std::vector<double> expected;          // [s]: N P(S = s)
    std::optional<double> mean;            // the mean sum; none over a range of no draw
    double expectedMean = 0;               // 4.5 g
    std::optional<int> latest;             // the base draw's sum; none without draws
    std::vector<std::array<int, 2>> cells; // each cell of the test: its first and last sum
    std::optional<ChiSquare> chi2;         // df cells - 1; none below two cells

    template <class V> void fields(V& v) const {
        head.fields(v);
        v("counts", counts);
        v("expected", expected);
        v("mean", mean);
        v("expectedMean", expectedMean);
        v("latest", latest);
        v("cells", cells);
        v("chi2", chi2);
    }
};

// In how many of the 10^g numbers of g digits the digits sum to s, for s = 0 to 9 g.
std::vector<uint32_t> sumWays(int g);

// The cells of the test, each [first, last] sum, pooled from sum 0 upward: sums join the
// current cell until it expects at least five draws, then the next cell starts; a remainder
// expecting fewer joins the last cell, and with no cell closed every sum is one cell.
// ways as sumWays gives them, over a range of n draws.
std::vector<std::array<int, 2>> pooledCells(const std::vector<uint32_t>& ways, int n);

SumFigures sumFigures(const StatsRange& r);
