// The prize rules: what a ticket wins, the amounts the compact form derives, and the
// rules the stored amounts must satisfy, by hand-made cases and on the real history.

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "data/prize_rules.h"
#include "entry/data_dialog.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "tests/support/shell_test.h"

namespace {

using Rules = std::vector<AmountRule>;
using R = AmountRule;

TEST(PrizeRulesTest, TicketWinnings) {
    // Amounts in the order straight, box, set-straight, set-box and, for Numbers 3 only, Mini. All
    // five differ, so a result tells which prize was picked.
    const uint32_t kgk3[5] = {90000, 15000, 52500, 7500, 9000};
    const uint32_t kgk4[4] = {900000, 37500, 468700, 18700};
    struct Case {
        // Numbers are plain integers, so leading zeros are lost and the digit count has to be
        // passed along: 0 with 3 digits stands for 000, which must be recognised as a triple.
        int digits, ticket, winning, play;
        int64_t yen;
    } cases[] = {
        {3, 123, 312, kPlayBox, 15000}, // another order
        {3, 123, 123, kPlayBox, 15000}, // exact is a box match too
        {3, 123, 124, kPlayBox, 0},       {3, 123, 123, kPlayStraight, 90000},
        {3, 123, 321, kPlayStraight, 0},  {3, 123, 123, kPlaySet, 52500}, // the straight half only
        {3, 123, 231, kPlaySet, 7500},                                    // the box half only
        {3, 111, 111, kPlayBox, 90000}, // a triple is bought as straight
        {3, 111, 111, kPlaySet, 90000},   {3, 0, 0, kPlaySet, 90000}, // 000 is a triple too
        {3, 523, 123, kPlayMini, 9000},                               // last two digits in order
        {3, 532, 123, kPlayMini, 0},      {3, 123, 123, kPlayMini, 9000},
        {4, 1234, 4321, kPlayBox, 37500}, {4, 1234, 1234, kPlaySet, 468700},
        {4, 1234, 2143, kPlaySet, 18700}, {4, 7777, 7777, kPlayBox, 900000},
        {4, 1112, 1121, kPlayBox, 37500}, // three alike is no triple
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.digits << " " << c.ticket << " " << c.winning << " play " << c.play);
        EXPECT_EQ(
            ticketWinnings(c.ticket, c.winning, c.digits == 3 ? kgk3 : kgk4, c.digits, c.play),
            c.yen);
    }
}

// Builds the amounts of one game. The count tells how many are in use, 5 for Numbers 3 and 4 for
// Numbers 4, and comparisons run over that many only. More values than the array holds would be
// written past its end.
Amounts yen(std::initializer_list<uint32_t> values) {
    Amounts a;
    std::ranges::copy(values, a.yen.begin());
    a.count = values.size();
    return a;
}

