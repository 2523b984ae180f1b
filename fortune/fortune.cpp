#include "fortune/fortune.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "data/numinfo.h"
#include "fortune/auto_groups.h"
#include "surface/helpers.h"
#include "surface/report_surface.h"

NumUra numura3[10];
NumUra numura4[10];
uint32_t num3strkgkave = 0;
uint32_t num4strkgkave = 0;
char urazennum3 = 0;
char urazennum41 = 0;
char urazennum42 = 0;
char glura43bgu[5] = {};
char glura44bgu[6] = {};

namespace {

// A digit character's value is its low four bits.
int digitValue(char c) {
    return c & 0x0F;
}
char digitChar(int d) {
    return static_cast<char>('0' + d);
}

// The ten digits in the order SubSorts or SubSortl gives a table built in digit order:
// larger key first, equal keys by the lower digit. No two digits tie on (key, digit),
// so moving a digit whose key changed to its new place gives the same order as sorting
// again; the pass keeps its rankings from draw to draw this way instead of re-sorting
// them twenty times a draw.
class DigitRanking {
  public:
    // All keys equal: digit order.
    void reset() {
        for (int d = 0; d < 10; ++d) {
            m_key[d] = tieBreak(d);
            m_order[d] = static_cast<uint8_t>(d);
            m_place[d] = static_cast<uint8_t>(d);
        }
    }

    // Gives digit d a new key and moves it to its place.
    void setKey(int d, uint32_t key) {
        m_key[d] = uint64_t{key} << 4 | tieBreak(d);
        int p = m_place[d];
        for (; p > 0 && m_key[d] > m_key[m_order[p - 1]]; --p)
            moveTo(m_order[p - 1], p);
        for (; p < 9 && m_key[m_order[p + 1]] > m_key[d]; ++p)
            moveTo(m_order[p + 1], p);
        moveTo(d, p);
    }

    // Keeps the order under new keys, which must rank the digits the same way.
    void rekey(const uint32_t (&keys)[10]) {
        for (int d = 0; d < 10; ++d)
            m_key[d] = uint64_t{keys[d]} << 4 | tieBreak(d);
    }

    int digitAt(int place) const { return m_order[place]; }
    int placeOf(int d) const { return m_place[d]; }

  private:
    // Below the key: of equal keys the lower digit comes first.
    static uint64_t tieBreak(int d) { return static_cast<uint64_t>(15 - d); }

    void moveTo(int d, int place) {
        m_order[place] = static_cast<uint8_t>(d);
        m_place[d] = static_cast<uint8_t>(place);
    }

