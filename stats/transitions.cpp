/*
 * Counts digit-to-digit steps per position in one pass over neighbouring draws, then tests each
 * position's matrix by itself.
 */
#include "stats/transitions.h"

#include <numeric>

namespace {

std::optional<ChiSquare> independence(const TransitionMatrix& m) {
    double stat = 0;
    int rows = 0;
    for (const std::array<uint32_t, 10>& row : m) {
        const uint32_t total = std::accumulate(row.begin(), row.end(), 0u);
        // A digit that no draw followed says nothing, so its row adds neither to the statistic nor
        // to df.
        if (total == 0)
            continue;
        ++rows;
        for (uint32_t t : row)
            stat += chiSquareTerm(t, total / 10.0);
    }
    if (rows == 0)
        return std::nullopt;
    // Ten cells with a fixed total leave nine free in each row.
    return chiSquareTest(stat, 9 * rows);
}

} // namespace

TransitionFigures transitionFigures(const StatsRange& r) {
    const int g = r.digits();
    TransitionFigures f;
    f.head = headOf(r);
    f.matrix.resize(static_cast<size_t>(g));
    // Draw 0 has no predecessor, so N draws give N - 1 pairs.
    for (int i = 1; i < r.range; ++i)
        for (int p = 0; p < g; ++p)
            ++f.matrix[static_cast<size_t>(p)][static_cast<size_t>(r.digit(i - 1, p))]
                      [static_cast<size_t>(r.digit(i, p))];
    if (r.range > 0)
        for (int p = 0; p < g; ++p)
            f.latest.push_back(r.digit(r.range - 1, p));
    for (const TransitionMatrix& m : f.matrix)
        f.chi2.push_back(independence(m));
    return f;
}