TEST(PrizeRulesTest, EachRuleAsItsCasesBreakIt) {
    struct Case {
        const char* what;
        const char* number;
        Amounts amounts;
        // Set for the compact form, where the other amounts are computed rather than read. Only a
        // straight of 0 is then reported; the set, triple and repeat rules are passed over.
        bool onlyStraight;
        std::vector<uint32_t> previous; // the draw before's amounts; none when empty
        // Expected in the order in which the rules are reported. A rule appears once however many
        // amounts break it: with box and set-box both 0, ZeroPrize is listed a single time, after
        // SetStraight because (90000 + 0) / 2 isn't 52500.
        Rules broken;
    };
    // In the triple copied from an ordinary draw the set amounts fit their formulas, (110100 +
    // 18300) / 2 = 64200 and 18300 / 2 = 9150 cut to 9100, so only the triple rule catches it.
    // With 1112 the set-straight of 450000 fits a box of 0, which leaves the zero prize as the one
    // fault.
    const Case cases[] = {
        {"Numbers 3 as the rules say",
         "123",
         yen({90000, 15000, 52500, 7500, 9000}),
         false,
         {},
         {}},
        {"Numbers 4 as the rules say", "1234", yen({900000, 37500, 468700, 18700}), false, {}, {}},
        // (90100 + 15000) / 2 = 52550 and 15100 / 2 = 7550, rounded down to 100 yen.
        {"set-straight rounded down", "123", yen({90100, 15000, 52500, 7500, 9000}), false, {}, {}},
        {"set-box rounded down", "123", yen({90100, 15100, 52600, 7500, 9000}), false, {}, {}},
        {"set-straight rounded up",
         "123",
         yen({90100, 15000, 52600, 7500, 9000}),
         false,
         {},
         {R::SetStraight}},
        {"set-straight not rounded",
         "123",
         yen({90100, 15000, 52550, 7500, 9000}),
         false,
         {},
         {R::SetStraight}},
        {"set-box not rounded",
         "123",
         yen({90100, 15100, 52600, 7550, 9000}),
         false,
         {},
         {R::SetBox}},
        {"set-box rounded up", "1234", yen({900000, 37500, 468700, 18800}), false, {}, {R::SetBox}},
        {"a triple has only straight and Mini", "555", yen({55500, 0, 0, 0, 5500}), false, {}, {}},
        {"a triple with box and set",
         "555",
         yen({110100, 18300, 64200, 9100, 11000}),
         false,
         {},
         {R::TripleHasBox}},
        {"a triple with set-box alone",
         "000",
         yen({55500, 0, 0, 100, 5500}),
         false,
         {},
         {R::TripleHasBox}},
        {"a quad has only straight", "7777", yen({900000, 0, 0, 0}), false, {}, {}},
        {"a quad with a box", "0000", yen({900000, 37500, 0, 0}), false, {}, {R::TripleHasBox}},
        {"three alike is no quad", "1112", yen({900000, 0, 450000, 0}), false, {}, {R::ZeroPrize}},
        {"no Mini", "123", yen({90000, 15000, 52500, 7500, 0}), false, {}, {R::ZeroPrize}},
        {"a triple without Mini", "555", yen({55500, 0, 0, 0, 0}), false, {}, {R::ZeroPrize}},
        {"a box of 0 breaks set-straight too",
         "123",
         yen({90000, 0, 52500, 0, 9000}),
         false,
         {},
         {R::SetStraight, R::ZeroPrize}},
        {"copied from the draw before",
         "123",
         yen({90000, 15000, 52500, 7500, 9000}),
         false,
         {90000, 15000, 52500, 7500, 9000},
         {R::SameAsPrevious}},
        {"one amount differs from the draw before",
         "123",
         yen({90000, 15000, 52500, 7500, 9000}),
         false,
         {90000, 15000, 52500, 7500, 9100},
         {}},
        {"a triple copied from a draw with a box",
         "555",
         yen({110100, 18300, 64200, 9100, 11000}),
         false,
         {110100, 18300, 64200, 9100, 11000},
         {R::TripleHasBox, R::SameAsPrevious}},
        // The compact form holds the straight amount alone; the derived ones of a straight of
        // 900 (box 100, set-box 0, Mini 0) and the draw before's are not checked.
        {"compact: nothing to check",
         "123",
         derivedAmounts("123", 900),
         true,
         {900, 100, 500, 0, 0},
         {}},
        {"compact: a straight of 0", "1234", derivedAmounts("1234", 0), true, {}, {R::ZeroPrize}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameAmounts draw{c.number, c.amounts, c.onlyStraight};
        Amounts before;
        std::ranges::copy(c.previous, before.yen.begin());
        // The count must follow the copied values, as the comparison with the previous draw runs
        // over the amounts in use.
        before.count = c.previous.size();
        const GameAmounts previous{c.number, before, c.onlyStraight};
        // A null pointer stands for a draw without a predecessor, where the repeat rule has
        // nothing to compare.
        EXPECT_EQ(brokenRules(draw, c.previous.empty() ? nullptr : &previous), c.broken);
    }
}

TEST(PrizeRulesTest, DerivedAmountsHoldTheRulesForEveryKindOfNumber) {
    struct Case {
        // The straight is divided by the number of orders and cut to 100 yen: 1123 has 12 orders,
        // so 900000 / 12 = 75000. A number with one order gets no box or set. The last case is the
        // largest 32-bit straight; its sum with the box, 5,010,795,095, passes 32 bits before it
        // is halved to 2,505,397,500.
        const char* number;
        uint32_t straight;
        std::vector<uint32_t> derived;
    };
    // Box by the orders of the digits: 6, 3, 1; 24, 12, 6, 4, 1.
    const Case cases[] = {
        {"123", 90000, {90000, 15000, 52500, 7500, 9000}},
        {"121", 90000, {90000, 30000, 60000, 15000, 9000}},
        {"555", 90000, {90000, 0, 0, 0, 9000}},
        {"1234", 900000, {900000, 37500, 468700, 18700}},
        {"1123", 900000, {900000, 75000, 487500, 37500}},
        {"1212", 900000, {900000, 150000, 525000, 75000}},
        {"1112", 900000, {900000, 225000, 562500, 112500}},
        {"0000", 900000, {900000, 0, 0, 0}},
        {"123", 4294967295u, {4294967295u, 715827800, 2505397500u, 357913900, 429496700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const Amounts derived = derivedAmounts(c.number, c.straight);
        EXPECT_TRUE(std::ranges::equal(derived, c.derived));
        // Ties the two halves together: what derivedAmounts computes must satisfy brokenRules, so
        // a change in the rounding of one has to be made in the other.
        EXPECT_EQ(brokenRules({c.number, derived}, nullptr), Rules{});
    }
}

class AmountCheckTest : public CoreTest {};

TEST_F(AmountCheckTest, TheCompactFormHasNothingToCheckWhereTheFullFormDoes) {
    // The same two draws of small prizes: their set-box and Mini amounts are 0, and the
    // second repeats the first.
    writeFile("NUMBERS.DAT", compactFile({{"123", 900, "1234", 900}, {"123", 900, "1234", 900}}));
    ASSERT_EQ(InitRtn(), 1);
    // The loader sets usefilfmt to 1 for the compact form, and that switches off the checks on
    // computed amounts. Both the zeros and the repeat in draw 2 go unreported here.
    EXPECT_TRUE(checkAmounts(pnuminfotop, tkaisu, usefilfmt == 1).empty());

    // Releases the first table before InitRtn loads the history again in the other form.
    freeNumInfo();
    // Each line gives the Numbers 4 number with its four amounts, then the Numbers 3 number with
    // its five. The amounts are those the compact form would compute: for 123, 900 / 6 = 150 is
    // cut to 100 and 100 / 2 = 50 to 0.
    writeFile("NUMBERS.DAT", "V2,\r\nD1,1234,900,0,400,0,123,900,100,500,0,0,\r\n"
                             "D2,1234,900,0,400,0,123,900,100,500,0,0,\r\n");
    ASSERT_EQ(InitRtn(), 1);
    const std::vector<AmountFinding> found = checkAmounts(pnuminfotop, tkaisu, usefilfmt == 1);
    std::vector<std::tuple<int, int, AmountRule>> seen;
    for (const AmountFinding& f : found)
        seen.emplace_back(f.draw, f.game, f.rule);
    // Findings are ordered by draw, then Numbers 3 before Numbers 4, then by rule. Draw 1 has no
    // predecessor and shows only its zeros; draw 2 shows the repeat as well.
    EXPECT_EQ(seen, (std::vector<std::tuple<int, int, AmountRule>>{{1, 3, R::ZeroPrize},
                                                                   {1, 4, R::ZeroPrize},
                                                                   {2, 3, R::ZeroPrize},
                                                                   {2, 3, R::SameAsPrevious},
                                                                   {2, 4, R::ZeroPrize},
                                                                   {2, 4, R::SameAsPrevious}}));
    EXPECT_TRUE(std::ranges::equal(found[0].amounts, std::vector<uint32_t>{900, 100, 500, 0, 0}));
}

// Draw 1 as the rules have it; draw 2 with a Numbers 3 set-box of 7600, draw 3 a copy of
// draw 2, draw 4 a quad with a box.
const std::string kSuspectFile =
    "V4,\r\nD1,1234,900000,37500,468700,18700,123,90000,15000,52500,7500,9000,\r\n"
    "D2,1235,840000,35000,437500,17500,124,90000,15000,52500,7600,9000,\r\n"
    "D3,1235,840000,35000,437500,17500,125,90000,15000,52500,7600,9000,\r\n"
    "D4,7777,960000,40000,0,0,555,55500,0,0,0,5500,\r\n";

TEST_F(AmountCheckTest, TheCommandPrintsEachBrokenRuleAndSaysSoInItsStatus) {
    writeFile("NUMBERS.DAT", kSuspectFile);
    // Finding broken rules gives status 1 with the list on the output and nothing on the error
    // stream.
    ReportRun run = runReport("check");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // Both sides are parsed, so spacing and the order of keys don't matter, but the order of
    // findings does. Draw 2 fails because 15000 / 2 is 7500 and not 7600. Draw 4's quad is
    // reported for its box alone: its set amounts of 0 aren't held against the set formulas.
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(R"([
        {"draw": 2, "game": 3, "rule": "setBox", "amounts": [90000, 15000, 52500, 7600, 9000]},
        {"draw": 3, "game": 3, "rule": "setBox", "amounts": [90000, 15000, 52500, 7600, 9000]},
        {"draw": 3, "game": 3, "rule": "sameAsPrevious",
         "amounts": [90000, 15000, 52500, 7600, 9000]},
        {"draw": 3, "game": 4, "rule": "sameAsPrevious", "amounts": [840000, 35000, 437500, 17500]},
        {"draw": 4, "game": 4, "rule": "tripleHasBox", "amounts": [960000, 40000, 0, 0]}])"));

    struct Case {
        const char* what;
        std::string file; // NUMBERS.DAT, none when empty
        // Status 1 also covers a history that is absent or can't be loaded. The output then stays
        // empty and the error stream has a message, which separates it from status 1 with
        // findings.
        int status;
        std::string out;
    };
    const Case cases[] = {
        {"every rule kept",
         "V1,\r\nD1,1234,900000,37500,468700,18700,123,90000,15000,52500,7500,9000,\r\n", 0,
         "[]\n"},
        {"the compact form", compactFile({{"123", 900, "1234", 900}, {"123", 900, "1234", 900}}), 0,
         "[]\n"},
        {"no history", "", 1, ""},
        {"a history that does not load", "V2,\r\nD1,1234,900,123,900,\r\n", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's file, so that an empty text really means no history at all.
        std::filesystem::remove("NUMBERS.DAT");
        if (!c.file.empty())
            writeFile("NUMBERS.DAT", c.file);
        run = runReport("check");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
    }
    // The command takes no arguments: a file name or an option is a usage error with status 2,
    // even with a history present.
    EXPECT_EQ(runReport("check NUMBERS.DAT").status, 2);
    EXPECT_EQ(runReport("check --apply").status, 2);
}

class CheckDialogTest : public ShellFixture {};

TEST_F(CheckDialogTest, TheFileMenuListsEachSuspectDrawOfTheHistoryInUse) {
    writeFile("NUMBERS.DAT", kSuspectFile);
    start();
    // Exactly one entry may carry the command, which guards against a missing as well as a doubled
    // menu item.
    EXPECT_EQ(std::ranges::count(kMenu1, kCommandAmountCheck, &MenuItem::id), 1);
    EXPECT_TRUE(enabled(kCommandAmountCheck));
    window->command(kCommandAmountCheck);
    EXPECT_EQ(dialogs.lastTitle, "データの点検");
    // The heading counts draws, not findings: the five findings the command line lists for this
    // file fall on three draws, and four draws were checked.
    EXPECT_EQ(dialogs.texts[kAmountCheckDlgHead],
              "金額の確認が必要な回：3回（第1回～第4回を点検しました）");
    // One row for each suspect draw, with Numbers 3 before Numbers 4. Several broken rules of one
    // game are joined by a comma, as in draw 3, and a game without findings is left out of the
    // row.
    EXPECT_EQ(dialogs.items[kAmountCheckDlgList],
              (std::vector<std::string>{"第2回　３：124（90000/15000/52500/7600/"
                                        "9000円）：セットボックスがボックス÷２と合いません",
                                        "第3回　３：125（90000/15000/52500/7600/"
                                        "9000円）：セットボックスがボックス÷２と合いません、"
                                        "金額がすべて前回と同じです　４：1235（840000/35000/437500/"
                                        "17500円）：金額がすべて前回と同じです",
                                        "第4回　４：7777（960000/40000/0/"
                                        "0円）：ゾロ目なのにボックスかセットの金額があります"}));
    // The note on the file form stays empty for a full history; only the compact form fills it, as
    // checked at the end of this test.
    EXPECT_EQ(dialogs.texts[kAmountCheckDlgForm], "");
    EXPECT_FALSE(dialogs.open);
    // The check is a dialog of its own and must not open a report window.
    EXPECT_EQ(mdi.windows.size(), 0u);

    // The draws in use: with the base moved back to draw 2, draws 1 and 2.
    freeNumInfo();
    // Reloads the history up to draw 2 only. The flag set next marks the base as moved, and the
    // command has to stay enabled in that state.
    ASSERT_EQ(SubRedfil(2), 1);
    glmnuenbf |= kMnuBaseMoved;
    EXPECT_TRUE(enabled(kCommandAmountCheck));
    window->command(kCommandAmountCheck);
    EXPECT_EQ(dialogs.texts[kAmountCheckDlgHead],
              "金額の確認が必要な回：1回（第1回～第2回を点検しました）");
    // Draw 2 is still suspect, while draws 3 and 4 now lie beyond the base and must disappear from
    // the list.
    EXPECT_EQ(dialogs.items[kAmountCheckDlgList].size(), 1u);

    // A compact history: nothing but its straight amounts to check, and it says so.
    writeFile("NUMBERS.DAT", compactFile({{"123", 900, "1234", 900}}));
    // Loads the rewritten file in place of the moved base, so the dialog has to report on the new
    // draws and not on its earlier contents.
    loadHistory();
    window->command(kCommandAmountCheck);
    EXPECT_EQ(dialogs.texts[kAmountCheckDlgHead],
              "金額の確認が必要な回：0回（第1回～第1回を点検しました）");
    EXPECT_TRUE(dialogs.items[kAmountCheckDlgList].empty());
    EXPECT_EQ(dialogs.texts[kAmountCheckDlgForm],
              "簡易形式のデータファイルのため、ストレートの金額だけを点検しました。");
}

TEST_F(CheckDialogTest, WithoutDataTheCommandIsGreyed) {
    start();
    EXPECT_FALSE(enabled(kCommandAmountCheck));
    // Sent in spite of the greyed item: the handler must refuse by itself, without running a
    // dialog.
    window->command(kCommandAmountCheck);
    EXPECT_EQ(dialogs.runs, 0);
}

// The rules a draw breaks, as found on the draws in memory.
std::map<int, Rules> findingsByDraw() {
    std::map<int, Rules> byDraw;
    for (const AmountFinding& f : checkAmounts(pnuminfotop, tkaisu, usefilfmt == 1)) {
        // The map has no place for the game, so a Numbers 4 finding fails the test here instead of
        // passing as a Numbers 3 one.
        EXPECT_EQ(f.game, 3) << "draw " << f.draw;
        byDraw[f.draw].push_back(f.rule);
    }
    return byDraw;
}

TEST_F(AmountCheckTest, TheRealHistoryBreaksNoRuleButInItsSixSuspectDraws) {
    const std::string path = realDataPath();
    // The real history isn't available everywhere, so the test is skipped, not failed, when no
    // path is found.
    if (path.empty())
        GTEST_SKIP() << "the real history is not beside the project";
    copyIn(path, "NUMBERS.DAT");
    ASSERT_EQ(InitRtn(), 1);
    const Rules same{R::SameAsPrevious};
    EXPECT_EQ(
        findingsByDraw(),
        (std::map<int, Rules>{
            {730, same}, {1812, same}, {1834, same}, {1840, same}, {2010, same}, {5736, same}}));

    // The published source's values of the draws corrected since: each breaks a rule.
    struct Source {
        int draw;
        std::vector<uint32_t> num3kgk; // straight, box, set-straight, set-box, Mini
        Rules broken;
    };
    // Returns the Numbers 3 amounts of a draw, used to give one draw the amounts of the one before
    // it. Draw numbers start at 1 and the table at 0, hence the subtraction.
    const auto copied = [](int draw) {
        const Amounts a = amounts(pnuminfotop[draw - 1], 3);
        return std::vector<uint32_t>(a.begin(), a.end());
    };
    // Returns a draw's own amounts with a single one replaced: field 0 is the straight and field 2
    // the set-straight.
    const auto with = [](int draw, size_t field, uint32_t value) {
        const Amounts a = amounts(pnuminfotop[draw - 1], 3);
        std::vector<uint32_t> v(a.begin(), a.end());
        v[field] = value;
        return v;
    };
    // Built completely before any record is changed, so copied and with read the amounts as
    // loaded. A changed straight shows up as a SetStraight fault, because the stored set-straight
    // no longer matches the sum. The two copied draws break the triple rule too, as their numbers
    // are triples and the draw before had a box.
    const Source sources[] = {
        {108, with(108, 0, 92000), {R::SetStraight}},
        {110, with(110, 0, 71000), {R::SetStraight}},
        {168, with(168, 0, 72700), {R::SetStraight}},
        {189, with(189, 2, 96400), {R::SetStraight}},
        {1976, copied(1975), {R::TripleHasBox, R::SameAsPrevious}},
        {2105, copied(2104), {R::TripleHasBox, R::SameAsPrevious}},
        {3170, with(3170, 0, 130140), {R::SetStraight}},
        {4238, with(4238, 2, 68800), {R::SetStraight}},
    };
    // Taken before the records are altered, so the findings already known stay in the expectation
    // and the loop only adds to them.
    std::map<int, Rules> expected = findingsByDraw();
    for (const Source& s : sources) {
        NumInfo& record = pnuminfotop[s.draw - 1];
        // Writes straight into the loaded table. The file isn't touched, so the check that follows
        // must not reload it.
        for (size_t i = 0; i < s.num3kgk.size(); ++i)
            record.num3kgk[i] = s.num3kgk[i];
        expected[s.draw] = s.broken;
    }
    // Compares all draws, not only the altered ones: the change must neither hide a known finding
    // nor make a neighbouring draw look like a repeat.
    EXPECT_EQ(findingsByDraw(), expected);
}

} // namespace
