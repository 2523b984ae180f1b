/*
 * Writes small NUMBERS.DAT files and loads them through InitRtn, which takes the whole history, or
 * SubRedfil, which stops at a base draw. The return value, the message numbers, the kMnuNoData
 * flag and the globals tkaisu, chgtkaisu, pnuminfotop and pnuminfoslt are then compared with what
 * the lines should give. Those globals outlive a load, so the tables of load cases call
 * resetGlobals before each case. ScopedSeam swaps in a message recorder or substitute file calls
 * for one block. The record accessors, the comma-ended field readers and readWholeFile are also
 * tested on their own.
 */
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "data/text_file.h"
#include "host/file_calls.h"
#include "tests/support/core_test.h"
#include "tests/support/faulty_calls.h"

namespace fs = std::filesystem;

namespace {

// A full-form draw line with the given draw number.
std::string fullDraw(int kaisu) {
    // The amounts agree with the compact form's rules, for example 900000 / 24 = 37500 and 90000 /
    // 6 = 15000. The comma after the last field is required: a line without it is refused.
    return "D" + std::to_string(kaisu) +
           ",1234,900000,37500,468700,18700,123,90000,15000,52500,7500,9000,\r\n";
}

// Both ends are included. Tests make a gap or a repeat by joining two ranges: 1 to 2 and 4 to 11
// leave out draw 3 and still give ten lines.
std::string fullDraws(int from, int to) {
    std::string lines;
    for (int k = from; k <= to; ++k)
        lines += fullDraw(k);
    return lines;
}

// A game's amounts of a record as a list, to compare.
using Yen = std::vector<uint32_t>;
// As vectors the lists differ in length as well as in value: game 4 has four amounts, game 3 has a
// fifth, the mini.
Yen yen(const NumInfo& draw, int game) {
    const Amounts a = amounts(draw, game);
    return {a.begin(), a.end()};
}

// Each game's fields through the accessors, from the second record of an array, whose
// amounts lie off their alignment (the sanitizer build catches a reference to them).
TEST(DrawRecord, AccessorsReadEachGamesFields) {
    // Zeroed, so a field read from the wrong record or index shows up as empty text or 0 instead
    // of stray memory.
    NumInfo draws[2] = {};
    NumInfo& d = draws[1];
    std::strcpy(d.num4, "0918");
    std::strcpy(d.num3, "407");
    const uint32_t kgk4[] = {1234500, 20800, 260400, 10400};
    const uint32_t kgk3[] = {85600, 15000, 52500, 7500, 9000};
    std::memcpy(d.num4kgk, kgk4, sizeof kgk4);
    std::memcpy(d.num3kgk, kgk3, sizeof kgk3);
    // Predictions are stored from index 0 but asked for by method from 1: index 0 is method 1 and
    // index 5 is method 6.
    std::strcpy(d.num3ura[0], "123");
    std::strcpy(d.num3ura[5], "789");
    std::strcpy(d.num4ura[0], "1234");
    std::strcpy(d.num4ura[5], "6789");
    // Grades shift by one in the same way: entry 0 is grade 1 and entry 6 is grade 7. The
    // neighbours are 0, so an index off by one cannot pass.
    const uint8_t atr3[8] = {1, 0, 0, 0, 0, 0, 3, 0};
    const uint8_t atr4[8] = {2, 0, 0, 0, 0, 0, 1, 0};
    std::memcpy(d.num3atr, atr3, sizeof atr3);
    std::memcpy(d.num4atr, atr4, sizeof atr4);

    struct Case {
        int game;
        std::string_view number;
        Yen kgk;
        std::string_view method1, method6; // predictions
        int grade1, grade7;
    };
    const Case cases[] = {
        {3, "407", {85600, 15000, 52500, 7500, 9000}, "123", "789", 1, 3},
        {4, "0918", {1234500, 20800, 260400, 10400}, "1234", "6789", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        EXPECT_EQ(winningNumber(d, c.game), c.number);
        EXPECT_EQ(straightAmount(d, c.game), c.kgk[0]);
        EXPECT_EQ(yen(d, c.game), c.kgk);
        EXPECT_EQ(prediction(d, c.game, 1), c.method1);
        EXPECT_EQ(prediction(d, c.game, 6), c.method6);
        // Taken as int so that a byte-sized grade prints as a number, not as a character, when the
        // check fails.
        EXPECT_EQ(int{grade(d, c.game, 1)}, c.grade1);
        EXPECT_EQ(int{grade(d, c.game, 7)}, c.grade7);
    }
}

using LoaderTest = CoreTest;

TEST_F(LoaderTest, FullFormFieldsLandInTheirRecordFields) {
    // Mixed line ends, and a last line without LF.
    writeFile("NUMBERS.DAT",
              "// history\r\n"
              "V2,\r\n"
              "D1,1149,942600,78500,510500,39200,191,119800,39900,79800,19900,11900,\r\n"
              "D2,0012,1,2,3,4,007,5,6,7,8,9,trailing text is ignored\n");
    ASSERT_EQ(InitRtn(), 1);
    EXPECT_TRUE(messages.numbers().empty());
    EXPECT_EQ(glmnuenbf, 0);
    EXPECT_EQ(tkaisu, 2);
    EXPECT_EQ(chgtkaisu, 2);
    EXPECT_EQ(usefilfmt, 0);
    // pnuminfoslt stands one past the last record loaded, so two draws put it at index 2.
    EXPECT_EQ(pnuminfoslt, pnuminfotop + 2);

    const NumInfo& first = pnuminfotop[0];
    EXPECT_STREQ(first.kaisu, "1");
    EXPECT_STREQ(first.num4, "1149");
    EXPECT_EQ(yen(first, 4), (Yen{942600, 78500, 510500, 39200}));
    EXPECT_STREQ(first.num3, "191");
    EXPECT_EQ(yen(first, 3), (Yen{119800, 39900, 79800, 19900, 11900}));

    const NumInfo& second = pnuminfotop[1];
    EXPECT_STREQ(second.kaisu, "2");
    // Winning numbers stay text. Stored as integers, 0012 and 007 would lose their leading zeros.
    EXPECT_STREQ(second.num4, "0012");
    EXPECT_STREQ(second.num3, "007");
    // Amounts this small show that the full form stores what the line says: derived ones would be
    // whole hundreds.
    EXPECT_EQ(yen(second, 4), (Yen{1, 2, 3, 4}));
    EXPECT_EQ(yen(second, 3), (Yen{5, 6, 7, 8, 9}));
}

// A marker acts only on the lines below it. D1 comes before E1 and keeps its written amounts; D2
// comes after and carries just a number and a straight prize for each game.
TEST_F(LoaderTest, MarkerSwitchesTheFormOfTheDrawLinesAfterIt) {
    writeFile("NUMBERS.DAT",
              "V2,\r\n"
              "D1,1149,942600,78500,510500,39200,191,119800,39900,79800,19900,11900,\r\n"
              "E1,\r\n"
              "D2,7921,923700,988,333500,\r\n");
    ASSERT_EQ(InitRtn(), 1);
    EXPECT_EQ(usefilfmt, 1);
    EXPECT_EQ(amounts(pnuminfotop[0], 3)[4], 11900u);
    EXPECT_STREQ(pnuminfotop[1].num4, "7921");
    EXPECT_STREQ(pnuminfotop[1].num3, "988");
    // The amounts of the real draw 2, derived from the two straight prizes.
    EXPECT_EQ(yen(pnuminfotop[1], 4), (Yen{923700, 38400, 481000, 19200}));
    EXPECT_EQ(yen(pnuminfotop[1], 3), (Yen{333500, 111100, 222300, 55500, 33300}));

    // Every reading starts in the full form again, whatever the last one ended in.
    freeNumInfo();
    // If the compact form were still in force, the reader would take 78500, the field after the
    // first amount of D1, for the Numbers 3 number and refuse it for having five digits.
    EXPECT_EQ(InitRtn(), 1);
    EXPECT_EQ(SubRedfil(2), 1);
    EXPECT_EQ(amounts(pnuminfotop[0], 3)[4], 11900u);
    EXPECT_TRUE(messages.shown.empty());
}

// The box prize is the straight prize divided by the number of orders the digits can take: 24, 12,
// 6, 4 or, for three digits, 6 or 3. Set-straight is half of straight plus box, set-box half of
// box, mini a tenth of straight, each cut down to whole hundreds. For 9577 that is 2128400 / 12 =
// 177366, so 177300; (2128400 + 177300) / 2 = 1152850, so 1152800; and 88600. Digits all alike
// have no box or set prizes.
TEST_F(LoaderTest, CompactFormDerivesTheOtherAmounts) {
    struct Case {
        const char* num4;
        Yen num4kgk; // straight, box, set-straight, set-box
        const char* num3;
        Yen num3kgk; // straight, box, set-straight, set-box, mini
    };
    // The prizes of 900 test the cut to hundreds: 900 / 24 = 37 gives a box of 0, and set-straight
    // is 450, so 400. In the row at the 32-bit limit, straight plus box is 4473924195, more than
    // 32 bits hold; a wrapped sum would give a set-straight of 89478400 instead of 2236962000.
    const Case cases[] = {
        {"1122", {900, 100, 500, 0}, "123", {900, 100, 500, 0, 0}},
        {"1234", {900, 0, 400, 0}, "121", {60000, 20000, 40000, 10000, 6000}},
        {"1122", {120000, 20000, 70000, 10000}, "112", {60000, 20000, 40000, 10000, 6000}},
        {"1112", {120000, 30000, 75000, 15000}, "211", {60000, 20000, 40000, 10000, 6000}},
        {"1123", {120000, 10000, 65000, 5000}, "123", {60000, 10000, 35000, 5000, 6000}},
        {"1212", {120000, 20000, 70000, 10000}, "777", {900, 0, 0, 0, 0}},
        {"1234", {120000, 5000, 62500, 2500}, "777", {55500, 0, 0, 0, 5500}},
        {"1111", {999900, 0, 0, 0}, "988", {333500, 111100, 222300, 55500, 33300}},
        {"9577", {2128400, 177300, 1152800, 88600}, "286", {100100, 16600, 58300, 8300, 10000}},
        // A straight prize at the 32-bit limit: set-straight must not wrap.
        {"1234", {4294967295u, 178956900, 2236962000u, 89478400}, "123", {0, 0, 0, 0, 0}},
    };
    const int count = static_cast<int>(std::size(cases));
    std::string file = "E1,\r\nV" + std::to_string(count) + ",\r\n";
    // Only the straight prizes, entry 0 of each list, go into the file; the other amounts have to
    // come from the loader. Draws are numbered from 1 in file order, since a number out of place
    // is refused.
    for (int i = 0; i < count; ++i)
        file += "D" + std::to_string(i + 1) + "," + cases[i].num4 + "," +
                std::to_string(cases[i].num4kgk[0]) + "," + cases[i].num3 + "," +
                std::to_string(cases[i].num3kgk[0]) + ",\r\n";
    writeFile("NUMBERS.DAT", file);
    ASSERT_EQ(InitRtn(), 1);
    // An assertion that stops the test, because the loop below indexes count records.
    ASSERT_EQ(tkaisu, count);

    for (int i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.num4) + " " + c.num3);
        EXPECT_EQ(yen(pnuminfotop[i], 4), c.num4kgk);
        EXPECT_EQ(yen(pnuminfotop[i], 3), c.num3kgk);
    }
}

