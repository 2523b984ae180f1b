#include "stats/not_drawn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "data/prize_rules.h"

namespace {

// What the range did with one outcome, and how many numbers it is: its fair chance q is
// orders / 10^g.
struct Outcome {
    int value; // the number, or the combination's digits in ascending order
    uint32_t orders = 1;
    uint32_t count = 0;
    int last = -1; // the latest draw of the range holding it
};

std::string numberText(int value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

// The table of outcomes in ascending order, slotOf(number) the outcome a drawn number is.
template <class SlotOf>
NotDrawnTable tableOf(const StatsRange& r, std::vector<Outcome> outcomes, SlotOf slotOf) {
    for (int i = 0; i < r.range; ++i) {
        Outcome& o = outcomes[slotOf(r.value(i))];
        ++o.count;
        o.last = i;
    }
    const int g = r.digits();
    const double values = g == 3 ? 1000 : 10000;
    const auto absent = [&r](const Outcome& o) {
        return static_cast<uint32_t>(o.last < 0 ? r.range : r.range - 1 - o.last);
    };
    NotDrawnTable t;
    t.outcomes = static_cast<uint32_t>(outcomes.size());
    // Outcomes of equal chance are summed as one term, 10^g (1 - 10^-g)^N for the numbers.
    std::array<uint32_t, 25> ofOrders{};
    for (const Outcome& o : outcomes) {
        t.neverDrawn += o.count == 0 ? 1 : 0;
        ++ofOrders[o.orders];
    }
    for (size_t orders = 1; orders < ofOrders.size(); ++orders)
        if (ofOrders[orders] > 0)
            t.expectedNeverDrawn += ofOrders[orders] * std::pow(1 - orders / values, r.range);
    // Only the rows listed are sorted; equals go by the smaller number.
    std::vector<Outcome> rows(std::min(kNotDrawnRows, outcomes.size()), outcomes.front());
    std::partial_sort_copy(outcomes.begin(), outcomes.end(), rows.begin(), rows.end(),
                           [&](const Outcome& a, const Outcome& b) {
                               return absent(a) != absent(b) ? absent(a) > absent(b)
                                                             : a.value < b.value;
                           });
    for (const Outcome& o : rows)
        t.longestAbsent.push_back({numberText(o.value, g), absent(o)});
    std::partial_sort_copy(outcomes.begin(), outcomes.end(), rows.begin(), rows.end(),
                           [](const Outcome& a, const Outcome& b) {
                               return a.count != b.count ? a.count > b.count : a.value < b.value;
                           });
    for (const Outcome& o : rows)
        t.mostDrawn.push_back({numberText(o.value, g), o.count, r.range * o.orders / values});
    return t;
}

} // namespace

NotDrawnFigures notDrawnFigures(const StatsRange& r) {
    const int g = r.digits();
    const int values = g == 3 ? 1000 : 10000;
    NotDrawnFigures f;
    f.head = headOf(r);

    // Every number once, each 1 / 10^g; the combinations are the numbers whose digits
    // ascend, each as likely as its orders.
    std::vector<Outcome> numbers, combinations;
    std::vector<size_t> combinationOf(static_cast<size_t>(values)); // by ascending digits
    for (int v = 0; v < values; ++v) {
        numbers.push_back({v});
        if (boxKey(v, g) != v)
            continue;
        combinationOf[static_cast<size_t>(v)] = combinations.size();
        combinations.push_back({v, ordersOf(numberText(v, g))});
    }
    f.straight = tableOf(r, std::move(numbers), [](int v) { return static_cast<size_t>(v); });
    f.box = tableOf(r, std::move(combinations), [&](int v) { return combinationOf[boxKey(v, g)]; });
    return f;
}
