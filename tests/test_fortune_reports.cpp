// The automatic fortunes (kinds 6 and 7) and the results list (kind 10), drawn on the
// recording surface: w = h = 16 for "第", a digit 8 wide.

#include <algorithm>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "platform/headless/headless_mdi.h"
#include "tests/support/report_test.h"

namespace {

using ReportTest = ReportFixture;

// Each method takes two rows: its text on row 2i - 1 and its digits on row 2i, so method 4 has its
// digits at y = 128 and method 7 at y = 224. Digit columns are 17 pixels apart starting at x = 10,
// and one empty column separates the groups.
TEST_F(ReportTest, AutoFortuneThreeRows) {
    load(sevenDraws());
    const RecordingSurface s = draw(6, kModePaint);
    EXPECT_EQ(dspsts, 6);
    const char* texts[] = {
        "第8回の占い結果一覧を表示します。",
        "過去全回数の当選金額からみた場合、この数字をおすすめします。　　（占い１）",
        "過去全回数の出現率からみた場合、この数字をおすすめします。　　　（占い２）",
        "最近の出現率からみた場合、この数字をおすすめします。　　　　　　（占い３）",
        "出現率の出現率からみた場合、この数字をおすすめします。　　　　　（占い４）",
        "過去全回数の出現率平均化からみた場合、この数字をおすすめします。（占い５）",
        "最近の出現率平均化からみた場合、この数字をおすすめします。　　　（占い６）",
        "当選番号の引継から狙いたい場合、この数字をおすすめします。　　　（占い７）",
    };
    // Entry 0 is the heading on row 0; entries 1 to 7 are the method texts on the odd rows 1 to
    // 13. Comparing the whole row also proves that nothing else is drawn on it.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(row(s, i == 0 ? 0 : (2 * i - 1) * 16),
                  std::vector<std::string>{"text 1 " +
                                           std::to_string(i == 0 ? 0 : (2 * i - 1) * 16) + " \"" +
                                           texts[i] + "\" rgb 0,0,0"});
    // Row 15 stays empty between the digits of method 7 and the closing lines.
    EXPECT_EQ(row(s, 15 * 16), std::vector<std::string>{});
    EXPECT_EQ(
        row(s, 16 * 16),
        std::vector<std::string>{
            R"(text 1 256 "当選番号の順番は考慮していませんのでボックス（セット）をおすすめします。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 17 * 16), std::vector<std::string>{
                                   R"(text 1 272 "それでは、ご幸運をお祈りします。" rgb 0,0,0)"});

    // Method 7: the last number in blue, then Z A B, Z A C, Z B C with Z = 3.
    EXPECT_EQ(row(s, 14 * 16), (std::vector<std::string>{
                                   R"(text 10 224 "1" rgb 0,0,255)",
                                   R"(text 27 224 "3" rgb 0,0,255)",
                                   R"(text 44 224 "4" rgb 0,0,255)",
                                   R"(text 78 224 "3" rgb 0,180,0)",
                                   R"(text 95 224 "1" rgb 0,180,0)",
                                   R"(text 112 224 "3" rgb 0,180,0)",
                                   R"(text 146 224 "3" rgb 0,180,0)",
                                   R"(text 163 224 "1" rgb 0,180,0)",
                                   R"(text 180 224 "4" rgb 0,180,0)",
                                   R"(text 214 224 "3" rgb 0,180,0)",
                                   R"(text 231 224 "3" rgb 0,180,0)",
                                   R"(text 248 224 "4" rgb 0,180,0)",
                               }));
    // Method 4 (candidates 1 3 4 0): six groups at columns 0, 4, ..., 20.
    const std::vector<std::string> method4 = row(s, 8 * 16);
    // Six groups of three digits. The first group is blue and the others green, and the last digit
    // stands in column 22: 10 + 22 x 17 = 384.
    ASSERT_EQ(method4.size(), 18u);
    EXPECT_EQ(method4[0], R"(text 10 128 "1" rgb 0,0,255)");
    EXPECT_EQ(method4[3], R"(text 78 128 "1" rgb 0,180,0)");
    EXPECT_EQ(method4[17], R"(text 384 128 "0" rgb 0,180,0)");
}

// Numbers 4 has seven groups of four digits with an empty column after each, so groups start at
// columns 0, 5, ... 30 and the last digit falls in column 33: 10 + 33 x 17 = 571.
TEST_F(ReportTest, AutoFortuneFourGroupsReachColumn33) {
    load(sevenDraws());
    const RecordingSurface s = draw(7, kModePaint);
    EXPECT_EQ(dspsts, 7);
    EXPECT_EQ(row(s, 0), std::vector<std::string>{
                             R"(text 1 0 "第8回の占い結果一覧を表示します。" rgb 0,0,0)"});
    const std::vector<std::string> carry = row(s, 14 * 16);
    // Seven groups of four: the last number itself and the six pairs of its digits behind Y Z.
    ASSERT_EQ(carry.size(), 28u);
    // 1256, then Y Z A B = 6712 at column 5 ... Y Z A D = 6716 at column 30.
    EXPECT_EQ(carry[3], R"(text 61 224 "6" rgb 0,0,255)");
    EXPECT_EQ(carry[4], R"(text 95 224 "6" rgb 0,180,0)");
    EXPECT_EQ(carry[27], R"(text 571 224 "6" rgb 0,180,0)");
    // Method 5: the four least frequent digits least frequent first; the fifth, 5, only
    // in the green groups.
    const std::vector<std::string> method5 = row(s, 10 * 16);
    // The row holds one text per digit, so index 4g + i is digit i of group g, counted from 0.
    EXPECT_EQ(method5[0], R"(text 10 160 "9" rgb 0,0,255)");
    EXPECT_EQ(method5[3], R"(text 61 160 "6" rgb 0,0,255)");
    // The candidates are 98765, and group 3 takes places 0, 2, 3 and 4. It starts at column 15, x
    // = 10 + 15 x 17 = 265.
    EXPECT_EQ(method5[12], R"(text 265 160 "9" rgb 0,180,0)"); // group 3 = 9 7 6 5
    EXPECT_EQ(method5[15], R"(text 316 160 "5" rgb 0,180,0)");
}

