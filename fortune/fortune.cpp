#include "fortune/fortune.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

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

// The ten digits in an order, both ways round.
struct Ranking {
    uint8_t placeOf[10]; // 0 first
    uint8_t digitAt[10];
};

// A key for each digit in 16-byte vectors, digit d in lane d % kLanes of vector
// d / kLanes (the lanes past digit 9 unused): GCC and Clang compile operations on vectors
// of this size to single SSE or NEON instructions, and compare larger ones lane by lane.
// 32-bit lanes hold any count; 16-bit lanes, twice as many a vector, the counts of a
// dozen draws.
template <class Lane> struct Keys {
    static constexpr int kLanes = 16 / sizeof(Lane);
    static constexpr int kVectors = (10 + kLanes - 1) / kLanes;
    typedef Lane Vector __attribute__((vector_size(16)));
    Vector v[kVectors];

    Lane operator[](int d) const { return v[d / kLanes][d % kLanes]; }
};

// The keys count * 16 + below of the digits.
template <class Lane> Keys<Lane> keysOf(const uint16_t (&count)[10], const uint8_t (&below)[10]) {
    Keys<Lane> keys{};
    for (int d = 0; d < 10; ++d)
        keys.v[d / keys.kLanes][d % keys.kLanes] = static_cast<Lane>(count[d] * 16 + below[d]);
    return keys;
}

// The ranking whose places are the lanes of place.
template <class Vector, size_t N> Ranking fromPlaces(const Vector (&place)[N]) {
    constexpr int lanes = 16 / sizeof place[0][0];
    Ranking r;
    for (int d = 0; d < 10; ++d) {
        r.placeOf[d] = static_cast<uint8_t>(place[d / lanes][d % lanes]);
        r.digitAt[r.placeOf[d]] = static_cast<uint8_t>(d);
    }
    return r;
}

// The digits ordered by key, larger first; the keys of the ten digits are distinct. A
// digit's place is the number of digits with a larger key: counting them for all ten
// digits at once takes a few vector steps per digit and no data-dependent branch, where
// keeping the digits sorted as their counts change mispredicts at nearly every step.
template <class Lane> Ranking byKey(const Keys<Lane>& keys) {
    typename Keys<Lane>::Vector place[keys.kVectors] = {};
    for (int d = 0; d < 10; ++d) {
        const Lane mine = keys[d];
        for (int i = 0; i < keys.kVectors; ++i)
            place[i] -= keys.v[i] < mine; // all ones (-1) where digit d comes first
    }
    return fromPlaces(place);
}

// The order SubSortl gives averages in digit order: larger first, equal ones by the
// lower digit. The averages take all 32 bits, so the digit cannot go below them.
Ranking byAverage(const uint32_t (&average)[10]) {
    using Quad = int32_t __attribute__((vector_size(16)));
    using UnsignedQuad = uint32_t __attribute__((vector_size(16)));
    const UnsignedQuad values[3] = {{average[0], average[1], average[2], average[3]},
                                    {average[4], average[5], average[6], average[7]},
                                    {average[8], average[9], 0, 0}};
    constexpr Quad digit[3] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
    Quad place[3] = {};
    for (int d = 0; d < 10; ++d)
        for (int i = 0; i < 3; ++i)
            place[i] -= (values[i] < average[d]) | ((values[i] == average[d]) & (digit[i] > d));
    return fromPlaces(place);
}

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
    uint32_t average[10]; // method 1: sums / syuall
    uint16_t all[10];     // syuall
    uint16_t carry[10];   // method 7 carry-over counts, over the whole pass
    // totals[d][t]: appearances of digit d in draws 0 to t - 1, so that a digit's count
    // in any run of draws is the difference of two totals; the recent window, method 4's
    // windows and its latest draws all slide along them. Entries past the draws counted
    // are 0; method 4 reads up to 16 past its windows' start.
    std::array<std::vector<uint16_t>, 10> totals;
    // The ranking by syuall of the latest draw counted (methods 2 and 5), and 9 minus
    // its places: below the count in the key of every SubSorts ranking, that breaks
    // equal counts by the larger syuall and then the lower digit.
    Ranking byAll;
    uint8_t tieBreak[10];
};

GameState state3;
GameState state4;

GameState& stateOf(int game) {
    return game == 3 ? state3 : state4;
}

