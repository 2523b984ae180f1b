#pragma once
// ペア数字 (kinds 47 and 48): for each pair of digits a ≤ b, how many draws held both (for
// a = b, held a at least twice), beside the chance of a fair draw holding it, with the
// standardised deviation of each count.

#include <cstdint>
#include <vector>

#include "stats/stats.h"

struct PairCount {
    int a = 0;
    int b = 0; // a ≤ b
    uint32_t count = 0;
    double expected = 0; // N × the pair's chance
    double z = 0;        // (count - expected) / √(N chance (1 - chance)); 0 over no draw

    template <class V> void fields(V& v) const {
        v("a", a);
        v("b", b);
        v("count", count);
        v("expected", expected);
        v("z", z);
    }
};

struct PairFigures {
    StatsHead head;
    std::vector<PairCount> pairs; // the 55 pairs (0,0), (0,1), …, (0,9), (1,1), …, (9,9)
    double chance = 0;            // a fair draw holds two given digits: 1 - 2·0.9^g + 0.8^g
    // A fair draw holds a given digit twice or more: 1 - 0.9^g - g·0.1·0.9^(g-1).
    double doubleChance = 0;

    template <class V> void fields(V& v) const {
        head.fields(v);
        v("pairs", pairs);
    }
};

PairFigures pairFigures(const StatsRange& r);
