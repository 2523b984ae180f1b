// The fortune pass: hand-worked small histories for the rules that are easy to get
// subtly wrong, and a literal model of the evaluation (ten-pass bubble sorts, every
// window recounted) that the fast pass must match draw for draw.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/auto_groups.h"
#include "fortune/fortune.h"
#include "platform/headless/recording_surface.h"
#include "tests/support/core_test.h"

namespace {

using Draw = FixtureDraw;

// Tests of the pass read their results from the globals that InitRtn and InitTblMak fill, so each
// of them loads its own history first. A test that loads twice calls freeNumInfo in between.
class FortuneTest : public CoreTest {
  protected:
    // The order is fixed: the file must exist before InitRtn reads it, and InitTblMak works on the
    // records InitRtn has set up. A failed assertion here leaves only this helper, so the calling
    // test still runs on.
    void load(const std::vector<Draw>& draws) {
        writeFile("NUMBERS.DAT", compactFile(draws));
        ASSERT_EQ(InitRtn(), 1);
        InitTblMak();
    }
};

// The score comes from pairing equal digits, each used once. All paired gives 8; all but one gives
// 4 when the two digits left over differ by 1 or 9, otherwise 2; fewer pairs give 0. For 129
// against 120 the 9 and the 0 are left, a difference of 9, hence 4.
TEST_F(FortuneTest, GradesOrderIgnoredWithNeighboursAcrossNineAndZero) {
    struct Case {
        const char* candidate;
        const char* winning;
        int game;
        int result;
    } cases[] = {
        {"123", "321", 3, 8},   {"129", "120", 3, 4},   {"120", "129", 3, 4},
        {"129", "128", 3, 4},   {"125", "128", 3, 2},   {"145", "128", 3, 0},
        {"112", "122", 3, 4},   {"111", "112", 3, 4},   {"111", "122", 3, 0},
        {"4321", "1234", 4, 8}, {"1239", "1230", 4, 4}, {"1235", "1230", 4, 2},
        {"1122", "1212", 4, 8}, {"1122", "1222", 4, 4}, {"5678", "1234", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.candidate) + " against " + c.winning);
        EXPECT_EQ(SubAtrHan(c.candidate, c.winning, c.game), c.result);
    }
}

TEST_F(FortuneTest, CandidateSetGradeIsTheBestOfItsNumbers) {
    // Candidates 1 2 7 8 against 129 make 127 (2), 112 (2), 122 (2), 178 (0), 278 (0)
    // and 128 (4): one digit one off.
    EXPECT_EQ(SubAtrHan3("1278", "129"), kAtrNeighbour);
    // 1 2 3 4 against 321: the recommended number itself hits.
    EXPECT_EQ(SubAtrHan3("1234", "321"), kAtrHit);
    // Only the alternative 1 1 2 (from p0 p0 p1) hits 211.
    EXPECT_EQ(SubAtrHan3("1256", "211"), kAtrHit);
    // 1256 makes 125, 122, 112, 156, 256 and 126, none of which shares a digit with 789.
    EXPECT_EQ(SubAtrHan3("1256", "789"), kAtrMiss);
    // 156 shares 1 and 5 with 158 and leaves 6 against 8, two apart, so it is one digit off but no
    // neighbour. No other number of the set does better.
    EXPECT_EQ(SubAtrHan3("1256", "158"), kAtrOneOff);
    // Numbers 4: p0 p1 p2 p4 = 1 2 3 5 hits; the recommended 1234 does not.
    EXPECT_EQ(SubAtrHan4("12345", "5321"), kAtrHit);
    EXPECT_EQ(SubAtrHan4("12345", "6789"), kAtrMiss);
}