uint32_t averagePrize(const GameState& s, int d) {
    const uint16_t count = s.all[d];
    return count ? static_cast<uint32_t>(s.sums[d] / count) : 0;
}

// The appearances of each digit in draws first to end - 1.
void countsOf(const GameState& s, int first, int end, uint16_t (&count)[10]) {
    for (int d = 0; d < 10; ++d)
        count[d] = static_cast<uint16_t>(s.totals[d][end] - s.totals[d][first]);
}

// syusai after draw j: the appearances in the latest recentWindow draws.
void recentCounts(const GameState& s, int j, uint16_t (&count)[10]) {
    countsOf(s, std::max(0, j + 1 - s.recentWindow), j + 1, count);
}

// The ranking SubSorts gives counts of the game in digit order; Lane int16_t for
// counts of at most 12 draws (the keys stay below 2^15).
template <class Lane = int32_t>
Ranking bySubSorts(const GameState& s, const uint16_t (&count)[10]) {
    return byKey(keysOf<Lane>(count, s.tieBreak));
}

void resetState(GameState& s, int game, int draws) {
    s.game = game;
    s.k = digitCount(game);
    s.recentWindow = game == 3 ? 12 : 7;
    s.table = game == 3 ? numura3 : numura4;
    s.bgu = game == 3 ? glura43bgu : glura44bgu;
    for (int d = 0; d < 10; ++d) {
        s.table[d] = NumUra{static_cast<uint8_t>(d), 0, 0, 0, 0, 0, 0};
        s.sums[d] = 0;
        s.average[d] = 0;
        s.all[d] = 0;
        s.carry[d] = 0;
        s.totals[d].assign(static_cast<size_t>(draws) + 1 + 16, 0);
    }
    std::memset(s.bgu, 0, game == 3 ? sizeof glura43bgu : sizeof glura44bgu);
}

