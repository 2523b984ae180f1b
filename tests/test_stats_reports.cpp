// The statistics of 過去の情報３ (kinds 39 on) through their menu: the range dialog, the
// windows and their drawings on the recording surface (w = h = 16 for "第", a digit 8
// wide), a base draw change, and kazuyomi-report stats.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/numinfo.h"
#include "host/dialog.h"
#include "reports/display_kinds.h"
#include "reports/past3/stats_table.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "tests/support/report_test.h"
#include "tests/support/shell_test.h"

namespace {

using Json = nlohmann::ordered_json;

// The five draws the stats tests work by hand: 123, 145, 111, 902, 316.
std::vector<FixtureDraw> fiveDraws() {
    return {{"123", 90000, "1234", 800000},
            {"145", 90000, "1456", 800000},
            {"111", 90000, "1111", 800000},
            {"902", 90000, "9023", 800000},
            {"316", 90000, "3160", 800000}};
}
// The same number every draw: every deviation is far more than chance.
std::vector<FixtureDraw> sameDraws(int count) {
    return std::vector<FixtureDraw>(static_cast<size_t>(count), {"123", 90000, "1234", 800000});
}

// Four draws of distinct amounts in the compact form, whose box and Mini amounts the loader
// derives: Numbers 3 boxes of 10,000, none (111), 30,000 and 10,000 yen, Minis of a tenth;
// Numbers 4 boxes of 33,300, none (1111), 100,000 and 29,100 yen.
std::vector<FixtureDraw> fourPaid() {
    return {{"123", 60000, "1234", 800000},
            {"111", 50000, "1111", 900000},
            {"122", 90000, "1122", 600000},
            {"456", 60000, "4567", 700000}};
}

class StatsReportTest : public ShellFixture {
  protected:
    void startOn(const std::vector<FixtureDraw>& draws) {
        writeFile("NUMBERS.DAT", compactFile(draws));
        start();
    }
    // Runs the command with the range dialog answered; the new window, or null.
    HeadlessReportWindow* open(uint16_t id, const std::string& range) {
        dialogs.script = [range](TDialog& dialog, ScriptedDialogHost& host) {
            host.setText(IDC_DLG4_RANGE, range);
            dialog.command(IDC_DLG4_OK);
        };
        const size_t before = mdi.windows.size();
        window->command(id);
        return mdi.windows.size() > before ? mdi.windows.back().get() : nullptr;
    }
    static std::string text(const RecordingSurface& s, int y) {
        const std::vector<std::string> texts = row(s, y);
        return texts.empty() ? std::string() : texts.front();
    }
    static int fills(const RecordingSurface& s, Rgb colour) {
        return static_cast<int>(std::count_if(s.ops.begin(), s.ops.end(), [colour](const Op& op) {
            const auto* f = std::get_if<FillOp>(&op.what);
            return f && f->rgb == colour;
        }));
    }
};

TEST_F(StatsReportTest, TheMenuFollowsPastInformationTwo) {
    std::vector<std::string> items;
    bool after = false;
    for (const MenuItem& item : kMenu1) {
        if (item.depth == 0)
            after = item.text == "過去の情報３(&K)";
        if (after)
            items.push_back(std::string(item.text) + " " + std::to_string(item.id));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"過去の情報３(&K) 0",
                                               "数字の出現回号数(&K) 0",
                                               "ナンバーズ３(&3)... 210",
                                               "ナンバーズ４(&4)... 211",
                                               "数字の出現間隔（ブランク）(&B) 0",
                                               "ナンバーズ３(&3)... 212",
                                               "ナンバーズ４(&4)... 213",
                                               "前回からの遷移表(&S) 0",
                                               "ナンバーズ３(&3)... 214",
                                               "ナンバーズ４(&4)... 215",
                                               "数字の合計(&G) 0",
                                               "ナンバーズ３(&3)... 220",
                                               "ナンバーズ４(&4)... 221",
                                               "ペア数字(&P) 0",
                                               "ナンバーズ３(&3)... 222",
                                               "ナンバーズ４(&4)... 223",
                                               "当選金額ランキング(&R) 0",
                                               "ナンバーズ３(&3)... 224",
                                               "ナンバーズ４(&4)... 225",
                                               "出ていない番号(&M) 0",
                                               "ナンバーズ３(&3)... 226",
                                               "ナンバーズ４(&4)... 227"}));
    const auto bar = std::find_if(kMenu1.begin(), kMenu1.end(), [](const MenuItem& item) {
        return item.text == "過去の情報３(&K)";
    });
    EXPECT_EQ(std::prev(bar)->id, IDM_KISUSYU4); // the last item of 過去の情報２
    EXPECT_TRUE(std::any_of(kMenu1.begin(), kMenu1.end(), [](const MenuItem& item) {
        return item.depth == 1 && item.text == "過去の情報３(&K)" && item.id == kCommandHelpPast3;
    }));
}