    uint64_t m_key[10];
    uint8_t m_order[10];
    uint8_t m_place[10];
};

// Everything the pass keeps for one game between draws.
struct GameState {
    int game;
    int k;            // digits of a winning number
    int recentWindow; // draws that syusai counts
    NumUra* table;
    char* bgu; // glura43bgu or glura44bgu
    // Straight prizes per digit; a 32-bit sum wraps on a real history, so only the
    // averages go into the 32-bit kgk fields.
    uint64_t sums[10];
    uint16_t carry[10];    // method 7 carry-over counts, over the whole pass
    uint16_t latest[10];   // method 4: digits of the latest min(j - 1, 12) draws
    DigitRanking byAmount; // method 1: average prize so far
    DigitRanking byAll;    // methods 2 and 5: syuall
    DigitRanking byRecent; // methods 3 and 6: syusai
    DigitRanking byCarry;  // method 7
    DigitRanking byLatest; // method 4, step 6
};

GameState state3;
GameState state4;

GameState& stateOf(int game) {
    return game == 3 ? state3 : state4;
}

uint32_t averagePrize(const GameState& s, int d) {
    const uint16_t count = s.table[d].syuall;
    return count ? static_cast<uint32_t>(s.sums[d] / count) : 0;
}

// The keys that depend on syuall (every SubSorts key does) after it changed for d.
void syuallChanged(GameState& s, int d) {
    s.byAll.setKey(d, sortsKey(s.table[d].syuall, s.table[d].syuall));
    s.byRecent.setKey(d, sortsKey(s.table[d].syusai, s.table[d].syuall));
    s.byCarry.setKey(d, sortsKey(s.carry[d], s.table[d].syuall));
    s.byLatest.setKey(d, sortsKey(s.latest[d], s.table[d].syuall));
}

void resetState(GameState& s, int game) {
    s.game = game;
    s.k = digitCount(game);
    s.recentWindow = game == 3 ? 12 : 7;
    s.table = game == 3 ? numura3 : numura4;
    s.bgu = game == 3 ? glura43bgu : glura44bgu;
    for (int d = 0; d < 10; ++d) {
        s.table[d] = NumUra{static_cast<uint8_t>(d), 0, 0, 0, 0, 0, 0};
        s.sums[d] = 0;
        s.carry[d] = 0;
        s.latest[d] = 0;
    }
    for (DigitRanking* r : {&s.byAmount, &s.byAll, &s.byRecent, &s.byCarry, &s.byLatest})
        r->reset();
    std::memset(s.bgu, 0, game == 3 ? sizeof glura43bgu : sizeof glura44bgu);
}

// Counts draw j into the tables and rankings of the game.
void countDraw(GameState& s, int j) {
    const int k = s.k;
    if (j >= s.recentWindow) {
        const std::string_view old = winningNumber(pnuminfotop[j - s.recentWindow], s.game);
        for (int i = 0; i < k; ++i) {
            const int d = digitValue(old[i]);
            --s.table[d].syusai;
            s.byRecent.setKey(d, sortsKey(s.table[d].syusai, s.table[d].syuall));
        }
    }
    const NumInfo& draw = pnuminfotop[j];
    const std::string_view number = winningNumber(draw, s.game);
    const uint32_t straight = straightAmount(draw, s.game);
    for (int i = 0; i < k; ++i) {
        const int d = digitValue(number[i]);
        ++s.table[d].syuall;
        ++s.table[d].syusai;
        s.sums[d] += straight;
        syuallChanged(s, d);
    }
    for (int i = 0; i < k; ++i) {
        const int d = digitValue(number[i]);
        s.byAmount.setKey(d, averagePrize(s, d));
    }

    // Method 4 reads the digits of draws j - n + 1 to j, n = min(j - 1, 12).
    if (j >= 2) {
        for (int i = 0; i < k; ++i) {
            const int d = digitValue(number[i]);
            ++s.latest[d];
            s.byLatest.setKey(d, sortsKey(s.latest[d], s.table[d].syuall));
        }
    }
    if (j >= 14) {
        const std::string_view old = winningNumber(pnuminfotop[j - 12], s.game);
        for (int i = 0; i < k; ++i) {
            const int d = digitValue(old[i]);
            --s.latest[d];
            s.byLatest.setKey(d, sortsKey(s.latest[d], s.table[d].syuall));
        }
    }
}

// A number's digits as a set of occurrences: digit d owns bits 4 d to 4 d + 3 and holds
// as many of them, from the lowest, as it occurs. Two numbers then have as many digits
// in common, order ignored, as their encodings have bits in common. The pass grades
// about ninety numbers a draw, so this avoids data-dependent branches.
uint64_t addOccurrence(uint64_t bits, int d) {
    const int shift = 4 * d;
    return bits + ((((bits >> shift) & 0xF) + 1) << shift);
}

template <size_t K> uint64_t occurrences(const char* number) {
    uint64_t bits = 0;
    for (size_t i = 0; i < K; ++i)
        bits = addOccurrence(bits, digitValue(number[i]));
    return bits;
}

// The match result of a K-digit candidate against the winning number, both as
// occurrences: 8 all match; with one left over on each side, 4 when those two are
// neighbours (9 and 0 too) and 2 otherwise; else 0. Both hold K bits, so the
// candidate bits missing from the winning number tell it all.
template <size_t K> int matchResult(uint64_t candidate, uint64_t winning) {
    const uint64_t extra = candidate & ~winning;
    const bool all = extra == 0;
    const bool allButOne = !all && (extra & (extra - 1)) == 0;
    // Bit 63 belongs to no digit; it only keeps the counts defined when nothing is left.
    const int x = std::countr_zero(extra | uint64_t{1} << 63) / 4;
    const int y = std::countr_zero((winning & ~candidate) | uint64_t{1} << 63) / 4;
    const int gap = x > y ? x - y : y - x;
    const int oneLeft = gap == 1 || gap == 9 ? 4 : 2;
    return all ? 8 : allButOne ? oneLeft : 0;
}

// Best match result of a set of numbers to a grade: 8 hit, 4 neighbour, 2 one off.
uint8_t gradeOf(int best) {
    switch (best) {
    case 8:
        return kAtrHit;
    case 4:
        return kAtrNeighbour;
    case 2:
        return kAtrOneOff;
    default:
        return kAtrMiss;
    }
}

// Grades the numbers that the index groups make of the pool of P digit characters.
template <size_t P, size_t N, size_t K>
uint8_t gradeGroups(const std::array<std::array<uint8_t, K>, N>& groups, const char* pool,
                    const char* winning) {
    const uint64_t won = occurrences<K>(winning);
    int digits[P];
    for (size_t i = 0; i < P; ++i)
        digits[i] = digitValue(pool[i]);
    int best = 0;
    for (const auto& group : groups) {
        uint64_t number = 0;
        for (uint8_t i : group)
            number = addOccurrence(number, digits[i]);
        best = std::max(best, matchResult<K>(number, won));
    }
    return gradeOf(best);
}

// The k + 1 candidate digits of a method, as characters.
using Candidates = std::array<char, 5>;

// Stores a method's grade for the next draw and its first k candidates as its prediction.
void storeMethod(const GameState& s, int method, const Candidates& candidates) {
    NumInfo& next = pnuminfoslt[1];
    if (s.game == 3) {
        next.num3atr[method - 1] = SubAtrHan3(candidates.data(), next.num3);
        std::memcpy(next.num3ura[method - 1], candidates.data(), 3);
        next.num3ura[method - 1][3] = 0;
    } else {
        next.num4atr[method - 1] = SubAtrHan4(candidates.data(), next.num4);
        std::memcpy(next.num4ura[method - 1], candidates.data(), 4);
        next.num4ura[method - 1][4] = 0;
    }
}

// The k + 1 digits at places first, first + step, ... of the ranking, as characters.
void pick(const GameState& s, const DigitRanking& ranking, int first, int step, Candidates& out) {
    for (int i = 0; i <= s.k; ++i)
        out[i] = digitChar(ranking.digitAt(first + i * step));
}

// Sixteen byte lanes, of which the ten digits use the first ten; GCC and Clang compile
// operations on them to vector instructions.
using Lanes = uint8_t __attribute__((vector_size(16)));

// The window counts of method 4, which asks for a digit's place about fifty times a
// draw; computing it in one sweep over the lanes is far cheaper than sorting.
struct WindowCounts {
    Lanes count = {};
    Lanes tieRank; // place in the tie order (syuall, then digit); 255 in unused lanes

