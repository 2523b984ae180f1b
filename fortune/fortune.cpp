#include "fortune/fortune.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

#include "data/numinfo.h"
#include "fortune/auto_groups.h"
#include "fortune/side_by_side.h"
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

// The ten digits in an order, larger key first. The pass keys every ranking so that no
// two digits tie (the digit itself is below the key), so any keys have one order; a
// ranking keeps the last one, and as the keys move little from one draw to the next,
// re-sorting from it by insertion takes about nine comparisons, where ranking afresh
// compares every digit with every other.
struct Ranking {
    uint8_t digitAt[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    template <class Key> void sortBy(const Key (&key)[10]) {
        for (int p = 1; p < 10; ++p) {
            const uint8_t d = digitAt[p];
            int q = p;
            for (; q > 0 && key[digitAt[q - 1]] < key[d]; --q)
                digitAt[q] = digitAt[q - 1];
            digitAt[q] = d;
        }
    }
};

// One game's predictions and grades for a draw, kept apart from the draw records while
// the pass runs: the two games' fields share the records' cache lines, and writing them
// there from parts of the pass running side by side would pass those lines from core to
// core at every draw. They are copied into the records at the end.
struct Forecast {
    char ura[6][5]; // methods 1 to 6: k digit characters and a NUL
    uint8_t atr[7]; // methods 1 to 7
};

// What the parts of one game's pass share: the running totals, counted before the parts
// start, and the forecasts, which each part writes for its own draws.
struct GameDraws {
    int game;
    int k;            // digits of a winning number
    int recentWindow; // draws that syusai counts
    int draws;        // draws in the pass
    NumUra* table;
    char* bgu; // glura43bgu or glura44bgu
    // totals[d][t]: appearances of digit d in draws 0 to t - 1, so that a digit's count
    // in any run of draws is the difference of two totals; the recent window, method 4's
    // windows and its latest draws all slide along them. Entries past the draws are 0;
    // method 4 reads up to 16 past its windows' start.
    std::array<std::vector<uint16_t>, 10> totals;
    std::vector<Forecast> forecasts; // by draw; draws 7 to the spare record are written
};

// What a part of the pass keeps between draws. Every ranking is sorted again wherever its
// keys may have changed (from its last order, which only saves time), so the counts are
// all that carry over: a part that starts later counts the draws before it and goes on
// from there.
struct GameState {
    explicit GameState(GameDraws& draws) : g(draws) {}

    GameDraws& g;
    // Straight prizes per digit; a 32-bit sum wraps on a real history, so only the
    // averages go into the 32-bit kgk fields.
    uint64_t sums[10] = {};
    uint32_t average[10] = {}; // method 1: sums / syuall
    uint16_t all[10] = {};     // syuall
    uint16_t carry[10] = {};   // method 7 carry-over counts, over the whole pass
    // The rankings by syuall (methods 2 and 5), by average prize (method 1), syusai
    // (methods 3 and 6), the counts of method 4's latest draws and the carry-over counts.
    Ranking byAll, byAverage, byRecent, byLatest, byCarry;
    // The places by syuall of the latest draw counted, and 9 minus them: below the count
    // in the key of every SubSorts ranking, that breaks equal counts by the larger syuall
    // and then the lower digit.
    uint8_t allPlace[10] = {};
    uint8_t tieBreak[10] = {};
    // The carry-over counts change at few draws, and their ranking with them or with
    // the order by syuall: in between it stands.
    bool carryStale = true;
};

GameDraws draws3;
GameDraws draws4;

uint32_t averagePrize(const GameState& s, int d) {
    const uint16_t count = s.all[d];
    return count ? static_cast<uint32_t>(s.sums[d] / count) : 0;
}

// The appearances of each digit in draws first to end - 1.
void countsOf(const GameState& s, int first, int end, uint16_t (&count)[10]) {
    for (int d = 0; d < 10; ++d)
        count[d] = static_cast<uint16_t>(s.g.totals[d][end] - s.g.totals[d][first]);
}

// syusai after draw j: the appearances in the latest recentWindow draws.
void recentCounts(const GameState& s, int j, uint16_t (&count)[10]) {
    countsOf(s, std::max(0, j + 1 - s.g.recentWindow), j + 1, count);
}

// Re-sorts a ranking of counts of the game into the order SubSorts gives a table of
// them built in digit order.
void sortByCounts(const GameState& s, const uint16_t (&count)[10], Ranking& ranking) {
    uint32_t key[10];
    for (int d = 0; d < 10; ++d)
        key[d] = uint32_t{count[d]} << 4 | s.tieBreak[d];
    ranking.sortBy(key);
}

// Of equal keys the lower digit comes first.
constexpr uint8_t kLowerDigitFirst[10] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6};