// Seven draws: exactly one evaluation (j = 6), whose results go to the spare record.
TEST_F(FortuneTest, SevenDrawsEvaluateOnlyTheNextDraw) {
    load(sevenDraws());
    // Positions 0 to 6 have fewer than seven draws before them, so their predictions stay empty
    // and their grades 0.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pnuminfotop[i].num3ura[0][0], 0);
        EXPECT_EQ(pnuminfotop[i].num4atr[6], 0);
        EXPECT_EQ(int{pnuminfotop[i].idx}, i);
    }
    const NumInfo& next = pnuminfotop[7];
    // The selected record is the spare one behind the last draw; it carries the predictions for
    // draw 8.
    EXPECT_EQ(pnuminfoslt, &pnuminfotop[7]);
    EXPECT_STREQ(next.num3ura[0], "521"); // average prize: 5, 2, then 1 before 3 on a tie
    EXPECT_STREQ(next.num3ura[1], "513"); // appearances, ties by the lower digit
    EXPECT_STREQ(next.num3ura[2], "513"); // the recent window still holds every draw
    EXPECT_STREQ(next.num3ura[3], "134");
    EXPECT_STREQ(next.num3ura[4], "987"); // least frequent first
    EXPECT_STREQ(next.num3ura[5], "987");
    EXPECT_STREQ(next.num4ura[1], "0123");
    EXPECT_STREQ(next.num4ura[4], "9876");

    // Method 4 with n = 5: the latest digits 1, 3, 4 rank 1, 2 and 4 in every window,
    // positions 1, 2, 4, 5 are chosen, and the latest five draws rank 5 1 3 2 4 0 ...
    EXPECT_STREQ(glura43bgu, "1340");
    // Method 7: 123 then 134 carries 4 over; ranked 4 5 1 3 ..., the fourth is 3.
    EXPECT_EQ(urazennum3, '3');
    // 1234 then 1256 carries 5 and 6; ranked 5 6 0 1 2 3 4 7 8 9.
    EXPECT_EQ(urazennum41, '6');
    // The two Numbers 4 digits stand at places 2 and 8 of that ranking, not next to each other.
    EXPECT_EQ(urazennum42, '7');

    // The last number comes first, then Z = 3 in front of the pairs 1 3, 1 4 and 3 4.
    EXPECT_EQ(autoGroups(3, 7), (std::vector<std::string>{"134", "313", "314", "334"}));
    // From 1340 by places: 0 1 2, 0 0 1, 0 1 1, 0 2 3, 1 2 3, 0 1 3. modelSet lists the second and
    // third the other way round, which cannot change a best-of grade.
    EXPECT_EQ(autoGroups(3, 4),
              (std::vector<std::string>{"134", "113", "133", "140", "340", "130"}));
    // Y Z = 6 7 stands before each pair taken from 1 2 5 6; the pair of the first and last digit
    // comes at the end.
    EXPECT_EQ(autoGroups(4, 7),
              (std::vector<std::string>{"1256", "6712", "6715", "6725", "6726", "6756", "6716"}));
    // The record keeps four digits, 9876. The groups also need the fifth, so the candidates are
    // one digit longer than the prediction.
    EXPECT_EQ(autoCandidates(4, 5), "98765");
}

TEST_F(FortuneTest, FewerThanSevenDrawsEvaluateNothingAndClearEarlierResults) {
    load(sevenDraws());
    // Proves that there is an earlier result to clear; otherwise the checks for 0 below could pass
    // on globals that had not been set.
    ASSERT_EQ(urazennum3, '3');
    std::vector<Draw> six = sevenDraws();
    six.pop_back();
    freeNumInfo();
    load(six);
    EXPECT_EQ(urazennum3, 0);
    EXPECT_EQ(urazennum41, 0);
    EXPECT_STREQ(glura43bgu, "");
    EXPECT_STREQ(glura44bgu, "");
    EXPECT_TRUE(autoGroups(3, 4).empty());
    EXPECT_TRUE(autoGroups(4, 7).empty());
    EXPECT_EQ(autoGroups(3, 2).size(), 6u); // the tables still rank what there is
    // Five draws of 555 make 15 appearances: the totals are kept even though no evaluation runs.
    EXPECT_EQ(numura3[5].syuall, 15);
}

TEST_F(FortuneTest, NoDrawsGiveZeroAverages) {
    // A file without draws still loads with result 1, so the averages below have a draw count of
    // zero to cope with.
    writeFile("NUMBERS.DAT", "E1,\r\nV0,\r\n");
    ASSERT_EQ(InitRtn(), 1);
    InitTblMak();
    EXPECT_EQ(num3strkgkave, 0u);
    EXPECT_EQ(num4strkgkave, 0u);
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(numura3[d].kgk, 0u);
        // With every count equal at 0 nothing moves in the ranking, so each digit's place is its
        // own value.
        EXPECT_EQ(numura4[d].junall, d);
    }
    EXPECT_TRUE(autoGroups(3, 7).empty());
}