// Message 2 can come from two places: from the line that is refused, and from the check at the end
// that compares the draws loaded with the count line. A list of two therefore means that both
// spoke.
TEST_F(LoaderTest, MessagesOfEachFault) {
    const std::string d1 = fullDraw(1);
    const std::string d2 = fullDraw(2);
    const std::string v1 = "V1,\r\n";
    const std::string compact = "E1,\r\nV1,\r\n";
    const std::string compactD1 = "D1,1234,900,123,900,\r\n";
    // Differs from fullDraw(1) only in the missing last comma, so nothing else in the line can be
    // what fails.
    const std::string noComma =
        "D1,1234,900000,37500,468700,18700,123,90000,15000,52500,7500,9000\r\n";
    // Ctrl-Z stands directly after the last comma, with no line end between, so the final line has
    // to be accepted when the end mark closes it.
    const std::string zEnd =
        "D1,1234,900000,37500,468700,18700,123,90000,15000,52500,7500,9000,\x1a";
    // Whatever lies beyond is read as a line of its own. An LF left over counts as an empty line
    // and fails; 46 digits left over are an unknown line; but a remainder that starts with //
    // passes as another comment.
    const std::string line254 = "//" + std::string(252, 'x'); // the most one read takes
    struct Case {
        const char* name;
        std::string file;
        std::vector<int> messages; // none for a load that succeeds
        int draws = 0;             // tkaisu after a load that succeeds
    };
    const Case cases[] = {
        {"count 0 and no draws", "E1,\r\nV0,\r\n", {}},
        {"fewer draws than counted", "V3,\r\n" + fullDraws(1, 2), {2}},
        {"more draws than counted", "V3,\r\n" + fullDraws(1, 4), {2, 2}},
        {"draw before the count", d1 + v1, {2, 2}},
        {"last field without its comma", v1 + noComma, {2}},
        {"empty line between draws", "V2,\r\n" + d1 + "\r\n" + d2, {2, 2}},
        {"empty line at the end", v1 + d1 + "\n", {2}},
        // A lone slash fails without a message of its own: the end of the load tells.
        {"single slash before the last draw", "V2,\r\n" + d1 + "/x\r\n" + d2, {2}},
        {"single slash as the first line", "/\r\n" + v1 + d1, {2}},
        {"single slash after the last draw", v1 + d1 + "/", {2}},
        {"marker other than E1", "E2,\r\n" + v1 + d1, {2}},
        // Compact draws after the marker, so that only the marker can fail.
        {"marker E2 before compact draws", "E2,\r\n" + v1 + compactD1, {2}},
        {"marker without its 1", "E,\r\n" + v1 + compactD1, {2}},
        {"marker E1 then any text", "E1 compact\r\n" + v1 + compactD1, {}, 1},
        {"unknown line kind", v1 + d1 + "X\r\n", {2}},
        {"comments between draws", "V2,\r\n//a\r\n" + d1 + "//b\r\n" + d2 + "//c", {}, 2},
        {"CR not counted: 253 characters and LF", v1 + line254.substr(0, 253) + "\r\n" + d1, {}, 1},
        {"254 characters, then the LF alone", v1 + line254 + "\r\n" + d1, {2, 2}},
        {"300 characters, the rest a digit", v1 + d1 + line254 + std::string(46, '1'), {2}},
        {"300 characters, the rest a comment",
         v1 + d1 + line254 + "//" + std::string(44, 'y'),
         {},
         1},
        {"Ctrl-Z ends the file", v1 + d1 + "\x1a" + d2 + "garbage\r\n", {}, 1},
        {"Ctrl-Z ends the last line", v1 + zEnd + "\r\nX", {}, 1},
        {"second count line", v1 + d1 + v1, {2}},
        {"count field not a number", "V1x,\r\n", {2}},
        {"count 65535 without draws", "V65535,\r\n", {2}},
        {"count 65536 would wrap", "V65536,\r\n", {2}},
        {"num3 of two digits", compact + "D1,1234,900,12,900,\r\n", {2}},
        {"num3 of four digits", compact + "D1,1234,900,1234,900,\r\n", {2}},
        {"num4 of three digits", compact + "D1,123,900,123,900,\r\n", {2}},
        {"empty draw number", compact + "D,1234,900,123,900,\r\n", {2}},
        {"draw number of five digits", compact + "D00001,1234,900,123,900,\r\n", {2}},
        {"amount of 4294967296", compact + "D1,1234,4294967296,123,900,\r\n", {2}},
        {"amount of 4294967295", compact + "D1,1234,4294967295,123,900,\r\n", {}, 1},
        {"empty file", "", {2}},
        {"only comments", "// nothing\r\n//\r\n", {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kMnuNoData flag and tkaisu survive a load, so without this one failing case would
        // spoil the checks of the next.
        resetGlobals();
        messages.shown.clear();
        writeFile("NUMBERS.DAT", c.file);

        const bool ok = c.messages.empty();
        EXPECT_EQ(InitRtn(), ok ? 1 : 0);
        EXPECT_EQ(messages.numbers(), c.messages);
        // Masked to the one flag this table is about; other bits are left out of the comparison.
        EXPECT_EQ(glmnuenbf & kMnuNoData, ok ? 0 : kMnuNoData);
        if (ok) {
            EXPECT_EQ(tkaisu, c.draws);
            // Holds for a count of 0 as well: a history without draws still has an array, and
            // pnuminfoslt then equals pnuminfotop.
            ASSERT_NE(pnuminfotop, nullptr);
            EXPECT_EQ(pnuminfoslt, pnuminfotop + c.draws);
        }
    }
}

// Every report takes the record at position i for draw i + 1.
TEST_F(LoaderTest, ADrawLineOutOfPlaceIsAFormatErrorNamingTheDraw) {
    // Every text shown, in order.
    struct TextRecorder : MessageBoxBackend {
        MsgAnswer show(int number, int, std::string_view text) override {
            // Answers Ok at once, so the load goes on to its count check and both texts of one
            // load are caught in order.
            shown.emplace_back(number, text);
            return MsgAnswer::Ok;
        }
        std::vector<std::pair<int, std::string>> shown;
    } recorder;
    // Declared after recorder and so destroyed before it: the seam cannot outlast the object it
    // points to.
    const ScopedSeam recording(recorder);
    const std::string formatError = "データファイルのフォーマット不正です。";
    // Takes the draw as text because the message groups its digits: draw 1235 appears as 1,235.
    const auto naming = [&](const char* draw) {
        return std::pair(2, formatError + "\n第" + draw +
                                "回のデータの位置が不正です。データは第1回から回数の順に並べてく"
                                "ださい。");
    };
    // The same message number as a misplaced draw, but without a second line naming one. This is
    // why texts and not just numbers are compared here.
    const std::pair<int, std::string> countCheck(2, formatError);
    // Draws 1 to 1233 in place, so that the draw 1235 added after them stands where 1234 belongs.
    // With V1234 the number of lines is right, and only the place is wrong.
    std::string draws1233;
    for (int k = 1; k <= 1233; ++k)
        draws1233 += "D" + std::to_string(k) + ",1234,900,123,900,\r\n";
    using Shown = std::vector<std::pair<int, std::string>>;
    // The first misplaced draw ends the load but still counts as a draw. In the gap case the third
    // of three lines fails, the count of 3 is met and one text appears. Out of order, the load
    // stops at the third of four, so the count check adds its own; draw 3 after it is not named.
    const struct Case {
        const char* name;
        std::string file;
        Shown shown; // none for a load that succeeds
    } cases[] = {
        {"draws 1 to N", "V3,\r\n" + fullDraws(1, 3), {}},
        {"leading zeros",
         "V2,\r\n" + fullDraw(1).insert(1, "000") + fullDraw(2).insert(1, "0"),
         {}},
        {"out of order",
         "V4,\r\n" + fullDraws(1, 2) + fullDraw(4) + fullDraw(3),
         {naming("4"), countCheck}},
        {"a draw twice, last", "V3,\r\n" + fullDraws(1, 2) + fullDraw(2), {naming("2")}},
        {"a gap", "V3,\r\n" + fullDraws(1, 2) + fullDraw(4), {naming("4")}},
        {"draw 0 first", "V2,\r\n" + fullDraws(0, 1), {naming("0"), countCheck}},
        {"a history from draw 100", "V2,\r\n" + fullDraws(100, 101), {naming("100"), countCheck}},
        {"compact form",
         "E1,\r\nV2,\r\nD2,1234,900,123,900,\r\nD1,1234,900,123,900,\r\n",
         {naming("2"), countCheck}},
        {"a four-digit draw",
         "E1,\r\nV1234,\r\n" + draws1233 + "D1235,1234,900,123,900,\r\n",
         {naming("1,235")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetGlobals();
        recorder.shown.clear();
        writeFile("NUMBERS.DAT", c.file);
        EXPECT_EQ(InitRtn(), c.shown.empty() ? 1 : 0);
        EXPECT_EQ(recorder.shown, c.shown);
    }

    // The limited load checks each line it reads the same way.
    resetGlobals();
    recorder.shown.clear();
    // Two draws and eight more make the ten that V10 promises, so the gap at draw 3 is the only
    // fault. SubRedfil reports it once, with no count check after it.
    writeFile("NUMBERS.DAT", "V10,\r\n" + fullDraws(1, 2) + fullDraws(4, 11));
    EXPECT_EQ(SubRedfil(5), 0);
    EXPECT_EQ(recorder.shown, Shown{naming("4")});
}

// Draw numbers have four digits: 9,999 draws is the largest history.
TEST_F(LoaderTest, TheDrawLineAfter9999IsRefusedAndNotStored) {
    // The first count equals the limit, the second lies far above it: the limit must hold whatever
    // the count line announces.
    for (const char* count : {"V9999,", "V65535,"}) {
        SCOPED_TRACE(count);
        resetGlobals();
        messages.shown.clear();
        std::string file = "E1,\r\n" + std::string(count) + "\r\n";
        for (int i = 1; i <= 10000; ++i)
            file += "D" + std::to_string(i) + ",1234,900,123,900,\r\n";
        writeFile("NUMBERS.DAT", file);
        EXPECT_EQ(InitRtn(), 0);
        EXPECT_EQ(messages.numbers(), (std::vector<int>{2, 2}));
        ASSERT_NE(pnuminfotop, nullptr);
        // Not even the spare record took the line.
        EXPECT_EQ(pnuminfoslt, pnuminfotop + 9999);
        // Index 9999 lies one past the last valid draw. Reading it relies on the array having that
        // spare record.
        EXPECT_STREQ(pnuminfotop[9999].kaisu, "");
    }
}

// Three loads in a row share their globals on purpose, with no resetGlobals between them, to show
// what a load leaves behind for the next.
TEST_F(LoaderTest, MissingFileAndReloads) {
    EXPECT_EQ(InitRtn(), 0);
    EXPECT_EQ(messages.numbers(), std::vector<int>{1});
    EXPECT_EQ(glmnuenbf & kMnuNoData, kMnuNoData);

    // A later good load does not clear the flag.
    messages.shown.clear();
    writeFile("NUMBERS.DAT", "V2,\r\n" + fullDraws(1, 2));
    EXPECT_EQ(InitRtn(), 1);
    EXPECT_TRUE(messages.numbers().empty());
    EXPECT_EQ(tkaisu, 2);
    EXPECT_EQ(glmnuenbf & kMnuNoData, kMnuNoData);

    // tkaisu still holds the earlier count, so the count check fails too.
    std::remove("NUMBERS.DAT");
    // Frees the records but leaves tkaisu at 2, so the reload starts with a count that no draws
    // back up.
    freeNumInfo();
    EXPECT_EQ(InitRtn(), 0);
    EXPECT_EQ(messages.numbers(), (std::vector<int>{1, 2}));
}

// A field is decimal digits closed by a comma. An empty one reads as 0; a sign, a space, a missing
// comma or more than 16 digits fails, leading zeros included. The two readers differ in range:
// 65536 is too much for SubAtos and fine for SubAtol.
TEST(FieldReaders, SubAtosAndSubAtol) {
    struct Case {
        const char* text;
        bool okShort;
        bool okLong;
        uint32_t value;
    };
    const Case cases[] = {
        {"123,", true, true, 123},
        {",", true, true, 0},
        {"65535,", true, true, 65535},
        {"65536,", false, true, 65536},
        {"4294967295,", false, true, 4294967295u},
        {"4294967296,", false, false, 0},
        {"0000000000065535,", true, true, 65535}, // 16 digits
        {"00000000000000001,", false, false, 0},  // 17 digits
        {"12a,", false, false, 0},
        {"-1,", false, false, 0},
        {" 1,", false, false, 0},
        {"123", false, false, 0},
        {"123\n", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // 777 is not a value in the table, so finding it afterwards proves that a failed read left
        // the target alone.
        uint16_t shortValue = 777;
        char* next = SubAtos(text.data(), shortValue, 0);
        EXPECT_EQ(next != nullptr, c.okShort);
        EXPECT_EQ(shortValue, c.okShort ? c.value : 777u);

        // A fresh copy is needed: SubAtos with 0 as its last argument has cut the comma, and
        // SubAtol would find the field unclosed.
        text = c.text;
        uint32_t longValue = 777;
        next = SubAtol(text.data(), longValue);
        EXPECT_EQ(next != nullptr, c.okLong);
        EXPECT_EQ(longValue, c.okLong ? c.value : 777u);
    }
}

TEST(FieldReaders, CommaIsCutOrRestoredAndReadingGoesOn) {
    char text[] = "12,34,rest";
    uint16_t shortValue = 0;
    // With 1 as the last argument the comma is put back, so the same field can be read a second
    // time below. With 0 a NUL stays in its place. Either way the result points behind the comma,
    // here at index 3.
    char* next = SubAtos(text, shortValue, 1);
    EXPECT_EQ(next, text + 3);
    EXPECT_EQ(text[2], ',');

    next = SubAtos(text, shortValue, 0);
    EXPECT_EQ(next, text + 3);
    EXPECT_EQ(text[2], '\0');

    uint32_t longValue = 0;
    next = SubAtol(next, longValue);
    EXPECT_EQ(longValue, 34u);
    EXPECT_STREQ(next, "rest");
    EXPECT_EQ(text[5], '\0');
}

// Copies digits as text, keeping leading zeros, and fails when there are more than maxDigits.
// Fewer are accepted, even none; a caller that needs exactly four must check the length itself.
TEST(FieldReaders, SubAtoa) {
    struct Case {
        const char* text;
        uint16_t maxDigits;
        const char* digits; // nullptr when the field fails
    };
    const Case cases[] = {
        {"1149,rest", 4, "1149"}, {"0012,", 4, "0012"}, {",", 4, ""},
        {"11490,", 4, nullptr},   {"191,", 3, "191"},   {"1910,", 3, nullptr},
        {"12x4,", 4, nullptr},    {"123", 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // Filled with letters so that a missing terminator would show up in the comparison of
        // dest.
        char dest[8] = "zzzzzzz";
        char* next = SubAtoa(text.data(), dest, c.maxDigits);
        // Unlike SubAtos with 0, this reader leaves the comma in the source.
        EXPECT_EQ(text, c.text);
        // What dest holds after a failure is not checked, and the null digits must not reach the
        // std::string built below.
        if (!c.digits) {
            EXPECT_EQ(next, nullptr);
            continue;
        }
        EXPECT_STREQ(dest, c.digits);
        // The added 1 steps over the comma: for 1149,rest the result is offset 5, for a lone comma
        // offset 1.
        EXPECT_EQ(next, text.data() + std::string(c.digits).size() + 1);
    }
}

TEST_F(LoaderTest, SubRedfilLoadsDrawsUpToTheBase) {
    writeFile("NUMBERS.DAT", "V10,\r\n" + fullDraws(1, 10));
    ASSERT_EQ(InitRtn(), 1);

    EXPECT_EQ(SubRedfil(5), 1);
    EXPECT_TRUE(messages.numbers().empty());
    EXPECT_EQ(tkaisu, 5);
    // tkaisu follows the base, while chgtkaisu keeps the size of the whole history from InitRtn: 5
    // against 10.
    EXPECT_EQ(chgtkaisu, 10);
    EXPECT_EQ(pnuminfoslt, pnuminfotop + 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pnuminfotop[i].kaisu, std::to_string(i + 1));
    EXPECT_EQ(amounts(pnuminfotop[4], 3)[4], 9000u);
    // One begin after both loads: SubRedfil shows the cursor once and InitRtn does not. A depth of
    // 0 means that it was ended again.
    EXPECT_EQ(cursor.begins, 1);
    EXPECT_EQ(cursor.depth, 0);

    // A larger base works straight after a smaller one, with no InitRtn between, because the file
    // is read anew.
    EXPECT_EQ(SubRedfil(10), 1);
    EXPECT_EQ(tkaisu, 10);
    EXPECT_EQ(glmnuenbf, 0);
}

// Each failure gives a single message, where InitRtn may add its count check: a draw before the
// count gives one 2 here and two there. The counts of 9 and 11 match the lines in their files, so
// the missing or repeated draw itself is what fails.
TEST_F(LoaderTest, SubRedfilFailsUnlessEveryDrawUpToTheBaseIsThere) {
    struct Case {
        const char* name;
        std::string file; // no file at all when empty
        uint16_t base;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"missing file", "", 5, {1}},
        {"draw 3 missing", "V9,\r\n" + fullDraws(1, 2) + fullDraws(4, 10), 5, {2}},
        {"draw 2 twice", "V11,\r\n" + fullDraws(1, 2) + fullDraws(2, 10), 5, {2}},
        {"base beyond the file", "V10,\r\n" + fullDraws(1, 10), 11, {2}},
        {"draw before the count", fullDraw(1) + "V1,\r\n", 1, {2}},
        {"no count line", "// nothing\r\n", 1, {2}},
        {"bad line before the base", "V10,\r\n\r\n" + fullDraws(1, 10), 5, {2}},
        {"single slash before the base",
         "V10,\r\n" + fullDraws(1, 2) + "/\r\n" + fullDraws(3, 10),
         5,
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetGlobals();
        messages.shown.clear();
        cursor.begins = 0;
        // Removes the file of the previous case, so that an empty text really means no file, in
        // whatever order the cases stand.
        std::remove("NUMBERS.DAT");
        if (!c.file.empty())
            writeFile("NUMBERS.DAT", c.file);

        EXPECT_EQ(SubRedfil(c.base), 0);
        EXPECT_EQ(messages.numbers(), c.messages);
        EXPECT_EQ(glmnuenbf & kMnuNoData, kMnuNoData);
        // The cursor is begun and ended even when the file cannot be opened.
        EXPECT_EQ(cursor.begins, 1);
        EXPECT_EQ(cursor.depth, 0);
    }
}

// Tied to a history of exactly 7,054 draws; a file with more draws needs new numbers here. The
// rows include digits all alike, 5555 and 555, whose box and set prizes are 0.
TEST_F(LoaderTest, RealHistory) {
    const std::string path = realDataPath();
    if (path.empty())
        GTEST_SKIP() << "the real history is not beside the project";
    copyIn(path, "NUMBERS.DAT");
    ASSERT_EQ(InitRtn(), 1);
    EXPECT_TRUE(messages.numbers().empty());
    ASSERT_EQ(tkaisu, 7054);
    EXPECT_EQ(chgtkaisu, 7054);

    struct Case {
        int kaisu;
        const char* num4;
        Yen num4kgk;
        const char* num3;
        Yen num3kgk;
    };
    const Case cases[] = {
        {1, "1149", {942600, 78500, 510500, 39200}, "191", {119800, 39900, 79800, 19900, 11900}},
        {1249, "5555", {279700, 0, 0, 0}, "455", {81700, 27200, 54400, 13600, 8100}},
        // Corrected from the published source, which repeated draw 1975's amounts.
        {1976, "8514", {1186200, 49400, 617800, 24700}, "555", {55500, 0, 0, 0, 5500}},
        {7054,
         "9577",
         {2128400, 177300, 1152800, 88600},
         "286",
         {100100, 16600, 58300, 8300, 10000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kaisu);
        // Draw k sits at index k - 1, which the loader's check of the order guarantees.
        const NumInfo& draw = pnuminfotop[c.kaisu - 1];
        EXPECT_EQ(draw.kaisu, std::to_string(c.kaisu));
        EXPECT_STREQ(draw.num4, c.num4);
        EXPECT_STREQ(draw.num3, c.num3);
        EXPECT_EQ(yen(draw, 4), c.num4kgk);
        EXPECT_EQ(yen(draw, 3), c.num3kgk);
    }
}

TEST_F(LoaderTest, OnlyARegularFileIsRead) {
    const std::string history = "V2,\r\n" + fullDraws(1, 2);
    for (const NotADataFile& odd : kNotDataFiles) {
        SCOPED_TRACE(odd.what);
        resetGlobals();
        messages.shown.clear();
        odd.make("NUMBERS.DAT");
        FaultyCalls record;
        {
            const ScopedSeam recording(record);
            EXPECT_EQ(InitRtn(), 0);
            EXPECT_EQ(SubRedfil(2), 0);
        }
        EXPECT_EQ(messages.numbers(), (std::vector<int>{2, 2}));
        EXPECT_EQ(glmnuenbf & kMnuNoData, kMnuNoData);
        // Refused before the first read, and closed again.
        EXPECT_EQ(record.calls,
                  (std::vector<std::string>{"open NUMBERS.DAT", "close NUMBERS.DAT",
                                            "open NUMBERS.DAT", "close NUMBERS.DAT"}));
        // Also removes a directory with contents, so the next kind can be made under the same
        // name.
        fs::remove_all("NUMBERS.DAT");
    }

    // A link to a history is read through; one to nothing is a missing file.
    writeFile("history.dat", history);
    fs::create_symlink("history.dat", "NUMBERS.DAT");
    resetGlobals();
    messages.shown.clear();
    EXPECT_EQ(InitRtn(), 1);
    EXPECT_EQ(tkaisu, 2);
    // The link itself stays and now points to nothing, which must give message 1 and not the
    // message 2 of a file that is refused.
    fs::remove("history.dat");
    freeNumInfo();
    // With the 2 of the load before, the count check would add a message 2, as in
    // MissingFileAndReloads.
    tkaisu = 0;
    EXPECT_EQ(InitRtn(), 0);
    EXPECT_EQ(messages.numbers(), std::vector<int>{1});
}

// Each read of the file seam made by a function, given the number of the call from 0.
class ReadsBy : public FileCalls {
  public:
    using Read = std::function<ssize_t(int fd, void* buffer, size_t size, int call)>;
    explicit ReadsBy(Read read) : m_read(std::move(read)) {}
    ssize_t read(int fd, void* buffer, size_t size) override {
        // The number is raised after its use, so the first read is call 0. It runs on for the life
        // of the object, not for each file opened.
        return m_read(fd, buffer, size, m_reads++);
    }
    int close(int fd) override {
        ++closes;
        // Still closes the descriptor for real; only the counting is added.
        return FileCalls::close(fd);
    }

    int closes = 0;

  private:
    Read m_read;
    int m_reads = 0;
};

TEST_F(LoaderTest, ReadWholeFile) {
    const ReadsBy::Read posix = [](int fd, void* buffer, size_t size, int) {
        return ::read(fd, buffer, size);
    };
    // The files hold only NULs, so their content is checked without building a large expected
    // text.
    const struct Case {
        const char* name;
        size_t fileSize; // of NULs
        ReadsBy::Read read;
        FileRead result;
        size_t bytes;
    } cases[] = {
        {"exactly at the size limit", kMaxTextFile, posix, FileRead::Ok, kMaxTextFile},
        {"a read interrupted by a signal is made again", 10,
         [&](int fd, void* buffer, size_t size, int call) -> ssize_t {
             if (call > 0)
                 return posix(fd, buffer, size, call);
             // A return of -1 with EINTR means that nothing was read and nothing is wrong. Call 1
             // then goes to the real file and delivers its 10 bytes.
             errno = EINTR;
             return -1;
         },
         FileRead::Ok, 10},
        // What fstat cannot tell: a file that grows as it is read.
        {"a file that never ends", 10,
         [](int, void* buffer, size_t size, int) {
             // Each read fills the whole buffer and none returns 0, so the end of the file is
             // never seen. Only the size limit can stop the loop, although the file measured 10
             // bytes at the start.
             std::memset(buffer, 'x', size);
             return static_cast<ssize_t>(size);
         },
         FileRead::Failed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("file", "");
        // Growing a file this way fills it with zero bytes, up to kMaxTextFile without a buffer of
        // that size in the test.
        fs::resize_file("file", c.fileSize);
        ReadsBy calls(c.read);
        // The old content must be replaced, not added to, and must also be gone after a failure,
        // where the expected size is 0.
        std::string bytes = "left from before";
        {
            const ScopedSeam reading(calls);
            EXPECT_EQ(readWholeFile("file", bytes), c.result);
        }
        EXPECT_EQ(bytes.size(), c.bytes);
        // Finds the first byte that is not NUL; npos means there is none, which also holds for the
        // empty result of a failed read.
        EXPECT_EQ(bytes.find_first_not_of('\0'), std::string::npos);
        EXPECT_EQ(calls.closes, 1);
    }
}

TEST_F(LoaderTest, AnAllocationThatFailsEndsTheLoadWithMessage5) {
    writeFile("NUMBERS.DAT", "V2,\r\n" + fullDraws(1, 2));
    // Growing the bytes is the allocation a read stands for here.
    ReadsBy noMemory([](int, void*, size_t, int) -> ssize_t { throw std::bad_alloc(); });
    {
        // The block limits the failing reads to these two loads; after it the file is read
        // normally again.
        const ScopedSeam outOfMemory(noMemory);
        EXPECT_EQ(InitRtn(), 0);
        EXPECT_EQ(SubRedfil(2), 0);
    }
    EXPECT_EQ(messages.numbers(), (std::vector<int>{5, 5}));
    EXPECT_EQ(glmnuenbf & kMnuNoData, kMnuNoData);
    // One close for each load: the exception from read must not leave the file open, nor, by the
    // check below, the cursor showing.
    EXPECT_EQ(noMemory.closes, 2);
    EXPECT_EQ(cursor.depth, 0);

    // As after a missing file, a reload that fails so checks the count of the last load.
    ASSERT_EQ(InitRtn(), 1);
    messages.shown.clear();
    {
        const ScopedSeam outOfMemory(noMemory);
        EXPECT_EQ(InitRtn(), 0);
    }
    EXPECT_EQ(messages.numbers(), (std::vector<int>{5, 2}));
}

} // namespace