// Clears the game's table and method 4 digits, and counts the running totals.
void prepareGame(GameDraws& g, int game, int draws) {
    g.game = game;
    g.k = digitCount(game);
    g.recentWindow = game == 3 ? 12 : 7;
    g.draws = draws;
    g.table = game == 3 ? numura3 : numura4;
    g.bgu = game == 3 ? glura43bgu : glura44bgu;
    for (int d = 0; d < 10; ++d) {
        g.table[d] = NumUra{static_cast<uint8_t>(d), 0, 0, 0, 0, 0, 0};
        g.totals[d].assign(static_cast<size_t>(draws) + 1 + 16, 0);
    }
    g.forecasts.resize(static_cast<size_t>(draws) + 1);
    std::memset(g.bgu, 0, game == 3 ? sizeof glura43bgu : sizeof glura44bgu);

    uint16_t all[10] = {};
    for (int j = 0; j < draws; ++j) {
        const std::string_view number = winningNumber(pnuminfotop[j], game);
        for (int i = 0; i < g.k; ++i)
            ++all[digitValue(number[i])];
        for (int d = 0; d < 10; ++d)
            g.totals[d][j + 1] = all[d];
    }
}

// Counts draw j into the counts of the game.
void countDraw(GameState& s, int j) {
    const NumInfo& draw = pnuminfotop[j];
    const std::string_view number = winningNumber(draw, s.g.game);
    const uint32_t straight = straightAmount(draw, s.g.game);
    for (int i = 0; i < s.g.k; ++i) {
        const int d = digitValue(number[i]);
        ++s.all[d];
        s.sums[d] += straight;
    }
    for (int i = 0; i < s.g.k; ++i) {
        const int d = digitValue(number[i]);
        s.average[d] = averagePrize(s, d);
    }
}

// Method 7's carry-over counts after draw j (j >= 6), from draws j - 1 and j.
void countCarryOver(GameState& s, int j) {
    const int k = s.g.k;
    const std::string_view current = winningNumber(pnuminfotop[j], s.g.game);
    const std::string_view previous = winningNumber(pnuminfotop[j - 1], s.g.game);
    unsigned inPrevious = 0; // bit d: digit d occurs in draw j - 1
    for (int i = 0; i < k; ++i)
        inPrevious |= 1u << digitValue(previous[i]);
    int markedCount = 0;
    for (int i = 0; i < k; ++i)
        markedCount += inPrevious >> digitValue(current[i]) & 1;
    if (markedCount == 2) {
        for (int i = 0; i < k; ++i) {
            const int d = digitValue(current[i]);
            if (!(inPrevious >> d & 1))
                ++s.carry[d];
        }
        s.carryStale = true;
    }
}