TEST_F(StatsReportTest, EachCommandAsksTheRangeAndOpensItsKind) {
    startOn(fiveDraws());
    struct Case {
        uint16_t id, kind;
        const char* title;
        const char* game;
        int lines; // how far the drawing reaches, which a batch print adds
    } cases[] = {
        {kCommandDigitDraws3, 39, "出現回号数３", "ナンバーズ３の情報です。", 20},
        {kCommandDigitDraws4, 40, "出現回号数４", "ナンバーズ４の情報です。", 20},
        {kCommandBlanks3, 41, "ブランク３", "ナンバーズ３の情報です。", 37},
        {kCommandBlanks4, 42, "ブランク４", "ナンバーズ４の情報です。", 45},
        {kCommandTransitions3, 43, "遷移表３", "ナンバーズ３の情報です。", 48},
        {kCommandTransitions4, 44, "遷移表４", "ナンバーズ４の情報です。", 62},
        {kCommandSums3, 45, "数字の合計３", "ナンバーズ３の情報です。", 39},
        {kCommandSums4, 46, "数字の合計４", "ナンバーズ４の情報です。", 48},
        {kCommandPairs3, 47, "ペア数字３", "ナンバーズ３の情報です。", 22},
        {kCommandPairs4, 48, "ペア数字４", "ナンバーズ４の情報です。", 22},
        {kCommandPrizeRanking3, 49, "金額ランキング３", "ナンバーズ３の情報です。", 51},
        {kCommandPrizeRanking4, 50, "金額ランキング４", "ナンバーズ４の情報です。", 51},
        {kCommandNotDrawn3, 51, "出ていない番号３", "ナンバーズ３の情報です。", 54},
        {kCommandNotDrawn4, 52, "出ていない番号４", "ナンバーズ４の情報です。", 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        HeadlessReportWindow* w = open(c.id, "3");
        EXPECT_EQ(dialogs.lastTitle, "範囲指定");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->child.kind, c.kind);
        EXPECT_EQ(w->title, c.title);
        EXPECT_EQ(w->child.params.numsyuksu, 3);
        EXPECT_EQ(text(w->created, 16), "text 1 16 \"第5回から過去3回分の情報です。\" rgb 0,0,0");
        EXPECT_EQ(text(w->created, 32), std::string("text 1 32 \"") + c.game + "\" rgb 0,0,0");
        EXPECT_EQ(w->rangeY, c.lines);
        EXPECT_EQ(displayKind(c.kind)->lines, c.lines);
        // A repaint draws what the creation drew.
        EXPECT_EQ(w->paint().lines(), w->created.lines());
    }
    // Cancel opens nothing.
    dialogs.script = [](TDialog& dialog, ScriptedDialogHost&) { dialog.command(IDC_DLG4_CANCEL); };
    window->command(kCommandTransitions3);
    EXPECT_EQ(mdi.windows.size(), std::size(cases));
}

TEST_F(StatsReportTest, AppearanceRowsStandBesideTheirFairFigures) {
    startOn(fiveDraws());
    HeadlessReportWindow* w = open(kCommandDigitDraws3, "");
    ASSERT_NE(w, nullptr);
    const RecordingSurface& s = w->created;
    EXPECT_EQ(row(s, 64),
              (std::vector<std::string>{
                  "text 1 64 \"数字\" rgb 255,0,255", "text 73 64 \"１桁目\" rgb 255,0,255",
                  "text 137 64 \"２桁目\" rgb 255,0,255", "text 201 64 \"３桁目\" rgb 255,0,255",
                  "text 273 64 \"枠数\" rgb 255,0,255", "text 321 64 \"回号数\" rgb 255,0,255"}));
    // Digit 1: three times first, twice second, once last; six slots in four draws. Red where
    // the count is 2 or more above its fair figure by the standardised residual.
    EXPECT_EQ(row(s, 97),
              (std::vector<std::string>{
                  "text 1 97 \"1:\" rgb 0,0,0", "text 97 97 \"3回\" rgb 255,0,0",
                  "text 161 97 \"2回\" rgb 255,0,0", "text 225 97 \"1回\" rgb 0,0,0",
                  "text 281 97 \"6回\" rgb 255,0,0", "text 345 97 \"4回\" rgb 255,0,0"}));
    // Digit 7, never drawn, has no bar.
    EXPECT_EQ(row(s, 193)[5], "text 345 193 \"0回\" rgb 0,0,0");
    EXPECT_EQ(row(s, 241),
              (std::vector<std::string>{
                  "text 1 241 \"期待値\" rgb 0,0,0", "text 81 241 \"0.5回\" rgb 0,0,0",
                  "text 145 241 \"0.5回\" rgb 0,0,0", "text 209 241 \"0.5回\" rgb 0,0,0",
                  "text 265 241 \"1.5回\" rgb 0,0,0", "text 329 241 \"1.4回\" rgb 0,0,0"}));
    const std::vector<std::string> lines = s.lines();
    // Four draws against 1.355 expected: the bar stops at 150 pixels; the fair figure at 60.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "fill 377 98 527 112 rgb 255,0,0"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 437 80 437 240 solid rgb 0,0,0"),
              lines.end());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("fill 377 194 "); }),
              0);
    EXPECT_EQ(text(s, 272), "text 1 272 \"桁別の偏りの検定：カイ二乗値 31.00（自由度 27）、ｐ値 "
                            "0.271：偶然でも起こる程度の偏りです。\" rgb 0,0,0");
    EXPECT_EQ(text(s, 288), "text 1 288 \"枠数の偏りの検定：カイ二乗値 17.67（自由度 9）、ｐ値 "
                            "0.0392：偶然でも起こる程度の偏りです。\" rgb 0,0,0");
}

