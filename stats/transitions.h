#pragma once
// 遷移表 (kinds 43 and 44): for each position, how often digit a in one draw was followed
// by digit b in the next, over the consecutive pairs of the range, with a test of whether
// the next digit depends on the one before.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "stats/stats.h"

using TransitionMatrix = std::array<std::array<uint32_t, 10>, 10>; // [a][b]

struct TransitionFigures {
    StatsHead head;
    std::vector<TransitionMatrix> matrix; // g matrices, the leftmost position first
    std::vector<int> latest;              // the digits of the base draw; none without draws
    // Per position: each row of a positive total R against R / 10 a cell, df 9 per such
    // row; none when no row has a total (a range of one draw).
    std::vector<std::optional<ChiSquare>> chi2;

    template <class V> void fields(V& v) const {
        head.fields(v);
        v("matrix", matrix);
        v("latest", latest);
        v("chi2", chi2);
    }
};

TransitionFigures transitionFigures(const StatsRange& r);