// Ranks the digits by syuall, the tie-break of every other ranking.
void rankByAll(GameState& s) {
    uint32_t key[10];
    for (int d = 0; d < 10; ++d)
        key[d] = uint32_t{s.all[d]} << 4 | kLowerDigitFirst[d];
    const Ranking before = s.byAll;
    s.byAll.sortBy(key);
    if (std::memcmp(before.digitAt, s.byAll.digitAt, sizeof before.digitAt) != 0)
        s.carryStale = true;
    for (int p = 0; p < 10; ++p)
        s.allPlace[s.byAll.digitAt[p]] = static_cast<uint8_t>(p);
    // With juninashif set SubSorts keeps equal counts in digit order.
    for (int d = 0; d < 10; ++d)
        s.tieBreak[d] = static_cast<uint8_t>(9 - (juninashif == 0 ? s.allPlace[d] : d));
}

// A number as the count of each of its digits, digit d in bits 4 d to 4 d + 3: the
// counts of a number are the sum of its digits' counts, and two numbers are equal,
// order ignored, when their counts are.
uint64_t countOf(int d) {
    // A table: a shift by a variable takes several instructions on x86-64.
    static constexpr std::array<uint64_t, 16> kCounts = [] {
        std::array<uint64_t, 16> counts{};
        for (int v = 0; v < 16; ++v)
            counts[v] = uint64_t{1} << 4 * v;
        return counts;
    }();
    return kCounts[d];
}

template <size_t K> uint64_t digitCountsOf(const char* number) {
    uint64_t counts = 0;
    for (size_t i = 0; i < K; ++i)
        counts += countOf(digitValue(number[i]));
    return counts;
}

// The match result of a number against the winning number, both as digit counts: 8 all
// match; with one digit left over on each side, 4 when those two are neighbours (9 and
// 0 too) and 2 otherwise; else 0. The difference of the counts, read in base 16 with
// digits -4 to 4 (a unique form), is 16^x - 16^y exactly when the number has one x too
// many and one y too few; as a plain number that is 16^hi - 16^lo with {hi, lo} = {x, y}.
int matchResult(uint64_t number, uint64_t winning) {
    if (number == winning)
        return 8;
    const uint64_t gap = number > winning ? number - winning : winning - number;
    // 16^hi - 16^lo has its lowest bit at 4 lo and its highest at 4 hi - 1.
    const int lo = std::countr_zero(gap) / 4;
    const int hi = std::bit_width(gap) / 4;
    if (gap != countOf(hi) - countOf(lo))
        return 0;
    return hi - lo == 1 || hi - lo == 9 ? 4 : 2;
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
    uint64_t counts[P];
    uint64_t inPool = 0; // the digits of the pool, all four bits of each
    for (size_t i = 0; i < P; ++i) {
        counts[i] = countOf(digitValue(pool[i]));
        inPool |= counts[i] * 0xF;
    }
    // A number of the pool matches only winning digits that are in the pool: with fewer
    // than K - 1 of them, which is most of the time, no number scores. Adding up the
    // digits' counts (at most 4 in all) in the top four bits counts them.
    const uint64_t won = digitCountsOf<K>(winning);
    constexpr uint64_t everyDigit = 0x1111111111;
    if (((won & inPool) * everyDigit >> 36 & 0xF) + 1 < K)
        return kAtrMiss;

    int best = 0;
    for (const auto& group : groups) {
        uint64_t number = 0;
        for (uint8_t i : group)
            number += counts[i];
        best = std::max(best, matchResult(number, won));
    }
    return gradeOf(best);
}

// The k + 1 candidate digits of a method, as characters.
using Candidates = std::array<char, 5>;

// Stores a method's grade for draw j + 1 and its first k candidates as its prediction.
void storeMethod(GameState& s, int j, int method, const Candidates& candidates) {
    const NumInfo& next = pnuminfotop[j + 1];
    Forecast& f = s.g.forecasts[j + 1];
    f.atr[method - 1] = s.g.game == 3 ? SubAtrHan3(candidates.data(), next.num3)
                                      : SubAtrHan4(candidates.data(), next.num4);
    std::memcpy(f.ura[method - 1], candidates.data(), s.g.k);
    f.ura[method - 1][s.g.k] = 0;
}

