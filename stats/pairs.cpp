/*
 * Tallies each draw's digits once, tests the pairs against that tally, and then sets each total
 * beside a fair draw's chance.
 */
#include "stats/pairs.h"

#include <array>
#include <cmath>

PairFigures pairFigures(const StatsRange& r) {
    const int g = r.digits();
    std::array<std::array<uint32_t, 10>, 10> held{}; // [a][b], a ≤ b
    for (int i = 0; i < r.range; ++i) {
        std::array<int, 10> times{};
        for (int p = 0; p < g; ++p)
            ++times[static_cast<size_t>(r.digit(i, p))];
        // A draw adds at most one to a pair: 1, 1, 2 counts for (1,1) and (1,2), not for (2,2).
        for (size_t a = 0; a < 10; ++a)
            for (size_t b = a; b < 10; ++b)
                held[a][b] += (a == b ? times[a] >= 2 : times[a] > 0 && times[b] > 0) ? 1 : 0;
    }
    PairFigures f;
    f.head = headOf(r);
    f.chance = 1 - 2 * std::pow(0.9, g) + std::pow(0.8, g);
    // For g = 3 this is 1 - 0.729 - 0.243 = 0.028.
    f.doubleChance = 1 - std::pow(0.9, g) - g * 0.1 * std::pow(0.9, g - 1);
    const double n = r.range;
    for (int a = 0; a < 10; ++a)
        for (int b = a; b < 10; ++b) {
            const double chance = a == b ? f.doubleChance : f.chance;
            PairCount pair{a, b, held[static_cast<size_t>(a)][static_cast<size_t>(b)], n * chance};
            const double spread = std::sqrt(n * chance * (1 - chance));
            if (spread > 0)
                pair.z = (pair.count - pair.expected) / spread;
            f.pairs.push_back(pair);
        }
    return f;
}
