#pragma once
// 出ていない番号 (kinds 51 and 52): how many straight numbers and box combinations the range
// never drew, against what a fair draw leaves undrawn, and which were absent longest and
// which came most often.

#include <cstdint>
#include <string>
#include <vector>

#include "stats/stats.h"

// How many numbers each list holds.
inline constexpr size_t kNotDrawnRows = 20;

struct AbsentNumber {
    std::string number;  // with its leading zeros; a combination in ascending digit order
    uint32_t absent = 0; // draws after the latest one holding it; the range when none does

    template <class V> void fields(V& v) const {
        v("number", number);
        v("absent", absent);
    }
};

struct DrawnNumber {
    std::string number;
    uint32_t count = 0;
    double expected = 0; // N times its fair chance

    template <class V> void fields(V& v) const {
        v("number", number);
        v("count", count);
    }
};

// The straight numbers (1,000 or 10,000) or the box combinations (220 or 715).
struct NotDrawnTable {
    uint32_t outcomes = 0;                   // how many there are
    uint32_t neverDrawn = 0;                 // not drawn in the range
    double expectedNeverDrawn = 0;           // Σ (1 - q)^N, q an outcome's fair chance
    std::vector<AbsentNumber> longestAbsent; // ties by the smaller number
    std::vector<DrawnNumber> mostDrawn;      // ties by the smaller number

    template <class V> void fields(V& v) const {
        v("neverDrawn", neverDrawn);
        v("expectedNeverDrawn", expectedNeverDrawn);
        v("longestAbsent", longestAbsent);
        v("mostDrawn", mostDrawn);
    }
};

struct NotDrawnFigures {
    StatsHead head;
    NotDrawnTable straight;
    NotDrawnTable box;

    template <class V> void fields(V& v) const {
        head.fields(v);
        v("straight", straight);
        v("box", box);
    }
};

NotDrawnFigures notDrawnFigures(const StatsRange& r);