// The k + 1 digits at places first, first + step, ... of the ranking, as characters.
void pick(const GameState& s, const Ranking& ranking, int first, int step, Candidates& out) {
    for (int i = 0; i <= s.g.k; ++i)
        out[i] = digitChar(ranking.digitAt[first + i * step]);
}

// Sixteen 8-bit lanes, one for each of method 4's windows (the last four unused); and
// the running totals of a digit over sixteen draws, in eight 16-bit lanes a vector.
using WindowLanes = int8_t __attribute__((vector_size(16)));
using TotalLanes = uint16_t __attribute__((vector_size(16)));

constexpr WindowLanes kWindow = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The sum of the lanes, each at most 15.
uint16_t laneSum(const WindowLanes& lanes) {
    uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    // Adding bytes side by side: no byte of the sums passes 255, so none carries.
    uint64_t sum = halves[0] + halves[1];
    sum += sum >> 32;
    sum += sum >> 16;
    sum += sum >> 8;
    return static_cast<uint16_t>(sum & 0xFF);
}

// Each window's count of digit d: window w is draws first to first + w.
WindowLanes windowCounts(const GameState& s, int d, int first) {
    const uint16_t* totals = s.g.totals[d].data() + first;
    TotalLanes low, high;
    std::memcpy(&low, totals + 1, sizeof low);
    std::memcpy(&high, totals + 9, sizeof high);
    // The counts fit in the low bytes, even where the totals wrap.
    low -= totals[0];
    high -= totals[0];
    WindowLanes lowBytes, highBytes;
    std::memcpy(&lowBytes, &low, sizeof low);
    std::memcpy(&highBytes, &high, sizeof high);
    return __builtin_shufflevector(lowBytes, highBytes, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22,
                                   24, 26, 28, 30);
}

// Method 4, appearance rate of appearance rates, for draw j + 1.
void methodFour(GameState& s, int j, Candidates& candidates) {
    const int k = s.g.k;
    const int n = std::min(j - 1, 12);
    const std::string_view latest = winningNumber(pnuminfotop[j], s.g.game);

    // Windows of 1 .. n draws, all starting at draw j - 1 - n: where do the latest
    // draw's digits rank in each? The windows go in lanes, so the place of a digit in
    // every window comes out of ten vector steps. The order of the windows does not
    // change the sums. counts[q]: the windows' counts of the digit at place q by syuall.
    WindowLanes counts[10];
    for (int d = 0; d < 10; ++d)
        counts[s.allPlace[d]] = windowCounts(s, d, j - 1 - n);
    // Windows past the n real ones get a place no digit has.
    const WindowLanes unused = (kWindow >= static_cast<int8_t>(n)) & 16;
    WindowLanes places[4];
    for (int i = 0; i < k; ++i) {
        // A digit comes before the latest one with a larger count, or an equal count
        // and a larger syuall: an earlier place by it.
        const int mine = s.allPlace[digitValue(latest[i])];
        places[i] = unused;
        for (int q = 0; q < 10; ++q) {
            const int8_t earlier = q < mine;
            places[i] -= counts[q] + earlier > counts[mine];
        }
    }
    // Counted place by place in lanes: adding one to a counter in memory for every
    // window would wait on the last add to the same counter nearly every time.
    uint16_t histogram[10];
    for (int p = 0; p < 10; ++p) {
        WindowLanes inPlace = {};
        for (int i = 0; i < k; ++i)
            inPlace -= places[i] == static_cast<int8_t>(p);
        histogram[p] = laneSum(inPlace);
    }

    // The positions ranked by their counts, the position standing as the digit: most
    // counts are 0, and those rank as syuall does. And the digits by their counts in
    // draws j - n + 1 to j.
    Ranking positions = s.byAll;
    sortByCounts(s, histogram, positions);
    // The latest n draws are the recent window when n is its length, as it is for
    // Numbers 3 from the fourteenth draw on.
    const Ranking* byLatest = &s.byRecent;
    if (n != s.g.recentWindow) {
        uint16_t latestCounts[10];
        countsOf(s, j - n + 1, j + 1, latestCounts);
        sortByCounts(s, latestCounts, s.byLatest);
        byLatest = &s.byLatest;
    }
    for (int i = 0; i <= k; ++i)
        candidates[i] = digitChar(byLatest->digitAt[positions.digitAt[i]]);
}