TEST_F(StatsReportTest, ADeviationBeyondChanceIsSaidInRed) {
    startOn(sameDraws(12));
    HeadlessReportWindow* w = open(kCommandDigitDraws3, "");
    ASSERT_NE(w, nullptr);
    // Twelve slots of each of 1, 2 and 3 against 3.6: 84.00, p = 2.58e-14 (scipy).
    EXPECT_EQ(text(w->created, 288),
              "text 1 288 \"枠数の偏りの検定：カイ二乗値 84.00（自由度 9）、ｐ値 "
              "2.58×10^-14：偶然では起こりにくい偏りです。\" rgb 255,0,0");
}

TEST_F(StatsReportTest, BlanksMarkWhatAFairDrawRarelyLeaves) {
    startOn(sameDraws(50));
    HeadlessReportWindow* w = open(kCommandBlanks3, "");
    ASSERT_NE(w, nullptr);
    const RecordingSurface& s = w->created;
    // The first table: its heading, the digits, then the current blanks and their chances.
    EXPECT_EQ(text(s, 64), "text 1 64 \"１桁目（１００の位）\" rgb 255,0,255");
    const std::vector<std::string> current = row(s, 97);
    const std::vector<std::string> chance = row(s, 113);
    ASSERT_EQ(current.size(), 11u);
    ASSERT_EQ(chance.size(), 11u);
    EXPECT_EQ(current[0], "text 1 97 \"現在のブランク\" rgb 0,0,0");
    // 0 never drawn in 50 draws: a chance of 0.9^50, 0.515 %; 1 in the latest draw.
    EXPECT_TRUE(current[1].ends_with("\"50回以上\" rgb 255,0,0")) << current[1];
    EXPECT_TRUE(chance[1].ends_with("\"0.515％\" rgb 255,0,0")) << chance[1];
    EXPECT_TRUE(current[2].ends_with("\"0回\" rgb 0,0,0")) << current[2];
    EXPECT_TRUE(chance[2].ends_with("\"100％\" rgb 0,0,0")) << chance[2];
    // Anywhere in the number 0.729^50 is far below what is shown.
    const int anyChance = 16 * (4 + 3 * 8 + 3) + 1;
    EXPECT_TRUE(row(s, anyChance)[1].ends_with("\"0.1％未満\" rgb 255,0,0"))
        << row(s, anyChance)[1];
    // The count and the mean blank beside their fair figures.
    EXPECT_TRUE(row(s, 16 * 9 + 1).back().ends_with("\"5.0回\" rgb 0,0,0"));
    EXPECT_TRUE(row(s, 16 * 10 + 1).back().ends_with("\"9.0回\" rgb 0,0,0"));
    EXPECT_TRUE(row(s, 16 * 10 + 1)[1].ends_with("\"－\" rgb 0,0,0")); // 0: no gap at all
    EXPECT_EQ(pageOrientation(41), PageOrientation::Landscape);
    EXPECT_EQ(pageOrientation(42), PageOrientation::Landscape);
}

TEST_F(StatsReportTest, TransitionHeatMapAndTheLatestDigit) {
    startOn(sameDraws(12));
    HeadlessReportWindow* w = open(kCommandTransitions3, "");
    ASSERT_NE(w, nullptr);
    const RecordingSurface& s = w->created;
    // 1 followed 1 eleven times at the first position: a residual of 9.4, full red; each
    // position has one such cell, and the legend one square of +3 and one of -3.
    EXPECT_EQ(fills(s, Colour::Red), 3 + 1);
    EXPECT_EQ(fills(s, Colour::Blue), 1);
    // The other cells of that row lie 1.05 below: barely tinted; the rows of no total white.
    EXPECT_EQ(fills(s, Rgb{249, 249, 255}), 3 * 9);
    EXPECT_EQ(fills(s, Colour::White), 3 * 90 + 3);
    // Row 1 of the first position holds the marker of the latest draw's digit.
    const std::vector<std::string> one = row(s, 16 * 7 + 1);
    EXPECT_TRUE(one.back().ends_with("\"←前回の数字\" rgb 255,0,255")) << one.back();
    EXPECT_TRUE(one[2].ends_with("\"11\" rgb 255,0,0")) << one[2];
    EXPECT_TRUE(
        text(s, 16 * 16).starts_with("text 1 256 \"独立性の検定：カイ二乗値 99.00（自由度 9）"));

    // One draw has no pair: no test.
    HeadlessReportWindow* single = open(kCommandTransitions4, "1");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(text(single->created, 256), "text 1 256 \"独立性の検定：－\" rgb 0,0,0");
}