TEST_F(FortuneTest, RepeatedDigitCountsAndPaysTwice) {
    std::vector<Draw> draws = {{"112", 1000, "1123", 10000}, {"134", 4000, "1456", 20000}};
    load(draws);
    EXPECT_EQ(numura3[1].syuall, 3);
    EXPECT_EQ(numura3[1].kgk, 2000u);  // (1000 + 1000 + 4000) / 3
    EXPECT_EQ(numura4[1].kgk, 13333u); // (10000 + 10000 + 20000) / 3
    EXPECT_EQ(numura3[9].kgk, 0u);
    // This average is per draw, (1000 + 4000) / 2, while a digit's average is per appearance.
    EXPECT_EQ(num3strkgkave, 2500u);
    // Never-drawn digits come after every digit with a larger average, lowest first.
    EXPECT_EQ(numura3[3].junkgk, 0);
    // Places count from 0. Digits 3 and 4 tie at 4000 and go lower first, then 1 with 2000 and 2
    // with 1000.
    EXPECT_EQ(numura3[4].junkgk, 1);
    EXPECT_EQ(numura3[1].junkgk, 2);
    EXPECT_EQ(numura3[2].junkgk, 3);
    EXPECT_EQ(numura3[0].junkgk, 4);
    EXPECT_EQ(numura3[9].junkgk, 9);
}

// Two draws whose prizes add up past 4,294,967,295: a sum taken in 32 bits would wrap.
TEST_F(FortuneTest, PrizeSumsPastThirtyTwoBitsDoNotWrap) {
    // Each prize fits in 32 bits; only the sums do not. Wrapped, 7,000,000,000 would become
    // 2,705,032,704 and the average 1,352,516,352.
    load({{"556", 3000000000u, "1123", 4000000000u}, {"578", 4000000000u, "1145", 2000000000u}});
    EXPECT_EQ(num3strkgkave, 3500000000u); // 7,000,000,000 / 2
    EXPECT_EQ(num4strkgkave, 3000000000u); // 6,000,000,000 / 2

    struct Case {
        int game;
        int digit;
        uint16_t syuall;
        uint32_t kgk;
    } cases[] = {
        {3, 5, 3, 3333333333u}, // (3e9 + 3e9 + 4e9) / 3, rounded down
        {3, 6, 1, 3000000000u}, {3, 7, 1, 4000000000u}, {3, 8, 1, 4000000000u},
        {3, 0, 0, 0u},          {4, 1, 4, 3000000000u}, // (4e9 + 4e9 + 2e9 + 2e9) / 4
        {4, 2, 1, 4000000000u}, {4, 3, 1, 4000000000u}, {4, 4, 1, 2000000000u},
        {4, 5, 1, 2000000000u}, {4, 9, 0, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + " digit " + std::to_string(c.digit));
        const NumUra& entry = (c.game == 3 ? numura3 : numura4)[c.digit];
        EXPECT_EQ(entry.syuall, c.syuall);
        EXPECT_EQ(entry.kgk, c.kgk);
    }
}

TEST_F(FortuneTest, RecentWindowsHoldTwelveAndSevenDraws) {
    std::vector<Draw> draws(13, {"000", 100, "0000", 100});
    // Draw 1 is the only one with nines, so the count of 9 shows directly whether it is still
    // inside a window.
    draws[0] = {"999", 100, "9999", 100};
    load(draws);
    EXPECT_EQ(numura3[9].syuall, 3);
    EXPECT_EQ(numura3[9].syusai, 0); // draw 1 left the window of 12 with draw 13
    EXPECT_EQ(numura3[0].syusai, 36);
    EXPECT_EQ(numura4[9].syusai, 0);
    EXPECT_EQ(numura4[0].syusai, 28);

    // Shrinking the vector drops the newest draw; the nines stay at the front and are now the
    // oldest of exactly twelve.
    draws.resize(12);
    freeNumInfo();
    load(draws);
    EXPECT_EQ(numura3[9].syusai, 3); // twelve draws: all still recent
}