// Method 7, carry-over, for draw j + 1 from the counts after draw j.
void methodSeven(GameState& s, int j) {
    if (s.carryStale) {
        sortByCounts(s, s.carry, s.byCarry);
        s.carryStale = false;
    }
    const std::string_view current = winningNumber(pnuminfotop[j], s.g.game);
    const NumInfo& next = pnuminfotop[j + 1];
    uint8_t& grade = s.g.forecasts[j + 1].atr[6];
    // The globals hold the digits for the draw after the last.
    const bool last = j + 1 == s.g.draws;
    char pool[6];
    std::memcpy(pool, current.data(), s.g.k);
    if (s.g.game == 3) {
        pool[3] = digitChar(s.byCarry.digitAt[3]);
        grade = gradeGroups<4>(kCarryGroups3, pool, next.num3);
        if (last)
            urazennum3 = pool[3];
    } else {
        pool[4] = digitChar(s.byCarry.digitAt[1]);
        pool[5] = digitChar(s.byCarry.digitAt[7]);
        grade = gradeGroups<6>(kCarryGroups4, pool, next.num4);
        if (last) {
            urazennum41 = pool[4];
            urazennum42 = pool[5];
        }
    }
}

// The final tables after the given number of draws, with the ranks the reports use for
// the next draw.
void finishTable(GameState& s) {
    NumUra* table = s.g.table;
    uint16_t recent[10];
    recentCounts(s, s.g.draws - 1, recent);
    for (int d = 0; d < 10; ++d) {
        table[d].kgk = averagePrize(s, d);
        table[d].syuall = s.all[d];
        table[d].syusai = recent[d];
    }
    std::array<AmountEntry, 10> amounts;
    std::array<CountEntry, 10> all;
    std::array<CountEntry, 10> byRecent;
    for (int d = 0; d < 10; ++d) {
        const uint8_t digit = static_cast<uint8_t>(d);
        amounts[d] = {digit, 0, table[d].kgk};
        all[d] = {digit, 0, table[d].syuall};
        byRecent[d] = {digit, 0, table[d].syusai};
    }
    SubSortl(amounts);
    SubSorts(all, allDrawsCounts(s.g.game));
    SubSorts(byRecent, allDrawsCounts(s.g.game));
    for (int p = 0; p < 10; ++p) {
        table[amounts[p].num].junkgk = amounts[p].place;
        table[all[p].num].junall = all[p].place;
        table[byRecent[p].num].junsai = byRecent[p].place;
    }
}

// Methods 1 to 6 for draw j + 1 from the counts after draw j.
void SubUraSet(GameState& s, int j) {
    Candidates candidates{};

    // SubSortl: the larger average first, equal ones by the lower digit.
    uint64_t averageKey[10];
    for (int d = 0; d < 10; ++d)
        averageKey[d] = uint64_t{s.average[d]} << 4 | kLowerDigitFirst[d];
    s.byAverage.sortBy(averageKey);
    pick(s, s.byAverage, 0, 1, candidates);
    storeMethod(s, j, 1, candidates);
    pick(s, s.byAll, 0, 1, candidates);
    storeMethod(s, j, 2, candidates);
    pick(s, s.byAll, 9, -1, candidates);
    storeMethod(s, j, 5, candidates);
    uint16_t recent[10];
    recentCounts(s, j, recent);
    sortByCounts(s, recent, s.byRecent);
    pick(s, s.byRecent, 0, 1, candidates);
    storeMethod(s, j, 3, candidates);
    pick(s, s.byRecent, 9, -1, candidates);
    storeMethod(s, j, 6, candidates);

    methodFour(s, j, candidates);
    storeMethod(s, j, 4, candidates);
    if (j + 1 == s.g.draws) {
        std::memcpy(s.g.bgu, candidates.data(), s.g.k + 1);
        s.g.bgu[s.g.k + 1] = 0;
    }
}