// 1,234 draws are stored but SubRedfil limits those in use to 1,000, so the heading must name draw
// 1,001 and not 1,235. The number is written with a thousands separator.
TEST_F(ReportTest, AutoFortuneCountsDrawsInUseNotTheDrawsStored) {
    load(std::vector<FixtureDraw>(1234, {"123", 90000, "1234", 800000}));
    ASSERT_EQ(SubRedfil(1000), 1);
    // The tables are built again after the limit changes, so that the report is drawn from results
    // for the draws in use.
    InitTblMak();
    EXPECT_EQ(
        row(draw(6, kModePaint), 0),
        std::vector<std::string>{R"(text 1 0 "第1,001回の占い結果一覧を表示します。" rgb 0,0,0)"});
}

// Methods 4 and 7 depend on an evaluation, which needs seven draws. The others rank whatever
// counts exist, so their digit rows are still complete.
TEST_F(ReportTest, AutoFortuneWithFewerThanSevenDrawsLeavesMethods4And7Empty) {
    load(std::vector<FixtureDraw>(5, {"123", 90000, "1234", 800000}));
    for (uint16_t kind : {6, 7}) {
        SCOPED_TRACE(kind);
        const RecordingSurface s = draw(kind, kModePaint);
        EXPECT_EQ(row(s, 8 * 16), std::vector<std::string>{});
        EXPECT_EQ(row(s, 14 * 16), std::vector<std::string>{});
        // Method 1 still shows all its groups: 6 x 3 = 18 digits for Numbers 3 and 7 x 4 = 28 for
        // Numbers 4.
        EXPECT_EQ(row(s, 2 * 16).size(), kind == 6 ? 18u : 28u);
        EXPECT_EQ(row(s, 7 * 16).size(), 1u); // the method text stays
    }
}

// With no draws every digit ties at zero: a line says there is no data in place of the
// digit rows, and a batch print keeps the report's height.
TEST_F(ReportTest, FortunesOnAnEmptyHistorySayThereIsNoData) {
    load(std::vector<FixtureDraw>{});
    ASSERT_EQ(tkaisu, 0);
    // The selection is a sum of 1 for prize amounts, 2 for the appearance rate and 4 for the
    // previous number; 7 switches on all three. Only kinds 13 and 14 take it into account here.
    dlg7useslt = 7;
    const struct Case {
        uint16_t kind;
        const char* head;
        int height;
    } cases[] = {
        {6, R"(text 1 0 "第1回の占い結果一覧を表示します。" rgb 0,0,0)", 20},
        {7, R"(text 1 0 "第1回の占い結果一覧を表示します。" rgb 0,0,0)", 20},
        {13, R"(text 1 0 "過去0回の当選金額" rgb 0,0,0)", 8},
        {14, R"(text 1 0 "過去0回の当選金額" rgb 0,0,0)", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const RecordingSurface s = draw(c.kind, kModePaint);
        std::vector<std::string> texts;
        // Operations other than text are left out, so the first and last entries are the heading
        // and the message.
        for (const std::string& line : s.lines())
            if (line.starts_with("text "))
                texts.push_back(line);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), c.head);
        EXPECT_EQ(texts.back(),
                  R"(text 1 16 "当選データがないため、占いの結果は表示できません。" rgb 0,0,0)");
        EXPECT_EQ(row(s, 32), std::vector<std::string>{});
        // Cleared first, so that the value afterwards is the height of this one report. It must be
        // the full 20 or 8 lines although only the rows at the top carry text.
        ikiuchicnt = 0;
        draw(c.kind, kModeBatch);
        EXPECT_EQ(ikiuchicnt, c.height);
    }
}

// Batch printing puts reports one below the other and ikiuchicnt holds the lines used so far. A
// report starts at that line and then adds its own height, so the next one follows it without
// overlap.
TEST_F(ReportTest, BatchModeDrawsBelowTheLinesUsedAndAddsItsHeight) {
    load(sevenDraws());
    struct Case {
        uint16_t kind;
        uint16_t range;
        // The results list takes 6 lines plus one for each draw listed: 6 for a range of 0 and 13
        // for 7. The other kinds have a fixed height, whatever the range.
        int added;
    } cases[] = {{6, 0, 20},  {7, 0, 20},  {10, 0, 6},  {10, 7, 13}, {13, 0, 8},  {14, 0, 8},
                 {29, 0, 20}, {30, 7, 20}, {31, 0, 20}, {32, 0, 20}, {33, 0, 20}, {34, 0, 20}};
    // Selects the previous number alone for kinds 13 and 14, so they need no further settings.
    dlg7useslt = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        numsyuksu = c.range;
        ikiuchicnt = 3;
        const RecordingSurface s = draw(c.kind, kModeBatch);
        const auto* first = std::get_if<TextOp>(&s.ops.front().what);
        ASSERT_NE(first, nullptr);
        // Three lines of 16 pixels are already used, so the first text stands at y = 48.
        EXPECT_EQ(first->y, 48);
        EXPECT_EQ(ikiuchicnt, 3 + c.added);
    }
}

