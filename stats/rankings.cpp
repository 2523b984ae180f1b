#include "stats/rankings.h"

#include <algorithm>
#include <functional>

#include "data/numinfo.h"
#include "data/prize_rules.h"

namespace {

struct Paid {
    uint32_t amount;
    int i; // the draw's place in the range
};

// The draws of the range paying a prize; amountOf(i) is draw i's amount, 0 for a draw
// whose prize does not exist.
template <class AmountOf> PrizeRanking rank(const StatsRange& r, AmountOf amountOf) {
    std::vector<Paid> paid;
    paid.reserve(static_cast<size_t>(r.range));
    uint64_t sum = 0;
    for (int i = 0; i < r.range; ++i)
        if (const uint32_t amount = amountOf(i)) {
            paid.push_back({amount, i});
            sum += amount;
        }
    PrizeRanking ranking;
    ranking.considered = static_cast<uint32_t>(paid.size());
    if (paid.empty())
        return ranking;
    ranking.average = static_cast<double>(sum) / static_cast<double>(paid.size());
    // Only the rows listed are sorted; equal amounts go by the earlier draw.
    const auto list = [&](auto before) {
        std::vector<Paid> rows(std::min(kRankingRows, paid.size()));
        std::partial_sort_copy(paid.begin(), paid.end(), rows.begin(), rows.end(),
                               [before](const Paid& a, const Paid& b) {
                                   return a.amount != b.amount ? before(a.amount, b.amount)
                                                               : a.i < b.i;
                               });
        std::vector<RankedDraw> out;
        for (const Paid& row : rows)
            out.push_back({r.drawNumber(row.i), std::string(winningNumber(r.first[row.i], r.game)),
                           row.amount});
        return out;
    };
    ranking.top = list(std::greater<uint32_t>());
    ranking.bottom = list(std::less<uint32_t>());
    return ranking;
}

} // namespace

RankingFigures rankingFigures(const StatsRange& r) {
    const auto amount = [&r](int i, size_t prize) { return amounts(r.first[i], r.game)[prize]; };
    RankingFigures f;
    f.head = headOf(r);
    f.straight = rank(r, [&](int i) { return amount(i, 0); });
    // A triple or a quad has only one order: no box prize, whatever the record holds.
    f.box =
        rank(r, [&](int i) { return allDigitsEqual(r.value(i), r.digits()) ? 0 : amount(i, 1); });
    if (r.game == 3)
        f.mini = rank(r, [&](int i) { return amount(i, 4); });
    return f;
}