TEST_F(StatsReportTest, SumRowsUnderTheFairDistribution) {
    startOn(fiveDraws()); // sums 6, 10, 3, 11, 10
    HeadlessReportWindow* w = open(kCommandSums3, "");
    ASSERT_NE(w, nullptr);
    const RecordingSurface& s = w->created;
    EXPECT_EQ(text(s, 64),
              "text 1 64 \"合計の平均：8.00（期待値 13.50）　最新回の合計：10\" rgb 0,0,0");
    // The headings over columns as wide as their texts and two cells.
    EXPECT_EQ(row(s, 96), (std::vector<std::string>{"text 1 96 \"合計\" rgb 255,0,255",
                                                    "text 57 96 \"回数\" rgb 255,0,255",
                                                    "text 105 96 \"期待値\" rgb 255,0,255",
                                                    "text 169 96 \"検定の区分\" rgb 255,0,255"}));
    // Sum 0 opens the one cell of five draws; sum 10, twice against 0.3, red, with the
    // latest draw's mark.
    EXPECT_EQ(row(s, 113), (std::vector<std::string>{"text 1 113 \"0:\" rgb 0,0,0",
                                                     "text 65 113 \"0回\" rgb 0,0,0",
                                                     "text 113 113 \"0.0回\" rgb 0,0,0",
                                                     "text 209 113 \"0～27\" rgb 0,0,0"}));
    EXPECT_EQ(row(s, 16 * 17 + 1),
              (std::vector<std::string>{
                  "text 1 273 \"10:\" rgb 0,0,0", "text 65 273 \"2回\" rgb 255,0,0",
                  "text 113 273 \"0.3回\" rgb 0,0,0", "text 465 273 \"←最新回\" rgb 255,0,255"}));
    const std::vector<std::string> lines = s.lines();
    // The longest bar, two draws, is 200 pixels; the fair line passes sum 13 (0.375) 38 of
    // them along, and sum 14 at the same, in the middle of their rows.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "fill 257 274 457 288 rgb 255,0,0"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 295 329 295 345 solid rgb 0,0,0"),
              lines.end());
    EXPECT_EQ(text(s, 16 * 36), "text 1 576 \"合計の分布の検定：－\" rgb 0,0,0");
}

TEST_F(StatsReportTest, SumTestOfPooledCells) {
    startOn(sameDraws(12)); // sum 6 each time
    HeadlessReportWindow* w = open(kCommandSums4, "");
    ASSERT_NE(w, nullptr);
    const RecordingSurface& s = w->created;
    // 10 in every draw: 0-17 expect 5.6 and 18-36 6.4 (12 × 4,665 and 5,335 of 10,000).
    EXPECT_TRUE(row(s, 113).back().ends_with("\"0～17\" rgb 0,0,0")) << row(s, 113).back();
    EXPECT_TRUE(row(s, 16 * 25 + 1).back().ends_with("\"18～36\" rgb 0,0,0"));
    // Python: (12 - 5.598)² / 5.598 + 6.402 = 13.72, erfc(√(13.72 / 2)) = 2.12e-4.
    EXPECT_EQ(text(s, 16 * 45), "text 1 720 \"合計の分布の検定：カイ二乗値 13.72（自由度 1）、ｐ値 "
                                "2.12×10^-4：偶然では起こりにくい偏りです。\" rgb 255,0,0");
}

TEST_F(StatsReportTest, PairMapAndTheMostAndLeastDrawn) {
    startOn(fiveDraws());
    HeadlessReportWindow* w = open(kCommandPairs3, "");
    ASSERT_NE(w, nullptr);
    const RecordingSurface& s = w->created;
    EXPECT_EQ(
        text(s, 64),
        "text 1 64 \"公平な抽せんで１回にペアが出る確率：異なる２数字 5.40％、同じ数字２つ以上 "
        "2.80％\" rgb 0,0,0");
    // A square for each of the 55 pairs and the legend's seven. 1 and 3 (z = 3.42) are full
    // red and framed in black, in row 1 and column 3.
    int squares = 0;
    for (const Op& op : s.ops)
        squares += std::holds_alternative<FillOp>(op.what) ? 1 : 0;
    EXPECT_EQ(squares, 55 + 7);
    const std::vector<std::string> lines = s.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "fill 106 146 120 160 rgb 255,0,0"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 105 145 121 145 solid rgb 0,0,0"),
              lines.end());
    // Row 9 holds only 9 and 9.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.starts_with("fill ") &&
                                       l.find(" 274 ") != std::string::npos;
                            }),
              1);
    // The lists: 1-3 first, marked; then the pairs of one draw in the order of the pairs. The
    // least drawn are the pairs of none, in that order too.
    const std::vector<std::string> first = row(s, 129);
    ASSERT_EQ(first.size(), 10u) << first.size();
    EXPECT_TRUE(first[1].ends_with("\"1-3\" rgb 0,0,0")) << first[1];
    EXPECT_TRUE(first[2].ends_with("\"2回\" rgb 0,0,0")) << first[2];
    EXPECT_TRUE(first[3].ends_with("\"0.3回\" rgb 0,0,0")) << first[3];
    EXPECT_TRUE(first[4].ends_with("\"+3.42\" rgb 255,0,0")) << first[4];
    EXPECT_TRUE(first[5].ends_with("\"※\" rgb 255,0,0")) << first[5];
    EXPECT_TRUE(first[6].ends_with("\"0-0\" rgb 0,0,0")) << first[6];
    EXPECT_TRUE(first[9].ends_with("\"-0.38\" rgb 0,0,0")) << first[9];
    std::vector<std::string> most, least;
    for (int r = 0; r < 10; ++r) {
        const std::vector<std::string> texts = row(s, 129 + 16 * r);
        most.push_back(texts[1].substr(texts[1].find('"')));
        least.push_back(texts[r == 0 ? 6 : 5].substr(texts[r == 0 ? 6 : 5].find('"')));
    }
    const auto quoted = [](std::vector<std::string> pairs) {
        for (std::string& pair : pairs)
            pair = "\"" + pair + "\" rgb 0,0,0";
        return pairs;
    };
    EXPECT_EQ(most, quoted({"1-3", "0-2", "0-9", "1-1", "1-2", "1-4", "1-5", "1-6", "2-3", "2-9"}));
    EXPECT_EQ(least,
              quoted({"0-0", "0-1", "0-3", "0-4", "0-5", "0-6", "0-7", "0-8", "1-7", "1-8"}));
    EXPECT_EQ(text(s, 16 * 21),
              "text 1 336 \"黒枠と※は、ｚが＋３以上か－３以下のペアです。\" rgb 0,0,0");
}