// The three added draws fill positions 7 to 9, the only ones with predictions to compare against a
// winning number.
std::vector<FixtureDraw> tenDraws() {
    std::vector<FixtureDraw> draws = sevenDraws();
    draws.push_back({"135", 80000, "9012", 600000});
    draws.push_back({"246", 70000, "2468", 500000});
    draws.push_back({"357", 95000, "3579", 900000});
    return draws;
}

TEST_F(ReportTest, ResultsListHeadings) {
    load(tenDraws());
    // A range of 0 lists no draws, which leaves the headings alone on the surface.
    numsyuksu = 0;
    const RecordingSurface s = draw(10, kModePaint);
    EXPECT_EQ(dspsts, 10);
    // Prediction columns are 32 pixels apart for Numbers 3 and 40 for Numbers 4, matching three or
    // four digits of 8 pixels and a gap of 8. Method 7 has no column.
    EXPECT_EQ(s.lines(), (std::vector<std::string>{
                             R"(text 1 0 "過去の当選番号および占いの結果を表示します。" rgb 0,0,0)",
                             R"(text 161 32 "ナンバーズ３" rgb 255,0,255)",
                             R"(text 449 32 "ナンバーズ４" rgb 255,0,255)",
                             R"(text 16 48 "回数" rgb 0,0,0)",
                             R"(text 65 48 "当選番号" rgb 0,0,0)",
                             R"(text 145 48 "占1" rgb 0,0,0)",
                             R"(text 177 48 "占2" rgb 0,0,0)",
                             R"(text 209 48 "占3" rgb 0,0,0)",
                             R"(text 241 48 "占4" rgb 0,0,0)",
                             R"(text 273 48 "占5" rgb 0,0,0)",
                             R"(text 305 48 "占6" rgb 0,0,0)",
                             R"(text 353 48 "当選番号" rgb 0,0,0)",
                             R"(text 433 48 "占1" rgb 0,0,0)",
                             R"(text 473 48 "占2" rgb 0,0,0)",
                             R"(text 513 48 "占3" rgb 0,0,0)",
                             R"(text 553 48 "占4" rgb 0,0,0)",
                             R"(text 593 48 "占5" rgb 0,0,0)",
                             R"(text 633 48 "占6" rgb 0,0,0)",
                         }));
}

// Draw rows start at y = 64 and the record at position p stands at 64 + 16p. The draw number is
// aligned at the right: "8回" starts at 24 and "10回" at 16, and both end at 48.
TEST_F(ReportTest, ResultsListRows) {
    load(tenDraws());
    numsyuksu = 10;
    const RecordingSurface s = draw(10, kModePaint);
    // Positions 0 to 6 have no predictions.
    EXPECT_EQ(row(s, 64), (std::vector<std::string>{R"(text 24 64 "1回" rgb 0,0,0)",
                                                    R"(text 80 64 "５５５" rgb 0,0,0)",
                                                    R"(text 352 64 "００００" rgb 0,0,0)"}));
    // Position 6 still has just its number and the two winning numbers.
    EXPECT_EQ(row(s, 64 + 6 * 16).size(), 3u);
    // Draw 8 (135) against the predictions made after draw 7: 521 513 513 134 987 987.
    const std::vector<std::string> eighth = row(s, 64 + 7 * 16);
    // One draw number, then a winning number and six predictions for each game: 1 + 2 x 7 = 15.
    ASSERT_EQ(eighth.size(), 15u);
    // 521 shares 5 and 1 with 135, so it is green; 513 has all three digits and is blue; 134
    // shares 1 and 3 and is green; 987 shares none and is black.
    EXPECT_EQ(std::vector<std::string>(eighth.begin(), eighth.begin() + 8),
              (std::vector<std::string>{
                  R"(text 24 176 "8回" rgb 0,0,0)", R"(text 80 176 "１３５" rgb 0,0,0)",
                  R"(text 144 176 "521" rgb 0,180,0)", R"(text 176 176 "513" rgb 0,0,255)",
                  R"(text 208 176 "513" rgb 0,0,255)", R"(text 240 176 "134" rgb 0,180,0)",
                  R"(text 272 176 "987" rgb 0,0,0)", R"(text 304 176 "987" rgb 0,0,0)"}));
    EXPECT_EQ(eighth[8], R"(text 352 176 "９０１２" rgb 0,0,0)");
    // Only the position of the Numbers 4 predictions is checked here, 40 pixels apart from x =
    // 432; the digits and colours are not.
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(eighth[9 + m].substr(0, 13), "text " + std::to_string(432 + 40 * m) + " 176 ");
    EXPECT_EQ(row(s, 64 + 9 * 16).front(), R"(text 16 208 "10回" rgb 0,0,0)");
    EXPECT_EQ(row(s, 64 + 10 * 16), std::vector<std::string>{});
}