// Evaluates draws first to last - 1 of the game (the methods for draws first + 1 to
// last); the part that ends the pass also makes the final table.
void passPart(GameDraws& g, int first, int last) {
    GameState s(g);
    for (int j = 0; j < last; ++j) {
        countDraw(s, j);
        if (j >= 6)
            countCarryOver(s, j);
        if (j >= first && j >= 6) {
            rankByAll(s);
            methodSeven(s, j);
            SubUraSet(s, j);
        }
    }
    if (last == g.draws)
        finishTable(s);
}

// Copies the predictions and grades of the game into draws 7 to the spare record.
void storeForecasts(const GameDraws& g) {
    for (int j = 7; j <= g.draws; ++j) {
        const Forecast& f = g.forecasts[j];
        NumInfo& draw = pnuminfotop[j];
        if (g.game == 3) {
            std::memcpy(draw.num3atr, f.atr, sizeof f.atr);
            for (int m = 0; m < 6; ++m)
                std::memcpy(draw.num3ura[m], f.ura[m], sizeof draw.num3ura[m]);
        } else {
            std::memcpy(draw.num4atr, f.atr, sizeof f.atr);
            for (int m = 0; m < 6; ++m)
                std::memcpy(draw.num4ura[m], f.ura[m], sizeof draw.num4ura[m]);
        }
    }
}

// A part of a pass is at least this many draws: starting a thread costs about what
// evaluating a few hundred draws does, and a part first counts the draws before it.
constexpr int kPartDraws = 1000;
// Parts of each game's pass at most, side by side on threads of their own: on 9,999
// draws four take two thirds of the time two do when cores are free, and the same on
// two cores; more gain nothing, each costing a thread start.
constexpr int kMaxParts = 4;

} // namespace

void InitTblMak() {
    const int draws = pnuminfotop ? tkaisu : 0;
    prepareGame(draws3, 3, draws);
    prepareGame(draws4, 4, draws);
    // Each pass starts from scratch: a history of fewer than seven draws must not show
    // the method 7 digits of an earlier one.
    urazennum3 = urazennum41 = urazennum42 = 0;

    // Every part depends only on the draws and writes its own forecasts, so the parts
    // of both games run side by side: task t is part t / 2 of Numbers 3 (t even) or 4.
    const int parts = std::clamp(draws / kPartDraws, 1, kMaxParts);
    sideBySide(2 * parts, [&](int t) {
        const int p = t / 2;
        passPart(t % 2 == 0 ? draws3 : draws4, draws * p / parts, draws * (p + 1) / parts);
    });
    storeForecasts(draws3);
    storeForecasts(draws4);

    uint64_t straight3 = 0;
    uint64_t straight4 = 0;
    for (int j = 0; j < draws; ++j) {
        NumInfo& draw = pnuminfotop[j];
        straight3 += straightAmount(draw, 3);
        straight4 += straightAmount(draw, 4);
        draw.idx = static_cast<int16_t>(j);
    }
    num3strkgkave = tkaisu ? static_cast<uint32_t>(straight3 / tkaisu) : 0;
    num4strkgkave = tkaisu ? static_cast<uint32_t>(straight4 / tkaisu) : 0;
    pnuminfoslt = pnuminfotop ? pnuminfotop + tkaisu : nullptr;
}

int SubAtrHan(const char* candidate, const char* winning, int game) {
    if (game == 3)
        return matchResult(digitCountsOf<3>(candidate), digitCountsOf<3>(winning));
    return matchResult(digitCountsOf<4>(candidate), digitCountsOf<4>(winning));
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
