/*
 * Checks the number, text, sorting and message helpers against fixed expectations, and the drawing
 * helpers by what they leave on recording surfaces. A drawing test calls the helper on such a
 * surface and reads the operations back from ops or, as text, from lines(). On the plain
 * RecordingSurface a half-width character is 8 pixels wide, a full-width one 16 and a row 16 high,
 * so the expected coordinates are sums of these cells. The table sorts are also compared with
 * simple bubble sorts over random tables. The last tests cover RecordingSurface itself, since the
 * drawing tests rest on its rules.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fortune/fortune.h"
#include "platform/headless/recording_surface.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"
#include "tests/support/core_test.h"
#include "tests/support/wide_surface.h"

namespace {

using Lines = std::vector<std::string>;

// The values sit on both sides of each new comma: 999 and 1000, 999999 and 1000000. 100000001 also
// shows that zeros inside a group are kept.
TEST(SubLtoa, GroupsThousandsAndMillions) {
    struct Case {
        uint32_t value;
        const char* withCommas;
        const char* plain;
    } cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999, "999", "999"},
        {1000, "1,000", "1000"},
        {12345, "12,345", "12345"},
        {999999, "999,999", "999999"},
        {1000000, "1,000,000", "1000000"},
        {1234567, "1,234,567", "1234567"},
        {100000001, "100,000,001", "100000001"},
        {999999999, "999,999,999", "999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SubLtoa(c.value), c.withCommas);
        EXPECT_EQ(SubLtoa2(c.value), c.plain);
    }
}

TEST(SubStrcat3, JoinsTwoOrThree) {
    EXPECT_EQ(SubStrcat3("第", "7101", "回"), "第7101回");
    EXPECT_EQ(SubStrcat3("第", "7101"), "第7101");
}

// The leading zero of 0789 shows that the text is converted character by character and not read as
// a number, which would drop it.
TEST(SubAtoja, MakesFullWidthDigits) {
    EXPECT_EQ(SubAtoja("12"), "１２");
    EXPECT_EQ(SubAtoja("0789"), "０７８９");
    EXPECT_EQ(SubAtoja(""), "");
}

// The result holds the height in its high 16 bits and the width in its low 16. The length counts
// cells, not bytes or characters: 2 takes 第 alone, 16 pixels or 0x10, 3 adds the 7 for 24 or 0x18,
// and 99 stops at the end of the text, 9 cells or 72 pixels, 0x48. The height stays 16 even when
// no character fits.
TEST(GetTextExtent, PacksWidthOfTheFirstCellsAndHeight) {
    RecordingSurface surface;
    struct Case {
        int length;
        uint32_t packed;
    } cases[] = {
        {0, 0x00100000}, {1, 0x00100000}, // "第" does not fit in one cell
        {2, 0x00100010}, {3, 0x00100018}, {99, 0x00100048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(GetTextExtent(surface, "第7,101回", c.length), c.packed);
    }
}

TEST(ColumnHelpers, AlignInDigitCells) {
    RecordingSurface surface;
    // The return value is the offset that right-aligns the text in a column of so many cells: (5 -
    // 3) × 8 = 16, and 第1回 takes 5 of 7 cells. A text wider than its column gives a negative
    // offset, (5 - 9) × 8 = -32, rather than 0.
    EXPECT_EQ(SubDspsei2("123", 5, surface), 16);
    EXPECT_EQ(SubDspsei2("第1回", 7, surface), 16);
    EXPECT_EQ(SubDspsei2("1,000,000", 5, surface), -32);

    struct Case {
        const char* text;
        int n;
        const char* padded;
        int width;
    } cases[] = {
        {"12", 5, "   12", 40},
        {"第1回", 7, "  第1回", 56},
        {"123456", 4, "123456", 32},
        {"ｷｬﾝｾﾙ", 6, " ｷｬﾝｾﾙ", 48},
        {"", 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // SubDspsei puts the blanks into the string it is given, so each case works on a copy. It
        // returns the width of the column, n × 8, and not that of the text: 123456 in 4 cells
        // stays uncut, yet 32 comes back.
        EXPECT_EQ(SubDspsei(text, c.n, surface), c.width);
        EXPECT_EQ(text, c.padded);
    }

    // The result is the x where the text ends: 100 plus 5 cells of 8 gives 140. Half-width
    // katakana count one cell each.
    EXPECT_EQ(SubTxtyok(surface, "第1回", 100), 140);
    EXPECT_EQ(SubTxtyok(surface, "ｷｬﾝｾﾙ", 0), 40);
    EXPECT_EQ(SubTxtyok(surface, "", 7), 7);
}

// The colour follows value as a percentage of expected, and each bound belongs to the higher band:
// blue from 130, green from 110, black from 90, red from 70, grey below that. An expectation of 0,
// for which there is no ratio, gives black.
TEST(Subclrset, ColoursByRatioToExpectation) {
    struct Case {
        uint32_t expected;
        uint32_t value;
        Rgb colour;
    } cases[] = {
        {0, 0, Colour::Black},
        {0, 5000, Colour::Black},
        {100, 130, Colour::Blue},
        {100, 129, Colour::Green},
        {100, 110, Colour::Green},
        {100, 109, Colour::Black},
        {100, 90, Colour::Black},
        {100, 89, Colour::Red},
        {100, 70, Colour::Red},
        {100, 69, Colour::Grey},
        {100, 0, Colour::Grey},
        // value x 1000 passes 2^32 on these yen amounts.
        {4000000, 4400000, Colour::Green},
        {5000000, 4500000, Colour::Black},
        {4294967295u, 4294967295u, Colour::Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.expected) + " / " + std::to_string(c.value));
        RecordingSurface surface;
        // White is none of the expected colours, so a call that sets no colour fails the test. The
        // colour shows only in something drawn, hence the text after the call.
        surface.setTextColor(Colour::White);
        Subclrset(c.expected, c.value, surface);
        surface.textOut(0, 0, "x");
        const auto& text = std::get<TextOp>(surface.ops.back().what);
        EXPECT_EQ(text.rgb, c.colour);
    }
}

// The row starts at x = 104. The count is right-aligned in a column that ends 7 cells on at 160,
// so 1回 starts at 160 - 24 = 136; the rate's column ends 5 cells later at 200, where the bar
// begins. 1 of 8 is 12.5 percent, shown as 13, and at 5 pixels per percent the bar is 65 wide. The
// result 350 is 200 plus the longest bar, 150. The texts keep the colour set before the call.
TEST(SubDspGrp, DrawsLabelCountRateAndBarInTheirColumns) {
    RecordingSurface surface;
    surface.setTextColor(Colour::Blue);
    EXPECT_EQ(SubDspGrp(surface, 104, 1, 8, 64, 7, 0), 350);
    EXPECT_EQ(surface.lines(), (Lines{
                                   R"(text 104 64 "7:" rgb 0,0,255)",
                                   R"(text 136 64 "1回" rgb 0,0,255)",
                                   R"(text 168 64 "13％" rgb 0,0,255)",
                                   "fill 200 65 265 79 rgb 0,220,0",
                               }));
}

// The bar is drawn from the rounded rate: 1 of 200 is 0.5, shown as 1 with a bar of 5 pixels,
// while 1 of 201 rounds to 0 and has none. The bar is blue above 20 percent, green from 11 to 20
// and red from 1 to 10, and it stops growing at 150 pixels, which 30 percent reaches. A total of 0
// gives a rate of 0.
TEST(SubDspGrp, RateRoundsHalfUpAndBarIsCappedAndColoured) {
    struct Case {
        uint32_t count;
        uint32_t total;
        const char* rateLine;
        const char* barLine; // nullptr: no bar
    } cases[] = {
        {2, 5, R"(text 64 0 "40％" rgb 0,0,0)", "fill 96 1 246 15 rgb 0,0,255"},
        {7, 8, R"(text 64 0 "88％" rgb 0,0,0)", "fill 96 1 246 15 rgb 0,0,255"},
        {8, 8, R"(text 56 0 "100％" rgb 0,0,0)", "fill 96 1 246 15 rgb 0,0,255"},
        {21, 100, R"(text 64 0 "21％" rgb 0,0,0)", "fill 96 1 201 15 rgb 0,0,255"},
        {20, 100, R"(text 64 0 "20％" rgb 0,0,0)", "fill 96 1 196 15 rgb 0,220,0"},
        {11, 100, R"(text 64 0 "11％" rgb 0,0,0)", "fill 96 1 151 15 rgb 0,220,0"},
        {10, 100, R"(text 64 0 "10％" rgb 0,0,0)", "fill 96 1 146 15 rgb 255,0,0"},
        {1, 200, R"(text 72 0 "1％" rgb 0,0,0)", "fill 96 1 101 15 rgb 255,0,0"},
        {1, 201, R"(text 72 0 "0％" rgb 0,0,0)", nullptr},
        {0, 8, R"(text 72 0 "0％" rgb 0,0,0)", nullptr},
        {5, 0, R"(text 72 0 "0％" rgb 0,0,0)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.total));
        RecordingSurface surface;
        EXPECT_EQ(SubDspGrp(surface, 0, c.count, c.total, 0, 3, 0), 246);
        const Lines lines = surface.lines();
        // A row without a bar has three operations, so lines[3] exists only when a bar is
        // expected. The ASSERT ends the test before the indexing below could run past the end.
        ASSERT_EQ(lines.size(), c.barLine ? 4u : 3u);
        EXPECT_EQ(lines[2], c.rateLine);
        if (c.barLine) {
            EXPECT_EQ(lines[3], c.barLine);
        }
    }
}

// With the flag set the label takes 5 cells instead of 2, so count, rate and bar start 24 pixels
// further right than without it, the bar at 120 instead of 96. One-digit places get a leading
// blank and with it the same columns as 10.
TEST(SubDspGrp, PlaceLabelsLineUpWithTen) {
    RecordingSurface surface;
    EXPECT_EQ(SubDspGrp(surface, 0, 1, 8, 0, 10, 1), 270);
    EXPECT_EQ(SubDspGrp(surface, 0, 1, 8, 16, 3, 1), 270);
    EXPECT_EQ(surface.lines(), (Lines{
                                   R"(text 0 0 "10位:" rgb 0,0,0)",
                                   R"(text 56 0 "1回" rgb 0,0,0)",
                                   R"(text 88 0 "13％" rgb 0,0,0)",
                                   "fill 120 1 185 15 rgb 0,220,0",
                                   R"(text 0 16 " 3位:" rgb 0,0,0)",
                                   R"(text 56 16 "1回" rgb 0,0,0)",
                                   R"(text 88 16 "13％" rgb 0,0,0)",
                                   "fill 120 17 185 31 rgb 0,220,0",
                               }));
}

TEST(SubDspGrp, BarsKeepTheirProportionToTheTextOnAPage) {
    // A bar of 1 of 8 (13 ％) is 65 screen pixels, one of 2 of 5 (40 ％) the full 150.
    struct Case {
        const char* what;
        int cell;  // width of "8"; "第" is twice as wide
        bool page; // drawn as a page whose "第" is 2 × cell wide
        uint32_t count;
        uint32_t total;
        int bar;
        int inset; // from the top and the bottom of the row
        int returned;
    } cases[] = {
        {"screen", 8, false, 1, 8, 65, 1, 246},
        {"screen in a font twice as wide", 16, false, 1, 8, 65, 1, 352},
        {"page of the screen's cells", 8, true, 1, 8, 65, 1, 246},
        {"page twice as wide", 16, true, 1, 8, 130, 2, 492},
        {"page twice as wide, capped", 16, true, 2, 5, 300, 2, 492},
        {"printer at 1200 dpi", 100, true, 1, 8, 812, 12, 3075},
        {"printer at 1200 dpi, capped", 100, true, 2, 5, 1875, 12, 3075},
    };
    // Only a page scales the bar. The factor is the page's width of 第 over its 16 pixels on the
    // screen: at 100 pixels a cell it is 200 / 16 = 12.5, which turns 150 into 1875, 65 into 812
    // and the inset of 1 into 12, fractions dropped. A wider screen font moves the bar but leaves
    // it 65 long.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WideSurface surface(c.cell);
        if (c.page)
            surface.setPageCellWidth(2 * c.cell);
        EXPECT_EQ(SubDspGrp(surface, 0, c.count, c.total, 0, 3, 0), c.returned);
        // The bar is the last operation of the row. get_if gives nullptr for another kind of
        // operation, and the ASSERT stops before the pointer is read.
        const auto* bar = std::get_if<FillOp>(&surface.ops.back().what);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->left, 12 * c.cell); // behind the 7-cell count and 5-cell rate
        EXPECT_EQ(bar->right - bar->left, c.bar);
        EXPECT_EQ(bar->top, c.inset);
        EXPECT_EQ(bar->bottom, 2 * c.cell - c.inset);
    }
}

// A blank narrower than a digit, as in a proportional font.
class NarrowBlankSurface : public RecordingSurface {
  public:
    // The one-digit label with its blank measures 36 pixels here, while 10位: keeps its 40.
    TextExtent textExtent(std::string_view text) override {
        TextExtent extent = RecordingSurface::textExtent(text);
        for (char c : text)
            if (c == ' ')
                extent.cx -= 4;
        return extent;
    }
};

// The digits line up only if the shift comes from measured widths and not from a count of cells:
// 40 - 36 = 4, so the label asked for at 100 is drawn at 104.
TEST(SubDspGrp, OneDigitPlaceLabelIsShiftedSoItsDigitEndsWhereTenEnds) {
    NarrowBlankSurface surface;
    SubDspGrp(surface, 100, 1, 8, 0, 3, 1);
    EXPECT_EQ(surface.ops.front().line(), R"(text 104 0 " 3位:" rgb 0,0,0)");
}

// Label and count normally share 7 cells. A total such as 7,054 with its 回 needs 7 cells of its
// own behind the 2 of the label, so the shared part grows to 9 and the rate, the bar and the
// result move 16 pixels right, from 246 to 262. A place label makes it 5 + 7 cells, so the rate's
// column begins at 96.
TEST(SubDspGrp, FourDigitCountsWidenTheCountColumn) {
    struct Case {
        uint32_t count;
        uint32_t total;
        int number;
        int placeFlag;
        int returned;
        Lines lines;
    } cases[] = {
        // "999回" still fits behind the label: nothing moves.
        {999,
         999,
         9,
         0,
         246,
         {R"(text 0 0 "9:" rgb 0,0,0)", R"(text 16 0 "999回" rgb 0,0,0)",
          R"(text 56 0 "100％" rgb 0,0,0)", "fill 96 1 246 15 rgb 0,0,255"}},
        // "2,218回" starts behind "5:" instead of over it; the rest moves 2 cells right.
        {2218,
         7054,
         5,
         0,
         262,
         {R"(text 0 0 "5:" rgb 0,0,0)", R"(text 16 0 "2,218回" rgb 0,0,0)",
          R"(text 80 0 "31％" rgb 0,0,0)", "fill 112 1 262 15 rgb 0,0,255"}},
        {2218,
         7054,
         10,
         1,
         286,
         {R"(text 0 0 "10位:" rgb 0,0,0)", R"(text 40 0 "2,218回" rgb 0,0,0)",
          R"(text 104 0 "31％" rgb 0,0,0)", "fill 136 1 286 15 rgb 0,0,255"}},
        // The width follows the total, so every row of one table lines up.
        {5,
         1000,
         1,
         0,
         262,
         {R"(text 0 0 "1:" rgb 0,0,0)", R"(text 48 0 "5回" rgb 0,0,0)",
          R"(text 88 0 "1％" rgb 0,0,0)", "fill 112 1 117 15 rgb 255,0,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.total));
        RecordingSurface surface;
        EXPECT_EQ(SubDspGrp(surface, 0, c.count, c.total, 0, c.number, c.placeFlag), c.returned);
        EXPECT_EQ(surface.lines(), c.lines);
    }
}

// Entry d gets digit d and the place -1. No position is -1, so a sort that does not fill in place
// fails expectPlacesArePositions.
std::array<AmountEntry, 10> amountTable(std::array<uint32_t, 10> values) {
    std::array<AmountEntry, 10> table;
    for (uint8_t d = 0; d < 10; ++d)
        table[d] = {d, -1, values[d]};
    return table;
}

std::array<CountEntry, 10> countTable(std::array<uint16_t, 10> counts) {
    std::array<CountEntry, 10> table;
    for (uint8_t d = 0; d < 10; ++d)
        table[d] = {d, -1, counts[d]};
    return table;
}

template <typename Entry> std::vector<int> digitsOf(const std::array<Entry, 10>& table) {
    std::vector<int> digits;
    for (const Entry& e : table)
        digits.push_back(e.num);
    return digits;
}

// Places count from 0, and equal values still get different ones.
template <typename Entry> void expectPlacesArePositions(const std::array<Entry, 10>& table) {
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(table[i].place, i);
}

// Digits 1 and 2 tie at 9, and six digits tie at 0. In both groups the entry that came first stays
// first, which an unstable sort would not guarantee.
TEST(SubSortl, LargestFirstEqualValuesInInputOrder) {
    auto table = amountTable({5, 9, 9, 1, 0, 0, 0, 0, 0, 0});
    SubSortl(table);
    EXPECT_EQ(digitsOf(table), (std::vector<int>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9}));
    expectPlacesArePositions(table);
}

// Read as signed numbers, 0x80000000 would sort last and 0xFFFFFFFF, as -1, behind 0. Their digits
// 1 and 9 have to lead instead.
TEST(SubSortl, ComparesUnsigned) {
    auto table = amountTable({1, 0x80000000u, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFFFFu});
    SubSortl(table);
    EXPECT_EQ(digitsOf(table), (std::vector<int>{9, 1, 0, 2, 3, 4, 5, 6, 7, 8}));
}

class SubSortsTest : public CoreTest {};

// The game's syuall fields settle equal counts, larger first, and a tie there too keeps the input
// order. For Numbers 3, digits 1 and 6 both count 5, and 40 against 20 puts 6 first; among those
// that count 3, digit 2 leads with 30, and 0 and 3, both at 10, keep their order. The Numbers 4
// fields put 1 before 6, which shows that the right game's table was read.
TEST_F(SubSortsTest, EqualCountsGoByTheGamesAllDrawsCount) {
    numura3[0].syuall = 10;
    numura3[1].syuall = 20;
    numura3[2].syuall = 30;
    numura3[3].syuall = 10;
    numura3[6].syuall = 40;
    numura3[9].syuall = 5;
    numura4[1].syuall = 50;
    numura4[3].syuall = 7;
    numura4[6].syuall = 1;
    const std::array<uint16_t, 10> counts{3, 5, 3, 3, 0, 0, 5, 0, 0, 0};

    auto three = countTable(counts);
    SubSorts(three, allDrawsCounts(3));
    EXPECT_EQ(digitsOf(three), (std::vector<int>{6, 1, 2, 0, 3, 9, 4, 5, 7, 8}));
    expectPlacesArePositions(three);

    auto four = countTable(counts);
    SubSorts(four, allDrawsCounts(4));
    EXPECT_EQ(digitsOf(four), (std::vector<int>{1, 6, 3, 0, 2, 4, 5, 7, 8, 9}));

    // Setting juninashif switches the second criterion off: 1 now precedes 6 by input order,
    // although the Numbers 3 fields still favour 6.
    juninashif = 1;
    auto plain = countTable(counts);
    SubSorts(plain, allDrawsCounts(3));
    EXPECT_EQ(digitsOf(plain), (std::vector<int>{1, 6, 0, 2, 3, 4, 5, 7, 8, 9}));
    expectPlacesArePositions(plain);
}

// The sorts as first written: ten passes of a bubble sort.
void bubbleSortl(std::array<AmountEntry, 10>& t) {
    // Each pass carries the smallest value left to the end, so nine passes already order ten
    // entries. The comparison is strict, so equal neighbours are not swapped; that keeps this
    // reference stable.
    for (int pass = 0; pass < 10; ++pass)
        for (int i = 0; i < 9; ++i)
            if (t[i].value < t[i + 1].value)
                std::swap(t[i], t[i + 1]);
    for (int i = 0; i < 10; ++i)
        t[i].place = static_cast<int16_t>(i);
}

void bubbleSorts(std::array<CountEntry, 10>& t, int game) {
    // The second criterion is looked up through num and not through the position, because the
    // entries move while numura3 and numura4 stay as they are.
    const NumUra* ura = game == 3 ? numura3 : numura4;
    for (int pass = 0; pass < 10; ++pass) {
        for (int i = 0; i < 9; ++i) {
            const bool swap =
                t[i].value < t[i + 1].value || (t[i].value == t[i + 1].value && juninashif == 0 &&
                                                ura[t[i].num].syuall < ura[t[i + 1].num].syuall);
            if (swap)
                std::swap(t[i], t[i + 1]);
        }
    }
    for (int i = 0; i < 10; ++i)
        t[i].place = static_cast<int16_t>(i);
}

template <typename Entry>
void expectSameTables(const std::array<Entry, 10>& got, const std::array<Entry, 10>& want) {
    for (int i = 0; i < 10; ++i) {
        // Two entries with equal values in the wrong order can differ in num alone, so comparing
        // the values would not be enough.
        EXPECT_EQ(got[i].num, want[i].num) << "position " << i;
        EXPECT_EQ(got[i].value, want[i].value) << "position " << i;
        EXPECT_EQ(got[i].place, want[i].place) << "position " << i;
    }
}

TEST_F(SubSortsTest, FastSortsGiveTheBubbleSortsOrder) {
    // The seed is fixed, so a failing round fails again on the next run under the same round
    // number.
    std::mt19937 random(20240601);
    // Narrow ranges make ties the rule; wide ones reach the top bits.
    const auto pick = [&](uint32_t wide) {
        // About half of the results lie in 0 to 3, the others in 0 to wide. The sum is taken in 64
        // bits because 0xFFFFFFFF + 1 would wrap to 0 in 32, and the remainder would divide by
        // zero.
        return static_cast<uint32_t>(random() % 2 ? random() % 4 : random() % (uint64_t{wide} + 1));
    };
    for (int round = 0; round < 5000; ++round) {
        SCOPED_TRACE(round);
        for (NumUra& u : numura3)
            u.syuall = static_cast<uint16_t>(pick(0xFFFF));
        for (NumUra& u : numura4)
            u.syuall = static_cast<uint16_t>(pick(0xFFFF));
        juninashif = random() % 4 == 0 ? 1 : 0;
        const int game = random() % 2 ? 3 : 4;

        std::array<AmountEntry, 10> amounts;
        std::array<CountEntry, 10> counts;
        for (int i = 0; i < 10; ++i) {
            // Digits repeat at times: a table keyed by position can hold any of them.
            const auto num = static_cast<uint8_t>(random() % 3 ? i : random() % 10);
            // place starts out random, so each sort has to overwrite it with the position.
            amounts[i] = {num, static_cast<int16_t>(random()), pick(0xFFFFFFFFu)};
            counts[i] = {num, static_cast<int16_t>(random()), static_cast<uint16_t>(pick(0xFFFF))};
        }

        // Both sorts work in place, so the copy has to be taken before bubbleSortl changes the
        // input.
        auto fastAmounts = amounts;
        SubSortl(fastAmounts);
        bubbleSortl(amounts);
        expectSameTables(fastAmounts, amounts);

        auto fastCounts = counts;
        SubSorts(fastCounts, allDrawsCounts(game));
        bubbleSorts(counts, game);
        expectSameTables(fastCounts, counts);
        // Ending at the first failing round keeps its report from being buried under thousands of
        // others.
        if (HasFailure())
            break;
    }
}

class SubMsgBoxTest : public CoreTest {};

// The one scripted answer goes to the first call; the second finds none left and gets Ok. Both are
// recorded as pairs of number and kind, in the order of the calls.
TEST_F(SubMsgBoxTest, ForwardsNumberAndKindAndReturnsTheAnswer) {
    messages.answers = {MsgAnswer::No};
    EXPECT_EQ(SubMsgBox(11, 2), MsgAnswer::No);
    EXPECT_EQ(SubMsgBox(4, 0), MsgAnswer::Ok);
    EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{11, 2}, {4, 0}}));
}

TEST_F(SubMsgBoxTest, ShowsTheMessagesText) {
    struct TextRecorder : MessageBoxBackend {
        MsgAnswer show(int, int, std::string_view text) override {
            // The text is copied into a string because a string_view need not stay valid after the
            // call.
            texts.emplace_back(text);
            return MsgAnswer::Yes;
        }
        std::vector<std::string> texts;
    } recorder;
    // The seam is declared after the recorder and so is destroyed before it.
    const ScopedSeam recording(recorder);
    SubMsgBox(7, 1);
    SubMsgBox(12, 0);
    SubMsgBox(3, 0);
    EXPECT_EQ(recorder.texts,
              (std::vector<std::string>{"入力した回のデータはすでに存在します。修正しますか？",
                                        "すでに４画面目ですので印刷を開始します。", ""}));
}

// Setting a pen, a colour or the current point records nothing by itself; the values appear in the
// next operation that uses them. The second line starts at 112,144, where the first ended, and
// already has the red dotted pen. A quote inside a text is escaped.
TEST(RecordingSurface, FoldsPenAndColourIntoWhatTheyDraw) {
    RecordingSurface surface;
    surface.textOut(16, 32, "的中");
    surface.moveTo(96, 144);
    surface.lineTo(112, 144);
    surface.selectPen(PenStyle::Dot, Colour::Red);
    surface.setTextColor(Colour::Blue);
    surface.lineTo(112, 160);
    surface.textOut(0, 0, R"(a"b)");
    surface.fillRect(200, 65, 265, 79, Colour::BrightGreen);
    surface.nextPage();
    EXPECT_EQ(surface.lines(), (Lines{
                                   R"(text 16 32 "的中" rgb 0,0,0)",
                                   "line 96 144 112 144 solid rgb 0,0,0",
                                   "line 112 144 112 160 dot rgb 255,0,0",
                                   R"(text 0 0 "a\"b" rgb 0,0,255)",
                                   "fill 200 65 265 79 rgb 0,220,0",
                                   "page",
                               }));
    // Three characters but four cells: 第 takes two, 8 and the half-width ｷ one each.
    EXPECT_EQ(surface.textExtent("第8ｷ").cx, 32);
    EXPECT_EQ(surface.textExtent("").cy, 16);
}

// The clip runs from 100 up to but not including 200 on both axes. What reaches in is recorded
// with its own coordinates and not cut to the clip, so the last fill keeps its right edge of 250.
TEST(RecordingSurface, SkipsWhatLiesWhollyOutsideTheClip) {
    RecordingSurface surface;
    surface.setClip(100, 100, 200, 200);
    surface.textOut(60, 100, "第7,101回"); // 60..132: reaches in
    surface.textOut(28, 100, "第7,101回"); // 28..100: touches the left edge only
    surface.textOut(150, 200, "8");        // below
    surface.textOut(150, 84, "8");         // 84..100: just above
    surface.moveTo(0, 150);
    surface.lineTo(99, 150);  // left of the clip, but moves the current point
    surface.lineTo(100, 150); // its end pixel is inside
    surface.fillRect(200, 150, 250, 160, Colour::Red);
    surface.fillRect(150, 150, 250, 160, Colour::Red);
    surface.nextPage();
    EXPECT_EQ(surface.lines(), (Lines{
                                   R"(text 60 100 "第7,101回" rgb 0,0,0)",
                                   "line 99 150 100 150 solid rgb 0,0,0",
                                   "fill 150 150 250 160 rgb 255,0,0",
                                   "page",
                               }));
}

// The reach is what the drawing covers whether the clip shows it or not, and the bands a
// report asks about, which it would draw.
TEST(RecordingSurface, ReachesEverythingDrawnAndAskedAbout) {
    // The clip of 10 by 10 hides what is drawn here, so a reach that followed it would stay small.
    // Right and bottom are separate maxima, each one past the last pixel: the line's end pixel at
    // 140,60 gives 141 and 61.
    RecordingSurface surface;
    surface.setClip(0, 0, 10, 10);
    EXPECT_EQ(surface.reachRight(), 0);
    surface.textOut(100, 32, "第8"); // 100..124, 32..48
    EXPECT_EQ(surface.reachRight(), 124);
    EXPECT_EQ(surface.reachBottom(), 48);
    surface.moveTo(130, 20);
    surface.lineTo(140, 60); // its end pixel is drawn
    EXPECT_EQ(surface.reachRight(), 141);
    EXPECT_EQ(surface.reachBottom(), 61);
    surface.fillRect(150, 70, 150, 90, Colour::Red); // empty: nothing drawn
    EXPECT_EQ(surface.reachRight(), 141);
    surface.fillRect(145, 70, 160, 90, Colour::Red);
    EXPECT_EQ(surface.reachRight(), 160);
    EXPECT_EQ(surface.reachBottom(), 90);
    // The answer is false because of the clip, yet the band counts: asking about rows raises the
    // bottom to 316, asking about columns the right edge to 417.
    EXPECT_FALSE(surface.rowsVisible(300, 316));
    EXPECT_EQ(surface.reachBottom(), 316);
    EXPECT_FALSE(surface.columnsVisible(400, 417));
    EXPECT_EQ(surface.reachRight(), 417);
    surface.resetReach();
    EXPECT_EQ(surface.reachRight(), 0);
    EXPECT_EQ(surface.reachBottom(), 0);
}

TEST(RecordingSurface, ColumnsVisibleAgainstTheClip) {
    RecordingSurface surface;
    EXPECT_TRUE(surface.columnsVisible(-50, -40)); // no clip: everything is visible
    surface.setClip(100, 10, 200, 20);
    struct Case {
        int left, right; // right excluded
        bool visible;
    } cases[] = {
        {84, 100, false},                    // ends where the clip begins
        {84, 101, true},   {199, 210, true}, // the clip's last column
        {200, 210, false}, {0, 300, true},   // wider than the clip
    };
    // The band from 0 to 300 has neither edge inside the clip, so a test of the edges alone would
    // miss it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(surface.columnsVisible(c.left, c.right), c.visible);
    }
}

} // namespace
