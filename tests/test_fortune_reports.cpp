// The automatic fortunes (kinds 6 and 7) and the results list (kind 10), drawn on the
// recording surface: w = h = 16 for "第", a digit 8 wide.

#include <algorithm>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "platform/headless/headless_mdi.h"
#include "tests/support/core_test.h"

namespace {

class ReportTest : public CoreTest {
  protected:
    void load(const std::string& file) {
        writeFile("NUMBERS.DAT", file);
        ASSERT_EQ(InitRtn(), 1);
        InitTblMak();
    }
    void load(const std::vector<FixtureDraw>& draws) { load(compactFile(draws)); }

    // A report window of the kind, created as the menu command creates it.
    HeadlessReportWindow& open(uint16_t kind) {
        windows.push_back(std::make_unique<HeadlessReportWindow>());
        dspsts = kind;
        windows.back()->child.EvCreate();
        return *windows.back();
    }
    RecordingSurface draw(uint16_t kind, int mode, int32_t extent = 0) {
        RecordingSurface surface;
        open(kind).child.Draw(surface, extent, mode);
        return surface;
    }

    static std::vector<std::string> row(const RecordingSurface& s, int y) {
        std::vector<std::string> out;
        for (const Op& op : s.ops)
            if (const auto* t = std::get_if<TextOp>(&op.what); t && t->y == y)
                out.push_back(op.line());
        return out;
    }

    std::vector<std::unique_ptr<HeadlessReportWindow>> windows;
};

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
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(row(s, i == 0 ? 0 : (2 * i - 1) * 16),
                  std::vector<std::string>{"text 1 " +
                                           std::to_string(i == 0 ? 0 : (2 * i - 1) * 16) + " \"" +
                                           texts[i] + "\" rgb 0,0,0"});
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
    ASSERT_EQ(method4.size(), 18u);
    EXPECT_EQ(method4[0], R"(text 10 128 "1" rgb 0,0,255)");
    EXPECT_EQ(method4[3], R"(text 78 128 "1" rgb 0,180,0)");
    EXPECT_EQ(method4[17], R"(text 384 128 "0" rgb 0,180,0)");
}

TEST_F(ReportTest, AutoFortuneFourGroupsReachColumn33) {
    load(sevenDraws());
    const RecordingSurface s = draw(7, kModePaint);
    EXPECT_EQ(dspsts, 7);
    EXPECT_EQ(row(s, 0), std::vector<std::string>{
                             R"(text 1 0 "第8回の占い結果一覧を表示します。" rgb 0,0,0)"});
    const std::vector<std::string> carry = row(s, 14 * 16);
    ASSERT_EQ(carry.size(), 28u);
    // 1256, then Y Z A B = 6712 at column 5 ... Y Z A D = 6716 at column 30.
    EXPECT_EQ(carry[3], R"(text 61 224 "6" rgb 0,0,255)");
    EXPECT_EQ(carry[4], R"(text 95 224 "6" rgb 0,180,0)");
    EXPECT_EQ(carry[27], R"(text 571 224 "6" rgb 0,180,0)");
    // Method 5: the four least frequent digits least frequent first; the fifth, 5, only
    // in the green groups.
    const std::vector<std::string> method5 = row(s, 10 * 16);
    EXPECT_EQ(method5[0], R"(text 10 160 "9" rgb 0,0,255)");
    EXPECT_EQ(method5[3], R"(text 61 160 "6" rgb 0,0,255)");
    EXPECT_EQ(method5[12], R"(text 265 160 "9" rgb 0,180,0)"); // group 3 = 9 7 6 5
    EXPECT_EQ(method5[15], R"(text 316 160 "5" rgb 0,180,0)");
}

TEST_F(ReportTest, AutoFortuneCountsDrawsInUseNotTheStoredNumber) {
    std::string file = compactFile(std::vector<FixtureDraw>(1234, {"123", 90000, "1234", 800000}));
    const size_t last = file.rfind("D1234,");
    file.replace(last, 6, "D5000,");
    load(file);
    EXPECT_EQ(
        row(draw(6, kModePaint), 0),
        std::vector<std::string>{R"(text 1 0 "第1,235回の占い結果一覧を表示します。" rgb 0,0,0)"});
}