TEST_F(StatsReportTest, PairsBelowTheirFairCountAreBlue) {
    startOn(sameDraws(12)); // 1234 in Numbers 4 every time
    HeadlessReportWindow* w = open(kCommandPairs4, "");
    ASSERT_NE(w, nullptr);
    const RecordingSurface& s = w->created;
    // The six pairs of 1234, twelve times against 1.17: full red; every other pair of two
    // digits misses its 1.17 by z = -1.14, barely blue; the doubles miss 0.63 by -0.81, white.
    EXPECT_EQ(fills(s, Colour::Red), 6 + 1);
    EXPECT_EQ(fills(s, Rgb{237, 237, 255}), 45 - 6);
    EXPECT_EQ(fills(s, Colour::White), 10 + 3);
    // The six, then pairs of none in the order of the pairs, in both lists.
    const std::vector<std::string> last = row(s, 129 + 16 * 9);
    EXPECT_TRUE(last[1].ends_with("\"0-3\" rgb 0,0,0")) << last[1];
    EXPECT_TRUE(last[5].ends_with("\"0-9\" rgb 0,0,0")) << last[5];
    EXPECT_TRUE(last.back().ends_with("\"-1.14\" rgb 0,0,0")) << last.back();
}

TEST_F(StatsReportTest, RankingBlocksSideBySide) {
    startOn(fourPaid());
    HeadlessReportWindow* w = open(kCommandPrizeRanking3, "");
    ASSERT_NE(w, nullptr);
    const RecordingSurface& s = w->created;
    // Straight, box and Mini, each block as wide as its widest text (here the average line)
    // and three cells apart.
    EXPECT_EQ(row(s, 64), (std::vector<std::string>{"text 1 64 \"ストレート\" rgb 255,0,255",
                                                    "text 233 64 \"ボックス\" rgb 255,0,255",
                                                    "text 465 64 \"ミニ\" rgb 255,0,255"}));
    EXPECT_EQ(text(s, 80), "text 1 80 \"高い順\" rgb 255,0,255");
    // The highest straight: 122 of draw 3; then draws 1 and 4 tied at 60,000 yen.
    EXPECT_EQ(row(s, 96),
              (std::vector<std::string>{
                  "text 9 96 \"1位\" rgb 0,0,0", "text 41 96 \"第3回\" rgb 0,0,0",
                  "text 89 96 \"122\" rgb 0,0,0", "text 121 96 \"90,000円\" rgb 0,0,0",
                  "text 241 96 \"1位\" rgb 0,0,0", "text 273 96 \"第3回\" rgb 0,0,0",
                  "text 321 96 \"122\" rgb 0,0,0", "text 353 96 \"30,000円\" rgb 0,0,0",
                  "text 473 96 \"1位\" rgb 0,0,0", "text 505 96 \"第3回\" rgb 0,0,0",
                  "text 553 96 \"122\" rgb 0,0,0", "text 585 96 \"9,000円\" rgb 0,0,0"}));
    EXPECT_EQ(row(s, 112)[1], "text 41 112 \"第1回\" rgb 0,0,0");
    EXPECT_EQ(row(s, 128)[1], "text 41 128 \"第4回\" rgb 0,0,0");
    // The box lists leave 111 out: three rows.
    EXPECT_EQ(row(s, 144).size(), 8u);
    EXPECT_EQ(text(s, 432), "text 1 432 \"低い順\" rgb 255,0,255");
    EXPECT_EQ(row(s, 448)[1], "text 41 448 \"第2回\" rgb 0,0,0");
    EXPECT_EQ(row(s, 784),
              (std::vector<std::string>{"text 1 784 \"平均 65,000円（4回の平均）\" rgb 0,0,0",
                                        "text 233 784 \"平均 16,667円（3回の平均）\" rgb 0,0,0",
                                        "text 465 784 \"平均 6,500円（4回の平均）\" rgb 0,0,0"}));

    // A range of the one draw 456: each list holds it alone.
    HeadlessReportWindow* one = open(kCommandPrizeRanking4, "1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(row(one->created, 64).size(), 2u); // no Mini in Numbers 4
    EXPECT_EQ(row(one->created, 112), std::vector<std::string>{});
    EXPECT_EQ(row(one->created, 448)[2], "text 89 448 \"4567\" rgb 0,0,0");
    EXPECT_EQ(row(one->created, 784)[1], "text 241 784 \"平均 29,100円（1回の平均）\" rgb 0,0,0");
}

TEST_F(StatsReportTest, NotDrawnCountsBesideTheirFairFigures) {
    startOn(fiveDraws());
    HeadlessReportWindow* w = open(kCommandNotDrawn3, "");
    ASSERT_NE(w, nullptr);
    const RecordingSurface& s = w->created;
    EXPECT_EQ(row(s, 64), (std::vector<std::string>{
                              "text 1 64 \"ストレート（1,000通り）\" rgb 255,0,255",
                              "text 337 64 \"ボックス（組み合わせ220通り）\" rgb 255,0,255"}));
    // 1000 · 0.999⁵ numbers; 10 · 0.999⁵ + 90 · 0.997⁵ + 120 · 0.994⁵ combinations.
    EXPECT_EQ(row(s, 80), (std::vector<std::string>{
                              "text 1 80 \"出ていない番号 995個（期待値 995.0個）\" rgb 0,0,0",
                              "text 337 80 \"出ていない番号 215個（期待値 215.1個）\" rgb 0,0,0"}));
    // Never drawn: absent for the whole range and more.
    EXPECT_EQ(row(s, 128),
              (std::vector<std::string>{
                  "text 9 128 \"1位\" rgb 0,0,0", "text 41 128 \"000\" rgb 0,0,0",
                  "text 73 128 \"5回以上\" rgb 0,0,0", "text 345 128 \"1位\" rgb 0,0,0",
                  "text 377 128 \"000\" rgb 0,0,0", "text 409 128 \"5回以上\" rgb 0,0,0"}));
    // The fair counts' heading beside the caption; 902 is combination 029.
    EXPECT_EQ(row(s, 464)[1], "text 137 464 \"期待値\" rgb 255,0,255");
    EXPECT_EQ(row(s, 480),
              (std::vector<std::string>{
                  "text 9 480 \"1位\" rgb 0,0,0", "text 41 480 \"111\" rgb 0,0,0",
                  "text 73 480 \"1回\" rgb 0,0,0", "text 145 480 \"0.0回\" rgb 0,0,0",
                  "text 345 480 \"1位\" rgb 0,0,0", "text 377 480 \"029\" rgb 0,0,0",
                  "text 409 480 \"1回\" rgb 0,0,0", "text 481 480 \"0.0回\" rgb 0,0,0"}));
    EXPECT_EQ(text(s, 816),
              "text 1 816 \"出ていない回数は、最後に出た回より後の回数です。\" rgb 0,0,0");

    // Over the latest draw alone every number but 316 is absent for the whole range.
    HeadlessReportWindow* one = open(kCommandNotDrawn3, "1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(row(one->created, 128)[2], "text 73 128 \"1回以上\" rgb 0,0,0");
    EXPECT_EQ(row(one->created, 480)[1], "text 41 480 \"316\" rgb 0,0,0");
}

TEST_F(StatsReportTest, WindowsFollowTheBaseDrawAndKeepTheirRange) {
    startOn(fiveDraws());
    HeadlessReportWindow* all = open(kCommandDigitDraws3, "");
    HeadlessReportWindow* two = open(kCommandDigitDraws3, "2");
    ASSERT_TRUE(all && two);
    // Each repaints with its own range, whichever painted last.
    EXPECT_EQ(text(two->paint(), 16), "text 1 16 \"第5回から過去2回分の情報です。\" rgb 0,0,0");
    EXPECT_EQ(text(all->paint(), 16), "text 1 16 \"第5回から過去5回分の情報です。\" rgb 0,0,0");

    dialogs.script = [](TDialog& dialog, ScriptedDialogHost& host) {
        host.setText(IDC_DLG12_DRAW, "3");
        dialog.command(IDC_DLG12_OK);
    };
    window->command(IDM_DATKIJCHG);
    EXPECT_EQ(tkaisu, 3);
    EXPECT_TRUE(mdi.windows.empty());
    EXPECT_TRUE(enabled(kCommandDigitDraws3));
    HeadlessReportWindow* w = open(kCommandDigitDraws3, "");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->child.baseCount, 3);
    EXPECT_EQ(text(w->created, 16), "text 1 16 \"第3回から過去3回分の情報です。\" rgb 0,0,0");
    // Draws 123, 145, 111: digit 1 at the first position of all three, in three draws.
    EXPECT_EQ(row(w->created, 97)[1], "text 97 97 \"3回\" rgb 255,0,0");
    EXPECT_EQ(row(w->created, 97)[5], "text 345 97 \"3回\" rgb 255,0,0");
    // Their sums 6, 10 and 3.
    HeadlessReportWindow* sums = open(kCommandSums3, "");
    ASSERT_NE(sums, nullptr);
    EXPECT_EQ(text(sums->created, 64),
              "text 1 64 \"合計の平均：6.33（期待値 13.50）　最新回の合計：3\" rgb 0,0,0");
    // Their pairs: 1-1 in 111 first of the seven drawn once, 1-9 of 902 no more.
    HeadlessReportWindow* pairs = open(kCommandPairs3, "");
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(text(pairs->created, 16), "text 1 16 \"第3回から過去3回分の情報です。\" rgb 0,0,0");
    EXPECT_TRUE(row(pairs->created, 129)[1].ends_with("\"1-1\" rgb 0,0,0"));
    EXPECT_TRUE(row(pairs->created, 129 + 16 * 6)[1].ends_with("\"4-5\" rgb 0,0,0"));
    EXPECT_TRUE(row(pairs->created, 129 + 16 * 7)[1].ends_with("\"0-0\" rgb 0,0,0"));
}

