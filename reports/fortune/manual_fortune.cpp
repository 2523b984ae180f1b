#include "reports/fortune/manual_fortune.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "data/numinfo.h"
#include "fortune/auto_groups.h"
#include "fortune/fortune.h"
#include "reports/report_params.h"
#include "resources/fortune_texts.h"
#include "surface/helpers.h"

namespace {

// Rank by average straight prize over the latest n draws, 0 for the largest.
void addAmountRanks(std::array<int, 10>& score, int game, uint16_t n) {
    std::array<uint64_t, 10> sum{}; // yen sums pass 32 bits on a long history
    std::array<uint32_t, 10> count{};
    for (int p = std::max(0, tkaisu - n); p < tkaisu; ++p) {
        const NumInfo& draw = pnuminfotop[p];
        const uint32_t prize = straightAmount(draw, game);
        for (char c : winningNumber(draw, game)) {
            sum[c & 0x0f] += prize;
            ++count[c & 0x0f];
        }
    }
    std::array<AmountEntry, 10> table{};
    for (uint8_t d = 0; d < 10; ++d)
        table[d] = {d, 0, count[d] ? static_cast<uint32_t>(sum[d] / count[d]) : 0};
    SubSortl(table);
    for (const AmountEntry& e : table)
        score[e.num] = e.place;
}

// Rank by appearances from the draw numbered a to the one numbered b: counting switches
// on at draw a; draw b is counted whether or not it is on, and the walk ends there.
void addRateRanks(std::array<int, 10>& score, int game, uint16_t a, uint16_t b) {
    const std::string from = SubLtoa2(a);
    const std::string to = SubLtoa2(b);
    std::array<uint16_t, 10> count{};
    bool counting = false;
    for (int p = 0; p < tkaisu; ++p) {
        const NumInfo& draw = pnuminfotop[p];
        const bool last = draw.kaisu == to;
        counting = counting || draw.kaisu == from;
        if (counting || last)
            for (char c : winningNumber(draw, game))
                ++count[c & 0x0f];
        if (last)
            break;
    }
    std::array<CountEntry, 10> table{};
    for (uint8_t d = 0; d < 10; ++d)
        table[d] = {d, 0, count[d]};
    SubSorts(table, allDrawsCounts(game));
    for (const CountEntry& e : table)
        score[e.num] += e.place;
}

// The digits by ascending score, equal scores by the lower digit.
std::array<uint8_t, 10> recommendedOrder(int game) {
    std::array<int, 10> score{};
    if (dlg7useslt & 1)
        addAmountRanks(score, game, dlg7useslt2);
    if (dlg7useslt & 2)
        addRateRanks(score, game, dlg7sltfrm, dlg7sltto);
    if ((dlg7useslt & 4) && tkaisu > 0)
        for (char c : winningNumber(pnuminfotop[tkaisu - 1], game))
            score[c & 0x0f] -= 2;
    std::array<uint8_t, 10> order{};
    std::iota(order.begin(), order.end(), uint8_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](uint8_t l, uint8_t r) { return score[l] < score[r]; });
    return order;
}

// The labels of the chosen elements, in their order on row 0.
std::vector<std::string> elementLabels() {
    std::vector<std::string> labels;
    if (dlg7useslt & 1)
        labels.push_back(SubStrcat3(kMnuPast, SubLtoa(dlg7useslt2), kMnuAmountTail));
    if (dlg7useslt & 2)
        labels.push_back(SubStrcat3(SubLtoa(dlg7sltfrm), kMnuRateFrom,
                                    SubStrcat3(SubLtoa(dlg7sltto), kMnuRateTail)));
    if (dlg7useslt & 4)
        labels.emplace_back(kMnuLastNumber);
    return labels;
}

// The digit row: five groups of k digits, group g from column g (k + 1), the first of
// them in blue; the groups are the first five of methods 1 to 6, indices into the order.
template <class Groups>
void drawDigits(const ReportLayout& layout, const std::array<uint8_t, 10>& order,
                const Groups& groups) {
    ReportSurface& surface = layout.surface;
    for (size_t g = 0; g < 5; ++g) {
        surface.setTextColor(g == 0 ? Colour::Blue : Colour::Green);
        for (size_t i = 0; i < groups[g].size(); ++i) {
            const int column = static_cast<int>(g * (groups[g].size() + 1) + i);
            surface.textOut(10 + column * layout.w, layout.line(2),
                            std::string(1, static_cast<char>('0' + order[groups[g][i]])));
        }
    }
    surface.setTextColor(Colour::Black);
}

} // namespace

void drawManualFortune(const ReportLayout& layout, int game) {
    ReportSurface& surface = layout.surface;
    surface.setTextColor(Colour::Black);
    int x = 1;
    for (const std::string& label : elementLabels()) {
        surface.textOut(x, layout.line(0), label);
        x += surface.textExtent(label).cx + layout.hw;
    }
    // Without draws every digit ties at zero: the row would be the tie-breaks' order.
    if (tkaisu == 0) {
        surface.textOut(1, layout.line(1), kFortuneNoDraws);
        return;
    }
    surface.textOut(1, layout.line(1), kMnuRecommend);

    const std::array<uint8_t, 10> order = recommendedOrder(game);
    if (game == 3)
        drawDigits(layout, order, kGroups3);
    else
        drawDigits(layout, order, kGroups4);
    surface.textOut(1, layout.line(4), kAutoBoxAdvice);
    surface.textOut(1, layout.line(5), kAutoGoodLuck);
}
