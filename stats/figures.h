#pragma once
// The figures of every statistics kind as one type, and what a kind's row of the
// display-kind table holds to compute them: its game and its figures function.

#include <variant>

#include "stats/appearance.h"
#include "stats/blanks.h"
#include "stats/not_drawn.h"
#include "stats/pairs.h"
#include "stats/rankings.h"
#include "stats/stats.h"
#include "stats/sums.h"
#include "stats/transitions.h"

using StatsFigures = std::variant<AppearanceFigures, BlankFigures, TransitionFigures, SumFigures,
                                  PairFigures, RankingFigures, NotDrawnFigures>;

struct Statistics {
    int game = 0; // 0 for a kind that is not a statistics kind
    StatsFigures (*figures)(const StatsRange& range) = nullptr;

    bool any() const { return figures != nullptr; }
};

// A figures function as a row holds it.
template <auto Figures> StatsFigures statsFiguresOf(const StatsRange& range) {
    return Figures(range);
}