TEST(StatsTextTest, NumbersAsTheWindowsWriteThem) {
    struct Case {
        double value;
        const char* significant;
    } cases[] = {
        {0.456, "0.456"},         {0.05, "0.0500"},     {1, "1.00"},
        {0.0123, "0.0123"},       {0.00123, "0.00123"}, {1.234e-5, "1.23×10^-5"},
        {9.996e-6, "1.00×10^-5"}, {72.9, "72.9"},       {100, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.significant);
        EXPECT_EQ(significantText(c.value), c.significant);
    }
    EXPECT_EQ(decimalText(2116.24, 1), "2,116.2");
    EXPECT_EQ(decimalText(31, 2), "31.00");
    EXPECT_EQ(decimalText(0.05, 1), "0.1");
}

class StatsCommandTest : public CoreTest {};

TEST_F(StatsCommandTest, EachKindPrintsItsKeys) {
    writeFile("NUMBERS.DAT", compactFile(fiveDraws()));
    struct Case {
        int kind;
        std::vector<std::string> keys;
    } cases[] = {
        {39,
         {"kind", "game", "base", "range", "perPosition", "slots", "draws", "expectedPerPosition",
          "expectedSlots", "expectedDraws", "chi2"}},
        {42,
         {"kind", "game", "base", "range", "current", "longest", "count", "average", "any",
          "chance", "anyChance"}},
        {43, {"kind", "game", "base", "range", "matrix", "latest", "chi2"}},
        {46,
         {"kind", "game", "base", "range", "counts", "expected", "mean", "expectedMean", "latest",
          "cells", "chi2"}},
        {47, {"kind", "game", "base", "range", "pairs"}},
        {49, {"kind", "game", "base", "range", "straight", "box", "mini"}},
        {50, {"kind", "game", "base", "range", "straight", "box"}},
        {51, {"kind", "game", "base", "range", "straight", "box"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const ReportRun run = runReport("stats " + std::to_string(c.kind));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json j = Json::parse(run.out);
        std::vector<std::string> keys;
        for (const auto& [key, value] : j.items())
            keys.push_back(key);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(j["kind"], c.kind);
        EXPECT_EQ(j["game"], c.kind % 2 ? 3 : 4);
        EXPECT_EQ(j["base"], 5);
        EXPECT_EQ(j["range"], 5);
    }
}

TEST_F(StatsCommandTest, TheFiguresTheWindowShows) {
    writeFile("NUMBERS.DAT", compactFile(fiveDraws()));
    const Json counts = Json::parse(runReport("stats 39").out);
    EXPECT_EQ(counts["draws"], Json::parse("[1,4,2,2,1,1,1,0,0,1]"));
    EXPECT_EQ(counts["perPosition"][0], Json::parse("[0,3,0,1,0,0,0,0,0,1]"));
    EXPECT_EQ(counts["expectedSlots"], 1.5);
    const Json& test = counts["chi2"]["perPosition"];
    EXPECT_EQ(test["df"], 27);
    EXPECT_DOUBLE_EQ(test["stat"].get<double>(), 31);
    EXPECT_NEAR(test["p"].get<double>(), 0.27113860009436974, 1e-12);
    EXPECT_EQ(counts["chi2"]["slots"]["df"], 9);

    const Json blanks = Json::parse(runReport("stats 41 --range 5").out);
    EXPECT_EQ(blanks["current"][0], Json::parse("[5,2,5,0,5,5,5,5,5,1]"));
    EXPECT_EQ(blanks["average"][0][1], 0.0);
    EXPECT_TRUE(blanks["average"][0][9].is_null());
    EXPECT_EQ(blanks["any"]["count"], Json::parse("[1,4,2,2,1,1,1,0,0,1]"));
    EXPECT_DOUBLE_EQ(blanks["chance"][0][1].get<double>(), 81);
    EXPECT_DOUBLE_EQ(blanks["anyChance"][3].get<double>(), 100);

    const Json one = Json::parse(runReport("stats 44 --range=1").out);
    EXPECT_EQ(one["range"], 1);
    EXPECT_EQ(one["latest"], Json::parse("[3,1,6,0]"));
    EXPECT_EQ(one["chi2"], Json::parse("[null,null,null,null]"));
    EXPECT_EQ(one["matrix"].size(), 4u);
    EXPECT_EQ(one["matrix"][3].size(), 10u);

    const Json sums = Json::parse(runReport("stats 45").out); // 6, 10, 3, 11, 10
    EXPECT_EQ(sums["counts"].size(), 28u);
    EXPECT_EQ(sums["counts"][10], 2);
    EXPECT_DOUBLE_EQ(sums["expected"][13].get<double>(), 0.375);
    EXPECT_EQ(sums["mean"], 8.0);
    EXPECT_EQ(sums["expectedMean"], 13.5);
    EXPECT_EQ(sums["latest"], 10);
    EXPECT_EQ(sums["cells"], Json::parse("[[0,27]]"));
    EXPECT_TRUE(sums["chi2"].is_null());
    const Json none = Json::parse(runReport("stats 46 --range 0").out);
    EXPECT_TRUE(none["mean"].is_null());
    EXPECT_TRUE(none["latest"].is_null());
    EXPECT_EQ(none["expectedMean"], 18.0);

    const Json pairs = Json::parse(runReport("stats 48 --range 2").out); // 9023, 3160
    ASSERT_EQ(pairs["pairs"].size(), 55u);
    const Json& zero = pairs["pairs"][0];
    EXPECT_EQ(zero["a"], 0);
    EXPECT_EQ(zero["b"], 0);
    EXPECT_EQ(zero["count"], 0);
    EXPECT_NEAR(zero["expected"].get<double>(), 0.1046, 1e-12);
    EXPECT_NEAR(zero["z"].get<double>(), -0.3322235403201451, 1e-9);
    const Json& three = pairs["pairs"][3]; // 0 and 3 in both
    EXPECT_EQ(three["a"], 0);
    EXPECT_EQ(three["b"], 3);
    EXPECT_EQ(three["count"], 2);
    EXPECT_NEAR(three["expected"].get<double>(), 0.1948, 1e-12);
    EXPECT_NEAR(three["z"].get<double>(), 4.305099406923231, 1e-9); // Python
    EXPECT_EQ(pairs["pairs"][54]["a"], 9);
    EXPECT_EQ(pairs["pairs"][54]["b"], 9);
}

// The box and Mini lists of a compact history rank the amounts the loader derived.
TEST_F(StatsCommandTest, RankingsOfDerivedAmounts) {
    writeFile("NUMBERS.DAT", compactFile(fourPaid()));
    const Json four = Json::parse(runReport("stats 50").out);
    EXPECT_EQ(four["box"]["top"], Json::parse(R"([{"draw":3,"number":"1122","amount":100000},
        {"draw":1,"number":"1234","amount":33300},{"draw":4,"number":"4567","amount":29100}])"));
    EXPECT_NEAR(four["box"]["average"].get<double>(), 162400.0 / 3, 1e-9);
    EXPECT_EQ(four["straight"]["bottom"][0],
              Json::parse(R"({"draw":3,"number":"1122","amount":600000})"));
    EXPECT_EQ(four["straight"]["top"].size(), 4u);

    const Json three = Json::parse(runReport("stats 49 --range 2").out);
    EXPECT_EQ(three["range"], 2);
    EXPECT_EQ(three["mini"]["top"], Json::parse(R"([{"draw":3,"number":"122","amount":9000},
        {"draw":4,"number":"456","amount":6000}])"));
    EXPECT_EQ(three["mini"]["average"], 7500.0);
    // A range without a box prize has an empty list and no average.
    const Json triple = Json::parse(runReport("stats 49 --range 0").out);
    EXPECT_EQ(triple["box"], Json::parse(R"({"top":[],"bottom":[],"average":null})"));
}

TEST_F(StatsCommandTest, NotDrawnNumbersAsStrings) {
    writeFile("NUMBERS.DAT", compactFile(fiveDraws()));
    // The latest two of Numbers 4: 9023 and 3160, combinations 0239 and 0136.
    const Json four = Json::parse(runReport("stats 52 --range 2").out);
    const Json& box = four["box"];
    EXPECT_EQ(box["neverDrawn"], 713);
    EXPECT_NEAR(box["expectedNeverDrawn"].get<double>(), 713.0017587, 1e-9);
    EXPECT_EQ(box["longestAbsent"][0], Json::parse(R"({"number":"0000","absent":2})"));
    EXPECT_EQ(box["mostDrawn"][0], Json::parse(R"({"number":"0136","count":1})"));
    EXPECT_EQ(box["mostDrawn"][1], Json::parse(R"({"number":"0239","count":1})"));
    EXPECT_EQ(box["mostDrawn"].size(), 20u);
    const Json& straight = four["straight"];
    EXPECT_EQ(straight["neverDrawn"], 9998);
    EXPECT_EQ(straight["mostDrawn"][0], Json::parse(R"({"number":"3160","count":1})"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : straight.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"neverDrawn", "expectedNeverDrawn", "longestAbsent",
                                              "mostDrawn"}));
}

TEST_F(StatsCommandTest, WrongKindsAndRangesAreMessageFour) {
    writeFile("NUMBERS.DAT", compactFile(fiveDraws()));
    for (const char* args : {"stats 38", "stats 0", "stats 53", "stats x", "stats", "stats 39 40",
                             "stats 39 --range 6", "stats 39 --range -1", "stats 39 --set a=1"}) {
        SCOPED_TRACE(args);
        const ReportRun run = runReport(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "入力値が不正です。再入力してください。\n");
    }
    // A range of no draw is taken, as the range dialog takes it: nothing to test.
    const Json none = Json::parse(runReport("stats 40 --range 0").out);
    EXPECT_TRUE(none["chi2"]["slots"].is_null());
    EXPECT_EQ(none["expectedDraws"], 0.0);
}

TEST_F(StatsCommandTest, AFailedLoadIsStatusOne) {
    const ReportRun run = runReport("stats 39");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
}

} // namespace