    // The place SubSorts would give digit d: digits with a larger count come first, and
    // of equal counts those earlier in the tie order.
    int placeOf(int d) const {
        const auto before = (count > count[d]) | ((count == count[d]) & (tieRank < tieRank[d]));
        uint64_t halves[2];
        std::memcpy(halves, &before, sizeof halves);
        // Each lane is 0 or all ones: add up one bit of each.
        constexpr uint64_t ones = 0x0101010101010101ull;
        return static_cast<int>(((halves[0] & ones) * ones >> 56) +
                                ((halves[1] & ones) * ones >> 56));
    }
};

// Method 4, appearance rate of appearance rates, for draw j + 1.
void methodFour(const GameState& s, int j, Candidates& candidates) {
    const int k = s.k;
    const int n = std::min(j - 1, 12);
    const std::string_view latest = winningNumber(pnuminfotop[j], s.game);

    // Windows of w = 1 .. n draws, all starting at draw j - 1 - n: where do the latest
    // draw's digits rank in each? The order of the windows does not change the sums.
    // Window counts stay far below 256, and equal counts are ordered as syuall ranks.
    WindowCounts window;
    for (int lane = 0; lane < 16; ++lane)
        window.tieRank[lane] = lane < 10 ? static_cast<uint8_t>(s.byAll.placeOf(lane)) : 255;
    uint16_t histogram[10] = {};
    for (int w = 1; w <= n; ++w) {
        const std::string_view number = winningNumber(pnuminfotop[j - 1 - n + w - 1], s.game);
        for (int i = 0; i < k; ++i)
            window.count[digitValue(number[i])] += 1;
        for (int i = 0; i < k; ++i)
            ++histogram[window.placeOf(digitValue(latest[i]))];
    }

    // The positions ranked by their counts, the position standing as the digit; with
    // every count 0 they rank as syuall does.
    DigitRanking positions = s.byAll;
    uint32_t zeroKeys[10];
    for (int d = 0; d < 10; ++d)
        zeroKeys[d] = sortsKey(0, s.table[d].syuall);
    positions.rekey(zeroKeys);
    for (int p = 0; p < 10; ++p)
        if (histogram[p])
            positions.setKey(p, sortsKey(histogram[p], s.table[p].syuall));

    for (int i = 0; i <= k; ++i)
        candidates[i] = digitChar(s.byLatest.digitAt(positions.digitAt(i)));
}

// Method 7, carry-over, for draw j + 1 from draws j - 1 and j.
void methodSeven(GameState& s, int j) {
    const int k = s.k;
    const std::string_view current = winningNumber(pnuminfotop[j], s.game);
    const std::string_view previous = winningNumber(pnuminfotop[j - 1], s.game);
    bool marked[4];
    int markedCount = 0;
    for (int i = 0; i < k; ++i) {
        marked[i] = previous.find(current[i]) != std::string_view::npos;
        markedCount += marked[i];
    }
    if (markedCount == 2) {
        for (int i = 0; i < k; ++i) {
            if (marked[i])
                continue;
            const int d = digitValue(current[i]);
            s.byCarry.setKey(d, sortsKey(++s.carry[d], s.table[d].syuall));
        }
    }

    NumInfo& next = pnuminfotop[j + 1];
    char pool[6];
    std::memcpy(pool, current.data(), k);
    if (s.game == 3) {
        urazennum3 = digitChar(s.byCarry.digitAt(3));
        pool[3] = urazennum3;
        next.num3atr[6] = gradeGroups<4>(kCarryGroups3, pool, next.num3);
    } else {
        urazennum41 = digitChar(s.byCarry.digitAt(1));
        urazennum42 = digitChar(s.byCarry.digitAt(7));
        pool[4] = urazennum41;
        pool[5] = urazennum42;
        next.num4atr[6] = gradeGroups<6>(kCarryGroups4, pool, next.num4);
    }
}

// The final ranks of a table, the ones the reports use for the next draw.
void finishTable(GameState& s) {
    NumUra* table = s.table;
    std::array<AmountEntry, 10> amounts;
    std::array<CountEntry, 10> all;
    std::array<CountEntry, 10> recent;
    for (int d = 0; d < 10; ++d) {
        table[d].kgk = averagePrize(s, d);
        const uint8_t digit = static_cast<uint8_t>(d);
        amounts[d] = {digit, 0, table[d].kgk};
        all[d] = {digit, 0, table[d].syuall};
        recent[d] = {digit, 0, table[d].syusai};
    }
    SubSortl(amounts);
    SubSorts(all, allDrawsCounts(s.game));
    SubSorts(recent, allDrawsCounts(s.game));
    for (int p = 0; p < 10; ++p) {
        table[amounts[p].num].junkgk = amounts[p].place;
        table[all[p].num].junall = all[p].place;
        table[recent[p].num].junsai = recent[p].place;
    }
}

} // namespace