// SubClrHan takes the winning number first, whereas SubAtrHan takes the candidate first. Blue
// means that every digit pairs up, green all but one, black fewer. Neighbours play no part: 129
// against 123 is green although 9 and 3 are six apart.
TEST_F(FortuneTest, PredictionColours) {
    RecordingSurface surface;
    struct Case {
        const char* winning;
        const char* prediction;
        int game;
        const char* drawn;
    } cases[] = {
        {"123", "312", 3, R"(text 0 0 "x" rgb 0,0,255)"},
        {"123", "129", 3, R"(text 0 0 "x" rgb 0,180,0)"},
        {"123", "456", 3, R"(text 0 0 "x" rgb 0,0,0)"},
        {"321", "123", 3, R"(text 0 0 "x" rgb 0,0,255)"},
        {"321", "124", 3, R"(text 0 0 "x" rgb 0,180,0)"},
        {"321", "145", 3, R"(text 0 0 "x" rgb 0,0,0)"},
        {"121", "112", 3, R"(text 0 0 "x" rgb 0,0,255)"}, // each digit matches once
        {"122", "112", 3, R"(text 0 0 "x" rgb 0,180,0)"},
        {"1234", "4321", 4, R"(text 0 0 "x" rgb 0,0,255)"},
        {"1234", "1239", 4, R"(text 0 0 "x" rgb 0,180,0)"},
        {"1234", "1299", 4, R"(text 0 0 "x" rgb 0,0,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prediction);
        SubClrHan(c.winning, c.prediction, c.game, surface);
        // The colour is state held by the surface and shows only in text drawn afterwards. The
        // surface is shared by all cases, so the last recorded line is the one for this case.
        surface.textOut(0, 0, "x");
        EXPECT_EQ(surface.lines().back(), c.drawn);
    }
}

// ---- The literal model --------------------------------------------------------------

struct ModelDigit {
    // Appearances in all draws so far, a repeated digit counted each time.
    int syuall = 0;
    // The same count limited to the recent window of 12 draws for Numbers 3 or 7 for Numbers 4.
    int syusai = 0;
    // The draw's prize, added once per appearance, so 112 adds its prize to digit 1 twice.
    uint64_t sum = 0;
};

struct ModelEntry {
    // A digit, or a place in a ranking when method 4 sorts its histogram.
    int key;
    uint64_t value;
};

// Ten passes of the bubble sort, largest first; equal counts by the larger all-draw
// appearance count of the key's digit when tieBySyuall.
void bubble(std::vector<ModelEntry>& t, const ModelDigit* digits, bool tieBySyuall) {
    // The table must hold ten entries. An entry moves down only when it is strictly smaller, so
    // complete ties keep their input order, lower key first.
    for (int pass = 0; pass < 10; ++pass)
        for (int i = 0; i < 9; ++i) {
            bool swap = t[i].value < t[i + 1].value;
            if (tieBySyuall && t[i].value == t[i + 1].value)
                swap = digits[t[i].key].syuall < digits[t[i + 1].key].syuall;
            if (swap)
                std::swap(t[i], t[i + 1]);
        }
}

// The result maps place to key, with order[0] the most frequent. The junall and junkgk fields map
// the other way, digit to place.
std::vector<int> rankCounts(const std::vector<uint64_t>& counts, const ModelDigit* digits) {
    std::vector<ModelEntry> t;
    for (int d = 0; d < 10; ++d)
        t.push_back({d, counts[d]});
    bubble(t, digits, true);
    std::vector<int> order;
    for (const ModelEntry& e : t)
        order.push_back(e.key);
    return order;
}

int modelMatch(const std::string& c, const std::string& w) {
    const int k = static_cast<int>(c.size());
    std::vector<bool> used(k), matched(k);
    int m = 0;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            if (!used[j] && w[j] == c[i]) {
                // Marking both sides keeps a digit from pairing twice: 111 against 122 pairs once
                // and scores 0.
                used[j] = matched[i] = true;
                ++m;
                break;
            }
    if (m == k)
        return 8;
    if (m != k - 1)
        return 0;
    // Exactly one digit on each side is unpaired here. 112 against 122 leaves x = 1 and y = 2,
    // which gives 4.
    int x = 0, y = 0;
    for (int i = 0; i < k; ++i) {
        if (!matched[i])
            x = c[i] - '0';
        if (!used[i])
            y = w[i] - '0';
    }
    return std::abs(x - y) == 1 || std::abs(x - y) == 9 ? 4 : 2;
}

int modelGrade(const std::vector<std::string>& numbers, const std::string& winning) {
    int best = 0;
    for (const std::string& n : numbers)
        best = std::max(best, modelMatch(n, winning));
    // The raw scores 8, 4, 2 and 0 become the stored grades 3, 2, 1 and 0.
    return best == 8 ? 3 : best == 4 ? 2 : best == 2 ? 1 : 0;
}

// The candidate numbers graded for methods 1 to 6, in the order they are listed there.
std::vector<std::string> modelSet(const std::string& p) {
    auto n = [&](std::initializer_list<int> idx) {
        std::string s;
        for (int i : idx)
            s += p[i];
        return s;
    };
    // Four candidates mean Numbers 3 and five mean Numbers 4. 1340 gives 134, 133, 113, 140, 340
    // and 130.
    if (p.size() == 4)
        return {n({0, 1, 2}), n({0, 1, 1}), n({0, 0, 1}), n({0, 2, 3}), n({1, 2, 3}), n({0, 1, 3})};
    return {n({0, 1, 2, 3}), n({0, 0, 1, 2}), n({0, 1, 1, 2}), n({0, 2, 3, 4}),
            n({1, 2, 3, 4}), n({0, 1, 3, 4}), n({0, 1, 2, 4})};
}

struct ModelResult {
    std::vector<std::array<std::string, 6>> ura; // per position 0 .. n (spare included)
    // Methods 1 to 7; method 7 is graded but has no entry in ura.
    std::vector<std::array<int, 7>> atr;
    ModelDigit digits[10];
    // All k + 1 candidates of method 4 from the last evaluation, as each evaluation overwrites
    // them.
    std::string bgu;
    std::string carry;
};

ModelResult runModel(const std::vector<std::string>& numbers, const std::vector<uint32_t>& prizes,
                     int k) {
    const int total = static_cast<int>(numbers.size());
    const int window = k == 3 ? 12 : 7;
    ModelResult r;
    r.ura.resize(total + 1);
    r.atr.resize(total + 1);
    ModelDigit* dg = r.digits;
    // Carried digits add up over all evaluated draws, unlike the method 4 histogram, which starts
    // from zero for each draw.
    std::vector<uint64_t> carry(10, 0);
    // The draw after the last has no number yet. NUL characters pair with no digit, so the spare
    // position is graded 0.
    auto winningOf = [&](int pos) { return pos < total ? numbers[pos] : std::string(k, '\0'); };
    auto digitsAt = [&](const std::vector<int>& order, std::initializer_list<int> places) {
        std::string s;
        for (int p : places)
            s += static_cast<char>('0' + order[p]);
        return s;
    };
    for (int j = 0; j < total; ++j) {
        // Draw j enters the window below, so the draw just outside it leaves here: at j = 12
        // Numbers 3 drops draw 0 and keeps 1 to 12.
        if (j >= window)
            for (char c : numbers[j - window])
                --dg[c - '0'].syusai;
        for (char c : numbers[j]) {
            ++dg[c - '0'].syuall;
            ++dg[c - '0'].syusai;
            dg[c - '0'].sum += prizes[j];
        }
        // The first six draws only feed the totals. The evaluation at j = 6 fills position 7, and
        // carries between earlier draws are not counted.
        if (j < 6)
            continue;
        const std::string next = winningOf(j + 1);
        // Method 7.
        const std::string& cur = numbers[j];
        const std::string& prev = numbers[j - 1];
        int marked = 0;
        for (char c : cur)
            marked += prev.find(c) != std::string::npos;
        // Two digits of the current number must occur in the previous one. That leaves one
        // newcomer in Numbers 3 and two in Numbers 4.
        if (marked == 2)
            for (char c : cur)
                if (prev.find(c) == std::string::npos)
                    ++carry[c - '0'];
        const std::vector<int> carryOrder = rankCounts(carry, dg);
        std::vector<std::string> carrySet;
        if (k == 3) {
            const char z = static_cast<char>('0' + carryOrder[3]);
            r.carry = std::string(1, z);
            carrySet = {cur, {z, cur[0], cur[1]}, {z, cur[1], cur[2]}, {z, cur[0], cur[2]}};
        } else {
            const char y = static_cast<char>('0' + carryOrder[1]);
            const char z = static_cast<char>('0' + carryOrder[7]);
            r.carry = {y, z};
            for (auto [a, b] : {std::pair{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}})
                carrySet.push_back({y, z, cur[a], cur[b]});
            carrySet.push_back(cur);
        }
        r.atr[j + 1][6] = modelGrade(carrySet, next);

        // Methods 1, 2, 5, 3, 6.
        std::vector<ModelEntry> amounts;
        for (int d = 0; d < 10; ++d)
            amounts.push_back({d, dg[d].syuall ? dg[d].sum / dg[d].syuall : dg[d].sum});
        bubble(amounts, dg, false);
        std::vector<int> byAmount;
        for (const ModelEntry& e : amounts)
            byAmount.push_back(e.key);
        std::vector<uint64_t> all, recent;
        for (int d = 0; d < 10; ++d) {
            all.push_back(dg[d].syuall);
            recent.push_back(dg[d].syusai);
        }
        const std::vector<int> byAll = rankCounts(all, dg);
        const std::vector<int> byRecent = rankCounts(recent, dg);
        std::string cands[6];
        cands[0] = k == 3 ? digitsAt(byAmount, {0, 1, 2, 3}) : digitsAt(byAmount, {0, 1, 2, 3, 4});
        cands[1] = k == 3 ? digitsAt(byAll, {0, 1, 2, 3}) : digitsAt(byAll, {0, 1, 2, 3, 4});
        cands[2] = k == 3 ? digitsAt(byRecent, {0, 1, 2, 3}) : digitsAt(byRecent, {0, 1, 2, 3, 4});
        // Read from the end of the ranking, digits in a complete tie come out highest first, as in
        // 987.
        cands[4] = k == 3 ? digitsAt(byAll, {9, 8, 7, 6}) : digitsAt(byAll, {9, 8, 7, 6, 5});
        cands[5] = k == 3 ? digitsAt(byRecent, {9, 8, 7, 6}) : digitsAt(byRecent, {9, 8, 7, 6, 5});

        // Method 4: windows w = n .. 1 from draw j - 1 - n, each recounted.
        const int n = std::min(j - 1, 12);
        // Counts how often a digit of the current number held each place. At j = 6, n is 5 and the
        // windows cover draws 0 to 4, 0 to 3 and so on down to draw 0 alone; draw j - 1 is in none
        // of them.
        std::vector<uint64_t> histogram(10, 0);
        for (int w = n; w >= 1; --w) {
            std::vector<uint64_t> counts(10, 0);
            for (int x = j - 1 - n; x <= j - 2 - n + w; ++x)
                for (char c : numbers[x])
                    ++counts[c - '0'];
            const std::vector<int> order = rankCounts(counts, dg);
            for (char c : cur)
                ++histogram[std::find(order.begin(), order.end(), c - '0') - order.begin()];
        }
        // The keys are places here, and equal counts are settled by the all-draw count of the
        // digit with the same value. With sevenDraws, places 1, 2 and 4 hold 5 each, and place 5
        // follows because digit 5 has 15 appearances.
        const std::vector<int> chosen = rankCounts(histogram, dg);
        std::vector<uint64_t> latest(10, 0);
        // The latest n draws, the current one included: draws 2 to 6 at j = 6.
        for (int x = j - n + 1; x <= j; ++x)
            for (char c : numbers[x])
                ++latest[c - '0'];
        const std::vector<int> latestOrder = rankCounts(latest, dg);
        for (int i = 0; i <= k; ++i)
            cands[3] += static_cast<char>('0' + latestOrder[chosen[i]]);
        r.bgu = cands[3];

        for (int m = 0; m < 6; ++m) {
            // The record keeps k digits, but the grade uses numbers made from all k + 1
            // candidates.
            r.ura[j + 1][m] = cands[m].substr(0, k);
            r.atr[j + 1][m] = modelGrade(modelSet(cands[m]), next);
        }
    }
    return r;
}

// Checks the pass against the model for one game over the loaded history.
void expectMatchesModel(int game) {
    const int k = digitCount(game);
    std::vector<std::string> numbers;
    std::vector<uint32_t> prizes;
    // The numbers are read back from the loaded records, so the model and the pass work on the
    // same input.
    for (int i = 0; i < tkaisu; ++i) {
        const NumInfo& d = pnuminfotop[i];
        numbers.emplace_back(winningNumber(d, game));
        prizes.push_back(straightAmount(d, game));
    }
    const ModelResult model = runModel(numbers, prizes, k);
    for (int pos = 7; pos < tkaisu; ++pos) {
        const NumInfo& d = pnuminfotop[pos];
        // A mismatch leaves the function at once, so a wrong pass reports its first bad draw
        // instead of thousands.
        for (int m = 0; m < 6; ++m)
            ASSERT_EQ(prediction(d, game, m + 1), model.ura[pos][m])
                << "draw position " << pos << " method " << m + 1;
        for (int m = 0; m < 7; ++m)
            ASSERT_EQ(int{grade(d, game, m + 1)}, model.atr[pos][m])
                << "draw position " << pos << " method " << m + 1;
    }
    // Only the predictions of the spare record are compared, along with the globals left by the
    // last evaluation.
    if (tkaisu >= 7) {
        const NumInfo& spare = pnuminfotop[tkaisu];
        for (int m = 0; m < 6; ++m)
            EXPECT_EQ(prediction(spare, game, m + 1), model.ura[tkaisu][m]);
        EXPECT_EQ(std::string(game == 3 ? glura43bgu : glura44bgu), model.bgu);
        const std::string carry =
            game == 3 ? std::string(1, urazennum3) : std::string{urazennum41, urazennum42};
        EXPECT_EQ(carry, model.carry);
    }
    const NumUra* table = game == 3 ? numura3 : numura4;
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(table[d].syuall, model.digits[d].syuall);
        EXPECT_EQ(table[d].syusai, model.digits[d].syusai);
        const uint64_t sum = model.digits[d].sum;
        EXPECT_EQ(table[d].kgk, table[d].syuall ? sum / table[d].syuall : 0u);
    }
}

