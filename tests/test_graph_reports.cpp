// The graph reports of 過去の情報２ (kinds 21 to 26, 35, 36) on the recording surface:
// w = h = 16 for "第", hw = hh = 8, a digit 8 wide.

#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "platform/headless/headless_mdi.h"
#include "reports/graph.h"
#include "reports/past2/digit_counts.h"
#include "reports/past2/same_digits.h"
#include "surface/cp932.h"
#include "tests/support/report_test.h"

namespace {

class GraphReportTest : public ReportFixture {
  protected:
    // Draws of the given Numbers 3 numbers, Numbers 4 fixed.
    void load3(const std::vector<std::string>& numbers) {
        std::vector<FixtureDraw> draws;
        for (const std::string& n : numbers)
            draws.push_back({n, 90000, "1234", 800000});
        load(draws);
    }
    void load4(const std::vector<std::string>& numbers) {
        std::vector<FixtureDraw> draws;
        for (const std::string& n : numbers)
            draws.push_back({"123", 90000, n, 800000});
        load(draws);
    }

    // A window of the kind over the latest range draws, as the range dialog leaves it.
    HeadlessReportWindow& open(uint16_t kind, uint16_t range) {
        numsyuksu = range;
        return ReportFixture::open(kind);
    }
    RecordingSurface draw(uint16_t kind, uint16_t range, int mode = kModePaint,
                          int32_t extent = 0) {
        numsyuksu = range;
        return ReportFixture::draw(kind, mode, extent);
    }

