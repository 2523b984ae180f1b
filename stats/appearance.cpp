/*
 * Tallies each digit in one pass over the range, by position, over all positions and once per
 * draw, then sets the fair expectations beside the tallies and tests the first two for fit.
 */
#include "stats/appearance.h"

#include <cmath>

AppearanceFigures appearanceFigures(const StatsRange& r) {
    const int g = r.digits();
    AppearanceFigures f;
    f.head = headOf(r);
    f.perPosition.resize(static_cast<size_t>(g));
    for (int i = 0; i < r.range; ++i) {
        std::array<bool, 10> held{};
        for (int p = 0; p < g; ++p) {
            const int v = r.digit(i, p);
            ++f.perPosition[static_cast<size_t>(p)][static_cast<size_t>(v)];
            ++f.slotCounts[static_cast<size_t>(v)];
            // A repeated digit counts once per draw: 7 7 1 adds 2 to slotCounts[7] but 1 to
            // draws[7].
            held[static_cast<size_t>(v)] = true;
        }
        for (size_t v = 0; v < 10; ++v)
            f.draws[v] += held[v] ? 1 : 0;
    }
    const double n = r.range;
    f.expectedPerPosition = n / 10;
    f.expectedSlots = n * g / 10;
    f.expectedDraws = n * (1 - std::pow(0.9, g));
    // With no draws the expected counts are 0 and cannot serve as divisors, so chi2 stays empty.
    if (r.range == 0)
        return f;
    double perPosition = 0, slots = 0;
    for (const std::array<uint32_t, 10>& counts : f.perPosition)
        for (uint32_t c : counts)
            perPosition += chiSquareTerm(c, f.expectedPerPosition);
    for (uint32_t c : f.slotCounts)
        slots += chiSquareTerm(c, f.expectedSlots);
    f.chi2 = {chiSquareTest(perPosition, 9 * g), chiSquareTest(slots, 9)};
    return f;
}