void SubUraSet(int game, int j) {
    GameState& s = stateOf(game);
    Candidates candidates{};

    pick(s, s.byAmount, 0, 1, candidates);
    storeMethod(s, 1, candidates);
    pick(s, s.byAll, 0, 1, candidates);
    storeMethod(s, 2, candidates);
    pick(s, s.byAll, 9, -1, candidates);
    storeMethod(s, 5, candidates);
    pick(s, s.byRecent, 0, 1, candidates);
    storeMethod(s, 3, candidates);
    pick(s, s.byRecent, 9, -1, candidates);
    storeMethod(s, 6, candidates);

    methodFour(s, j, candidates);
    storeMethod(s, 4, candidates);
    std::memcpy(s.bgu, candidates.data(), s.k + 1);
    s.bgu[s.k + 1] = 0;
}

void InitTblMak() {
    resetState(state3, 3);
    resetState(state4, 4);
    // Each pass starts from scratch: a history of fewer than seven draws must not show
    // the method 7 digits of an earlier one.
    urazennum3 = urazennum41 = urazennum42 = 0;

    uint64_t straight3 = 0;
    uint64_t straight4 = 0;
    for (int j = 0; pnuminfotop && j < tkaisu; ++j) {
        NumInfo& draw = pnuminfotop[j];
        countDraw(state3, j);
        countDraw(state4, j);
        straight3 += straightAmount(draw, 3);
        straight4 += straightAmount(draw, 4);
        draw.idx = static_cast<int16_t>(j);
        if (j >= 6) {
            methodSeven(state3, j);
            methodSeven(state4, j);
            pnuminfoslt = &draw;
            SubUraSet(3, j);
            SubUraSet(4, j);
        }
    }
    finishTable(state3);
    finishTable(state4);
    num3strkgkave = tkaisu ? static_cast<uint32_t>(straight3 / tkaisu) : 0;
    num4strkgkave = tkaisu ? static_cast<uint32_t>(straight4 / tkaisu) : 0;
    pnuminfoslt = pnuminfotop ? pnuminfotop + tkaisu : nullptr;
}

int SubAtrHan(const char* candidate, const char* winning, int game) {
    if (game == 3)
        return matchResult<3>(occurrences<3>(candidate), occurrences<3>(winning));
    return matchResult<4>(occurrences<4>(candidate), occurrences<4>(winning));
}

uint8_t SubAtrHan3(const char* candidates, const char* winning) {
    return gradeGroups<4>(kGroups3, candidates, winning);
}

uint8_t SubAtrHan4(const char* candidates, const char* winning) {
    return gradeGroups<5>(kGroups4, candidates, winning);
}

DigitCounts allDrawsCounts(int game) {
    const NumUra* table = game == 3 ? numura3 : numura4;
    DigitCounts counts;
    for (int d = 0; d < 10; ++d)
        counts[d] = table[d].syuall;
    return counts;
}

void SubClrHan(const char* winning, const char* prediction, int game, ReportSurface& surface) {
    const int result = SubAtrHan(prediction, winning, game);
    surface.setTextColor(result == 8 ? Colour::Blue : result != 0 ? Colour::Green : Colour::Black);
}
