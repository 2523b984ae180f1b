// The reports of 過去の情報１ (kinds 1, 2, 3, 4, 9, 11, 12), drawn on the recording
// surface: w = h = 16 for "第", a digit 8 wide, so a column of n cells is 8n wide.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "platform/headless/headless_mdi.h"
#include "reports/report_params.h"
#include "tests/support/report_test.h"

namespace {

class Past1Test : public ReportFixture {
  protected:
    // The first text recorded at y whose text is text; null when there is none.
    static const TextOp* find(const RecordingSurface& s, int y, const std::string& text) {
        for (const Op& op : s.ops)
            if (const auto* t = std::get_if<TextOp>(&op.what); t && t->y == y && t->text == text)
                return t;
        return nullptr;
    }
};

// Draws of Numbers 3 number 1 + the two digits of mini, count of them with mini, the rest
// ending in 23.
std::vector<FixtureDraw> miniDraws(int total, const std::string& mini, int count) {
    std::vector<FixtureDraw> draws;
    for (int i = 0; i < total; ++i)
        draws.push_back({i < count ? "1" + mini : "123", 90000, "1234", 800000});
    return draws;
}

TEST_F(Past1Test, DrawResultRowsOfANumber3OfThreeEqualDigits) {
    load({{"123", 90000, "1234", 800000}, {"777", 90000, "1122", 900000}});
    pnuminfoslt = pnuminfotop + 1;
    const RecordingSurface s = draw(4);
    EXPECT_EQ(dspsts, 4);
    EXPECT_EQ(row(s, 0),
              std::vector<std::string>{
                  R"(text 1 0 "第2回  数字選択式全国自治宝くじ（ナンバーズ）" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 16),
              std::vector<std::string>{R"(text 1 16 "抽選結果を表示します。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 48), std::vector<std::string>{R"(text 49 48 "ナンバーズ３" rgb 255,0,255)"});
    // Both straights equal their game's average: black. Amounts end at 7w + 11 cells = 200.
    EXPECT_EQ(row(s, 64), (std::vector<std::string>{R"(text 1 64 "当選番号　　：" rgb 0,0,0)",
                                                    R"(text 144 64 "７７７" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 80), (std::vector<std::string>{R"(text 1 80 "ストレート　：" rgb 0,0,0)",
                                                    R"(text 136 80 "90,000円" rgb 0,0,0)"}));
    for (int y : {96, 128, 144}) // box, set-straight, set-box: 0 for 777
        EXPECT_EQ(row(s, y).back(), "text 176 " + std::to_string(y) + R"( "0円" rgb 0,0,0)");
    EXPECT_EQ(row(s, 112), std::vector<std::string>{R"(text 1 112 "セット" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 160), (std::vector<std::string>{R"(text 1 160 "ミニ　　　　：" rgb 0,0,0)",
                                                     R"(text 144 160 "9,000円" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 176), std::vector<std::string>{R"(text 49 176 "ナンバーズ４" rgb 255,0,255)"});
    // The Numbers 4 number is right-aligned in the column too.
    EXPECT_EQ(row(s, 192).back(), R"(text 136 192 "１１２２" rgb 0,0,0)");
    // 1122 is two pairs: box 900000 / 600 x 100.
    EXPECT_EQ(row(s, 224).back(), R"(text 128 224 "150,000円" rgb 0,0,0)");
    EXPECT_EQ(row(s, 272).back(), R"(text 136 272 "75,000円" rgb 0,0,0)");
    EXPECT_EQ(row(s, 288), std::vector<std::string>{});
}

TEST_F(Past1Test, DrawResultColoursTheWholeBlockByItsStraight) {
    load({{"123", 90000, "1234", 800000}});
    num4strkgkave = 800000; // the Numbers 4 block stays black
    struct Case {
        uint32_t average;
        const char* rgb;
    } cases[] = {
        {69230, "0,0,255"},                    // 90000 is 1.3 times 69230
        {69231, "0,180,0"},                    // just below 1.3
        {81818, "0,180,0"},                    // 1.1
        {81819, "0,0,0"},                      // just below 1.1
        {100000, "0,0,0"},                     // 0.9
        {100001, "255,0,0"},                   // just below 0.9
        {128571, "255,0,0"},                   // 0.7
        {128572, "120,120,120"}, {0, "0,0,0"}, // nothing expected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.average);
        num3strkgkave = c.average;
        pnuminfoslt = pnuminfotop;
        const RecordingSurface s = draw(4);
        for (int r = 4; r <= 10; ++r)
            for (const std::string& line : row(s, r * 16))
                EXPECT_TRUE(line.ends_with(std::string("rgb ") + c.rgb)) << line;
        for (int r = 12; r <= 17; ++r)
            for (const std::string& line : row(s, r * 16))
                EXPECT_TRUE(line.ends_with("rgb 0,0,0")) << line;
    }
}

TEST_F(Past1Test, WinningListRowsAndColours) {
    std::vector<FixtureDraw> draws(800, {"123", 90000, "1234", 800000});
    draws[798] = {"456", 200000, "5678", 800000};
    load(draws);
    numsyuksu = 3;
    const RecordingSurface s = draw(9);
    EXPECT_EQ(dspsts, 9);
    EXPECT_EQ(row(s, 48), (std::vector<std::string>{R"(text 16 48 "回数" rgb 0,0,0)",
                                                    R"(text 65 48 "当選番号" rgb 0,0,0)",
                                                    R"(text 177 48 "当選金額" rgb 0,0,0)",
                                                    R"(text 289 48 "当選番号" rgb 0,0,0)",
                                                    R"(text 401 48 "当選金額" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 64).front(), R"(text 8 64 "798回" rgb 0,0,0)");
    // Draw 799's Numbers 3 straight is more than 1.3 times the average; its number stays black.
    EXPECT_EQ(row(s, 80), (std::vector<std::string>{R"(text 8 80 "799回" rgb 0,0,0)",
                                                    R"(text 80 80 "４５６" rgb 0,0,255)",
                                                    R"(text 168 80 "200,000円" rgb 0,0,255)",
                                                    R"(text 288 80 "５６７８" rgb 0,0,0)",
                                                    R"(text 392 80 "800,000円" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 96).front(), R"(text 8 96 "800回" rgb 0,0,0)");
    EXPECT_EQ(row(s, 112), std::vector<std::string>{});
    // Down to the last row, line 6.
    EXPECT_EQ(windows.back()->rangeY, 7);
}

TEST_F(Past1Test, WinningListPagesItselfOverThreePages) {
    load(std::vector<FixtureDraw>(20, {"123", 90000, "1234", 800000}));
    numsyuksu = 20;
    // A page of 160: the first holds lines 4 to 9; a later one counts two lines as used
    // and starts at line 1, so it ends at line 8, a line before the space runs out.
    const RecordingSurface s = draw(9, kModePrint, 160);
    std::vector<int> rows;
    int headings = 0;
    for (const Op& op : s.ops) {
        if (std::holds_alternative<PageOp>(op.what))
            rows.push_back(-1);
        else if (const auto* t = std::get_if<TextOp>(&op.what); t && t->text.ends_with("回"))
            rows.push_back(t->y);
        else if (t && t->text == "回数")
            ++headings;
    }
    EXPECT_EQ(rows, (std::vector<int>{64, 80, 96,  112, 128, 144, -1, 16, 32, 48, 64,
                                      80, 96, 112, 128, -1,  16,  32, 48, 64, 80, 96}));
    EXPECT_EQ(headings, 1);
}

TEST_F(Past1Test, MiniAmountListCells) {
    load({{"107", 200000, "1234", 800000},
          {"350", 40000, "1234", 800000},
          {"899", 80000, "1234", 800000}});
    // Minis 20000, 4000 and 8000: the average of all draws is 32000 / 3 = 10666.
    const RecordingSurface s = draw(3);
    EXPECT_EQ(dspsts, 3);
    EXPECT_EQ(row(s, 16).front(), R"(text 1 16 "第3回から過去3回分の情報です。" rgb 0,0,0)");
    struct Case {
        int y;
        std::vector<std::string> texts;
    } cases[] = {
        {48, {R"(text 1 48 "00:" rgb 0,0,0)", R"(text 65 48 "0円" rgb 0,0,0)"}},
        {160, {R"(text 1 160 "07:" rgb 0,0,255)", R"(text 25 160 "20,000円" rgb 0,0,255)"}},
        {224, {R"(text 1 224 "50:" rgb 120,120,120)", R"(text 33 224 "4,000円" rgb 120,120,120)"}},
        {368, {R"(text 577 368 "99:" rgb 255,0,0)", R"(text 609 368 "8,000円" rgb 255,0,0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        // The first cell of the row, or for 99 the last: the fifth column of the lower block.
        const std::vector<std::string> texts = row(s, c.y);
        ASSERT_EQ(texts.size(), 10u);
        const auto first = c.y == 368 ? texts.end() - 2 : texts.begin();
        EXPECT_EQ(std::vector<std::string>(first, first + 2), c.texts);
    }
}

TEST_F(Past1Test, MiniNumberListRates) {
    struct Case {
        int total, count;
        const char* countText;
        int rateX;
        const char* rate;
        const char* rgb;
    } cases[] = {
        {200, 5, "5", 57, "2％", "0,128,0"}, // 2.5: a remainder of half is not rounded up
        {200, 3, "3", 57, "1％", "0,0,0"},         {200, 6, "6", 57, "3％", "0,0,255"},
        {7, 3, "3", 57, "43％", "0,0,255"},        // 42 remainder 6 of 7
        {7, 1, "1", 57, "14％", "0,0,255"},        // 14 remainder 2 of 7
        {150, 150, "150", 65, "100％", "0,0,255"}, // the count widens its field by a digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.total));
        resetGlobals();
        load(miniDraws(c.total, "07", c.count));
        const RecordingSurface s = draw(12);
        EXPECT_EQ(dspsts, 12);
        const std::string count = std::string(c.count < 10 ? " " : "") + c.countText + "回";
        std::vector<std::string> cell = row(s, 160); // 07, then 17, 27, 37 and 47
        cell.resize(3);
        EXPECT_EQ(cell, (std::vector<std::string>{std::string(R"(text 1 160 "07:" rgb )") + c.rgb,
                                                  "text 25 160 \"" + count + "\" rgb " + c.rgb,
                                                  "text " + std::to_string(c.rateX) + " 160 \"" +
                                                      c.rate + "\" rgb " + c.rgb}));
    }
}

TEST_F(Past1Test, MiniNumberListColumns) {
    load(miniDraws(10, "99", 1));
    const RecordingSurface s = draw(12);
    EXPECT_EQ(row(s, 368)[12], R"(text 449 368 "99:" rgb 0,0,255)"); // 10%
    EXPECT_EQ(row(s, 48), (std::vector<std::string>{
                              R"(text 1 48 "00:" rgb 0,0,0)", R"(text 25 48 " 0回" rgb 0,0,0)",
                              R"(text 57 48 "0％" rgb 0,0,0)", R"(text 113 48 "10:" rgb 0,0,0)",
                              R"(text 137 48 " 0回" rgb 0,0,0)", R"(text 169 48 "0％" rgb 0,0,0)",
                              R"(text 225 48 "20:" rgb 0,0,0)", R"(text 249 48 " 0回" rgb 0,0,0)",
                              R"(text 281 48 "0％" rgb 0,0,0)", R"(text 337 48 "30:" rgb 0,0,0)",
                              R"(text 361 48 " 0回" rgb 0,0,0)", R"(text 393 48 "0％" rgb 0,0,0)",
                              R"(text 449 48 "40:" rgb 0,0,0)", R"(text 473 48 " 0回" rgb 0,0,0)",
                              R"(text 505 48 "0％" rgb 0,0,0)"}));
}

TEST_F(Past1Test, AveragesLeaveDrawsWithoutBoxPrizesOutOfTheirDivisors) {
    load({{"777", 90000, "1111", 800000}, {"123", 60000, "1234", 600000}});
    const RecordingSurface s = draw(1);
    EXPECT_EQ(dspsts, 1);
    EXPECT_EQ(row(s, 16),
              std::vector<std::string>{R"(text 1 16 "第2回から過去2回分の情報です。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 48),
              std::vector<std::string>{R"(text 1 48 "        ナンバーズ４" rgb 255,0,255)"});
    EXPECT_EQ(row(s, 144),
              std::vector<std::string>{R"(text 1 144 "        ナンバーズ３" rgb 255,0,255)"});
    // Values end at the label's width plus 11 cells: 112 + 88 = 200.
    struct Case {
        int row;
        const char* label;
        const char* value;
    } cases[] = {
        {4, "ストレート　：", "700,000円"}, // (800000 + 600000) / 2
        {5, "ボックス　　：", "25,000円"},  // 1234 alone: 600000 / 2400 x 100
        {7, "ストレート　：", "312,500円"}, // (600000 + 25000) / 200 x 100
        {8, "ボックス　　：", "12,500円"},  {10, "ストレート　：", "75,000円"},
        {11, "ボックス　　：", "10,000円"}, // 123 alone: 60000 / 600 x 100
        {13, "ストレート　：", "35,000円"}, {14, "ボックス　　：", "5,000円"},
        {16, "ミニ　　　　：", "7,500円"}, // (9000 + 6000) / 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const int y = c.row * 16;
        const int width = 8 * (static_cast<int>(std::strlen(c.value)) - 3 + 2);
        EXPECT_EQ(row(s, y), (std::vector<std::string>{
                                 "text 1 " + std::to_string(y) + " \"" + c.label + "\" rgb 0,0,0",
                                 "text " + std::to_string(200 - width) + " " + std::to_string(y) +
                                     " \"" + c.value + "\" rgb 0,0,0"}));
    }
    EXPECT_EQ(row(s, 96), std::vector<std::string>{R"(text 1 96 "セット" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 240), std::vector<std::string>{});
}

TEST_F(Past1Test, AveragesOfNoDrawsOrOnlyEqualDigitsAreZero) {
    struct Case {
        std::string file;
        int row;
        const char* value;
    } cases[] = {
        {"E1,\r\nV0,\r\n", 4, "0円"},
        {"E1,\r\nV0,\r\n", 16, "0円"},
        {compactFile({{"555", 90000, "0000", 800000}}), 5, "0円"},
        {compactFile({{"555", 90000, "0000", 800000}}), 11, "0円"},
        {compactFile({{"555", 90000, "0000", 800000}}), 16, "9,000円"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        resetGlobals();
        load(c.file);
        EXPECT_TRUE(find(draw(1), c.row * 16, c.value));
    }
}

TEST_F(Past1Test, ExpectedValuesCountARepeatedDigitEachTime) {
    load({{"999", 10000, "9999", 10000},
          {"112", 30000, "5678", 400000},
          {"345", 60000, "5555", 800000}});
    numsyuksu = 2; // the first draw is out of the range
    const RecordingSurface s = draw(2);
    EXPECT_EQ(dspsts, 2);
    EXPECT_EQ(row(s, 32),
              std::vector<std::string>{R"(text 1 32 "第3回から過去2回分の情報です。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 64),
              (std::vector<std::string>{R"(text 17 64 "ナンバーズ３" rgb 255,0,255)",
                                        R"(text 128 64 "ナンバーズ４" rgb 255,0,255)"}));
    // The averages of all three draws: 100000 / 3 = 33333 and 1210000 / 3 = 403333.
    // Numbers 3 columns end at 22 + 88 = 110, Numbers 4 columns at 222.
    EXPECT_EQ(row(s, 80), (std::vector<std::string>{R"(text 0 80 "0:" rgb 0,0,0)",
                                                    R"(text 86 80 "0円" rgb 120,120,120)",
                                                    R"(text 198 80 "0円" rgb 120,120,120)"}));
    // 112 adds its straight twice to digit 1.
    EXPECT_EQ(row(s, 96), (std::vector<std::string>{R"(text 0 96 "1:" rgb 0,0,0)",
                                                    R"(text 46 96 "30,000円" rgb 0,0,0)",
                                                    R"(text 198 96 "0円" rgb 120,120,120)"}));
    // Digit 5: 60000 once in Numbers 3; 400000 once and 800000 four times in Numbers 4.
    EXPECT_EQ(row(s, 160), (std::vector<std::string>{R"(text 0 160 "5:" rgb 0,0,0)",
                                                     R"(text 46 160 "60,000円" rgb 0,0,255)",
                                                     R"(text 150 160 "720,000円" rgb 0,0,255)"}));
    numsyuksu = 0;
    for (const std::string& line : row(draw(2), 96))
        EXPECT_FALSE(line.find("30,000") != std::string::npos) << line;
}

TEST_F(Past1Test, SumsOfLargePrizesDoNotWrap) {
    // Three straights of 2,000,000,000 yen add up to more than 32 bits hold.
    load(std::vector<FixtureDraw>(3, {"123", 2000000000, "1234", 2000000000}));
    EXPECT_TRUE(find(draw(1), 4 * 16, "2,000,000,000円"));
    EXPECT_TRUE(find(draw(1), 10 * 16, "2,000,000,000円"));
    numsyuksu = 3;
    const RecordingSurface kit = draw(2);
    EXPECT_EQ(find(kit, 6 * 16, "2,000,000,000円")->rgb, Colour::Black); // digit 1, at average
    numsyuksu = 3;
    const RecordingSurface list = draw(9);
    const TextOp* listed = find(list, 4 * 16, "2,000,000,000円");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->rgb, Colour::Black);
}

// Draws for the chosen number: Numbers 3 straights average 80000.
std::vector<FixtureDraw> chosenDraws() {
    return {{"121", 60000, "1234", 800000},
            {"112", 180000, "4321", 800000},
            {"122", 60000, "1243", 800000},
            {"707", 60000, "5555", 800000},
            {"170", 40000, "0000", 800000}};
}

TEST_F(Past1Test, ChosenNumberWinsAndPrintHeights) {
    load(chosenDraws());
    struct Case {
        const char* number;
        std::vector<std::string> wins; // the rows from 12 on: draw, kind and amount
        int lines;
    } cases[] = {
        {"112",
         {R"(text 1 192 "　回数　　　　当選種別　　　　　当選金額" rgb 0,0,0)",
          R"(text 25 208 "1回" rgb 255,0,0)", R"(text 113 208 "ボックス" rgb 255,0,0)",
          R"(text 257 208 "20,000円" rgb 255,0,0)", R"(text 25 224 "1回" rgb 255,0,0)",
          R"(text 113 224 "セット" rgb 255,0,0)", R"(text 257 224 "10,000円" rgb 255,0,0)",
          R"(text 25 240 "2回" rgb 0,0,255)", R"(text 113 240 "ストレート" rgb 0,0,255)",
          R"(text 249 240 "180,000円" rgb 0,0,255)", R"(text 25 256 "2回" rgb 0,0,255)",
          R"(text 113 256 "セット" rgb 0,0,255)", R"(text 249 256 "120,000円" rgb 0,0,255)"},
         19},
        {"07",
         {R"(text 1 192 "　回数　　　　当選種別　　　　　当選金額" rgb 0,0,0)",
          R"(text 25 208 "4回" rgb 255,0,0)", R"(text 113 208 "ミニ" rgb 255,0,0)",
          R"(text 265 208 "6,000円" rgb 255,0,0)"},
         16},
        {"999", {R"(text 1 192 "なし" rgb 0,0,0)"}, 15},
        {"4321", {}, 21}, // straight at draw 2, box at draws 1 and 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::strcpy(youselnum, c.number);
        const RecordingSurface s = draw(11);
        EXPECT_EQ(dspsts, 11);
        std::vector<std::string> wins;
        for (const Op& op : s.ops)
            if (const auto* t = std::get_if<TextOp>(&op.what); t && t->y >= 192)
                wins.push_back(op.line());
        if (!c.wins.empty()) {
            EXPECT_EQ(wins, c.wins);
        }
        ikiuchicnt = 0;
        draw(11, kModeBatch);
        EXPECT_EQ(ikiuchicnt, c.lines);
    }
    std::strcpy(youselnum, "4321");
    const RecordingSurface s = draw(11);
    EXPECT_EQ(row(s, 208)[1], R"(text 113 208 "ボックス" rgb 0,0,0)");
    EXPECT_EQ(row(s, 240)[1], R"(text 113 240 "ストレート" rgb 0,0,0)");
    EXPECT_EQ(row(s, 272)[1], R"(text 113 272 "ボックス" rgb 0,0,0)");
}

// Printed on its own, a long record of wins goes on over further pages, each from line 1,
// and loses nothing: the texts are those of the screen, in the same order.
TEST_F(Past1Test, ChosenNumberPagesItselfWhenPrinted) {
    std::vector<FixtureDraw> draws;
    for (int i = 0; i < 30; ++i)
        draws.push_back({i % 2 ? "121" : "112", 90000, "1234", 800000});
    load(draws);
    std::strcpy(youselnum, "112");
    // A page of 400, 25 lines: the heading and 12 rows on lines 12 to 24, then 24 rows from
    // line 1 on each later page; the 61 rows take three pages.
    const RecordingSurface printed = draw(11, kModePrint, 400);
    std::vector<std::string> texts;
    std::vector<int> pageTops;
    bool pageStarts = false;
    for (const Op& op : printed.ops) {
        if (std::holds_alternative<PageOp>(op.what)) {
            pageStarts = true;
            continue;
        }
        const auto& t = std::get<TextOp>(op.what);
        EXPECT_LE(t.y + 16, 400) << t.text;
        if (pageStarts)
            pageTops.push_back(t.y);
        pageStarts = false;
        texts.push_back(t.text);
    }
    EXPECT_EQ(pageTops, (std::vector<int>{16, 16}));
    std::vector<std::string> shown;
    for (const Op& op : draw(11).ops)
        shown.push_back(std::get<TextOp>(op.what).text);
    EXPECT_EQ(texts, shown);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[texts.size() - 3], "30回"); // the last win's set row
    // In batch printing it runs on without a break.
    ikiuchicnt = 0;
    const RecordingSurface batch = draw(11, kModeBatch);
    EXPECT_FALSE(std::any_of(batch.ops.begin(), batch.ops.end(),
                             [](const Op& op) { return std::holds_alternative<PageOp>(op.what); }));
    EXPECT_EQ(ikiuchicnt, 12 + 61 + 2);
}

TEST_F(Past1Test, ChosenNumberRanksAndExpectedPrize) {
    load(chosenDraws());
    numura3[1].junkgk = 0;
    numura3[2].junkgk = 9;
    numura3[1].kgk = 1000;
    numura3[2].kgk = 3000;
    numura4[1].kgk = 1000;
    numura4[2].kgk = 3001;
    struct Case {
        const char* number;
        const char* expected;
    } cases[] = {
        {"12", "200円"},     // (1000 + 3000) / 20
        {"122", "2,333円"},  // 7000 / 3
        {"1221", "2,000円"}, // 8002 / 4, from the Numbers 4 table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::strcpy(youselnum, c.number);
        const RecordingSurface s = draw(11);
        EXPECT_EQ(row(s, 144), std::vector<std::string>{"text 16 144 \"" + std::string(c.expected) +
                                                        "\" rgb 255,0,255"});
    }
    std::strcpy(youselnum, "12");
    const RecordingSurface s = draw(11);
    EXPECT_EQ(row(s, 0),
              std::vector<std::string>{
                  R"(text 1 0 "あなたが選んだ数字１２についての情報を表示します。" rgb 0,0,0)"});
    // First and tenth place, each ending with the eight cells of its digit's column.
    EXPECT_EQ(row(s, 48), (std::vector<std::string>{R"(text 32 48 "１位" rgb 255,0,255)",
                                                    R"(text 80 48 "１０位" rgb 255,0,255)"}));
}

} // namespace
