#pragma once
// The stats folder: the figures of the statistics kinds of 過去の情報３ (39 on), each beside
// what a fair draw would give, with the tests of fit that say whether a deviation is more
// than chance. reports/ draws these figures; kazuyomi-report stats prints the same ones.
//
// What every statistics table shares: the draws it is taken over, the head every table
// starts with, and the chi-square test.

#include <cstdint>
#include <string_view>

struct NumInfo;

// The latest draws a table is taken over, in drawing order.
struct StatsRange {
    const NumInfo* first = nullptr; // the range's earliest record
    int range = 0;                  // draws in the range
    int base = 0;                   // the latest draw in use, which ends the range
    int game = 3;                   // 3 or 4

    int digits() const { return game == 3 ? 3 : 4; }
    // The digit at position p (0 the leftmost) of draw i of the range (0 the earliest).
    int digit(int i, int p) const;
    // Draw i's winning number as a value (0 to 999 or 9999), and its draw number.
    int value(int i) const;
    int drawNumber(int i) const { return base - range + 1 + i; }
};

// The latest range draws of the total records of draws (all of them when range is larger),
// the last of which is draw total.
StatsRange latestDraws(const NumInfo* draws, int total, int range, int game);

// What every table starts with: the game, the latest draw in use and the draws counted.
struct StatsHead {
    int game = 3;
    int base = 0;
    int range = 0;

    template <class V> void fields(V& v) const {
        v("game", game);
        v("base", base);
        v("range", range);
    }
};
StatsHead headOf(const StatsRange& r);

// A test against a fair draw: the statistic, its degrees of freedom and p, the chance
// that a fair draw deviates at least that much.
struct ChiSquare {
    double stat = 0;
    int df = 0;
    double p = 1;

    template <class V> void fields(V& v) const {
        v("stat", stat);
        v("df", df);
        v("p", p);
    }
};

// The chi-square test of a statistic of df degrees of freedom, p the upper tail of the
// chi-squared distribution (Boost.Math). df at least 1; a statistic below 0 counts as 0.
ChiSquare chiSquareTest(double statistic, int df);

// Below this p a deviation is one a fair draw rarely makes.
inline constexpr double kSignificanceLevel = 0.01;

// (count - expected)² / expected: one cell's share of a chi-square statistic; 0 when
// nothing is expected.
double chiSquareTerm(double count, double expected);
// The standardised residual (count - expected) / √expected, whose square is the cell's
// share; 0 when nothing is expected.
double residual(double count, double expected);
