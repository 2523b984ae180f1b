/*
 * Walks the range in drawing order and feeds each digit's occurrences into running records, a set
 * per position and one for the whole number; fill then turns each set into a table. Draw indexes
 * must reach see in increasing order, since a run is the difference from the last one.
 */
#include "stats/blanks.h"

#include <algorithm>
#include <cmath>

namespace {

// The draws that held one digit, seen in drawing order.
struct Occurrences {
    int last = -1;
    uint32_t count = 0;
    uint32_t longest = 0; // of the runs closed so far
    uint64_t gaps = 0;    // the sum of the gaps between occurrences

    // Seen at draws 2 and 5, a digit has two runs of 2; both count for longest, but only the
    // second enters gaps.
    void see(int i) {
        const auto run = static_cast<uint32_t>(i - last - 1); // the run before the first too
        longest = std::max(longest, run);
        if (last >= 0)
            gaps += run;
        last = i;
        ++count;
    }
};

void fill(BlankTable& table, const std::array<Occurrences, 10>& seen, int n, double miss) {
    for (size_t v = 0; v < 10; ++v) {
        const Occurrences& o = seen[v];
        table.current[v] = static_cast<uint32_t>(n - 1 - o.last); // n when never seen
        // The run still open at the end never reached see, so it is compared here: with n 10 and
        // last 5, current is 4.
        table.longest[v] = std::max(o.longest, table.current[v]);
        table.count[v] = o.count;
        if (o.count >= 2)
            table.average[v] = static_cast<double>(o.gaps) / (o.count - 1);
        table.chance[v] = blankChance(miss, table.current[v]);
    }
}

} // namespace

double blankChance(double miss, uint32_t blank) {
    return 100 * std::pow(miss, blank);
}

BlankFigures blankFigures(const StatsRange& r) {
    const int g = r.digits();
    const double missAny = std::pow(0.9, g);
    std::vector<std::array<Occurrences, 10>> seen(static_cast<size_t>(g));
    std::array<Occurrences, 10> seenAny;
    for (int i = 0; i < r.range; ++i) {
        // Lets seenAny see a repeated digit once per draw; a second call with the same i would
        // make run -1, which wraps to 4294967295 and becomes longest.
        std::array<bool, 10> held{};
        for (int p = 0; p < g; ++p) {
            const auto v = static_cast<size_t>(r.digit(i, p));
            seen[static_cast<size_t>(p)][v].see(i);
            held[v] = true;
        }
        for (size_t v = 0; v < 10; ++v)
            if (held[v])
                seenAny[v].see(i);
    }
    BlankFigures f;
    f.head = headOf(r);
    f.positions.resize(static_cast<size_t>(g));
    for (size_t p = 0; p < seen.size(); ++p)
        fill(f.positions[p], seen[p], r.range, 0.9);
    fill(f.any, seenAny, r.range, missAny);
    f.expectedCount = r.range / 10.0;
    f.expectedAnyCount = r.range * (1 - missAny);
    f.expectedAverage = 9;
    f.expectedAnyAverage = missAny / (1 - missAny);
    return f;
}