TEST_F(ReportTest, AutoFortuneWithFewerThanSevenDrawsLeavesMethods4And7Empty) {
    load(std::vector<FixtureDraw>(5, {"123", 90000, "1234", 800000}));
    for (uint16_t kind : {6, 7}) {
        SCOPED_TRACE(kind);
        const RecordingSurface s = draw(kind, kModePaint);
        EXPECT_EQ(row(s, 8 * 16), std::vector<std::string>{});
        EXPECT_EQ(row(s, 14 * 16), std::vector<std::string>{});
        EXPECT_EQ(row(s, 2 * 16).size(), kind == 6 ? 18u : 28u);
        EXPECT_EQ(row(s, 7 * 16).size(), 1u); // the method text stays
    }
}

TEST_F(ReportTest, BatchModeDrawsBelowTheLinesUsedAndAddsItsHeight) {
    load(sevenDraws());
    struct Case {
        uint16_t kind;
        uint16_t range;
        int added;
    } cases[] = {{6, 0, 20}, {7, 0, 20}, {10, 0, 6}, {10, 7, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        numsyuksu = c.range;
        ikiuchicnt = 3;
        const RecordingSurface s = draw(c.kind, kModeBatch);
        const auto* first = std::get_if<TextOp>(&s.ops.front().what);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->y, 48);
        EXPECT_EQ(ikiuchicnt, 3 + c.added);
    }
}

std::vector<FixtureDraw> tenDraws() {
    std::vector<FixtureDraw> draws = sevenDraws();
    draws.push_back({"135", 80000, "9012", 600000});
    draws.push_back({"246", 70000, "2468", 500000});
    draws.push_back({"357", 95000, "3579", 900000});
    return draws;
}

TEST_F(ReportTest, ResultsListHeadings) {
    load(tenDraws());
    numsyuksu = 0;
    const RecordingSurface s = draw(10, kModePaint);
    EXPECT_EQ(dspsts, 10);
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

TEST_F(ReportTest, ResultsListRows) {
    load(tenDraws());
    numsyuksu = 10;
    const RecordingSurface s = draw(10, kModePaint);
    // Positions 0 to 6 have no predictions.
    EXPECT_EQ(row(s, 64), (std::vector<std::string>{R"(text 24 64 "1回" rgb 0,0,0)",
                                                    R"(text 80 64 "５５５" rgb 0,0,0)",
                                                    R"(text 352 64 "００００" rgb 0,0,0)"}));
    EXPECT_EQ(row(s, 64 + 6 * 16).size(), 3u);
    // Draw 8 (135) against the predictions made after draw 7: 521 513 513 134 987 987.
    const std::vector<std::string> eighth = row(s, 64 + 7 * 16);
    ASSERT_EQ(eighth.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(eighth.begin(), eighth.begin() + 8),
              (std::vector<std::string>{
                  R"(text 24 176 "8回" rgb 0,0,0)", R"(text 80 176 "１３５" rgb 0,0,0)",
                  R"(text 144 176 "521" rgb 0,180,0)", R"(text 176 176 "513" rgb 0,0,255)",
                  R"(text 208 176 "513" rgb 0,0,255)", R"(text 240 176 "134" rgb 0,180,0)",
                  R"(text 272 176 "987" rgb 0,0,0)", R"(text 304 176 "987" rgb 0,0,0)"}));
    EXPECT_EQ(eighth[8], R"(text 352 176 "９０１２" rgb 0,0,0)");
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(eighth[9 + m].substr(0, 13), "text " + std::to_string(432 + 40 * m) + " 176 ");
    EXPECT_EQ(row(s, 64 + 9 * 16).front(), R"(text 16 208 "10回" rgb 0,0,0)");
    EXPECT_EQ(row(s, 64 + 10 * 16), std::vector<std::string>{});
}

TEST_F(ReportTest, ResultsListPagesOnlyInSinglePrinting) {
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

TEST_F(ReportTest, ResultsListRepaintDrawsOnlyTheVisibleRows) {
    load(tenDraws());
    numsyuksu = 10;
    const RecordingSurface whole = draw(10, kModePaint);
    RecordingSurface clipped;
    clipped.setClip(0, 100, 800, 140); // rows at y 96 to 128
    windows.back()->child.Draw(clipped, 0, kModePaint);
    std::vector<std::string> expected;
    for (int y : {96, 112, 128})
        for (const std::string& line : row(whole, y))
            expected.push_back(line);
    EXPECT_EQ(clipped.lines(), expected);
}

} // namespace
