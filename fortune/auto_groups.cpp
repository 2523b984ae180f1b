/*
 * Builds each method's numbers by picking digits from a short pool through index tables.
 * autoCandidates makes the pool of methods 1 to 6, autoGroups that of method 7 from the latest
 * draw, and numbersOf turns either into numbers.
 */
#include "fortune/auto_groups.h"

#include "data/numinfo.h"
#include "fortune/fortune.h"

namespace {

// The digit holding the given rank in one of the rank fields of the table.
char digitAtRank(const NumUra* table, uint16_t NumUra::*rank, int place) {
    // The lowest digit wins a tie; a place no digit holds gives '0', so the pool keeps its length.
    for (int d = 0; d < 10; ++d)
        if (table[d].*rank == place)
            return static_cast<char>('0' + d);
    return '0';
}

// pool must reach past the largest index in groups, as pool[i] is unchecked. Pool 7294 with
// kGroups3 gives 729, 772, 722, 794, 294 and 724.
template <size_t N, size_t K>
std::vector<std::string> numbersOf(const std::array<std::array<uint8_t, K>, N>& groups,
                                   const std::string& pool) {
    std::vector<std::string> numbers;
    for (const auto& group : groups) {
        std::string number;
        for (uint8_t i : group)
            number += pool[i];
        numbers.push_back(number);
    }
    return numbers;
}

// Which ranking each of methods 1 to 6 reads, and whether from its last place up.
struct RankPick {
    uint16_t NumUra::*rank;
    bool leastFirst;
};
// Indexed by method - 1. Method 4's row only holds its place: autoCandidates returns before its
// null rank could be read.
constexpr RankPick kRankPicks[6] = {
    {&NumUra::junkgk, false}, {&NumUra::junall, false}, {&NumUra::junsai, false},
    {nullptr, false},         {&NumUra::junall, true},  {&NumUra::junsai, true},
};

} // namespace

std::string autoCandidates(int game, int method) {
    if (method == 4)
        return game == 3 ? glura43bgu : glura44bgu;
    if (method < 1 || method > 6)
        return {};
    const int k = digitCount(game);
    const NumUra* table = game == 3 ? numura3 : numura4;
    const RankPick& pick = kRankPicks[method - 1];
    std::string digits;
    // One place more than the number has digits: Numbers 3 reads places 0 to 3, or 9 down to 6
    // with leastFirst.
    for (int i = 0; i <= k; ++i)
        digits += digitAtRank(table, pick.rank, pick.leastFirst ? 9 - i : i);
    return digits;
}

std::vector<std::string> autoGroups(int game, int method) {
    if (method == 7) {
        const char carry = game == 3 ? urazennum3 : urazennum41;
        // The test is for the character code 0, not the digit '0', which is a valid carry.
        if (carry == 0 || tkaisu == 0 || !pnuminfotop)
            return {};
        const NumInfo& last = pnuminfotop[tkaisu - 1];
        if (game == 3)
            return numbersOf(kCarryGroups3, std::string(winningNumber(last, 3)) + urazennum3);
        return numbersOf(kCarryGroups4,
                         std::string(winningNumber(last, 4)) + urazennum41 + urazennum42);
    }
    const std::string pool = autoCandidates(game, method);
    if (pool.empty())
        return {};
    return game == 3 ? numbersOf(kGroups3, pool) : numbersOf(kGroups4, pool);
}