TEST_F(ReportTest, ResultsListPagesOnlyInSinglePrinting) {
    // On a page 128 high the row at 112 ends exactly at the edge, so it still fits and the fifth
    // draw goes to a new page. Rows there start at y = 16.
    load(tenDraws());
    struct Case {
        uint16_t range;
        int32_t pageHeight;
        std::vector<int> rows; // y of each draw row, -1 for a page break
    } cases[] = {
        {10, 0, {64, 80, 96, 112, 128, 144, 160, 176, 192, 208}},
        {10, 128, {64, 80, 96, 112, -1, 16, 32, 48, 64, 80, 96}},
        {4, 128, {64, 80, 96, 112}}, // the last row breaks no page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageHeight);
        numsyuksu = c.range;
        const RecordingSurface s = draw(10, c.pageHeight ? kModePrint : kModePaint, c.pageHeight);
        std::vector<int> rows;
        // Page breaks and draw numbers are collected in drawing order, so each -1 shows between
        // which two rows the break fell. Draw numbers are recognised by their ending "回".
        for (const Op& op : s.ops) {
            if (std::holds_alternative<PageOp>(op.what))
                rows.push_back(-1);
            else if (const auto* t = std::get_if<TextOp>(&op.what);
                     t && t->text.ends_with("回") && t->text != "回数")
                rows.push_back(t->y);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

} // namespace

namespace {

// The clip from y = 100 to 140 cuts through the rows at 96 and 128. Rows touched only in part must
// be drawn whole, while the headings and the other rows are left out.
TEST_F(ReportTest, ResultsListRepaintDrawsOnlyTheVisibleRows) {
    load(tenDraws());
    numsyuksu = 10;
    const RecordingSurface whole = draw(10, kModePaint);
    RecordingSurface clipped;
    clipped.setClip(0, 100, 800, 140); // rows at y 96 to 128
    // Drawn straight through the window's child, because the clip has to be set on the surface
    // beforehand.
    windows.back()->child.draw(clipped, 0, kModePaint);
    std::vector<std::string> expected;
    // The expected lines come from the full drawing, so the test holds whatever the rows contain
    // and fails only if clipping changes or reorders them.
    for (int y : {96, 112, 128})
        for (const std::string& line : row(whole, y))
            expected.push_back(line);
    EXPECT_EQ(clipped.lines(), expected);
}

} // namespace

// The manual fortune (kinds 13 and 14) and the per-method hit records (kinds 29 to 34).
namespace {

// The digits of the manual fortune's digit row, as one text per colour run.
std::string digitRow(const std::vector<std::string>& ops) {
    // Takes the one character behind the opening quote of each text. That is enough here because
    // the digits are plain single-byte characters drawn one per text.
    std::string out;
    for (const std::string& op : ops)
        out += op.substr(op.find('"') + 1, 1);
    return out;
}

TEST_F(ReportTest, ManualFortuneScores) {
    // Draws 1 to 5 are 123, then draw 6 is 987 and draws 7 and 8 are 123 again, with the
    // prizes of draw 8 above the rest.
    std::vector<FixtureDraw> draws(8, {"123", 90000, "1234", 800000});
    // Index 5 is draw 6, the one draw that contains 7 and 9.
    draws[5] = {"987", 90000, "9876", 800000};
    // Index 7 is draw 8, the previous number for the fortune. Its 3 appears twice, which lets the
    // cases show that a repeated digit is scored twice.
    draws[7] = {"383", 120000, "3883", 900000};
    struct Case {
        const char* what;
        int game;
        // The choice of criteria, added up from 1 for amounts, 2 for the rate and 4 for the
        // previous number.
        char useslt;
        // n is the number of latest draws whose prizes are averaged; a and b are the first and
        // last draw counted for the rate.
        uint16_t n, a, b;
        // Five groups built from the ranked digits p. Numbers 3 uses places 0 1 2, 0 0 1, 0 1 1, 0
        // 2 3 and 1 2 3: the ranking 3 8 0 1 gives 380, 338, 388, 301 and 801.
        const char* digits; // the five groups run together
    } cases[] = {
        // Last draw 383: 3 scores -4, 8 scores -2, the rest 0.
        {"only the previous number", 3, 4, 0, 0, 0,
         "380"
         "338"
         "388"
         "301"
         "801"},
        // 3883: 3 and 8 score -4 each, 3 first as the lower digit.
        {"previous number, Numbers 4", 4, 4, 0, 0, 0,
         "3801"
         "3380"
         "3880"
         "3012"
         "8012"},
        {"a window of 0 draws ranks by digit", 3, 1, 0, 0, 0,
         "012"
         "001"
         "011"
         "023"
         "123"},
        // Averages over draws 123 (90,000) and 383 (120,000): 8 120,000; 3 (three
        // appearances) 110,000; 1 and 2 90,000.
        {"prize amounts over the last 2 draws", 3, 1, 2, 0, 0,
         "831"
         "883"
         "833"
         "812"
         "312"},
        // Only draw 6 counted: 7, 8, 9 once each, ties by all-draw appearances (8 has
        // two more, from 383), so 8, then 7, 9.
        {"rate from draw 6 to draw 6", 3, 2, 0, 6, 6,
         "879"
         "887"
         "877"
         "893"
         "793"},
        // No draw 0: only draw 6 is counted, as for 6 to 6.
        {"rate up to draw 6 from no draw", 3, 2, 0, 0, 6,
         "879"
         "887"
         "877"
         "893"
         "793"},
        // Neither draw: nothing counted, the ranks follow the all-draw appearances:
        // 3 eight times, 1 and 2 six, 8 twice, 7 and 9 once.
        {"rate over no draw", 3, 2, 0, 0, 0,
         "312"
         "331"
         "311"
         "328"
         "128"},
        // Rate ranks 8 7 9 3 2 1 ... (draw 6 to 6 after ties) and -2 per digit of 383.
        {"rate and previous number", 3, 6, 0, 6, 6,
         "837"
         "883"
         "833"
         "879"
         "379"},
    };
    load(draws);
    // A lower score ranks first. In the last case 8 has place 0 and loses 2, giving -2; 3 has
    // place 3 and loses 2 twice, giving -1; 7 stays at 1 and 9 at 2. The order is therefore 8 3 7
    // 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dlg7useslt = c.useslt;
        dlg7useslt2 = c.n;
        dlg7sltfrm = c.a;
        dlg7sltto = c.b;
        const RecordingSurface s = draw(c.game == 3 ? 13 : 14, kModePaint);
        EXPECT_EQ(dspsts, c.game == 3 ? 13 : 14);
        EXPECT_EQ(digitRow(row(s, 32)), c.digits);
    }
}

// All three criteria are selected, so the first row shows three labels. Digit columns are 16
// pixels apart here, not 17 as in the automatic fortune.
TEST_F(ReportTest, ManualFortuneRows) {
    load(sevenDraws());
    dlg7useslt = 7;
    dlg7useslt2 = 7;
    dlg7sltfrm = 5;
    dlg7sltto = 6;
    const RecordingSurface s = draw(13, kModePaint);
    // Each label starts half a "第" behind the one before: 1 + 17 cells + 8, then 22 cells.
    EXPECT_EQ(row(s, 0), (std::vector<std::string>{
                             R"(text 1 0 "過去7回の当選金額" rgb 0,0,0)",
                             R"(text 145 0 "5回から6回までの出現率" rgb 0,0,0)",
                             R"(text 329 0 "前回の当選番号" rgb 0,0,0)",
                         }));
    EXPECT_EQ(row(s, 16), std::vector<std::string>{
                              R"(text 1 16 "からみた場合、この数字をお薦めします。" rgb 0,0,0)"});
    const std::vector<std::string> digits = row(s, 32);
    // Five groups of three digits; the last one is in column 18, x = 10 + 18 x 16 = 298.
    ASSERT_EQ(digits.size(), 15u);
    // Columns 0 to 2 in blue, then a gap of one column before each green group.
    EXPECT_EQ(digits[0].substr(0, 12), "text 10 32 \"");
    EXPECT_EQ(digits[2].substr(0, 12), "text 42 32 \"");
    EXPECT_TRUE(digits[2].ends_with("rgb 0,0,255"));
    EXPECT_EQ(digits[3].substr(0, 12), "text 74 32 \"");
    EXPECT_TRUE(digits[3].ends_with("rgb 0,180,0"));
    EXPECT_EQ(digits[14].substr(0, 13), "text 298 32 \"");
    EXPECT_EQ(row(s, 48), std::vector<std::string>{});
    EXPECT_EQ(
        row(s, 64),
        std::vector<std::string>{
            R"(text 1 64 "当選番号の順番は考慮していませんのでボックス（セット）をおすすめします。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 80), std::vector<std::string>{
                              R"(text 1 80 "それでは、ご幸運をお祈りします。" rgb 0,0,0)"});

    // Numbers 4: groups of four, five columns apart.
    const std::vector<std::string> four = row(draw(14, kModePaint), 32);
    // Five groups of four; the last digit is in column 23, x = 10 + 23 x 16 = 378.
    ASSERT_EQ(four.size(), 20u);
    EXPECT_EQ(four[4].substr(0, 12), "text 90 32 \"");
    EXPECT_EQ(four[19].substr(0, 13), "text 378 32 \"");
}

TEST_F(ReportTest, ManualFortuneAveragesSumsPast32Bits) {
    // Digit 1: 3 x 3,000,000,000 yen in draw 111; digit 2: 2,000,000,000. A 32-bit sum
    // wraps to 410,065,408 and would put 2 first.
    load(
        std::vector<FixtureDraw>{{"111", 3000000000u, "1111", 1}, {"222", 2000000000u, "2222", 1}});
    dlg7useslt = 1;
    dlg7useslt2 = 2;
    // The averages are 3,000,000,000 for digit 1 and 2,000,000,000 for digit 2. Digits that were
    // not drawn have 0, and the lowest of them, 0, takes third place.
    EXPECT_EQ(digitRow(row(draw(13, kModePaint), 32)).substr(0, 3), "120");
}

// Grades by hand: the report only reads them.
void setGrades(int game, int method, int first, const std::vector<uint8_t>& grades) {
    // Must run after load, since it overwrites the grades in the loaded records. Methods count
    // from 1 and first is a record position, so position 7 is draw 8. The caller keeps first plus
    // the number of grades within the history.
    for (size_t i = 0; i < grades.size(); ++i)
        (game == 3 ? pnuminfotop[first + i].num3atr : pnuminfotop[first + i].num4atr)[method - 1] =
            grades[i];
}

// Keeps the drawing order, which the graph tests rely on to tell the grid of a column from the
// method lines that follow it.
std::vector<std::string> lineOps(const RecordingSurface& s) {
    std::vector<std::string> out;
    for (const Op& op : s.ops)
        if (std::holds_alternative<LineOp>(op.what))
            out.push_back(op.line());
    return out;
}

TEST_F(ReportTest, HitRecordSummaryRows) {
    load(std::vector<FixtureDraw>(15, {"123", 90000, "1234", 800000}));
    // Positions 7 to 14, N = 8: method 2 five misses, two neighbours, one hit; method 5
    // all one-off.
    setGrades(3, 2, 7, {0, 2, 0, 3, 0, 2, 0, 0});
    setGrades(3, 5, 7, std::vector<uint8_t>(8, 1));
    // Covers exactly the graded positions 7 to 14, so each count is a share of 8.
    numsyuksu = 8;
    const RecordingSurface s = draw(29, kModePaint);
    EXPECT_EQ(dspsts, 29);
    EXPECT_EQ(
        row(s, 0),
        std::vector<std::string>{
            R"(text 1 0 "占い２ 占い５ の当選番号に対する的中率および的中の推移を表示します。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 16),
              std::vector<std::string>{R"(text 1 16 "第15回から過去8回分の情報です。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 32),
              std::vector<std::string>{R"(text 1 32 "ナンバーズ３の情報です。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 48), (std::vector<std::string>{R"(text 177 48 "占い２ " rgb 0,0,255)",
                                                    R"(text 273 48 "占い５ " rgb 0,180,0)"}));
    // Fields from x0 = 1 + 18 cells: counts end at 193 and 289, rates at 233 and 329.
    // 5 of 8: 625 per mille, 63; 1 of 8: 125, 13.
    EXPECT_EQ(row(s, 64), (std::vector<std::string>{
                              R"(text 1 64 "２桁以上違いの回数" rgb 0,0,0)",
                              R"(text 169 64 "5回" rgb 0,0,0)",
                              R"(text 201 64 "63％" rgb 0,0,0)",
                              R"(text 265 64 "0回" rgb 0,0,0)",
                              R"(text 305 64 "0％" rgb 0,0,0)",
                          }));
    EXPECT_EQ(row(s, 80), (std::vector<std::string>{
                              R"(text 1 80 "１桁違い　　の回数" rgb 0,0,0)",
                              R"(text 169 80 "0回" rgb 0,0,0)",
                              R"(text 209 80 "0％" rgb 0,0,0)",
                              R"(text 265 80 "8回" rgb 0,0,0)",
                              R"(text 289 80 "100％" rgb 0,0,0)",
                          }));
    // Grades run downwards from y = 64 in steps of 16, so grade 2 is at 96: 2 of 8 is 250 per
    // mille, 25%. With 63, 0, 25 and 13 the rounded rates add up to 101, not 100.
    EXPECT_EQ(row(s, 96)[2], R"(text 201 96 "25％" rgb 0,0,0)");
    EXPECT_EQ(row(s, 112)[2], R"(text 201 112 "13％" rgb 0,0,0)");
    EXPECT_EQ(row(s, 128), std::vector<std::string>{R"(text 129 128 "グラフ表示" rgb 255,0,255)"});

    // The last 3 draws, method 2 graded 2 0 0: 2 of 3 is 666 per mille, 67; 1 of 3 is 333, 33.
    numsyuksu = 3;
    // Only positions 12 to 14 count now, although the other grades are still stored in the
    // records.
    const RecordingSurface three = draw(29, kModePaint);
    EXPECT_EQ(row(three, 16)[0], R"(text 1 16 "第15回から過去3回分の情報です。" rgb 0,0,0)");
    EXPECT_EQ(row(three, 64)[2], R"(text 201 64 "67％" rgb 0,0,0)");
    EXPECT_EQ(row(three, 96)[2], R"(text 201 96 "33％" rgb 0,0,0)");
}

// The graph has one column per draw, and grade 0 is at the top with a hit at the bottom. Each
// column first draws its grid cell, then one line per method from the column before, which is why
// the first column has no method lines.
TEST_F(ReportTest, HitRecordGraph) {
    load(std::vector<FixtureDraw>(10, {"123", 90000, "1234", 800000}));
    setGrades(3, 2, 7, {0, 3, 1});
    setGrades(3, 5, 7, {2, 2, 0});
    numsyuksu = 3;
    const RecordingSurface s = draw(29, kModePaint);
    // Columns 2 to 4 at x 96, 112, 128; points at x + 8 and y = 152 + 16 grade, the
    // second method a pixel lower.
    EXPECT_EQ(lineOps(s), (std::vector<std::string>{
                              "line 96 144 96 208 solid rgb 0,0,0",
                              "line 96 208 112 208 solid rgb 0,0,0",
                              "line 96 192 112 192 dot rgb 150,180,0",
                              "line 96 176 112 176 dot rgb 150,180,0",
                              "line 96 160 112 160 dot rgb 150,180,0",
                              "line 112 208 128 208 solid rgb 0,0,0",
                              "line 112 192 128 192 dot rgb 150,180,0",
                              "line 112 176 128 176 dot rgb 150,180,0",
                              "line 112 160 128 160 dot rgb 150,180,0",
                              "line 104 152 120 200 solid rgb 0,0,255",
                              "line 104 185 120 185 solid rgb 0,180,0",
                              "line 128 208 144 208 solid rgb 0,0,0",
                              "line 128 192 144 192 dot rgb 150,180,0",
                              "line 128 176 144 176 dot rgb 150,180,0",
                              "line 128 160 144 160 dot rgb 150,180,0",
                              "line 120 200 136 168 solid rgb 0,0,255",
                              "line 120 185 136 153 solid rgb 0,180,0",
                          }));
    EXPECT_EQ(row(s, 144), std::vector<std::string>{R"(text 1 144 "２桁以上違い" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 192), std::vector<std::string>{R"(text 1 192 "的中　　　　" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 208), std::vector<std::string>{}); // no thousands below 1,000
    EXPECT_EQ(row(s, 224), std::vector<std::string>{}); // no hundreds below 100
    // Draw numbers are written downwards, one digit per row from thousands at y = 208 to units at
    // 256. Only draw 10 has a tens digit, at x = 128.
    EXPECT_EQ(row(s, 240), (std::vector<std::string>{R"(text 128 240 "１" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 256), (std::vector<std::string>{R"(text 96 256 "８" rgb 0,0,0)",
                                                     R"(text 112 256 "９" rgb 0,0,0)",
                                                     R"(text 128 256 "０" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 272), (std::vector<std::string>{R"(text 1 272 "回数" rgb 0,0,0)",
                                                     R"(text 96 272 "回" rgb 0,0,0)",
                                                     R"(text 112 272 "回" rgb 0,0,0)",
                                                     R"(text 128 272 "回" rgb 0,0,0)"}));
}

// Kind 34 compares methods 1, 4 and 7 of Numbers 4. Nine draws give two graded positions, so each
// method has a single line segment.
TEST_F(ReportTest, HitRecordOfThreeMethodsDrawsTheThirdInRedAPixelHigher) {
    load(std::vector<FixtureDraw>(9, {"123", 90000, "1234", 800000}));
    setGrades(4, 1, 7, {0, 0});
    setGrades(4, 4, 7, {1, 1});
    setGrades(4, 7, 7, {3, 2});
    numsyuksu = 2;
    const RecordingSurface s = draw(34, kModePaint);
    EXPECT_EQ(dspsts, 34);
    EXPECT_EQ(
        row(s, 0)[0],
        R"(text 1 0 "占い１ 占い４ 占い７ の当選番号に対する的中率および的中の推移を表示します。" rgb 0,0,0)");
    EXPECT_EQ(row(s, 32)[0], R"(text 1 32 "ナンバーズ４の情報です。" rgb 0,0,0)");
    EXPECT_EQ(row(s, 48)[2], R"(text 369 48 "占い７ " rgb 255,0,0)");
    // The row label and a count with its rate for each of the three methods: 1 + 3 x 2.
    EXPECT_EQ(row(s, 64).size(), 7u); // three pairs of fields
    EXPECT_EQ(row(s, 64)[5], R"(text 361 64 "0回" rgb 0,0,0)");
    EXPECT_EQ(row(s, 128)[0], R"(text 81 128 "グラフ表示" rgb 255,0,255)");
    const std::vector<std::string> lines = lineOps(s);
    // One axis, four grid lines for each of two columns, then one segment per method.
    ASSERT_EQ(lines.size(), 1u + 8 + 3);
    EXPECT_EQ(lines[9], "line 104 152 120 152 solid rgb 0,0,255");
    EXPECT_EQ(lines[10], "line 104 169 120 169 solid rgb 0,180,0");
    // The third method is drawn a pixel higher: grades 3 and 2 would be at 200 and 184 and appear
    // at 199 and 183.
    EXPECT_EQ(lines[11], "line 104 199 120 183 solid rgb 255,0,0");
}

TEST_F(ReportTest, HitRecordOfOneDrawAndOfTooFewDraws) {
    load(std::vector<FixtureDraw>(10, {"123", 90000, "1234", 800000}));
    // A line needs two points, so a single draw leaves the graph without one.
    numsyuksu = 1;
    const RecordingSurface one = draw(30, kModePaint);
    // The axis and one grid cell, no method line.
    EXPECT_EQ(lineOps(one).size(), 5u);
    EXPECT_EQ(row(one, 256), std::vector<std::string>{R"(text 96 256 "０" rgb 0,0,0)"});

    // With six draws there is no graded position at all. Each of the six kinds must then draw
    // nothing and leave dspsts at 0.
    load(std::vector<FixtureDraw>(6, {"123", 90000, "1234", 800000}));
    for (uint16_t kind = 29; kind <= 34; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(draw(kind, kModePaint).ops.empty());
        EXPECT_EQ(dspsts, 0);
    }
}

// The graph grows to the right, so single printing breaks it by width. Thirteen draws, numbers 8
// to 20, spread over pages of 5, 5 and 3 columns, and each page starts again at x = 96.
TEST_F(ReportTest, HitRecordBreaksPagesSidewaysInSinglePrinting) {
    load(std::vector<FixtureDraw>(20, {"123", 90000, "1234", 800000}));
    numsyuksu = 20; // positions 7 to 19
    // 192 wide: 6w used, five columns of w fit a page.
    const RecordingSurface s = draw(29, kModePrint, 192);
    std::vector<std::string> units; // the unit labels with the pages between
    int titles = 0;
    for (const Op& op : s.ops) {
        if (std::holds_alternative<PageOp>(op.what))
            units.push_back("page");
        else if (const auto* t = std::get_if<TextOp>(&op.what); t && t->y == 256)
            units.push_back(std::to_string(t->x) + t->text);
        else if (t && t->y == 0)
            ++titles;
    }
    EXPECT_EQ(units, (std::vector<std::string>{"96８", "112９", "128０", "144１", "160２", "page",
                                               "96３", "112４", "128５", "144６", "160７", "page",
                                               "96８", "112９", "128０"}));
    // Counts the texts at y = 0: the title belongs to the first page only.
    EXPECT_EQ(titles, 1); // rows 0 to 8 are not repeated

    // After a break: the grade labels, "回数" and the axis, then the next draw with no line
    // back to the page before.
    const auto page = std::find_if(s.ops.begin(), s.ops.end(), [](const Op& op) {
        return std::holds_alternative<PageOp>(op.what);
    });
    std::vector<std::string> next;
    // Twelve operations cover the page start and the whole first column of the new page, which is
    // draw 13 with its digits 1 and 3.
    for (auto it = page + 1; it != s.ops.end() && next.size() < 12; ++it)
        next.push_back(it->line());
    EXPECT_EQ(next, (std::vector<std::string>{
                        R"(text 1 144 "２桁以上違い" rgb 0,0,0)",
                        R"(text 1 160 "１桁違い　　" rgb 0,0,0)",
                        R"(text 1 176 "１桁１違い　" rgb 0,0,0)",
                        R"(text 1 192 "的中　　　　" rgb 0,0,0)",
                        R"(text 1 272 "回数" rgb 0,0,0)",
                        "line 96 144 96 208 solid rgb 0,0,0",
                        "line 96 208 112 208 solid rgb 0,0,0",
                        "line 96 192 112 192 dot rgb 150,180,0",
                        "line 96 176 112 176 dot rgb 150,180,0",
                        "line 96 160 112 160 dot rgb 150,180,0",
                        R"(text 96 240 "１" rgb 0,0,0)",
                        R"(text 96 256 "３" rgb 0,0,0)",
                    }));

    // On screen the same draws never break.
    const RecordingSurface screen = draw(29, kModePaint);
    EXPECT_TRUE(std::none_of(screen.ops.begin(), screen.ops.end(),
                             [](const Op& op) { return std::holds_alternative<PageOp>(op.what); }));
}

// 1,007 draws leave positions 7 to 1,006, exactly 1,000 graded ones, the smallest count that needs
// a thousands separator.
TEST_F(ReportTest, HitRecordWidensTheCountFieldsFromAThousandDraws) {
    load(std::vector<FixtureDraw>(1007, {"123", 90000, "1234", 800000}));
    // All misses for method 2 and all hits for method 5, so each has one field with the widest
    // count and 100%.
    setGrades(3, 2, 7, std::vector<uint8_t>(1000, 0));
    setGrades(3, 5, 7, std::vector<uint8_t>(1000, 3));
    numsyuksu = 1007; // N = 1,000
    const RecordingSurface s = draw(29, kModePaint);
    EXPECT_EQ(row(s, 16)[0], R"(text 1 16 "第1,007回から過去1,000回分の情報です。" rgb 0,0,0)");
    // "1,000回" is seven cells: every count field is seven wide, each rate field follows
    // its count field, and the second pair starts where the first ends (145 + 56 + 48).
    EXPECT_EQ(row(s, 64), (std::vector<std::string>{
                              R"(text 1 64 "２桁以上違いの回数" rgb 0,0,0)",
                              R"(text 145 64 "1,000回" rgb 0,0,0)",
                              R"(text 201 64 "100％" rgb 0,0,0)",
                              R"(text 281 64 "0回" rgb 0,0,0)",
                              R"(text 321 64 "0％" rgb 0,0,0)",
                          }));
    // In the hit row it is the second pair that holds the wide count. It starts at 249, right
    // behind the first rate field.
    EXPECT_EQ(row(s, 112)[3], R"(text 249 112 "1,000回" rgb 0,0,0)");

    // Draw 1,000 is position 999, column 2 + 992: its thousands digit stands in row 13.
    const int x = (994 + 4) * 16;
    for (int r : {13, 14, 15, 16}) {
        SCOPED_TRACE(r);
        const std::vector<std::string> texts = row(s, r * 16);
        const std::string digit = r == 13 ? "１" : "０";
        EXPECT_NE(std::find(texts.begin(), texts.end(),
                            "text " + std::to_string(x) + " " + std::to_string(r * 16) + " \"" +
                                digit + "\" rgb 0,0,0"),
                  texts.end());
    }
    // A thousands digit is drawn only where the draw number has one.
    EXPECT_EQ(row(s, 208).size(), 8u); // draws 1,000 to 1,007 only
}

} // namespace