TEST_F(FortuneTest, TieHeavyHistoryMatchesTheModel) {
    // Few distinct digits and prizes: nearly every ranking is decided by a tie-break.
    // Long enough for the pass to run in parts, the first ending among the ties.
    std::vector<Draw> draws;
    uint32_t seed = 7;
    // Unsigned arithmetic wraps, and the fixed seed gives the same history in each run. The upper
    // bits are used because the low bits of such a generator repeat quickly.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int i = 0; i < 2400; ++i) {
        Draw d;
        // The first 1,500 draws use three digits, or four in Numbers 4; the later ones use all
        // ten.
        for (int p = 0; p < 3; ++p)
            d.num3 += static_cast<char>('0' + next() % (i < 1500 ? 3 : 10));
        for (int p = 0; p < 4; ++p)
            d.num4 += static_cast<char>('0' + next() % (i < 1500 ? 4 : 10));
        d.straight3 = 100 * (1 + next() % 3);
        d.straight4 = 100 * (1 + next() % 2);
        draws.push_back(d);
    }
    load(draws);
    expectMatchesModel(3);
    expectMatchesModel(4);
}

// Wrapped at 32 bits, the Numbers 4 sum would be 2,452,798,204 and the average 347,717.
TEST_F(FortuneTest, RealHistoryMatchesTheModelAndItsAveragesDoNotWrap) {
    const std::string path = realDataPath();
    if (path.empty())
        GTEST_SKIP() << "the real history is not beside the project";
    copyIn(path, "NUMBERS.DAT");
    ASSERT_EQ(InitRtn(), 1);
    InitTblMak();
    // The Numbers 4 straight prizes add up to 6,747,765,500 yen over 7,054 draws.
    EXPECT_EQ(num4strkgkave, 956587u);
    EXPECT_EQ(num3strkgkave, 93873u);
    expectMatchesModel(3);
    expectMatchesModel(4);
}

} // namespace