// Counts draw j into the totals of the game and ranks the digits by syuall.
void countDraw(GameState& s, int j) {
    const int k = s.k;
    const NumInfo& draw = pnuminfotop[j];
    const std::string_view number = winningNumber(draw, s.game);
    const uint32_t straight = straightAmount(draw, s.game);
    for (int i = 0; i < k; ++i) {
        const int d = digitValue(number[i]);
        ++s.all[d];
        s.sums[d] += straight;
    }
    for (int i = 0; i < k; ++i) {
        const int d = digitValue(number[i]);
        s.average[d] = averagePrize(s, d);
    }
    for (int d = 0; d < 10; ++d)
        s.totals[d][j + 1] = s.all[d];

    // Larger syuall first, equal ones by the lower digit.
    static constexpr uint8_t lowerDigitFirst[10] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6};
    s.byAll = byKey(keysOf<int32_t>(s.all, lowerDigitFirst));
    // With juninashif set SubSorts keeps equal counts in digit order.
    for (int d = 0; d < 10; ++d)
        s.tieBreak[d] = static_cast<uint8_t>(9 - (juninashif == 0 ? s.byAll.placeOf[d] : d));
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
void pick(const GameState& s, const Ranking& ranking, int first, int step, Candidates& out) {
    for (int i = 0; i <= s.k; ++i)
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
    const uint16_t* totals = s.totals[d].data() + first;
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
void methodFour(const GameState& s, int j, Candidates& candidates) {
    const int k = s.k;
    const int n = std::min(j - 1, 12);
    const std::string_view latest = winningNumber(pnuminfotop[j], s.game);

    // Windows of 1 .. n draws, all starting at draw j - 1 - n: where do the latest
    // draw's digits rank in each? The windows go in lanes, so the place of a digit in
    // every window comes out of ten vector steps. The order of the windows does not
    // change the sums. counts[q]: the windows' counts of the digit at place q by syuall.
    WindowLanes counts[10];
    for (int d = 0; d < 10; ++d)
        counts[s.byAll.placeOf[d]] = windowCounts(s, d, j - 1 - n);
    // Windows past the n real ones get a place no digit has.
    const WindowLanes unused = (kWindow >= static_cast<int8_t>(n)) & 16;
    WindowLanes places[4];
    for (int i = 0; i < k; ++i) {
        // A digit comes before the latest one with a larger count, or an equal count
        // and a larger syuall: an earlier place by it.
        const int mine = s.byAll.placeOf[digitValue(latest[i])];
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

    // The positions ranked by their counts, the position standing as the digit; and the
    // digits by their counts in draws j - n + 1 to j.
    const Ranking positions = bySubSorts<int16_t>(s, histogram);
    uint16_t latestCounts[10];
    countsOf(s, j - n + 1, j + 1, latestCounts);
    const Ranking byLatest = bySubSorts<int16_t>(s, latestCounts);
    for (int i = 0; i <= k; ++i)
        candidates[i] = digitChar(byLatest.digitAt[positions.digitAt[i]]);
}

// Method 7, carry-over, for draw j + 1 from draws j - 1 and j.
void methodSeven(GameState& s, int j) {
    const int k = s.k;
    const std::string_view current = winningNumber(pnuminfotop[j], s.game);
    const std::string_view previous = winningNumber(pnuminfotop[j - 1], s.game);
    unsigned inPrevious = 0; // bit d: digit d occurs in draw j - 1
    for (int i = 0; i < k; ++i)
        inPrevious |= 1u << digitValue(previous[i]);
    int markedCount = 0;
    for (int i = 0; i < k; ++i)
        markedCount += inPrevious >> digitValue(current[i]) & 1;
    if (markedCount == 2)
        for (int i = 0; i < k; ++i) {
            const int d = digitValue(current[i]);
            if (!(inPrevious >> d & 1))
                ++s.carry[d];
        }
    const Ranking byCarry = bySubSorts(s, s.carry);

    NumInfo& next = pnuminfotop[j + 1];
    char pool[6];
    std::memcpy(pool, current.data(), k);
    if (s.game == 3) {
        urazennum3 = digitChar(byCarry.digitAt[3]);
        pool[3] = urazennum3;
        next.num3atr[6] = gradeGroups<4>(kCarryGroups3, pool, next.num3);
    } else {
        urazennum41 = digitChar(byCarry.digitAt[1]);
        urazennum42 = digitChar(byCarry.digitAt[7]);
        pool[4] = urazennum41;
        pool[5] = urazennum42;
        next.num4atr[6] = gradeGroups<6>(kCarryGroups4, pool, next.num4);
    }
}

// The final tables after the given number of draws, with the ranks the reports use for
// the next draw.
void finishTable(GameState& s, int draws) {
    NumUra* table = s.table;
    uint16_t recent[10];
    recentCounts(s, draws - 1, recent);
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
    SubSorts(all, allDrawsCounts(s.game));
    SubSorts(byRecent, allDrawsCounts(s.game));
    for (int p = 0; p < 10; ++p) {
        table[amounts[p].num].junkgk = amounts[p].place;
        table[all[p].num].junall = all[p].place;
        table[byRecent[p].num].junsai = byRecent[p].place;
    }
}

} // namespace

void SubUraSet(int game, int j) {
    GameState& s = stateOf(game);
    Candidates candidates{};

    pick(s, byAverage(s.average), 0, 1, candidates);
    storeMethod(s, 1, candidates);
    pick(s, s.byAll, 0, 1, candidates);
    storeMethod(s, 2, candidates);
    pick(s, s.byAll, 9, -1, candidates);
    storeMethod(s, 5, candidates);
    uint16_t recent[10];
    recentCounts(s, j, recent);
    const Ranking byRecent = bySubSorts<int16_t>(s, recent);
    pick(s, byRecent, 0, 1, candidates);
    storeMethod(s, 3, candidates);
    pick(s, byRecent, 9, -1, candidates);
    storeMethod(s, 6, candidates);

    methodFour(s, j, candidates);
    storeMethod(s, 4, candidates);
    std::memcpy(s.bgu, candidates.data(), s.k + 1);
    s.bgu[s.k + 1] = 0;
}

void InitTblMak() {
    const int draws = pnuminfotop ? tkaisu : 0;
    resetState(state3, 3, draws);
    resetState(state4, 4, draws);
    // Each pass starts from scratch: a history of fewer than seven draws must not show
    // the method 7 digits of an earlier one.
    urazennum3 = urazennum41 = urazennum42 = 0;

    uint64_t straight3 = 0;
    uint64_t straight4 = 0;
    for (int j = 0; j < draws; ++j) {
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
    finishTable(state3, draws);
    finishTable(state4, draws);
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
