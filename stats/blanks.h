#pragma once
// ブランク (kinds 41 and 42): for each position and digit, and for each digit anywhere in
// the number, how many draws have passed since it was last drawn, its longest absence,
// how often it came and its mean gap, beside the chance that a fair draw leaves a blank
// at least as long as the current one.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "stats/stats.h"

// One table of ten digits: at a position, or anywhere in the number.
struct BlankTable {
    std::array<uint32_t, 10> current{}; // draws after the latest one holding v; N when none does
    std::array<uint32_t, 10> longest{}; // the longest run of draws without v, the ends included
    std::array<uint32_t, 10> count{};   // draws holding v
    std::array<std::optional<double>, 10> average{}; // mean gap; none below two draws
    std::array<double, 10> chance{}; // per cent: a fair draw leaves a blank of current or more

    template <class V> void fields(V& v) const {
        v("current", current);
        v("longest", longest);
        v("count", count);
        v("average", average);
    }
};

struct BlankFigures {
    StatsHead head;
    std::vector<BlankTable> positions; // g tables, the leftmost position first
    BlankTable any;
    double expectedCount = 0;      // a position's fair count: N / 10
    double expectedAnyCount = 0;   // anywhere: N (1 - 0.9^g)
    double expectedAverage = 0;    // a position's fair mean blank: 9
    double expectedAnyAverage = 0; // anywhere: 0.9^g / (1 - 0.9^g)

    template <class V> void fields(V& v) const {
        head.fields(v);
        v("current", column(&BlankTable::current));
        v("longest", column(&BlankTable::longest));
        v("count", column(&BlankTable::count));
        v("average", column(&BlankTable::average));
        v("any", any);
        v("chance", column(&BlankTable::chance));
        v("anyChance", any.chance);
    }

  private:
    // One figure of every position's table, in position order.
    template <class T> std::vector<T> column(T BlankTable::*figure) const {
        std::vector<T> out;
        for (const BlankTable& table : positions)
            out.push_back(table.*figure);
        return out;
    }
};

// The chance, in per cent, that a fair draw leaves a blank of at least blank draws when
// each draw misses the digit with probability miss.
double blankChance(double miss, uint32_t blank);

BlankFigures blankFigures(const StatsRange& r);
