// The appearance-rate reports of 過去の情報２ (kinds 5, 8, 15 to 20, 27, 28) and their
// dialogs, drawn on the recording surface: w = h = 16 for "第", a digit 8 wide, so a
// SubDspGrp cell is 7 × 8 + 5 × 8 + 150 = 246 wide. Their prints are also drawn on a
// page of a printer's larger cells.

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "host/printer.h"
#include "platform/headless/headless_mdi.h"
#include "reports/batch_print.h"
#include "reports/display_kinds.h"
#include "reports/param_adjustments.h"
#include "reports/past2/rate_dialogs.h"
#include "reports/report_params.h"
#include "tests/support/report_test.h"
#include "tests/support/wide_surface.h"

namespace {

class RateTest : public ReportFixture {
  protected:
    // Draws of the numbers given, prizes that do not matter here.
    void loadNumbers(const std::vector<std::pair<std::string, std::string>>& numbers) {
        std::vector<FixtureDraw> draws;
        for (const auto& [n3, n4] : numbers)
            draws.push_back({n3, 1000, n4, 1000});
        load(draws);
    }
    static std::string text(const RecordingSurface& s, int y, size_t i = 0) {
        const std::vector<std::string> texts = row(s, y);
        return i < texts.size() ? texts[i] : std::string();
    }
};

// sevenDraws: five of 555 / 0000, then 123 / 1234 and 134 / 1256. All-draw counts:
// Numbers 3 digit 5: 15, 1 and 3: 2, 2 and 4: 1; Numbers 4 digit 0: 20, 1 and 2: 2,
// 3 to 6: 1.

TEST_F(RateTest, AllDigitsByRateBreakTiesPerGame) {
    load(sevenDraws());
    numsyuksu = 2;
    dlg13useslt = 1;
    const RecordingSurface& s = open(5).created;
    EXPECT_EQ(text(s, 16), R"(text 1 16 "第7回から過去2回分の情報です。" rgb 0,0,0)");
    EXPECT_EQ(row(s, 48),
              (std::vector<std::string>{R"(text 1 48 "ナンバーズ３" rgb 255,0,255)",
                                        R"(text 247 48 "ナンバーズ４" rgb 255,0,255)"}));
    // Rows at (r + 4) × 16 + 1. Numbers 3 counts 1:2 3:2 2:1 4:1 (equal all-draw counts,
    // so the lower digit first), then 5 ahead of the other zeros by its 15 appearances.
    // Numbers 4: 1 2 3 4 5 6, then 0 by its 20 appearances.
    const struct Case {
        int row;
        const char* n3;
        const char* n4;
    } cases[] = {{0, "1:", "1:"}, {1, "3:", "2:"}, {2, "2:", "3:"}, {3, "4:", "4:"},
                 {4, "5:", "5:"}, {5, "0:", "6:"}, {6, "6:", "0:"}, {9, "9:", "9:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const int y = (c.row + 4) * 16 + 1;
        const std::string ys = std::to_string(y);
        EXPECT_EQ(text(s, y, 0), "text 1 " + ys + " \"" + c.n3 + "\" rgb 0,0,0");
        EXPECT_EQ(text(s, y, 3), "text 247 " + ys + " \"" + c.n4 + "\" rgb 0,0,0");
    }
    // Digit 1 of Numbers 3: 2 of its 6 digits, 33％.
    EXPECT_EQ(text(s, 65, 1), R"(text 33 65 "2回" rgb 0,0,0)");
    EXPECT_EQ(text(s, 65, 2), R"(text 65 65 "33％" rgb 0,0,0)");
}

TEST_F(RateTest, AllDigitsInDigitOrderAndAnEmptyRange) {
    load(sevenDraws());
    const struct Case {
        uint16_t range;
        const char* row5;
    } cases[] = {{7, R"(text 25 145 "15回" rgb 0,0,0)"}, {0, R"(text 33 145 "0回" rgb 0,0,0)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        numsyuksu = c.range;
        dlg13useslt = 2;
        const RecordingSurface& s = open(5).created;
        EXPECT_EQ(text(s, 145, 0), R"(text 1 145 "5:" rgb 0,0,0)");
        EXPECT_EQ(text(s, 145, 1), c.row5);
        if (c.range == 0) {
            for (const Op& op : s.ops)
                EXPECT_FALSE(std::holds_alternative<FillOp>(op.what));
        }
    }
}

TEST_F(RateTest, PerPositionColumnsAreOrderedEachOnItsOwn) {
    load(sevenDraws());
    numsyuksu = 2; // 123 and 134
    dlg13useslt = 1;
    const RecordingSurface& s = open(17).created;
    EXPECT_EQ(text(s, 32), R"(text 1 32 "ナンバーズ３の情報です。" rgb 0,0,0)");
    EXPECT_EQ(row(s, 64),
              (std::vector<std::string>{R"(text 1 64 "１桁目（１００の位）" rgb 255,0,255)",
                                        R"(text 247 64 "２桁目（１０の位）" rgb 255,0,255)",
                                        R"(text 494 64 "３桁目（１の位）" rgb 255,0,255)"}));
    // Position 1: 1 (twice), then 5, 3, 2/4 by all-draw counts; position 2: 3 before 2
    // (both once, 3 more often over all draws); position 3: 3 before 4.
    const struct Case {
        int row;
        const char* labels[3];
    } cases[] = {{0, {"1:", "3:", "3:"}}, {1, {"5:", "2:", "4:"}}, {2, {"3:", "5:", "5:"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const int y = (c.row + 5) * 16 + 1;
        const std::vector<std::string> texts = row(s, y);
        ASSERT_EQ(texts.size(), 9u);
        const int xs[] = {1, 247, 493};
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(texts[3 * p], "text " + std::to_string(xs[p]) + " " + std::to_string(y) +
                                        " \"" + c.labels[p] + "\" rgb 0,0,0");
    }
}

TEST_F(RateTest, WideTotalsMoveTheColumnsToTheRight) {
    // 1,000 draws: every Numbers 4 column total is "1,000回", two cells beyond the five a
    // column holds, so each heading after the first moves 16 further per column before it.
    std::vector<std::pair<std::string, std::string>> numbers(1000, {"123", "1234"});
    loadNumbers(numbers);
    numsyuksu = 1000;
    dlg13useslt = 2;
    const RecordingSurface& s = open(18).created;
    EXPECT_EQ(row(s, 64),
              (std::vector<std::string>{R"(text 1 64 "１桁目（１０００の位）" rgb 255,0,255)",
                                        R"(text 263 64 "２桁目（１００の位）" rgb 255,0,255)",
                                        R"(text 526 64 "３桁目（１０の位）" rgb 255,0,255)",
                                        R"(text 789 64 "４桁目（１の位）" rgb 255,0,255)"}));
    EXPECT_EQ(text(s, 81 + 16, 3), R"(text 263 97 "1:" rgb 0,0,0)");
}

TEST_F(RateTest, NextDrawPairsNeverReachPastTheLatest) {
    load(sevenDraws()); // latest 134; only record 5 (123) has its 1 in position 1
    for (uint16_t range : {7, 6}) {
        SCOPED_TRACE(range);
        numsyuksu = range;
        const RecordingSurface& s = open(19).created;
        EXPECT_EQ(
            text(s, 0),
            R"(text 1 0 "過去に出た前回の当選番号（１３４）を桁別に次の抽選の出現率を表示します。" rgb 0,0,0)");
        // Digit 1 in position 1 followed it once in one match: 100％ and a full blue bar.
        EXPECT_EQ(text(s, 97, 1), R"(text 33 97 "1回" rgb 0,0,0)");
        EXPECT_EQ(text(s, 97, 2), R"(text 57 97 "100％" rgb 0,0,0)");
        // Positions 2 and 3 never matched: a total of 0.
        EXPECT_EQ(text(s, 97, 4), R"(text 279 97 "0回" rgb 0,0,0)");
        int bars = 0;
        for (const Op& op : s.ops)
            if (const auto* f = std::get_if<FillOp>(&op.what)) {
                ++bars;
                EXPECT_EQ(f->right - f->left, 150);
            }
        EXPECT_EQ(bars, 1);
    }
}

TEST_F(RateTest, NextDrawPairsAreAsManyAsTheRange) {
    // The last three draws alike: range 1 pairs draw 4 with draw 5 only, so each position
    // matched once, however many earlier pairs would match too.
    loadNumbers(
        {{"000", "0000"}, {"000", "0000"}, {"123", "1234"}, {"123", "1234"}, {"123", "1234"}});
    numsyuksu = 1;
    const struct Case {
        uint16_t kind;
        int positions;
    } cases[] = {{19, 3}, {20, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const RecordingSurface& s = open(c.kind).created;
        EXPECT_EQ(text(s, 16), R"(text 1 16 "第5回から過去1回分の情報です。" rgb 0,0,0)");
        // Position p follows its digit p + 1 with digit p + 1: one of one.
        for (int p = 0; p < c.positions; ++p) {
            SCOPED_TRACE(p);
            const int y = (p + 1 + 5) * 16 + 1;
            EXPECT_NE(text(s, y, 3 * p + 1).find(" \"1回\" "), std::string::npos);
            EXPECT_NE(text(s, y, 3 * p + 2).find(" \"100％\" "), std::string::npos);
        }
    }
}

TEST_F(RateTest, OtherPositionsOfTheChosenDigit) {
    load(sevenDraws());
    numsyuksu = 7;
    dlg8useslt = static_cast<char>(0x20 | 2); // position 2, digit 2: only 123
    const RecordingSurface& s = open(15).created;
    EXPECT_EQ(text(s, 0),
              R"(text 1 0 "２桁目に２が出た場合の他の桁の出現率を表示します。" rgb 0,0,0)");
    EXPECT_EQ(row(s, 64),
              (std::vector<std::string>{R"(text 1 64 "１桁目（１００の位）" rgb 255,0,255)",
                                        R"(text 248 64 "３桁目（１の位）" rgb 255,0,255)"}));
    EXPECT_EQ(text(s, 97, 1), R"(text 33 97 "1回" rgb 0,0,0)");    // position 1: digit 1
    EXPECT_EQ(text(s, 129, 4), R"(text 279 129 "1回" rgb 0,0,0)"); // position 3: digit 3
}

// The digit is the low four bits of dlg8useslt: 8 and 9 need all four, beside the
// position flag above them (0x80 for Numbers 4's fourth position).
TEST_F(RateTest, OtherPositionsOfDigitsEightAndNine) {
    loadNumbers({{"812", "1289"}, {"913", "3339"}, {"845", "8000"}, {"189", "0009"}});
    numsyuksu = 4;
    const struct Case {
        uint16_t kind;
        unsigned useslt;
        const char* heading;
        std::vector<std::pair<int, int>> ones; // (column, digit) of the cells showing 1回
    } cases[] = {
        {15, 0x18, "１桁目に８が", {{0, 1}, {0, 4}, {1, 2}, {1, 5}}}, // 812 and 845
        {15, 0x19, "１桁目に９が", {{0, 1}, {1, 3}}},                 // 913
        {15, 0x49, "３桁目に９が", {{0, 1}, {1, 8}}},                 // 189
        {16,
         0x89,
         "４桁目に９が",
         {{0, 0}, {0, 1}, {0, 3}, {1, 0}, {1, 2}, {1, 3}, {2, 0}, {2, 3}, {2, 8}}}, // 1289, 3339
                                                                                    // and 0009
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useslt);
        dlg8useslt = static_cast<char>(c.useslt);
        const RecordingSurface& s = open(c.kind).created;
        EXPECT_EQ(text(s, 0), std::string("text 1 0 \"") + c.heading +
                                  "出た場合の他の桁の出現率を表示します。\" rgb 0,0,0");
        for (int column = 0; column < (c.kind == 15 ? 2 : 3); ++column)
            for (int d = 0; d < 10; ++d) {
                SCOPED_TRACE(std::to_string(column) + ":" + std::to_string(d));
                const bool one = std::ranges::find(c.ones, std::pair(column, d)) != c.ones.end();
                const std::string count = text(s, (d + 5) * 16 + 1, 3 * column + 1);
                EXPECT_NE(count.find(one ? "\"1回\"" : "\"0回\""), std::string::npos) << count;
            }
    }
}

TEST_F(RateTest, OneDigitDropMatches) {
    loadNumbers(
        {{"213", "3021"}, {"112", "1111"}, {"345", "0000"}, {"115", "1234"}, {"125", "5678"}});
    numsyuksu = 5;
    const struct Case {
        const char* base;
        const char* line1;
        std::vector<int> rests; // rows showing "1回"
    } cases[] = {
        // 213 leaves 3, 112 leaves 1, 125 leaves 5; 345 and 115 lack a 2.
        {"12", "第5回から過去5回で3回出現し、全体に対する出現率は60％です。", {1, 3, 5}},
        // Two 1s needed: 112 leaves 2, 115 leaves 5.
        {"11", "第5回から過去5回で2回出現し、全体に対する出現率は40％です。", {2, 5}},
        // Numbers 4: 3021 leaves 0, 1234 leaves 4.
        {"123", "第5回から過去5回で2回出現し、全体に対する出現率は40％です。", {0, 4}},
        {"99", "第5回から過去5回で0回出現し、全体に対する出現率は0％です。", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        std::memset(dlg11kijun, 0, sizeof dlg11kijun);
        std::strcpy(dlg11kijun, c.base);
        HeadlessReportWindow& w = open(8);
        // As wide as the table and its longest line, not a column per draw.
        EXPECT_EQ(w.rangeX, std::strlen(c.base) == 3 ? 33 : 32);
        EXPECT_EQ(text(w.created, 16), std::string("text 1 16 \"") + c.line1 + "\" rgb 0,0,0");
        EXPECT_EQ(text(w.created, 64), R"(text 17 64 "残りの１桁の出現率" rgb 255,0,255)");
        for (int d = 0; d < 10; ++d) {
            SCOPED_TRACE(d);
            const bool hit = std::find(c.rests.begin(), c.rests.end(), d) != c.rests.end();
            const std::string count = text(w.created, (d + 5) * 16 + 1, 1);
            EXPECT_NE(count.find(hit ? "\"1回\"" : "\"0回\""), std::string::npos) << count;
        }
    }
}

TEST_F(RateTest, OneDigitDropRoundsItsShareHalfUp) {
    // Only the latest of eight draws holds the base.
    std::vector<std::pair<std::string, std::string>> numbers(7, {"999", "9999"});
    numbers.push_back({"123", "1234"});
    loadNumbers(numbers);
    std::memset(dlg11kijun, 0, sizeof dlg11kijun);
    std::strcpy(dlg11kijun, "12");
    const struct Case {
        uint16_t range;
        const char* line1;
    } cases[] = {
        {8, "第8回から過去8回で1回出現し、全体に対する出現率は13％です。"}, // 12.5: up
        {7, "第8回から過去7回で1回出現し、全体に対する出現率は14％です。"}, // 14.28…: down
        {6, "第8回から過去6回で1回出現し、全体に対する出現率は17％です。"}, // 16.66…: up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        numsyuksu = c.range;
        EXPECT_EQ(text(open(8).created, 16),
                  std::string("text 1 16 \"") + c.line1 + "\" rgb 0,0,0");
    }
}

TEST_F(RateTest, RateOfRatesCountsRanksAndKeepsTiesInRankOrder) {
    load(sevenDraws());
    numsyuksu = 2; // draws 6 and 7
    dlg15kijun = 5;
    dlg15useslt = 1;
    const RecordingSurface& s = open(28).created;
    EXPECT_EQ(
        text(s, 0),
        R"(text 1 0 "過去5回分の出現率で何位の数字が何回でているか及び出現率を表示します。" rgb 0,0,0)");
    EXPECT_EQ(text(s, 16), R"(text 1 16 "第6回から第7回までの情報です。" rgb 0,0,0)");
    EXPECT_EQ(text(s, 48, 1), R"(text 279 48 "ナンバーズ４" rgb 255,0,255)");
    // Draw 6 (123) after five 555: 5 first, then by all-draw counts 1 3 2 4: 1 is 2nd,
    // 2 is 4th, 3 is 3rd. Draw 7 (134) after 555 ×4 and 123: 5, 1, 3, 2 (once each,
    // 3 ahead by all draws), so 1 is 2nd, 3 is 3rd, 4 is 5th. Ranks 2 and 3 twice,
    // 4 and 5 once; ranks 4 and 5 tie and keep their rank order.
    const char* labels[] = {" 2位:", " 3位:", " 4位:", " 5位:", " 1位:"};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        const int y = (r + 4) * 16 + 1;
        EXPECT_EQ(text(s, y, 0),
                  "text 1 " + std::to_string(y) + " \"" + labels[r] + "\" rgb 0,0,0");
    }
    EXPECT_EQ(text(s, 65, 1), R"(text 57 65 "2回" rgb 0,0,0)");
}

TEST_F(RateTest, RateOfRatesRanksEachDrawByTheDrawsBeforeIt) {
    load(sevenDraws());
    numsyuksu = 1; // draw 7: 134 / 1256
    dlg15kijun = 1;
    dlg15useslt = 2;
    const RecordingSurface& s = open(28).created;
    EXPECT_EQ(text(s, 16), R"(text 1 16 "第7回から第7回までの情報です。" rgb 0,0,0)");
    // Ranked by draw 6 alone (123 / 1234), then by all-draw counts: Numbers 3 1 3 2 5 4 …,
    // so the 4 of 134 stands 5th; Numbers 4 1 2 3 4 0 5 6 …, so the 5 of 1256 stands 6th.
    // Ranked by draw 7 itself, both would stand among the first four.
    const struct Case {
        int rank;
        size_t cell; // the first text of the game's cell in the row
        const char* label;
        const char* count;
    } cases[] = {{5, 0, " 5位:", "1回"}, {6, 3, " 6位:", "1回"}, {3, 0, " 3位:", "0回"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const int y = (c.rank - 1 + 4) * 16 + 1;
        EXPECT_NE(text(s, y, c.cell).find(std::string("\"") + c.label + "\""), std::string::npos);
        EXPECT_NE(text(s, y, c.cell + 1).find(std::string("\"") + c.count + "\""),
                  std::string::npos);
    }
}

TEST_F(RateTest, SlideGrowsItsRangeAndStopsAtTheLatestDraw) {
    load(sevenDraws());
    dlg14kakkai = 3;
    numsyuksu = 5;
    adjustSlideRange(); // the limit 5, the first frame's range 3
    EXPECT_EQ(dlg14selmax, 5);
    EXPECT_EQ(numsyuksu, 3);
    HeadlessReportWindow& w = open(27);
    EXPECT_EQ(w.timerId, 199);
    EXPECT_EQ(w.timerPeriod, 1000);
    EXPECT_EQ(text(w.created, 16), R"(text 1 16 "第3回から過去3回分の情報です。" rgb 0,0,0)");
    EXPECT_TRUE(w.paint().ops.empty()); // repaints draw nothing while the slide runs

    const char* frames[] = {"第4回から過去4回分の情報です。", "第5回から過去5回分の情報です。",
                            "第6回から過去5回分の情報です。", "第7回から過去5回分の情報です。"};
    for (const char* frame : frames) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(w.tick());
        // 25 rows of 159 blanks first.
        for (int row = 0; row < 25; ++row)
            EXPECT_EQ(w.ticked.ops[row].line(), "text 0 " + std::to_string(row * 16) + " \"" +
                                                    std::string(159, ' ') + "\" rgb 0,0,0");
        EXPECT_EQ(text(w.ticked, 16, 1), std::string("text 1 16 \"") + frame + "\" rgb 0,0,0");
    }
    EXPECT_EQ(w.timerId, 0);
    EXPECT_EQ(w.child.sldtimerf, 0);
    EXPECT_FALSE(w.tick());
    EXPECT_EQ(text(w.paint(), 16), R"(text 1 16 "第7回から過去5回分の情報です。" rgb 0,0,0)");
}

TEST_F(RateTest, SlidePrintShowsTheFrameOnScreenAndTheTickRepeatsIt) {
    load(sevenDraws());
    dlg14kakkai = 2;
    numsyuksu = 2;
    adjustSlideRange();
    HeadlessReportWindow& w = open(27); // frame 2 on screen, frame 3 next
    RecordingSurface page;
    w.child.printSingle(page, 794, 1123);
    EXPECT_EQ(text(page, 16), R"(text 1 16 "第2回から過去2回分の情報です。" rgb 0,0,0)");
    ASSERT_TRUE(w.tick());
    EXPECT_EQ(text(w.ticked, 16, 1), R"(text 1 16 "第2回から過去2回分の情報です。" rgb 0,0,0)");
    ASSERT_TRUE(w.tick());
    EXPECT_EQ(text(w.ticked, 16, 1), R"(text 1 16 "第3回から過去2回分の情報です。" rgb 0,0,0)");
}

TEST_F(RateTest, SlideFromTheLatestDrawStopsAtTheFirstTick) {
    load(sevenDraws());
    dlg14kakkai = 7;
    numsyuksu = 7;
    adjustSlideRange();
    HeadlessReportWindow& w = open(27);
    EXPECT_EQ(text(w.created, 16), R"(text 1 16 "第7回から過去7回分の情報です。" rgb 0,0,0)");
    EXPECT_EQ(w.timerId, 199);
    ASSERT_TRUE(w.tick());
    EXPECT_EQ(text(w.ticked, 16, 1), R"(text 1 16 "第7回から過去7回分の情報です。" rgb 0,0,0)");
    EXPECT_FALSE(w.tick());
    EXPECT_EQ(w.timerStarts, 1);
}

// A printer's page: IPAGothic 12 pt at 1200 dpi, "8" 100 dots wide and "第" 200.
constexpr int kPrinterCell = 100;

std::vector<int> barLengths(const RecordingSurface& s) {
    std::vector<int> lengths;
    for (const Op& op : s.ops)
        if (const auto* f = std::get_if<FillOp>(&op.what))
            lengths.push_back(f->right - f->left);
    return lengths;
}

std::vector<int> headingXs(const RecordingSurface& s) {
    std::vector<int> xs;
    for (const Op& op : s.ops)
        if (const auto* t = std::get_if<TextOp>(&op.what); t && t->rgb == Colour::Magenta)
            xs.push_back(t->x);
    return xs;
}

// Texts of a row that a bar of the row covers, as recorded lines.
std::vector<std::string> textsUnderBars(const RecordingSurface& s, int cell) {
    std::vector<std::string> covered;
    for (const Op& bar : s.ops) {
        const auto* f = std::get_if<FillOp>(&bar.what);
        if (!f)
            continue;
        for (const Op& op : s.ops) {
            const auto* t = std::get_if<TextOp>(&op.what);
            if (t && t->y + 1 == f->top && t->x < f->right &&
                t->x + cp932Cells(t->text) * cell > f->left)
                covered.push_back(op.line());
        }
    }
    return covered;
}

// The rate reports as their commands leave the parameters over sevenDraws, with the x of
// their headings on the printer's page: D = 6w + max(5w, 150 × 200 / 16) + 1 = 1200 +
// 1875 + 1.
struct PrintCase {
    uint16_t kind;
    void (*set)();
    std::vector<int> headings;
};
const std::vector<PrintCase>& printCases() {
    static const std::vector<PrintCase> cases = {
        {5, [] { numsyuksu = 7, dlg13useslt = 2; }, {1, 3076}},
        {27,
         [] {
             dlg14kakkai = 7, numsyuksu = 7;
             adjustSlideRange();
         },
         {1, 3076}},
        {28, [] { numsyuksu = 4, dlg15kijun = 3, dlg15useslt = 2; }, {1, 3476}}, // 8w + 1875 + 1
        {17, [] { numsyuksu = 7, dlg13useslt = 2; }, {1, 3076, 6152}},
        {18, [] { numsyuksu = 7, dlg13useslt = 2; }, {1, 3076, 6152, 9228}},
        {19, [] { numsyuksu = 7; }, {1, 3076, 6152}},
        {20, [] { numsyuksu = 7; }, {1, 3076, 6152, 9228}},
        {15, [] { numsyuksu = 7, dlg8useslt = 0x10 | 5; }, {1, 3077}}, // 1 + D
        {16, [] { numsyuksu = 7, dlg8useslt = 0x10 | 0; }, {1, 3077, 6153}},
        {8, [] { numsyuksu = 7, std::strcpy(dlg11kijun, "55"); }, {201}}, // w + 1
    };
    return cases;
}

TEST_F(RateTest, PrintedBarsKeepTheirProportionToTheText) {
    load(sevenDraws());
    for (const PrintCase& c : printCases()) {
        SCOPED_TRACE(c.kind);
        c.set();
        HeadlessReportWindow& w = open(c.kind);
        const std::vector<int> screen = barLengths(w.paint());
        ASSERT_FALSE(screen.empty());

        // A window in a font as large as the printer's keeps the screen's bars.
        WideSurface largeFont(kPrinterCell);
        w.child.Paint(largeFont);
        EXPECT_EQ(barLengths(largeFont), screen);

        WideSurface page(kPrinterCell);
        w.child.printSingle(page, 20000, 28000);
        std::vector<int> scaled;
        for (int length : screen)
            scaled.push_back(length * 200 / 16);
        EXPECT_EQ(barLengths(page), scaled);
        EXPECT_EQ(headingXs(page), c.headings);
        EXPECT_EQ(textsUnderBars(page, kPrinterCell), std::vector<std::string>{});
    }
}

// How far right the page's texts and bars reach.
int rightEdge(const RecordingSurface& s, int cell) {
    int right = 0;
    for (const Op& op : s.ops) {
        if (const auto* t = std::get_if<TextOp>(&op.what))
            right = std::max(right, t->x + cp932Cells(t->text) * cell);
        else if (const auto* f = std::get_if<FillOp>(&op.what))
            right = std::max(right, f->right);
    }
    return right;
}

TEST_F(RateTest, TablesWiderThanAPortraitPagePrintOnLandscape) {
    // A4 at 1200 dpi inside Qt's default margins of 10 points.
    constexpr int kShortSide = 9583, kLongSide = 13699;
    load(sevenDraws());
    for (const PrintCase& c : printCases()) {
        SCOPED_TRACE(c.kind);
        c.set();
        HeadlessReportWindow& w = open(c.kind);
        const bool landscape = pageOrientation(c.kind) == PageOrientation::Landscape;
        WideSurface page(kPrinterCell);
        w.child.printSingle(page, landscape ? kLongSide : kShortSide,
                            landscape ? kShortSide : kLongSide);
        const int right = rightEdge(page, kPrinterCell);
        EXPECT_EQ(landscape, right > kShortSide) << right;
        EXPECT_LE(right, kLongSide);
    }
}

// The printer of 一気印刷 with a printer's page.
class WidePrinter : public PrinterBackend {
  public:
    void print(std::string_view, PageOrientation, const PrintJob& job) override {
        job(paper, 20000, 28000);
    }
    WideSurface paper{kPrinterCell};
};

TEST_F(RateTest, BatchPrintedBarsKeepTheirProportionToTheText) {
    load(sevenDraws());
    numsyuksu = 7;
    dlg13useslt = 2;
    collectScreen(open(5).child);
    collectScreen(open(17).child);
    WidePrinter printer;
    {
        const ScopedSeam printing(printer);
        printBatch();
    }
    EXPECT_EQ(headingXs(printer.paper), (std::vector<int>{1, 3076, 1, 3076, 6152}));
    // Kind 5's digit 0 of Numbers 3: none, of Numbers 4: 20 of 28 digits (71 ％, capped).
    const std::vector<int> bars = barLengths(printer.paper);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.front(), 1875);
    EXPECT_EQ(textsUnderBars(printer.paper, kPrinterCell), std::vector<std::string>{});
}

// The dialogs, answered by a script: the fields typed, then OK.
class RateDialogTest : public RateTest {
  protected:
    void SetUp() override {
        RateTest::SetUp();
        load(sevenDraws());
    }
    struct Field {
        int id;
        std::string text;
    };
    // Runs the dialog with the fields typed and checks given; true when it ended with OK.
    bool answer(TDialog& dialog, const std::vector<Field>& fields, int check, int ok) {
        host.script = [&](TDialog& d, ScriptedDialogHost& h) {
            for (const Field& f : fields)
                h.setText(f.id, f.text);
            if (check)
                h.setChecked(check, true);
            d.command(ok);
        };
        dlgokflg = 0;
        host.execute(dialog);
        return !host.open && dlgokflg == 1;
    }
    ScriptedDialogHost host;
};

TEST_F(RateDialogTest, RangeAndOrder) {
    const struct Case {
        const char* range;
        int check;
        bool ok;
        uint16_t numsyuksu;
        char order;
    } cases[] = {
        {"", 0, true, 7, 1},      {"0", IDC_DLG13_BYDIGIT, true, 0, 2},
        {"7", 0, true, 7, 1},     {"  3", 0, true, 3, 1}, // leading blanks are allowed
        {"8", 0, false, 99, 9},   {"-1", 0, false, 99, 9},
        {"3 ", 0, false, 99, 9},  {" ", 0, false, 99, 9},
        {"1,0", 0, false, 99, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        numsyuksu = 99;
        dlg13useslt = 9;
        messages.shown.clear();
        NumKakjunksuDlg dialog;
        EXPECT_EQ(answer(dialog, {{IDC_DLG13_RANGE, c.range}}, c.check, IDC_DLG13_OK), c.ok);
        EXPECT_EQ(numsyuksu, c.numsyuksu);
        EXPECT_EQ(dlg13useslt, c.order);
        EXPECT_EQ(messages.shown.size(), c.ok ? 0u : 1u);
    }
    EXPECT_EQ(host.texts[IDC_DLG13_COUNT], "7");
}

TEST_F(RateDialogTest, SlideRangeAndStart) {
    const struct Case {
        const char* range;
        const char* start;
        bool ok;
        int focus;          // of the one message
        uint16_t numsyuksu; // after the command's adjustment
        uint16_t selmax;
    } cases[] = {
        {"", "3", true, 0, 3, 7}, // all draws asked, cut to the start
        {"2", "5", true, 0, 2, 2},
        {"0", "0", true, 0, 0, 0},
        {"", "", false, IDC_DLG14_START, 0, 0}, // the start has no default
        {"8", "3", false, IDC_DLG14_RANGE, 0, 0},
        {"x", "", false, IDC_DLG14_RANGE, 0, 0}, // one message only
        {"2", "8", false, IDC_DLG14_START, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + "/" + c.start);
        numsyuksu = dlg14kakkai = dlg14selmax = 0;
        messages.shown.clear();
        NumSyustigrpDlg dialog;
        const bool ok = answer(dialog, {{IDC_DLG14_RANGE, c.range}, {IDC_DLG14_START, c.start}}, 0,
                               IDC_DLG14_OK);
        EXPECT_EQ(ok, c.ok);
        if (!ok) {
            EXPECT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(host.focus, c.focus);
            EXPECT_EQ(dlg14kakkai, 0); // nothing stored
            continue;
        }
        adjustSlideRange();
        EXPECT_EQ(numsyuksu, c.numsyuksu);
        EXPECT_EQ(dlg14selmax, c.selmax);
    }
}

TEST_F(RateDialogTest, RateOfRatesCutsTheRangeToWhatHasItsBase) {
    const struct Case {
        const char* range;
        const char* base;
        int check;
        bool ok;
        uint16_t numsyuksu;
        uint16_t kijun;
        char order;
    } cases[] = {
        {"", "3", 0, true, 4, 3, 1}, // empty: tkaisu − K
        {"2", "3", IDC_DLG15_BYRANK, true, 2, 3, 2},
        {"6", "3", 0, true, 4, 3, 1},
        {"", "0", 0, true, 7, 0, 1},
        {"", "7", 0, true, 0, 7, 1},
        {"", "", 0, false, 99, 99, 9},
        {"3", "8", 0, false, 99, 99, 9},
        {"8", "1", 0, false, 99, 99, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + "/" + c.base);
        numsyuksu = dlg15kijun = 99;
        dlg15useslt = 9;
        NumSyusyuDlg dialog;
        EXPECT_EQ(answer(dialog, {{IDC_DLG15_RANGE, c.range}, {IDC_DLG15_BASE, c.base}}, c.check,
                         IDC_DLG15_OK),
                  c.ok);
        EXPECT_EQ(numsyuksu, c.numsyuksu);
        EXPECT_EQ(dlg15kijun, c.kijun);
        EXPECT_EQ(dlg15useslt, c.order);
    }
}

TEST_F(RateDialogTest, BasePositionAndDigit) {
    const struct Case {
        char game;
        int position;
        const char* digit;
        const char* range;
        bool ok;
        int focus;
        unsigned useslt;
    } cases[] = {
        {3, IDC_DLG8_POS1, "75", "", true, 0, 0x17}, // only the first character counts
        {3, IDC_DLG8_POS3, "0", "2", true, 0, 0x40},
        {4, IDC_DLG8_POS4, "3", "", true, 0, 0x83},
        {3, IDC_DLG8_POS4, "3", "", false, IDC_DLG8_POS1, 0}, // no fourth position
        {3, IDC_DLG8_POS1, "a", "", false, IDC_DLG8_DIGIT, 0},
        {3, IDC_DLG8_POS1, "", "x", false, IDC_DLG8_DIGIT, 0}, // the digit is checked first
        {4, IDC_DLG8_POS2, "5", "8", false, IDC_DLG8_RANGE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + c.digit);
        dlg8torf = c.game;
        dlg8useslt = 0;
        NumTaSyuDlg dialog;
        EXPECT_EQ(answer(dialog, {{IDC_DLG8_DIGIT, c.digit}, {IDC_DLG8_RANGE, c.range}}, c.position,
                         IDC_DLG8_OK),
                  c.ok);
        EXPECT_EQ(static_cast<uint8_t>(dlg8useslt), c.useslt);
        if (!c.ok) {
            EXPECT_EQ(host.focus, c.focus);
        }
        EXPECT_EQ(host.texts[IDC_DLG8_POS4], c.game == 3 ? "" : "４桁目を基準にする");
        EXPECT_EQ(host.disabled.contains(IDC_DLG8_POS4), c.game == 3);
    }
}

TEST_F(RateDialogTest, DropBaseIsTwoOrThreeDigits) {
    using namespace std::string_literals;
    const struct Case {
        std::string base;
        const char* range;
        bool ok;
        int focus;
        const char* kijun;
    } cases[] = {
        {"12", "", true, 0, "12"},
        {"987", "3", true, 0, "987"},
        // Not digits: they would match no winning number and report zeros.
        {"2a", "", false, IDC_DLG11_BASE, ""},
        {"ab", "", false, IDC_DLG11_BASE, ""},
        {"１２", "", false, IDC_DLG11_BASE, ""},
        {" 12", "", false, IDC_DLG11_BASE, ""},
        {"1", "", false, IDC_DLG11_BASE, ""},
        {"1234", "", false, IDC_DLG11_BASE, ""},
        {"12", "8", false, IDC_DLG11_RANGE, ""},
        // A NUL typed in: the report would read the base only up to it.
        {"\0002"s, "", false, IDC_DLG11_BASE, ""},
        {"1\0002"s, "", false, IDC_DLG11_BASE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        std::memset(dlg11kijun, 0, sizeof dlg11kijun);
        Num1OtoshiDlg dialog;
        EXPECT_EQ(
            answer(dialog, {{IDC_DLG11_BASE, c.base}, {IDC_DLG11_RANGE, c.range}}, 0, IDC_DLG11_OK),
            c.ok);
        EXPECT_STREQ(dlg11kijun, c.kijun);
        if (!c.ok) {
            EXPECT_EQ(host.focus, c.focus);
        }
    }
}

} // namespace