    static std::vector<std::string> linesIn(const RecordingSurface& s, Rgb colour) {
        std::vector<std::string> out;
        for (const Op& op : s.ops)
            if (const auto* l = std::get_if<LineOp>(&op.what); l && l->rgb == colour)
                out.push_back(op.line());
        return out;
    }
};

TEST(GraphCounts, CommonAndOddDigits) {
    struct Case {
        const char* prev;
        const char* cur;
        int common;
        int odd; // of cur
    } cases[] = {
        {"121", "112", 3, 2}, // each digit of the previous number matches once
        {"123", "111", 1, 3},   {"112", "111", 2, 3},   {"456", "123", 0, 2},
        {"135", "246", 0, 0},   {"246", "100", 0, 1},   {"1234", "4321", 4, 2},
        {"1122", "2221", 3, 1}, {"0000", "1357", 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cur);
        const int n = static_cast<int>(std::string(c.cur).size());
        EXPECT_EQ(commonDigits(c.prev, c.cur, n), c.common);
        EXPECT_EQ(oddDigits(c.cur, n), c.odd);
    }
}

TEST(GraphCounts, SameDigitClasses) {
    struct Case {
        const char* number;
        int kind;
        char first, second;
    } cases[] = {
        {"121", 1, '1', 0},    {"555", 2, '5', 0},    {"123", 0, 0, 0},      {"331", 1, '3', 0},
        {"1122", 3, '1', '2'}, {"1212", 3, '1', '2'}, {"2211", 3, '2', '1'}, {"1112", 2, '1', '1'},
        {"2111", 2, '1', '1'}, {"7777", 4, '7', '7'}, {"1231", 1, '1', 0},   {"1223", 1, 0, '2'},
        {"1233", 1, '3', 0},   {"1234", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const SameDigits s =
            std::string(c.number).size() == 3 ? sameDigits3(c.number) : sameDigits4(c.number);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.first, c.first);
        EXPECT_EQ(s.second, c.second);
    }
}

// Common digits with the draw before: 2 3 2 1 0 3 0 for draws 2 to 8.
const std::vector<std::string> kEightDraws{"123", "121", "112", "111", "123", "456", "465", "789"};

TEST_F(GraphReportTest, ContinuityOverEveryDrawSkipsTheFirst) {
    load3(kEightDraws);
    const RecordingSurface s = draw(21, 8);
    EXPECT_EQ(dspsts, 21);
    EXPECT_EQ(row(s, 16),
              std::vector<std::string>{R"(text 1 16 "第8回から過去8回分の情報です。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 48), std::vector<std::string>{R"(text 81 48 "合計表示" rgb 255,0,255)"});
    // Seven draws compared: 2, 1, 2 and 2 of them; the counts end at 1 + 32 * 8 + 48 = 305.
    EXPECT_EQ(row(s, 64),
              (std::vector<std::string>{R"(text 1 64 "前回と同一数字がなかった回数　　" rgb 0,0,0)",
                                        R"(text 281 64 "2回" rgb 0,0,0)",
                                        R"(text 305 64 " 29％" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 80),
              (std::vector<std::string>{R"(text 1 80 "前回と同一数字が１個あった回数  " rgb 0,0,0)",
                                        R"(text 281 80 "1回" rgb 0,0,0)",
                                        R"(text 305 80 " 14％" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 112)[2], R"(text 305 112 " 29％" rgb 0,0,0)");
    EXPECT_EQ(row(s, 128), std::vector<std::string>{R"(text 81 128 "グラフ表示" rgb 255,0,255)"});
    // Draw 2 is the first column (x 48 to 64), with no segment of its own; a point stands
    // at its column's middle and its count's line: y = 144 + m 16 + 8.
    const std::vector<std::string> segments = linesIn(s, Colour::Blue);
    ASSERT_EQ(segments.size(), 6u);
    EXPECT_EQ(segments[0], "line 56 184 72 200 solid rgb 0,0,255");
    EXPECT_EQ(segments[1], "line 72 200 88 184 solid rgb 0,0,255");
    EXPECT_EQ(segments[5], "line 136 200 152 152 solid rgb 0,0,255");
    // Axis, then the grid along lines 12 to 10, over each column.
    EXPECT_EQ(linesIn(s, Colour::Black).front(), "line 48 144 48 208 solid rgb 0,0,0");
    EXPECT_EQ(linesIn(s, Colour::Black)[1], "line 48 208 64 208 solid rgb 0,0,0");
    EXPECT_EQ(linesIn(s, Rgb{150, 180, 0}).front(), "line 48 192 64 192 dot rgb 150,180,0");
    EXPECT_EQ(linesIn(s, Rgb{150, 180, 0}).size(), 3u * 7);
    // The draw count downwards: units on line 16, "回" on line 17.
    EXPECT_EQ(row(s, 256).front(), R"(text 48 256 "２" rgb 0,0,0)");
    EXPECT_EQ(row(s, 272).front(), R"(text 1 272 "回数" rgb 0,0,0)");
    EXPECT_EQ(row(s, 272)[1], R"(text 48 272 "回" rgb 0,0,0)");
}

TEST_F(GraphReportTest, OddDigitsOfNumbers4) {
    load4({"1357", "2468", "1000", "1234", "9999"});
    const RecordingSurface s = draw(36, 3);
    EXPECT_EQ(row(s, 0).front(), R"(text 1 0 "奇数の出現率を表示します。" rgb 0,0,0)");
    EXPECT_EQ(row(s, 32).front(), R"(text 1 32 "ナンバーズ４の情報です。" rgb 0,0,0)");
    // Draws 3 to 5 have 1, 2 and 4 odd digits; the rows are 22 cells, so the counts end
    // at 1 + 176 + 48 = 225.
    EXPECT_EQ(row(s, 64),
              (std::vector<std::string>{R"(text 1 64 "奇数がなかった回数　　" rgb 0,0,0)",
                                        R"(text 201 64 "0回" rgb 0,0,0)",
                                        R"(text 225 64 "  0％" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 128),
              (std::vector<std::string>{R"(text 1 128 "奇数が４個あった回数  " rgb 0,0,0)",
                                        R"(text 201 128 "1回" rgb 0,0,0)",
                                        R"(text 225 128 " 33％" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 144), std::vector<std::string>{R"(text 81 144 "グラフ表示" rgb 255,0,255)"});
    // Points at y = 160 + m 16 + 8; the axis along line 15, the draw counts on 16 to 18.
    EXPECT_EQ(linesIn(s, Colour::Blue),
              (std::vector<std::string>{"line 56 184 72 200 solid rgb 0,0,255",
                                        "line 72 200 88 232 solid rgb 0,0,255"}));
    EXPECT_EQ(linesIn(s, Colour::Black).front(), "line 48 160 48 240 solid rgb 0,0,0");
    EXPECT_EQ(row(s, 288).front(), R"(text 48 288 "３" rgb 0,0,0)");
    EXPECT_EQ(row(s, 304).back(), R"(text 80 304 "回" rgb 0,0,0)");
}

TEST_F(GraphReportTest, SameDigitsShowTheRepeatedDigitsAboveTheColumns) {
    load4({"1122", "1212", "1112", "2111", "7777", "1231", "1234"});
    const RecordingSurface s = draw(24, 7);
    // No draw skipped: seven columns from x = 5w = 80; the rates are over 7.
    EXPECT_EQ(row(s, 64)[2], R"(text 305 64 " 14％" rgb 0,0,0)");
    EXPECT_EQ(row(s, 96)[2], R"(text 305 96 " 29％" rgb 0,0,0)");   // a digit three times
    EXPECT_EQ(row(s, 112)[2], R"(text 305 112 " 29％" rgb 0,0,0)"); // two pairs
    EXPECT_EQ(row(s, 144), std::vector<std::string>{R"(text 81 144 "グラフ表示" rgb 255,0,255)"});
    EXPECT_EQ(row(s, 160), (std::vector<std::string>{R"(text 80 160 "１" rgb 0,0,0)",
                                                     R"(text 96 160 "１" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 176), (std::vector<std::string>{
                               R"(text 1 176 "出目" rgb 0,0,0)",
                               R"(text 80 176 "２" rgb 0,0,0)",
                               R"(text 96 176 "２" rgb 0,0,0)",
                               R"(text 112 176 "１" rgb 0,0,0)",
                               R"(text 128 176 "１" rgb 0,0,0)",
                               R"(text 144 176 "７" rgb 0,0,0)",
                               R"(text 160 176 "１" rgb 0,0,0)",
                           }));
    EXPECT_EQ(linesIn(s, Colour::Blue).front(), "line 88 248 104 248 solid rgb 0,0,255");
    EXPECT_EQ(linesIn(s, Colour::Blue).back(), "line 168 216 184 200 solid rgb 0,0,255");
    EXPECT_EQ(linesIn(s, Colour::Black).front(), "line 80 192 80 272 solid rgb 0,0,0");
    EXPECT_EQ(linesIn(s, Rgb{150, 200, 0}).front(), "line 80 256 96 256 dot rgb 150,200,0");
    EXPECT_EQ(row(s, 240).front(), R"(text 1 240 "２個ずつ" rgb 0,0,0)");
    EXPECT_EQ(row(s, 336).front(), R"(text 1 336 "回数" rgb 0,0,0)");
}

TEST_F(GraphReportTest, SameDigitsOfNumbers3) {
    load3({"121", "555", "123"});
    const RecordingSurface s = draw(23, 3);
    EXPECT_EQ(row(s, 144), (std::vector<std::string>{R"(text 1 144 "出目" rgb 0,0,0)",
                                                     R"(text 48 144 "１" rgb 0,0,0)",
                                                     R"(text 64 144 "５" rgb 0,0,0)"}));
    EXPECT_EQ(linesIn(s, Colour::Blue),
              (std::vector<std::string>{"line 56 184 72 200 solid rgb 0,0,255",
                                        "line 72 200 88 168 solid rgb 0,0,255"}));
    EXPECT_EQ(row(s, 112), std::vector<std::string>{});
}

TEST_F(GraphReportTest, LineGraphOfEveryPosition) {
    load({{"019", 90000, "0192", 800000},
          {"905", 90000, "9058", 800000},
          {"550", 90000, "5503", 800000}});
    for (uint16_t kind : {25, 26}) {
        SCOPED_TRACE(kind);
        const RecordingSurface s = draw(kind, 3);
        const int game = kind == 25 ? 3 : 4;
        EXPECT_EQ(row(s, 32).front(), "text 1 32 \"ナンバーズ" +
                                          std::string(game == 3 ? "３" : "４") +
                                          "の情報です。\" rgb 0,0,0");
        // 0 on line 4 at the top, 9 on line 13 at the bottom.
        EXPECT_EQ(row(s, 64).front(), R"(text 1 64 "０：" rgb 0,0,0)");
        EXPECT_EQ(row(s, 208).front(), R"(text 1 208 "９：" rgb 0,0,0)");
        EXPECT_EQ(row(s, 288).front(), R"(text 1 288 "回数" rgb 0,0,0)");
        // A legend line per position along y = 3h + hh, its name in black behind it.
        EXPECT_EQ(row(s, 48).size(), static_cast<size_t>(game));
        EXPECT_EQ(row(s, 48)[1], R"(text 145 48 "２桁目" rgb 0,0,0)");
        const std::vector<std::string> blue = linesIn(s, Colour::Blue);
        EXPECT_EQ(blue, (std::vector<std::string>{"line 17 56 49 56 solid rgb 0,0,255",
                                                  "line 56 72 72 216 solid rgb 0,0,255",
                                                  "line 72 216 88 152 solid rgb 0,0,255"}));
        EXPECT_EQ(linesIn(s, Colour::Green),
                  (std::vector<std::string>{"line 113 56 145 56 solid rgb 0,180,0",
                                            "line 56 88 72 72 solid rgb 0,180,0",
                                            "line 72 72 88 152 solid rgb 0,180,0"}));
        EXPECT_EQ(linesIn(s, Rgb{120, 120, 255})[1], "line 56 216 72 152 solid rgb 120,120,255");
        EXPECT_EQ(linesIn(s, Rgb{255, 100, 100}),
                  game == 3
                      ? std::vector<std::string>{}
                      : (std::vector<std::string>{"line 305 56 337 56 solid rgb 255,100,100",
                                                  "line 56 104 72 200 solid rgb 255,100,100",
                                                  "line 72 200 88 120 solid rgb 255,100,100"}));
        // Axis from line 4 to 14; nine dotted grid lines per column.
        EXPECT_EQ(linesIn(s, Colour::Black).front(), "line 48 64 48 224 solid rgb 0,0,0");
        EXPECT_EQ(linesIn(s, Rgb{140, 140, 0}).size(), 9u * 3);
        EXPECT_EQ(row(s, 272).back(), R"(text 80 272 "３" rgb 0,0,0)");
    }
}

TEST_F(GraphReportTest, ARangeOfZeroCountsNothingAndDrawsNoColumns) {
    load3(kEightDraws);
    struct Case {
        uint16_t kind;
        size_t lines; // the vertical axis, and the legend of the line graph
    } cases[] = {{21, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 4}, {26, 5}, {35, 1}, {36, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const RecordingSurface s = draw(c.kind, 0);
        size_t lines = 0;
        for (const Op& op : s.ops) {
            lines += std::holds_alternative<LineOp>(op.what);
            if (const auto* t = std::get_if<TextOp>(&op.what); c.kind < 25 && t && t->x > 1 &&
                                                               t->rgb == Colour::Black &&
                                                               t->y >= 64 && t->y < 144) {
                EXPECT_TRUE(t->text == "0回" || t->text == "  0％") << t->text;
            }
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(GraphReportTest, DrawCountsFromAThousandPutTheThousandsAboveTheHundreds) {
    load3(std::vector<std::string>(1005, "123"));
    const RecordingSurface s = draw(21, 1005);
    // 1,004 draws compared, all with 3 digits in common: "1,004回" is 7 cells and keeps
    // its right end at the field's end, 305.
    EXPECT_EQ(row(s, 112)[1], R"(text 249 112 "1,004回" rgb 0,0,0)");
    EXPECT_EQ(row(s, 112)[2], R"(text 305 112 "100％" rgb 0,0,0)");
    // Draw 2's column: no thousands digit. Draw 1000's column at x = 48 + 998 * 16.
    EXPECT_EQ(row(s, 208).front(), R"(text 16016 208 "１" rgb 0,0,0)");
    std::vector<std::string> column;
    for (const Op& op : s.ops) {
        const std::string line = op.line();
        if (line.starts_with("text 16016 ") || line.starts_with("line 16016 "))
            column.push_back(line);
    }
    // The thousands digit before the axis, which its white cell would otherwise cover.
    EXPECT_EQ(column, (std::vector<std::string>{
                          R"(text 16016 208 "１" rgb 0,0,0)",
                          "line 16016 208 16032 208 solid rgb 0,0,0",
                          "line 16016 192 16032 192 dot rgb 150,180,0",
                          "line 16016 176 16032 176 dot rgb 150,180,0",
                          "line 16016 160 16032 160 dot rgb 150,180,0",
                          R"(text 16016 224 "０" rgb 0,0,0)",
                          R"(text 16016 240 "０" rgb 0,0,0)",
                          R"(text 16016 256 "０" rgb 0,0,0)",
                          R"(text 16016 272 "回" rgb 0,0,0)",
                      }));
}

TEST_F(GraphReportTest, SinglePrintBreaksSidewaysAndRepeatsTheAxis) {
    load3(kEightDraws);
    // A page 100 wide: the running width starts at 3w and grows by w before each column;
    // it restarts at 3w (4w for the line graph) after a break.
    struct Case {
        uint16_t kind;
        const char* columns; // the x of each column's "回", "page" for a break
        const char* repeated;
    } cases[] = {
        {21, "48 64 page 48 64 80", "なし １個 ２個 ３個 回数"},
        {25, "48 64 page 48 64 page 48", "０： １： ２： ３： ４： ５： ６： ７： ８： ９： 回数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const RecordingSurface s = draw(c.kind, 5, kModePrint, 100);
        std::string columns, repeated;
        bool onSecondPage = false;
        int pages = 0;
        std::vector<std::string> afterBreak;
        for (const Op& op : s.ops) {
            if (std::holds_alternative<PageOp>(op.what)) {
                columns += " page";
                onSecondPage = ++pages == 1;
                continue;
            }
            if (!onSecondPage && pages == 1)
                continue;
            if (const auto* t = std::get_if<TextOp>(&op.what)) {
                if (t->text == "回")
                    columns += " " + std::to_string(t->x);
                if (onSecondPage && t->x == 1)
                    repeated += (repeated.empty() ? "" : " ") + t->text;
            }
            if (onSecondPage)
                afterBreak.push_back(op.line());
        }
        EXPECT_EQ(columns.substr(1), c.columns);
        EXPECT_EQ(repeated, c.repeated);
        // The axis comes back, and the first column of the page joins no point before it.
        EXPECT_NE(std::find(afterBreak.begin(), afterBreak.end(),
                            c.kind == 21 ? "line 48 144 48 208 solid rgb 0,0,0"
                                         : "line 48 64 48 224 solid rgb 0,0,0"),
                  afterBreak.end());
        for (const std::string& line : afterBreak)
            EXPECT_EQ(line.find("line 40 "), std::string::npos) << line;
    }
}

// Records the x of every text and line the report asks for, drawn or not.
class CallRecordingSurface : public RecordingSurface {
  public:
    void textOut(int x, int y, std::string_view text) override {
        calls.push_back(x);
        RecordingSurface::textOut(x, y, text);
    }
    void lineTo(int x, int y) override {
        calls.push_back(x);
        RecordingSurface::lineTo(x, y);
    }
    std::vector<int> calls;
};

TEST_F(GraphReportTest, ARepaintDrawsOnlyTheVisibleColumns) {
    std::vector<std::string> numbers;
    for (int i = 0; i < 300; ++i)
        numbers.push_back(std::to_string(100 + i * 7 % 900));
    load3(numbers);
    // The hit record (kind 29) is drawn on the same graph.
    for (uint16_t kind : {21, 25, 29}) {
        SCOPED_TRACE(kind);
        const RecordingSurface whole = draw(kind, 300);
        CallRecordingSurface clipped;
        clipped.setClip(1600, 0, 1700, 400);
        windows.back()->child.draw(clipped, 0, kModePaint);

        // Everything of the whole graph that reaches into the clip, and nothing else.
        std::vector<std::string> expected;
        for (const Op& op : whole.ops) {
            int left = 0, right = 0;
            if (const auto* t = std::get_if<TextOp>(&op.what)) {
                left = t->x;
                right = t->x + cp932Cells(t->text) * 8;
            } else if (const auto* l = std::get_if<LineOp>(&op.what)) {
                left = std::min(l->x1, l->x2);
                right = std::max(l->x1, l->x2) + 1;
            }
            if (right > 1600 && left < 1700)
                expected.push_back(op.line());
        }
        EXPECT_EQ(clipped.lines(), expected);
        EXPECT_FALSE(expected.empty());
        // Past the header and the axis, the report asks only for columns near the clip.
        for (int x : clipped.calls) {
            if (x > 600) {
                EXPECT_TRUE(x >= 1600 - 32 && x <= 1700 + 32) << x;
            }
        }
    }
}

TEST_F(GraphReportTest, CreationScrollsDownToTheDrawCountsAndBatchAddsTheHeight) {
    load3(kEightDraws);
    struct Case {
        uint16_t kind;
        int lines;
        int rangeY; // the line after the "回" under the graph
    } cases[] = {{21, 20, 18}, {22, 22, 20}, {23, 20, 18}, {24, 24, 22},
                 {25, 21, 19}, {26, 21, 19}, {35, 20, 18}, {36, 22, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        HeadlessReportWindow& window = open(c.kind, 5);
        EXPECT_EQ(window.rangeY, c.rangeY);
        EXPECT_EQ(window.unitX, 16);
        ikiuchicnt = 3;
        RecordingSurface s;
        window.child.draw(s, 0, kModeBatch);
        EXPECT_EQ(dspsts, c.kind);
        EXPECT_EQ(std::get<TextOp>(s.ops.front().what).y, 48);
        EXPECT_EQ(ikiuchicnt, 3 + c.lines);
    }
}

} // namespace
