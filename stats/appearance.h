#pragma once
// 出現回号数 (kinds 39 and 40): how many draws of the range held each digit, in each
// position, in all the positions together (slots) and anywhere in the number, beside the
// figures of a fair draw, with the two tests of fit.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "stats/stats.h"

// The members avoid the name slots, which Qt takes for a keyword; the JSON key is slots.
struct AppearanceTests {
    std::optional<ChiSquare> perPosition; // df 9 g; none over a range of no draw
    std::optional<ChiSquare> slotCounts;  // df 9

    template <class V> void fields(V& v) const {
        v("perPosition", perPosition);
        v("slots", slotCounts);
    }
};

struct AppearanceFigures {
    StatsHead head;
    std::vector<std::array<uint32_t, 10>> perPosition; // [p][v]: draws with v at p
    std::array<uint32_t, 10> slotCounts{};             // Σ over p of perPosition[p][v]
    std::array<uint32_t, 10> draws{};                  // draws holding v at least once
    double expectedPerPosition = 0;                    // N / 10
    double expectedSlots = 0;                          // N g / 10
    double expectedDraws = 0;                          // N (1 - 0.9^g)
    AppearanceTests chi2;

    template <class V> void fields(V& v) const {
        head.fields(v);
        v("perPosition", perPosition);
        v("slots", slotCounts);
        v("draws", draws);
        v("expectedPerPosition", expectedPerPosition);
        v("expectedSlots", expectedSlots);
        v("expectedDraws", expectedDraws);
        v("chi2", chi2);
    }
};

AppearanceFigures appearanceFigures(const StatsRange& r);
