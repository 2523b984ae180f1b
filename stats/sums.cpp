/*
 * Builds the exact distribution of a digit sum, counts the sums of the range, and tests one
 * against the other. The ways of each sum feed both the expected counts and the pooling, so
 * counts, expected and cells share one index, the sum itself. The test adds up whole cells, never
 * single sums.
 */
#include "stats/sums.h"

#include <utility>

namespace {

// The fewest draws a cell of the test must expect.
constexpr uint64_t kLeastExpected = 5;

uint64_t numbersOf(int g) {
    uint64_t all = 1;
    for (int p = 0; p < g; ++p)
        all *= 10;
    return all;
}

} // namespace

std::vector<uint32_t> sumWays(int g) {
    std::vector<uint32_t> ways{1};
    for (int p = 0; p < g; ++p) {
        // Each further digit raises the largest sum by 9, so the size goes 1, 10, 19, 28 for three
        // digits.
        std::vector<uint32_t> next(ways.size() + 9);
        for (size_t s = 0; s < ways.size(); ++s)
            for (size_t d = 0; d < 10; ++d)
                next[s + d] += ways[s];
        ways = std::move(next);
    }
    return ways;
}

std::vector<std::array<int, 2>> pooledCells(const std::vector<uint32_t>& ways, int n) {
    uint64_t all = 0;
    for (uint32_t w : ways)
        all += w;
    // A cell expects n × (its ways) / all draws; compared in whole numbers, so that a cell
    // expecting exactly five closes.
    std::vector<std::array<int, 2>> cells;
    int first = 0;
    uint64_t held = 0;
    for (int s = 0; s < static_cast<int>(ways.size()); ++s) {
        held += ways[static_cast<size_t>(s)];
        // For 1,000 draws of three digits, sums 0, 1 and 2 have 1, 3 and 6 ways; held reaches 10
        // at sum 2, and the first cell closes as {0, 2}. With n = 0 no cell closes here.
        if (static_cast<uint64_t>(n) * held >= kLeastExpected * all) {
            cells.push_back({first, s});
            first = s + 1;
            held = 0;
        }
    }
    const int last = static_cast<int>(ways.size()) - 1;
    if (first <= last) {
        if (cells.empty())
            cells.push_back({first, last});
        else
            cells.back()[1] = last;
    }
    return cells;
}

SumFigures sumFigures(const StatsRange& r) {
    const int g = r.digits();
    const std::vector<uint32_t> ways = sumWays(g);
    const auto all = static_cast<double>(numbersOf(g));
    SumFigures f;
    f.head = headOf(r);
    f.counts.resize(ways.size());
    uint64_t total = 0;
    for (int i = 0; i < r.range; ++i) {
        int sum = 0;
        for (int p = 0; p < g; ++p)
            sum += r.digit(i, p);
        ++f.counts[static_cast<size_t>(sum)];
        total += static_cast<uint64_t>(sum);
        if (i == r.range - 1)
            f.latest = sum;
    }
    for (uint32_t w : ways)
        f.expected.push_back(r.range * (w / all));
    if (r.range > 0)
        f.mean = static_cast<double>(total) / r.range;
    f.expectedMean = 4.5 * g;
    f.cells = pooledCells(ways, r.range);
    // A single cell would leave no degree of freedom, so chi2 stays empty.
    if (f.cells.size() < 2)
        return f;
    double stat = 0;
    for (const std::array<int, 2>& cell : f.cells) {
        double count = 0, expected = 0;
        for (int s = cell[0]; s <= cell[1]; ++s) {
            count += f.counts[static_cast<size_t>(s)];
            expected += f.expected[static_cast<size_t>(s)];
        }
        stat += chiSquareTerm(count, expected);
    }
    f.chi2 = chiSquareTest(stat, static_cast<int>(f.cells.size()) - 1);
    return f;
}
