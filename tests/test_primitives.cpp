// The pieces every report draws alike, as tables: the range heading and the game line,
// the right-aligned fields and their widening, a draw count written downwards, the whole
// per cent, full-width numbers and the named colours. The recording surface measures a
// one-cell character 8 wide.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/headless/recording_surface.h"
#include "reports/primitives.h"
#include "surface/helpers.h"

namespace {

using Lines = std::vector<std::string>;

// The thousands comma appears only from four digits on: 999 stays plain, 1,007 and 7,054 get one.
// The range count is formatted without being held against the latest draw, so a count of 0 gives a
// heading like any other.
TEST(Primitives, RangeHeadingAndGameLine) {
    struct Case {
        uint32_t latest, n;
        const char* heading;
    } cases[] = {
        {7, 2, "第7回から過去2回分の情報です。"},
        {999, 999, "第999回から過去999回分の情報です。"},
        {1007, 1000, "第1,007回から過去1,000回分の情報です。"},
        {7054, 0, "第7,054回から過去0回分の情報です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(rangeHeading(c.latest, c.n), c.heading);
    }
    // The lead is the heading cut off after the count: it leaves out the closing 回分の情報です。 but
    // keeps the commas in both numbers.
    EXPECT_EQ(rangeLead(9999, 1234), "第9,999回から過去1,234");
    EXPECT_EQ(gameLine(3), "ナンバーズ３の情報です。");
    EXPECT_EQ(gameLine(4), "ナンバーズ４の情報です。");
    EXPECT_EQ(gameName(4), "ナンバーズ４");
}

TEST(Primitives, RightAlignedFieldsWidenFromAThousand) {
    // The field starts at x = 100 and is cells times 8 wide; the text ends at its right edge, and
    // that edge is what comes back. "999回" takes 5 cells (回 counts two), so in 6 cells it starts
    // at 100 + 48 - 40 = 108 and returns 148. An empty text still moves the position on, to 124
    // for 3 cells.
    struct Case {
        const char* text;
        int cells;
        const char* line; // drawn from x = 100
        int behind;       // the x drawRight returns
    } cases[] = {
        {"999回", 6, R"(text 108 0 "999回" rgb 0,0,0)", 148},
        {"999回", 5, R"(text 100 0 "999回" rgb 0,0,0)", 140},
        // Wider than its field: the right end holds, the text reaches left.
        {"1,000回", 6, R"(text 92 0 "1,000回" rgb 0,0,0)", 148},
        {"", 3, R"(text 124 0 "" rgb 0,0,0)", 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh surface for each case, because the whole recording is compared with a single
        // line.
        RecordingSurface surface;
        EXPECT_EQ(drawRight(surface, 100, 0, c.text, c.cells), c.behind);
        EXPECT_EQ(surface.lines(), Lines{c.line});
    }

    // The count fields: SubDspGrp's 7 cells keep 2 blank cells before the total's count,
    // the hit records' 6 cells none.
    struct Widening {
        // The widened field is the larger of the old width and the largest count's text plus the
        // margin. "1,000回" takes 7 cells, so with a margin of 2 the 7-cell field grows to 9, while
        // "999回" needs 5 + 2 and leaves it at 7.
        int cells;
        uint32_t largest;
        int margin;
        int widened;
    } widenings[] = {
        {7, 999, 2, 7}, {7, 1000, 2, 9}, {7, 10000, 2, 10}, {7, 0, 2, 7},
        {6, 999, 0, 6}, {6, 1000, 0, 7}, {6, 10000, 0, 8},
    };
    RecordingSurface surface;
    for (const Widening& w : widenings) {
        SCOPED_TRACE(std::to_string(w.cells) + " cells, up to " + std::to_string(w.largest));
        EXPECT_EQ(countFieldCells(w.cells, w.largest, w.margin), w.widened);
    }
    // The same widening in the surface's units: 9 - 7 = 2 cells of 8 give 16, and 10 - 7 = 3 cells
    // give 24.
    EXPECT_EQ(dspGrpWidening(surface, 999), 0);
    EXPECT_EQ(dspGrpWidening(surface, 1000), 16);
    EXPECT_EQ(dspGrpWidening(surface, 10000), 24);
    EXPECT_EQ(fieldWidth(surface, 6), 48);
    EXPECT_EQ(fieldWidth(surface, 0), 0);
}

TEST(Primitives, DrawCountsGoDownwardsWithTheThousandsAboveTheHundreds) {
    struct Case {
        int k;
        std::array<const char*, 5> lines; // lines 0 to 4 under the axis's line
    } cases[] = {
        {7, {"", "", "", "７", "回"}},          {10, {"", "", "１", "０", "回"}},
        {999, {"", "９", "９", "９", "回"}},    {1000, {"１", "０", "０", "０", "回"}},
        {2345, {"２", "３", "４", "５", "回"}}, {9999, {"９", "９", "９", "９", "回"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        for (int line = 0; line < 5; ++line)
            EXPECT_EQ(drawCountText(c.k, line), c.lines[line]) << "line " << line;
        // A line outside 0 to 4 yields an empty text, so a caller may ask for one without checking
        // first.
        EXPECT_EQ(drawCountText(c.k, 5), "");
        EXPECT_EQ(drawCountText(c.k, -1), "");
    }
}

TEST(Primitives, WholePercentRoundsThePerMilleHalfUp) {
    struct Case {
        // Amounts are 64-bit because the count is multiplied by 1,000 before the division:
        // 5,000,000 yen already becomes 5,000,000,000, more than 32 bits hold. A total of 0 gives
        // 0 instead of a division by zero.
        int64_t count, total, percent;
    } cases[] = {
        {31, 250, 12}, // 12.4: down
        {1, 8, 13},    // 12.5: up
        {1, 7, 14},    // 14.28…
        {2, 7, 29},    // 28.57…
        {1, 3, 33},    // 33.3…
        {7, 7, 100},   //
        {0, 7, 0},     //
        {3, 0, 0},     // nothing to compare with
        {0, 0, 0},     //
        // Yen amounts: 1,000 times them passes 32 bits.
        {13'400'000'000, 20'000'000'000, 67},
        {5'000'000, 7'000'000, 71},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholePercent(c.count, c.total), c.percent) << c.count << " of " << c.total;
}

// Unlike the range heading, these numbers carry no thousands comma: 1000 becomes four full-width
// digits.
TEST(Primitives, FullWidthNumbers) {
    struct Case {
        uint32_t value;
        const char* text;
    } cases[] = {{0, "０"}, {7, "７"}, {12, "１２"}, {1000, "１０００"}};
    for (const Case& c : cases)
        EXPECT_EQ(fullWidth(c.value), c.text) << c.value;
}

TEST(Primitives, NamedColours) {
    struct Case {
        const char* name;
        // The first value is the named constant and the second its expected components written
        // out, so a changed constant shows up here under the name of the drawings that use it.
        Rgb colour, rgb;
    } cases[] = {
        {"olive: the grids of the hit records, the money simulation, the continuity and the "
         "odd digits, and the same digits of Numbers 3",
         Colour::Olive,
         {150, 180, 0}},
        {"yellow-green: the same digits of Numbers 4", Colour::YellowGreen, {150, 200, 0}},
        {"dark olive: the line graphs' grid", Colour::DarkOlive, {140, 140, 0}},
        {"light blue: the line graphs' third position", Colour::LightBlue, {120, 120, 255}},
        {"salmon: the line graphs' fourth position", Colour::Salmon, {255, 100, 100}},
        {"teal: the money simulation's method 5", Colour::Teal, {0, 160, 160}},
        {"orange: the money simulation's method 6", Colour::Orange, {255, 128, 0}},
        {"light grey: the money simulation's random band", Colour::LightGrey, {220, 220, 220}},
        {"dark green: the Mini numbers at 2 ％", Colour::DarkGreen, {0, 128, 0}},
        {"magenta: the headings", Colour::Magenta, {255, 0, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.colour, c.rgb) << c.name;
}

} // namespace
