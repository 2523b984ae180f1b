// The published result files: the CSV records, the two header styles and encodings, and
// the preview of what importing them would change.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/csv_reader.h"
#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/csv_import.h"
#include "host/dialog.h"
#include "host/file_chooser.h"
#include "platform/headless/headless_mdi.h"
#include "platform/headless/scripted_file_chooser.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "surface/cp932.h"
#include "surface/dialog_layout.h"
#include "tests/support/shell_test.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Compares whole records, so a field too many or a record too many fails as surely as a wrong
// text.
TEST(CsvReaderTest, ReadsQuotedFieldsAsRfc4180Says) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<CsvRecord> records;
    };
    // An empty line gives no record at all, while a line of two commas gives one record of three
    // empty fields. Inside quotes a comma and a line end are plain text, and the CR LF there is
    // kept as it stands.
    const Case cases[] = {
        {"plain, LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CR LF and no last line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"a comma in quotes", "\"1,234,500\",x\n", {{"1,234,500", "x"}}},
        {"a doubled quote", "\"say \"\"hi\"\"\",y\n", {{"say \"hi\"", "y"}}},
        {"a line end in quotes", "\"two\r\nlines\",z\n", {{"two\r\nlines", "z"}}},
        {"empty fields", ",,\n", {{"", "", ""}}},
        {"empty lines between", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto records = readCsv(c.text);
        ASSERT_TRUE(records);
        EXPECT_EQ(*records, c.records);
    }
    // Bad quoting fails the read as a whole: no records come back, not even those before the bad
    // place.
    EXPECT_FALSE(readCsv("\"open,1\n2,3\n")) << "a quote left open";
    EXPECT_FALSE(readCsv("ab\"c,1\n")) << "a quote inside an unquoted field";
}

// The game is told from the header alone, and the columns are found by name. A row keeps its draw,
// number and amounts as text; turning them into numbers, and refusing bad ones, is left to the
// preview.
TEST(PublishedFileTest, FindsColumnsByNameInEitherStyleAndEncoding) {
    struct Case {
        const char* what;
        std::string bytes;
        Game game;
        PublishedRow first;
    };
    // The Japanese style names only its first three columns in Japanese.
    const std::string japanese4 =
        "回号,抽せん日,当せん番号,digit1,digit2,digit3,digit4,straight_payout,box_payout,"
        "set_straight_payout,set_box_payout\r\n第1249回,2001-01-01,0000,0,0,0,0,"
        "\"1,234,500\",,,\r\n";
    // The record is 2 in each case because the header counts as record 1. Amounts come in the
    // order straight, box, set-straight, set-box, Mini, wherever their columns stand: the last
    // case has them scattered and still yields 1 to 5. Numbers 4 has no Mini, so its fifth amount
    // stays empty.
    const Case cases[] = {
        {"UTF-8 with BOM, Numbers 3",
         "\xEF\xBB\xBF" + kHeader3 + "1,1994-10-07,091,0,9,1,119800,39900,79800,19900,11900\n",
         Game::Numbers3,
         {2, true, "1", "091", {"119800", "39900", "79800", "19900", "11900"}}},
        {"UTF-8, Japanese names, quads with empty amounts",
         japanese4,
         Game::Numbers4,
         {2, true, "第1249回", "0000", {"1,234,500", "", "", "", ""}}},
        {"CP932, Japanese names",
         *toCp932(japanese4),
         Game::Numbers4,
         {2, true, "第1249回", "0000", {"1,234,500", "", "", "", ""}}},
        {"columns in another order",
         "mini_payout,box_payout,digit3,winning_number,set_box_payout,draw_no,"
         "set_straight_payout,straight_payout,digit1,digit2\n5,2,3,123,4,7,3,1,1,2\n",
         Game::Numbers3,
         {2, true, "7", "123", {"1", "2", "3", "4", "5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PublishedFile file = parsePublished(c.bytes);
        ASSERT_EQ(file.layout, CsvLayout::Ok);
        EXPECT_EQ(file.game, c.game);
        ASSERT_EQ(file.rows.size(), 1u);
        const PublishedRow& row = file.rows[0];
        EXPECT_EQ(row.record, c.first.record);
        EXPECT_EQ(row.draw, c.first.draw);
        EXPECT_EQ(row.winning, c.first.winning);
        EXPECT_EQ(row.amounts, c.first.amounts);
    }
    // A header that reads as CSV but lacks the payout columns is NoColumns. Text that cannot be
    // split into records, and text with no record at all, are both NotCsv.
    EXPECT_EQ(parsePublished("draw_no,winning_number,digit3\n1,123,3\n").layout,
              CsvLayout::NoColumns);
    EXPECT_EQ(parsePublished("\"open\n").layout, CsvLayout::NotCsv);
    EXPECT_EQ(parsePublished("").layout, CsvLayout::NotCsv);
}

// Tells a file left alone from one rewritten with the same bytes, which a comparison of the
// contents cannot do. A failed stat gives 0, so a file that has vanished does not pass for the one
// seen before.
ino_t inode(const char* name) {
    struct stat st {};
    return stat(name, &st) == 0 ? st.st_ino : 0;
}

class CsvImportTest : public CoreTest {
  protected:
    // Three stored draws: 123 / 1234 at 900 each, numbered 1 to 3.
    void storeThree() {
        // A compact file keeps just the straight amount of each game; the program works out the
        // others. A stored 900 thus shows as 900/100/500/0/0 for Numbers 3 and 900/0/400/0 for
        // Numbers 4, which the command test below checks.
        writeFile("NUMBERS.DAT", compactFile({{"123", 900, "1234", 900},
                                              {"123", 900, "1234", 900},
                                              {"123", 900, "1234", 900}}));
        // Loads the file into the history that previewImport compares with, so it must follow the
        // write. A failed assertion here leaves this helper, not the test that called it.
        ASSERT_EQ(InitRtn(), 1);
    }
};

// Rows of the two games are joined by draw number, then set against the stored history. Draw 2
// equals what is stored and shows up in no list, draw 3 differs, draw 4 is complete and new, and
// the other lines are refused for one reason or another.
TEST_F(CsvImportTest, JoinsTheGamesAndSortsEveryDraw) {
    storeThree();
    // Draw 2 gives a box amount of 150 where 100 is worked out for the stored draw, yet it counts
    // as equal: with a compact history just the number and the straight amount are compared.
    writeFile("n3.csv", kHeader3 + "2,,123,1,2,3,900,150,500,0,0\n"  // stored: box not compared
                                   "3,,124,1,2,4,900,150,500,0,0\n"  // stored, differs
                                   "4,,555,5,5,5,\"1,000\",,,,100\n" // new
                                   "5,,5x5,5,5,5,900,0,0,0,0\n"      // a letter
                                   "6,,123,1,2,3,900,0,0,0,0\n"      // a gap after 5
                                   "7,,123,1,2,3,900,0,0,0\n"        // a field short
                                   "4,,555,5,5,5,1000,0,0,0,100\n"   // the same again
                                   "8,,123,1,2,3,9x,0,0,0,0\n"       // not an amount
                                   "第X回,,123,1,2,3,9,0,0,0,0\n");
    writeFile("n4.csv", kHeader4 + "4,,0011,0,0,1,1,5000,,,\n"
                                   "5,,0011,0,0,1,1,5000,0,0,0\n"
                                   "6,,0011,0,0,1,1,5000,0,0,0\n"
                                   "10000,,0011,0,0,1,1,5000,0,0,0\n"
                                   "9,,0011,0,0,1,1,5000,0,0,0\n"
                                   "9,,0012,0,0,1,2,5000,0,0,0\n");
    // The third file does not exist. That costs one refusal with record 0 and an empty draw, and
    // the other two files are still read.
    const ImportPreview p = previewImport({"n3.csv", "n4.csv", "absent.csv"});

    ASSERT_EQ(p.fresh.size(), 1u);
    EXPECT_EQ(p.fresh[0].number, 4);
    EXPECT_EQ(p.fresh[0].num3, "555");
    // The quoted "1,000" is read as 1000 and the three empty amounts as 0. The later line for draw
    // 4 writes the same values out in full, so it is a harmless repeat and not a conflict.
    EXPECT_EQ(p.fresh[0].kgk3, (std::array<uint32_t, 5>{1000, 0, 0, 0, 100}));
    EXPECT_EQ(p.fresh[0].num4, "0011");
    EXPECT_EQ(p.fresh[0].kgk4, (std::array<uint32_t, 4>{5000, 0, 0, 0}));

    // Numbers 4 of draw 3 is no file's, so it is the stored one.
    ASSERT_EQ(p.differing.size(), 1u);
    EXPECT_EQ(p.differing[0].number, 3);
    EXPECT_EQ(p.differing[0].num3, "124");
    EXPECT_EQ(p.differing[0].num4, "1234");
    EXPECT_EQ(p.differing[0].kgk4[0], 900u);

    // Stored draws absent from the files come as ranges with both ends included, so draw 1 alone
    // is {1, 1}. Draws 2 and 3 are not missing: one game's file is enough to name them.
    EXPECT_EQ(p.missing, (std::vector<std::pair<uint16_t, uint16_t>>{{1, 1}}));

    struct Expected {
        std::string file;
        size_t record;
        std::string draw;
        Refusal reason;
    };
    // Refusals found while reading a file come first, in the order of the files; those that show
    // once the games are joined follow. Record numbers count the header, so draw 5 of n3.csv, its
    // fourth data line, is record 5. Of the two lines for draw 9 the second is the one reported,
    // since it contradicts the first.
    const Expected refused[] = {
        {"n3.csv", 5, "5", Refusal::WinningNumber},
        {"n3.csv", 7, "7", Refusal::Columns},
        {"n3.csv", 9, "8", Refusal::Amount},
        {"n3.csv", 10, "第X回", Refusal::DrawNumber},
        {"n4.csv", 5, "10000", Refusal::DrawNumber},
        {"n4.csv", 7, "9", Refusal::Conflict},
        {"absent.csv", 0, "", Refusal::File},
        // Draw 5 has no Numbers 3 result, draw 6 would leave draw 5 out.
        {"n4.csv", 3, "5", Refusal::OtherGame},
        {"n3.csv", 6, "6", Refusal::Gap},
    };
    // The sizes must agree before the loop, which indexes p.refused by the length of the expected
    // table.
    ASSERT_EQ(p.refused.size(), std::size(refused));
    for (size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.refused[i].file, refused[i].file);
        EXPECT_EQ(p.refused[i].record, refused[i].record);
        EXPECT_EQ(p.refused[i].draw, refused[i].draw);
        EXPECT_EQ(p.refused[i].reason, refused[i].reason);
    }
}

TEST_F(CsvImportTest, AFullFormFileComparesEveryAmount) {
    // The full form: no E1 line in front, and a draw line that holds Numbers 4 with four amounts,
    // then Numbers 3 with five. Here the stored box amount of Numbers 3 is 100.
    writeFile("NUMBERS.DAT", "V1,\r\nD1,1234,900,0,400,0,123,900,100,500,0,0,\r\n");
    ASSERT_EQ(InitRtn(), 1);
    writeFile("n3.csv", kHeader3 + "1,,123,1,2,3,900,200,500,0,0\n");
    const ImportPreview p = previewImport({"n3.csv"});
    // The box amount, 200 against 100, is the one difference, and it is enough here. Numbers 4 is
    // given by no file, which does not refuse a draw that is already stored.
    ASSERT_EQ(p.differing.size(), 1u);
    EXPECT_EQ(p.differing[0].kgk3[1], 200u);
    EXPECT_TRUE(p.refused.empty());
}

TEST_F(CsvImportTest, DrawNumbersOfFourDigitsAreRead) {
    // E1 with V0 is a history without draws. It still loads, with the same return value of 1, so
    // an import can start from it.
    writeFile("NUMBERS.DAT", "E1,\r\nV0,\r\n");
    ASSERT_EQ(InitRtn(), 1);
    // 1,000 draws, Numbers 4 in the Japanese style ("第1000回").
    std::string n3 = kHeader3;
    std::string n4 = "回号,抽せん日,当せん番号,digit1,digit2,digit3,digit4,straight_payout,"
                     "box_payout,set_straight_payout,set_box_payout\n";
    // Draw 1000 on its own would be refused as a gap, so the 999 draws before it are given as
    // well.
    for (int n = 1; n <= 1000; ++n) {
        n3 += std::to_string(n) + ",,123,1,2,3,900,150,500,0,90\n";
        n4 += "第" + std::to_string(n) + "回,,1234,1,2,3,4,9000,0,0,0\n";
    }
    writeFile("n3.csv", n3);
    writeFile("n4.csv", n4);
    const ImportPreview p = previewImport({"n3.csv", "n4.csv"});
    EXPECT_TRUE(p.refused.empty());
    ASSERT_EQ(p.fresh.size(), 1000u);
    EXPECT_EQ(p.fresh.back().number, 1000);
    EXPECT_EQ(p.fresh.back().num4, "1234");
    ASSERT_EQ(applyImport(p, {}), ImportApply::Updated);
    // Drops the draws in memory and loads again, so that the checks below see what was written to
    // the file and not what the import left behind.
    freeNumInfo();
    ASSERT_EQ(InitRtn(), 1);
    EXPECT_EQ(tkaisu, 1000);
    // Draws are numbered from 1 and the array from 0: draw 1000 stands at index 999.
    EXPECT_STREQ(pnuminfotop[999].kaisu, "1000");
}

TEST_F(CsvImportTest, TheRealHistoryIsNewToAnEmptyFile) {
    const std::string n3 = realDataPath("numbers3_results_v2.csv");
    const std::string n4 = realDataPath("numbers4_results.csv");
    const std::string n4v2 = realDataPath("numbers4_results_v2.csv");
    // GTEST_SKIP returns from the test, so nothing below runs unless all three files were found.
    if (n3.empty() || n4.empty() || n4v2.empty())
        GTEST_SKIP() << "the real result files are not beside the project";
    writeFile("NUMBERS.DAT", "E1,\r\nV0,\r\n");
    ASSERT_EQ(InitRtn(), 1);
    // Two of the three files carry Numbers 4. As no refusal is expected, they must agree wherever
    // both give the same draw; a difference would be a conflict.
    const ImportPreview p = previewImport({n3, n4, n4v2});
    EXPECT_TRUE(p.refused.empty());
    EXPECT_TRUE(p.differing.empty());
    EXPECT_TRUE(p.missing.empty());
    ASSERT_EQ(p.fresh.size(), 7054u);
    const PublishedDraw& last = p.fresh.back();
    EXPECT_EQ(last.number, 7054);
    EXPECT_EQ(last.num4, "9577");
    EXPECT_EQ(last.kgk4, (std::array<uint32_t, 4>{2128400, 177300, 1152800, 88600}));
    EXPECT_EQ(last.num3, "286");
    EXPECT_EQ(last.kgk3, (std::array<uint32_t, 5>{100100, 16600, 58300, 8300, 10000}));
    // Index 2 is draw 3. The number is kept as text; as an integer it would shrink to 97.
    EXPECT_EQ(p.fresh[2].num4, "0097") << "leading zeros kept";
    // The draws whose amounts repeat the draw before's, which the published source still has.
    std::vector<std::pair<int, int>> suspect;
    // A suspect amount is a finding, not a refusal: the six draws listed below are also among the
    // 7,054 new ones.
    for (const AmountFinding& f : p.suspect) {
        EXPECT_EQ(f.rule, AmountRule::SameAsPrevious);
        suspect.emplace_back(f.draw, f.game);
    }
    EXPECT_EQ(suspect, (std::vector<std::pair<int, int>>{
                           {730, 3}, {1812, 3}, {1834, 3}, {1840, 3}, {2010, 3}, {5736, 3}}));

    // Into the empty history, with every published amount.
    ASSERT_EQ(applyImport(p, {}), ImportApply::Updated);
    freeNumInfo();
    ASSERT_EQ(InitRtn(), 1);
    // The file started with E1, the mark of the compact form, but an empty history is written in
    // the full form. Without that, the comparison of all amounts below would fail, since the
    // compact form drops all but the straight ones.
    EXPECT_EQ(usefilfmt, 0);
    ASSERT_EQ(tkaisu, 7054);
    for (const PublishedDraw& d : p.fresh) {
        const NumInfo& r = pnuminfotop[d.number - 1];
        ASSERT_EQ(std::string(r.kaisu), std::to_string(d.number));
        ASSERT_EQ(std::string(r.num4), d.num4);
        ASSERT_EQ(std::string(r.num3), d.num3);
        // The ranges must also be equally long, so amounts(r, 4) has to yield exactly the four
        // Numbers 4 amounts.
        ASSERT_TRUE(std::ranges::equal(amounts(r, 4), d.kgk4)) << d.number;
        ASSERT_EQ(amounts(r, 3).yen, d.kgk3) << d.number;
    }
    // Index 1248 is draw 1249 and entry 1 the box amount. Four equal digits have a single order,
    // so the published field is empty and is stored as 0.
    EXPECT_EQ(amounts(pnuminfotop[1248], 4)[1], 0u) << "a quad's empty box amount";

    // Again: nothing new, nothing differing, the file not rewritten.
    const ino_t before = inode("NUMBERS.DAT");
    // Compares the files with the history just reloaded from disk, so an amount changed on its way
    // through NUMBERS.DAT would turn up as a difference here.
    const ImportPreview again = previewImport({n3, n4});
    EXPECT_TRUE(again.fresh.empty());
    EXPECT_TRUE(again.differing.empty());
    EXPECT_TRUE(again.refused.empty());
    EXPECT_EQ(applyImport(again, {}), ImportApply::NothingToDo);
    EXPECT_EQ(inode("NUMBERS.DAT"), before);
}

TEST_F(CsvImportTest, TheCommandPrintsThePreviewAndAppliesIt) {
    storeThree();
    const std::string stored = readFile("NUMBERS.DAT");
    writeFile("n3.csv", kHeader3 + "3,,124,1,2,4,900,150,500,0,0\n"
                                   "4,,555,5,5,5,\"1,000\",,,,100\n"
                                   "6,,555,5,5,5,1000,0,0,0,100\n");
    writeFile("n4.csv", kHeader4 + "4,,0011,0,0,1,1,5000,,,\n6,,0011,0,0,1,1,5000,,,\n");

    // Without --apply the command just prints the preview. One refused line is enough for status
    // 1, though the rest of the document is complete and draw 4 is listed as new.
    ReportRun run = runReport("import n3.csv n4.csv");
    EXPECT_EQ(run.status, 1) << "draw 6 leaves a gap";
    const Json preview = Json::parse(run.out);
    EXPECT_EQ(preview["new"].size(), 1u);
    EXPECT_EQ(preview["new"][0]["draw"], 4);
    EXPECT_EQ(preview["differing"][0]["num3"], "124");
    EXPECT_EQ(preview["differing"][0]["stored"],
              Json::parse(R"({"num4": "1234", "num4kgk": [900, 0, 400, 0], "num3": "123",
                              "num3kgk": [900, 100, 500, 0, 0]})"));
    // Draws 1 and 2 follow each other, so they form one range, written as its first and last draw.
    EXPECT_EQ(preview["missing"], Json::parse("[[1,2]]"));
    EXPECT_EQ(preview["refused"][0]["reason"], "gap");
    // Draw 3's set-box and Mini of 0; the box of draw 4's Numbers 4, 0011, of 0 and its
    // set-straight not (5000 + 0) / 2; the triple 555 has no box or set prize to check.
    EXPECT_EQ(preview["suspect"], Json::parse(R"([
        {"draw": 3, "game": 3, "rule": "zeroPrize", "amounts": [900, 150, 500, 0, 0]},
        {"draw": 4, "game": 4, "rule": "setStraight", "amounts": [5000, 0, 0, 0]},
        {"draw": 4, "game": 4, "rule": "zeroPrize", "amounts": [5000, 0, 0, 0]}])"));
    EXPECT_FALSE(preview.contains("applied"));
    EXPECT_EQ(readFile("NUMBERS.DAT"), stored) << "a preview writes nothing";

    // The accepted draw is merged, suspect as it is, the stored one kept, the gap still
    // refused.
    run = runReport("import --apply n3.csv n4.csv");
    EXPECT_EQ(run.status, 1);
    // Draw 3 keeps its 123 because --replace was not given. Draw 4 is written in the file's
    // compact form: of its amounts just the straight ones remain, 5000 and 1000, and the Mini of
    // 100 is dropped.
    EXPECT_EQ(readFile("NUMBERS.DAT"), "E1,\r\nV4,\r\nD1,1234,900,123,900,\r\n"
                                       "D2,1234,900,123,900,\r\nD3,1234,900,123,900,\r\n"
                                       "D4,0011,5000,555,1000,\r\n");

    // With draw 3 as its sole line the file has nothing to refuse, so the run with --replace can
    // end with status 0.
    writeFile("n3.csv", kHeader3 + "3,,124,1,2,4,900,150,500,0,0\n");
    run = runReport("import --apply --replace n3.csv");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readFile("NUMBERS.DAT"), "E1,\r\nV4,\r\nD1,1234,900,123,900,\r\n"
                                       "D2,1234,900,123,900,\r\nD3,1234,900,124,900,\r\n"
                                       "D4,0011,5000,555,1000,\r\n");

    // Nothing new and nothing to replace: the file is not even rewritten.
    const ino_t before = inode("NUMBERS.DAT");
    // Draw 3 is now stored as the file gives it, and its other amounts are not compared in a
    // compact history. Nothing differs any more, so there is nothing to replace.
    run = runReport("import --apply --replace n3.csv");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Json::parse(run.out)["applied"], false);
    EXPECT_EQ(inode("NUMBERS.DAT"), before);

    // No file, a repeated option and an unknown option are wrong usage, status 2, as against 1 for
    // refused lines or a history that does not load.
    for (const char* args :
         {"import", "import --apply", "import --apply --apply n3.csv", "import --force n3.csv"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(runReport(args).status, 2);
    }
}

TEST_F(CsvImportTest, TheCommandFailsWithoutALoadableHistory) {
    writeFile("n3.csv", kHeader3);
    // There is no NUMBERS.DAT in this test. --apply must fail then and not start a new file by
    // itself.
    const ReportRun run = runReport("import --apply n3.csv");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fs::exists("NUMBERS.DAT"));
}

TEST_F(CsvImportTest, AmountsTakeThousandsSeparatorsOnlyInTheirPlaces) {
    writeFile("NUMBERS.DAT", "E1,\r\nV0,\r\n");
    ASSERT_EQ(InitRtn(), 1);
    // Gives draw 1 its Numbers 4 half. Without it the readable amounts below would not make a new
    // draw either, and the cases could not be told apart.
    writeFile("n4.csv", kHeader4 + "1,,1234,1,2,3,4,9000,0,0,0\n");
    // 4,294,967,295 is the largest value of a uint32_t; one more is refused instead of wrapping to
    // 0. The value of a refused case is not looked at.
    struct Case {
        const char* amount;
        bool read;
        uint32_t value;
    } cases[] = {
        {"1200", true, 1200},
        {"1,200", true, 1200},
        {"12,345,678", true, 12345678},
        {"4,294,967,295", true, 4294967295u},
        {"", true, 0},
        {"1,2", false, 0}, // not 12
        {",100", false, 0},
        {"1,20", false, 0},
        {"1,2000", false, 0},
        {"1234,567", false, 0},
        {"1,,200", false, 0},
        {"1,200,", false, 0},
        {",", false, 0},
        {"4,294,967,296", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The amount is quoted so that its commas stay inside one field; unquoted they would add
        // columns, and the line would be refused for that instead.
        writeFile("n3.csv", kHeader3 + "1,,123,1,2,3,\"" + c.amount + "\",0,0,0,0\n");
        const ImportPreview p = previewImport({"n3.csv", "n4.csv"});
        if (c.read) {
            ASSERT_EQ(p.fresh.size(), 1u);
            EXPECT_EQ(p.fresh[0].kgk3[0], c.value);
            EXPECT_TRUE(p.refused.empty());
        } else {
            EXPECT_TRUE(p.fresh.empty());
            // The Numbers 4 line loses its partner and is refused too, as OtherGame, so the list
            // is longer than one. The amount's refusal comes first because it is found while
            // reading.
            ASSERT_FALSE(p.refused.empty());
            EXPECT_EQ(p.refused[0].file, "n3.csv");
            EXPECT_EQ(p.refused[0].reason, Refusal::Amount);
        }
    }
}

// "\uFFFD" in UTF-8.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST_F(CsvImportTest, BrokenUtf8IsNeverPassedOn) {
    writeFile("NUMBERS.DAT", "E1,\r\nV0,\r\n");
    ASSERT_EQ(InitRtn(), 1);
    writeFile("n4.csv", kHeader4 + "1,,1234,1,2,3,4,9000,0,0,0\n");
    // With its BOM the file is UTF-8: each broken sequence shows as U+FFFD and only its
    // line is refused.
    writeFile("n3.csv", "\xEF\xBB\xBF" + kHeader3 +
                            "1,,123,1,2,3,900,0,0,0,0\n"
                            "\xC0\xAF,,123,1,2,3,900,0,0,0,0\n"     // overlong '/'
                            "\xED\xA0\x80,,123,1,2,3,900,0,0,0,0\n" // a surrogate
                            "2,,1\xF4\x90\x80\x80,1,2,3,900,0,0,0,0\n");
    ImportPreview p = previewImport({"n3.csv", "n4.csv"});
    ASSERT_EQ(p.fresh.size(), 1u);
    ASSERT_EQ(p.refused.size(), 3u);
    // C0 cannot start a character and AF cannot stand alone, so the two bytes give one replacement
    // character each. The surrogate ED A0 80 breaks at each of its three bytes in the same way.
    EXPECT_EQ(p.refused[0].draw, kReplacement + kReplacement);
    EXPECT_EQ(p.refused[0].reason, Refusal::DrawNumber);
    EXPECT_EQ(p.refused[1].draw, kReplacement + kReplacement + kReplacement);
    // The draw number, 2, is readable on this line, so the broken bytes count against the winning
    // number.
    EXPECT_EQ(p.refused[2].reason, Refusal::WinningNumber);

    // Without it, bytes that are not all UTF-8 are CP932: C0 AF are ﾀｯ there.
    writeFile("n3.csv", kHeader3 + "1,,123,1,2,3,900,0,0,0,0\n\xC0\xAF,,123,1,2,3,900,0,0,0,0\n");
    p = previewImport({"n3.csv", "n4.csv"});
    ASSERT_EQ(p.fresh.size(), 1u);
    ASSERT_EQ(p.refused.size(), 1u);
    EXPECT_EQ(p.refused[0].draw, "ﾀｯ");
}

TEST_F(CsvImportTest, TheCommandPrintsJsonForNamesAndLinesThatAreNoUtf8) {
    storeThree();
    const std::string stored = readFile("NUMBERS.DAT");
    // "テスト.csv" in CP932, as a file copied from the old system may be named.
    const std::string cp932Name = "\x83\x65\x83\x58\x83\x67.csv";
    // The BOM settles the encoding as UTF-8. Without it the broken bytes would make the whole file
    // be read as CP932, and the draws would show as other characters.
    writeFile(cp932Name, "\xEF\xBB\xBF" + kHeader3 +
                             "4,,555,5,5,5,1000,0,0,0,100\n"
                             "\xC0\xAF,,123,1,2,3,900,0,0,0,0\n"
                             "\xED\xA0\x80,,123,1,2,3,900,0,0,0,0\n");
    writeFile("n4.csv", kHeader4 + "4,,0011,0,0,1,1,5000,,,\n");
    // In the CP932 name the byte 83 leads each character and has no meaning alone in UTF-8, so it
    // becomes U+FFFD. The bytes after it, 65, 58 and 67, are the ASCII letters e, X and g, and
    // stay.
    const std::string shownName = kReplacement + "e" + kReplacement + "X" + kReplacement + "g.csv";

    // The preview has to come first: the run with --apply changes NUMBERS.DAT, which the preview's
    // check compares with the stored text.
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "--apply" : "preview");
        const ReportRun run =
            runReport(std::string("import ") + (apply ? "--apply " : "") + cp932Name + " n4.csv");
        EXPECT_EQ(run.status, 1) << "two lines refused";
        // The parser throws on broken UTF-8, so this line already fails if a raw byte of the name
        // or of a draw gets into the output.
        const Json preview = Json::parse(run.out);
        ASSERT_EQ(preview["refused"].size(), 2u);
        EXPECT_EQ(preview["refused"][0]["file"], shownName);
        EXPECT_EQ(preview["refused"][0]["draw"], kReplacement + kReplacement);
        EXPECT_EQ(preview["refused"][1]["draw"], kReplacement + kReplacement + kReplacement);
        EXPECT_EQ(preview["new"].size(), 1u);
        if (apply) {
            // Status 1 with lines refused: the others are merged.
            EXPECT_EQ(preview["applied"], true);
            EXPECT_EQ(readFile("NUMBERS.DAT"), "E1,\r\nV4,\r\nD1,1234,900,123,900,\r\n"
                                               "D2,1234,900,123,900,\r\nD3,1234,900,123,900,\r\n"
                                               "D4,0011,5000,555,1000,\r\n");
        } else {
            EXPECT_EQ(readFile("NUMBERS.DAT"), stored);
        }
    }

    // A name that is no file is refused as a whole, shown the same way.
    const ReportRun run = runReport("import \x83\x65.csv");
    // The arguments are in order, so this is status 1 for a refused file, not 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Json::parse(run.out)["refused"][0]["file"], kReplacement + "e.csv");
}

// Drives the import from the menu command to the message at its end, with the file chooser and the
// dialog scripted. Against the two stored draws the files repeat draw 1, change draw 2 and add
// draw 3 in both games; draw 5 comes with Numbers 3 alone.
class CsvCommandTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Must precede start(), which loads the draws from it.
        writeFile("NUMBERS.DAT",
                  compactFile({{"123", 900, "1234", 900}, {"123", 900, "1234", 900}}));
        start();
        // An open child window, so that the tests can tell a merge, which closes it, from a
        // command that wrote nothing and leaves it open.
        mdi.createChild();
        writeFile("n3.csv", kHeader3 + "1,,123,1,2,3,900,0,0,0,0\n"
                                       "2,,124,1,2,4,900,0,0,0,0\n"
                                       "3,,555,5,5,5,1000,0,0,0,100\n"
                                       "5,,555,5,5,5,1000,0,0,0,100\n");
        writeFile("n4.csv", kHeader4 + "3,,0011,0,0,1,1,5000,,,\n");
    }
    // Runs the command on the files with the script, its lists kept.
    void run(const std::vector<std::string>& files, int button, bool tick = false) {
        // Queues the chooser's answer before the command asks for it. An empty list plays a user
        // who chose no file.
        chooser.fileLists.push_back(files);
        // Captures by value, because the script stays in dialogs after run() has returned and its
        // parameters are gone.
        dialogs.script = [button, tick](TDialog& dialog, ScriptedDialogHost& host) {
            // The tick has to be set before the button's command, which ends the dialog. It goes
            // to the first differing draw, here draw 2.
            if (tick)
                host.setItemChecked(kCsvImportDlgDiffer, 0, true);
            dialog.command(button);
        };
        window->command(kCommandCsvImport);
    }
    ScriptedFileChooser chooser;
    // Declared after chooser and so destroyed before it: the earlier chooser is back in place
    // while this one still exists.
    const ScopedSeam choosing{chooser};
};

TEST_F(CsvCommandTest, ThePreviewListsEachKindAndOkMergesTheTickedDraws) {
    run({"n3.csv", "n4.csv"}, kCsvImportDlgOk, true);
    ASSERT_EQ(chooser.shown.size(), 1u);
    EXPECT_EQ(chooser.shown[0].title,
              "ナンバーズ３とナンバーズ４の結果ファイルを選んでください（２つまとめて選択）");
    EXPECT_EQ(chooser.shown[0].filters[0].pattern, "*.csv");
    EXPECT_EQ(
        dialogs.items[kCsvImportDlgNew],
        std::vector<std::string>{"第3回　３：555（1000/0/0/0/100円）　４：0011（5000/0/0/0円）"});
    // A compact file keeps only the straight amounts, so only the number differs.
    EXPECT_EQ(dialogs.items[kCsvImportDlgDiffer], std::vector<std::string>{"第2回　３：123 → 124"});
    // Stored draws 1 and 2 both stand in n3.csv. That n4.csv has neither does not make them
    // missing.
    EXPECT_TRUE(dialogs.items[kCsvImportDlgMissing].empty());
    EXPECT_EQ(dialogs.items[kCsvImportDlgRefused],
              std::vector<std::string>{"n3.csv 5行目（5）：もう一方のゲームの結果がありません"});
    // Draw 2 takes its new Numbers 3 result and keeps the stored 1234, since n4.csv has no line
    // for it.
    EXPECT_EQ(readFile("NUMBERS.DAT"), "E1,\r\nV3,\r\nD1,1234,900,123,900,\r\n"
                                       "D2,1234,900,124,900,\r\nD3,0011,5000,555,1000,\r\n");
    EXPECT_EQ(tkaisu, 3);
    // Set after a merge that wrote the file; it stays 0 when nothing was written, as a later test
    // checks.
    EXPECT_EQ(glusesentru, 1);
    EXPECT_TRUE(mdi.windows.empty());
    // Said once the history is reloaded.
    EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{20, 4}}));
    EXPECT_EQ(messages.texts.back(), "1回を追加し、1回を置き換えました。");
}

TEST_F(CsvCommandTest, ASuspectDrawIsMergedUnlessItsTickIsTakenOff) {
    // New draws 3 to 5, draw 4's Numbers 3 amounts those of draw 3; draw 2 given anew with
    // a set-straight 100 yen over the rule, and ticked to replace the stored one.
    writeFile("n3.csv", kHeader3 + "2,,125,1,2,5,90000,15000,52600,7500,9000\n"
                                   "3,,124,1,2,4,90000,15000,52500,7500,9000\n"
                                   "4,,126,1,2,6,90000,15000,52500,7500,9000\n"
                                   "5,,127,1,2,7,96000,16000,56000,8000,9600\n");
    // These amounts raise no finding. For draw 4 the set-straight is (840000 + 35000) / 2 =
    // 437500, and for draw 3 the 416600 given still passes against 416650. The Numbers 3
    // set-straight of draw 2 should be (90000 + 15000) / 2 = 52500 but is given as 52600.
    writeFile("n4.csv", kHeader4 + "3,,1234,1,2,3,4,800000,33300,416600,16600\n"
                                   "4,,1235,1,2,3,5,840000,35000,437500,17500\n"
                                   "5,,1236,1,2,3,6,960000,40000,500000,20000\n");
    const std::string before = readFile("NUMBERS.DAT");
    struct Case {
        const char* what;
        std::vector<int> untick; // lines of the suspect list
        std::string file;        // its draw lines after the OK
        const char* said;
    };
    // The stored file is compact, and stays so.
    const std::string head = "E1,\r\nV5,\r\nD1,1234,900,123,900,\r\n";
    const std::string later = "D3,1234,800000,124,90000,\r\nD4,1235,840000,126,90000,\r\n"
                              "D5,1236,960000,127,96000,\r\n";
    const Case cases[] = {
        {"every tick left on",
         {},
         head + "D2,1234,900,125,90000,\r\n" + later,
         "3回を追加し、1回を置き換えました。"},
        {"the differing draw's tick taken off",
         {0},
         head + "D2,1234,900,123,900,\r\n" + later,
         "3回を追加し、0回を置き換えました。"},
        {"a new draw's tick taken off: the later ones would leave a gap",
         {1},
         "E1,\r\nV3,\r\nD1,1234,900,123,900,\r\nD2,1234,900,125,90000,\r\n"
         "D3,1234,800000,124,90000,\r\n",
         "1回を追加し、1回を置き換えました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case merges into the file, so the next one needs the two-draw history back, on disk
        // and in memory.
        writeFile("NUMBERS.DAT", before);
        ASSERT_EQ(InitRtn(), 1);
        chooser.fileLists.push_back({"n3.csv", "n4.csv"});
        // Captures by reference are enough here: the script runs inside window->command below,
        // while the case and the test's locals still exist.
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            EXPECT_EQ(
                host.texts[kCsvImportDlgSuspectHead],
                "金額の確認が必要：2回（チェックを外した回と、その後の新しい回は取り込みません）");
            EXPECT_EQ(host.items[kCsvImportDlgSuspect],
                      (std::vector<std::string>{
                          "第2回　３：125（90000/15000/52600/7500/9000円）："
                          "セットストレートが（ストレート＋ボックス）÷２と合いません",
                          "第4回　３：126（90000/15000/52500/7500/"
                          "9000円）：金額がすべて前回と同じです"}));
            // Suspect draws start ticked, to be taken off. Differing draws start without a tick,
            // so the script has to set theirs on the next line.
            EXPECT_EQ(host.itemChecks[kCsvImportDlgSuspect], (std::set<int>{0, 1}));
            host.setItemChecked(kCsvImportDlgDiffer, 0, true);
            for (int line : c.untick)
                host.setItemChecked(kCsvImportDlgSuspect, line, false);
            dialog.command(kCsvImportDlgOk);
        };
        window->command(kCommandCsvImport);
        EXPECT_EQ(readFile("NUMBERS.DAT"), c.file);
        EXPECT_EQ(messages.texts.back(), c.said);
    }
}

TEST_F(CsvCommandTest, TheMessageCountsOnlyWhatWasWritten) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int button;
        bool tick;
        bool blockTemp; // NUMBERS.DAT cannot be rewritten
        std::vector<std::pair<int, int>> shown;
        std::string text;
    };
    // With n3.csv alone no draw is complete, so nothing is new, yet the message still comes, with
    // two zeros. With both files draw 3 is added, and draw 2 is replaced if ticked. A failed merge
    // shows message 25 in place of the count, and a cancel shows nothing.
    const Case cases[] = {
        {"nothing new, nothing ticked",
         {"n3.csv"},
         kCsvImportDlgOk,
         false,
         false,
         {{20, 4}},
         "0回を追加し、0回を置き換えました。"},
        {"the differing draw left unticked",
         {"n3.csv", "n4.csv"},
         kCsvImportDlgOk,
         false,
         false,
         {{20, 4}},
         "1回を追加し、0回を置き換えました。"},
        {"the merge failed", {"n3.csv", "n4.csv"}, kCsvImportDlgOk, true, true, {{25, 0}}, ""},
        {"cancel", {"n3.csv", "n4.csv"}, kCsvImportDlgCancel, true, false, {}, ""},
    };
    const std::string before = readFile("NUMBERS.DAT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("NUMBERS.DAT", before);
        ASSERT_EQ(InitRtn(), 1);
        // A directory under the temporary file's name keeps that file from being created, which
        // makes the merge fail.
        if (c.blockTemp)
            fs::create_directory("NUMTEMP.TMP");
        messages.shown.clear();
        run(c.files, c.button, c.tick);
        EXPECT_EQ(messages.shown, c.shown);
        // messages.texts is not cleared between the cases, so for a case without a text the last
        // entry would still be that of an earlier one.
        if (!c.text.empty()) {
            EXPECT_EQ(messages.texts.back(), c.text);
        }
        // Does nothing when the directory is not there; otherwise it lets the next case write
        // again.
        fs::remove("NUMTEMP.TMP");
    }
}

TEST_F(CsvCommandTest, EachHeadingCountsItsListAndEachListHasItsSentence) {
    // Four stored draws in the full form; the files give draws 2 and 4 differently, two new
    // draws and a line that is no draw, and lack draws 1 and 3.
    writeFile("NUMBERS.DAT", "V4,\r\nD1,1234,900,0,400,0,123,900,100,500,0,0,\r\n"
                             "D2,1234,900,0,400,0,123,900,100,500,0,0,\r\n"
                             "D3,1234,900,0,400,0,123,900,100,500,0,0,\r\n"
                             "D4,1234,900,0,400,0,123,900,100,500,0,0,\r\n");
    // Starts the shell anew, since the window made in SetUp loaded the two-draw file.
    start();
    writeFile("n3.csv", kHeader3 + "2,,124,1,2,4,900,100,500,0,0\n"
                                   "4,,123,1,2,3,900,100,500,0,0\n"
                                   "5,,555,5,5,5,1000,0,0,0,100\n"
                                   "6,,556,5,5,6,1000,0,0,0,100\n"
                                   "x,,556,5,5,6,1000,0,0,0,100\n");
    writeFile("n4.csv", kHeader4 + "4,,1234,1,2,3,4,900,50,400,0\n"
                                   "5,,0011,0,0,1,1,5000,,,\n"
                                   "6,,0012,0,0,1,2,5000,,,\n");
    // The lists and headings are filled before the script presses a button, so they can be checked
    // after a cancel, without a merge.
    run({"n3.csv", "n4.csv"}, kCsvImportDlgCancel);
    const std::pair<int, const char*> headings[] = {
        {kCsvImportDlgNewHead, "新しく加わる回：2回"},
        {kCsvImportDlgDifferHead,
         "保存と異なる回：2回（保存 → ファイルの内容。チェックした回を置き換えます）"},
        {kCsvImportDlgMissingHead, "ファイルにない保存済みの回：2回"},
        {kCsvImportDlgRefusedHead, "取り込まない行：1行"},
    };
    for (const auto& [id, text] : headings)
        EXPECT_EQ(dialogs.texts[id], text);
    // Draw 2 differs in its Numbers 3 result alone. Draw 4 has equal Numbers 3 values, so its line
    // shows just the Numbers 4 amounts, where the box went from 0 to 50.
    EXPECT_EQ(dialogs.items[kCsvImportDlgDiffer],
              (std::vector<std::string>{"第2回　３：123 → 124",
                                        "第4回　４：900/0/400/0円 → 900/50/400/0円"}));
    // Draws 1 and 3 are not neighbours, so they make two ranges and two lines.
    EXPECT_EQ(dialogs.items[kCsvImportDlgMissing], (std::vector<std::string>{"第1回", "第3回"}));
    EXPECT_EQ(dialogs.items[kCsvImportDlgRefused].size(), 1u);

    // A list with no lines shows its sentence in its place.
    const DialogLayout empty = foldEmptyLists(kDialogCsvImport, {});
    // The map passed above names no list, which counts as no lines for any of them, so all lists
    // of the dialog are folded.
    const std::pair<int, const char*> sentences[] = {
        {kCsvImportDlgNew, "新しく加わる回はありません。"},
        {kCsvImportDlgDiffer, "保存済みの回と異なる回はありません。"},
        {kCsvImportDlgMissing, "ファイルにない保存済みの回はありません。"},
        {kCsvImportDlgRefused, "取り込まない行はありません。"},
    };
    for (const auto& [id, text] : sentences) {
        // The sentence takes over the id of the list it replaces, so it is found by the list's own
        // id.
        const auto it = std::ranges::find(empty.controls, id, &DialogControl::id);
        ASSERT_NE(it, empty.controls.end());
        EXPECT_EQ(it->kind, ControlKind::Static);
        EXPECT_EQ(it->text, text);
    }
}

// A folded list shrinks to a height of 10 and frees the rest. The sum goes to the list with the
// most lines; with no line anywhere the dialog itself gets shorter. Controls below a changed one
// move, but keep their order and size.
TEST(DialogLayoutTest, EmptyListsGiveTheirRoomToTheLongestList) {
    struct Case {
        const char* what;
        std::map<int, int> lines; // by list
        int grows;                // the list that takes the room, 0 for none
        std::vector<int> folded;  // the lists shown as their sentence
    };
    // A list left out of the map is as empty as one given with 0 lines: the second case names two
    // lists and still expects four to fold.
    const Case cases[] = {
        {"nothing empty",
         {{kCsvImportDlgNew, 5},
          {kCsvImportDlgDiffer, 2},
          {kCsvImportDlgSuspect, 2},
          {kCsvImportDlgMissing, 1},
          {kCsvImportDlgRefused, 3}},
         kCsvImportDlgNew,
         {}},
        {"only new draws",
         {{kCsvImportDlgNew, 7054}, {kCsvImportDlgDiffer, 0}},
         kCsvImportDlgNew,
         {kCsvImportDlgDiffer, kCsvImportDlgSuspect, kCsvImportDlgMissing, kCsvImportDlgRefused}},
        {"new draws, some suspect",
         {{kCsvImportDlgNew, 7054}, {kCsvImportDlgSuspect, 6}},
         kCsvImportDlgNew,
         {kCsvImportDlgDiffer, kCsvImportDlgMissing, kCsvImportDlgRefused}},
        {"only differing draws",
         {{kCsvImportDlgDiffer, 3}},
         kCsvImportDlgDiffer,
         {kCsvImportDlgNew, kCsvImportDlgSuspect, kCsvImportDlgMissing, kCsvImportDlgRefused}},
        {"many refused lines, one missing range",
         {{kCsvImportDlgMissing, 1}, {kCsvImportDlgRefused, 7000}},
         kCsvImportDlgRefused,
         {kCsvImportDlgNew, kCsvImportDlgDiffer, kCsvImportDlgSuspect}},
        {"a tie goes to the first",
         {{kCsvImportDlgMissing, 1}, {kCsvImportDlgRefused, 1}},
         kCsvImportDlgMissing,
         {kCsvImportDlgNew, kCsvImportDlgDiffer, kCsvImportDlgSuspect}},
        {"every list empty",
         {},
         0,
         {kCsvImportDlgNew, kCsvImportDlgDiffer, kCsvImportDlgSuspect, kCsvImportDlgMissing,
          kCsvImportDlgRefused}},
    };
    const auto& original = kDialogCsvImport.controls;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DialogLayout layout = foldEmptyLists(kDialogCsvImport, c.lines);
        ASSERT_EQ(layout.controls.size(), original.size());
        int freed = 0;
        for (size_t i = 0; i < original.size(); ++i) {
            const DialogControl& before = original[i];
            const DialogControl& after = layout.controls[i];
            SCOPED_TRACE(before.text);
            const bool folded = std::ranges::count(c.folded, before.id) > 0;
            // Headings are Static from the start, so a change of kind, not the kind itself, marks
            // a folded list.
            EXPECT_EQ(after.kind == ControlKind::Static && before.kind != ControlKind::Static,
                      folded);
            if (folded) {
                EXPECT_EQ(after.cy, 10);
                freed += before.cy - after.cy;
            }
            // The growing list is left out here and checked after the loop, because freed is
            // complete only once all controls have been visited.
            if (before.id != c.grows && !folded) {
                EXPECT_EQ(after.cy, before.cy);
            }
            // Nothing overlaps the control above it, and everything stays in the dialog.
            if (i > 0 && before.y > original[i - 1].y) {
                // Reached for a control that began lower than the one before it. Controls side by
                // side share a row and need not clear each other.
                EXPECT_GE(after.y, layout.controls[i - 1].y + layout.controls[i - 1].cy);
            }
            EXPECT_LE(after.y + after.cy, layout.cy);
        }
        // The room goes to the growing list, or the dialog shrinks by it.
        EXPECT_EQ(layout.cy, kDialogCsvImport.cy - (c.grows ? 0 : freed));
        if (c.grows) {
            const auto it = std::ranges::find(layout.controls, c.grows, &DialogControl::id);
            const auto was = std::ranges::find(original, c.grows, &DialogControl::id);
            EXPECT_EQ(it->cy, was->cy + freed);
        }
        // The buttons stay at the bottom.
        EXPECT_EQ(layout.controls.back().y, original.back().y - (c.grows ? 0 : freed));
    }
    // A list without a text stays a list, empty or not.
    EXPECT_EQ(foldEmptyLists(kDialog1, {}).controls[1].kind, ControlKind::ListBox);
}

TEST_F(CsvImportTest, ADifferingDrawShowsOnlyWhatDiffersStoredThenGiven) {
    const std::string full = "V1,\r\nD1,1234,900,0,400,0,123,900,100,500,0,0,\r\n";
    const std::string compact = "E1,\r\nV1,\r\nD1,1234,900,123,900,\r\n";
    struct Case {
        const char* what;
        std::string stored;
        std::string n3, n4; // the CSV line of each game, empty for none
        std::string row;
    };
    // A changed number is shown without the amounts when those agree, and changed amounts without
    // the number; when both changed, the amounts follow in brackets. In the compact case the four
    // 7s are ignored, as such a file holds the straight amount alone: 900 against 1000.
    const Case cases[] = {
        {"a number", full, "1,,124,1,2,4,900,100,500,0,0", "", "第1回　３：123 → 124"},
        {"an amount", full, "", "1,,1234,1,2,3,4,900,50,400,0",
         "第1回　４：900/0/400/0円 → 900/50/400/0円"},
        {"both games, number and amounts", full, "1,,124,1,2,4,800,100,500,0,0",
         "1,,1243,1,2,4,3,900,0,400,1",
         "第1回　３：123（900/100/500/0/0円） → 124（800/100/500/0/0円）"
         "　４：1234（900/0/400/0円） → 1243（900/0/400/1円）"},
        {"a compact file's straight amount", compact, "1,,123,1,2,3,1000,7,7,7,7", "",
         "第1回　３：900円 → 1000円"},
    };
    ScriptedDialogHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the draws of the case before, so that the preview compares with this case's
        // history.
        freeNumInfo();
        writeFile("NUMBERS.DAT", c.stored);
        ASSERT_EQ(InitRtn(), 1);
        std::vector<std::string> files;
        // An n3.csv left by an earlier case does no harm: the dialog reads just the names put into
        // files.
        if (!c.n3.empty()) {
            writeFile("n3.csv", kHeader3 + c.n3 + "\n");
            files.push_back("n3.csv");
        }
        if (!c.n4.empty()) {
            writeFile("n4.csv", kHeader4 + c.n4 + "\n");
            files.push_back("n4.csv");
        }
        // The dialog is run directly, without window, menu or chooser. It fills its lists when
        // executed, and the host keeps them for the check.
        CsvImportDlg dialog(files);
        host.execute(dialog);
        EXPECT_EQ(host.items[kCsvImportDlgDiffer], std::vector<std::string>{c.row});
    }
}

TEST_F(CsvCommandTest, NothingToWriteOrCancelLeavesTheFileAndTheWindows) {
    const std::string before = readFile("NUMBERS.DAT");
    const ino_t file = inode("NUMBERS.DAT");
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int button;
    };
    // In the first case draw 2 differs but is not ticked, and draws 3 and 5 lack their Numbers 4
    // result, so OK has nothing to write.
    const Case cases[] = {
        {"nothing new, nothing ticked", {"n3.csv"}, kCsvImportDlgOk},
        {"cancel", {"n3.csv", "n4.csv"}, kCsvImportDlgCancel},
        {"no file chosen", {}, kCsvImportDlgOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.runs = 0;
        run(c.files, c.button);
        // With no file chosen the command ends before the dialog opens.
        EXPECT_EQ(dialogs.runs, c.files.empty() ? 0 : 1);
        EXPECT_EQ(readFile("NUMBERS.DAT"), before);
        EXPECT_EQ(inode("NUMBERS.DAT"), file);
        EXPECT_EQ(glusesentru, 0);
        EXPECT_EQ(mdi.windows.size(), 1u);
    }
}

TEST_F(CsvCommandTest, ANewPlayerStartsFromTheEmptySample) {
    copyIn(std::string(KAZUYOMI_SOURCE_DIR) + "/samples/EMPTY/NUMBERS.DAT", "NUMBERS.DAT");
    // Loads the sample in place of the history from SetUp. The commands checked next must be
    // enabled although there is no draw yet, or a new player could not enter any.
    start();
    EXPECT_TRUE(enabled(kCommandCsvImport));
    EXPECT_TRUE(enabled(IDM_DATCHG));
    // Gives draws 1 and 2 the Numbers 4 half that the fixture's n4.csv lacks. Draws 3 and 5 of
    // n3.csv are now without a partner and stay out.
    writeFile("n4.csv", kHeader4 + "1,,0011,0,0,1,1,5000,,,\n2,,1234,1,2,3,4,900,0,400,0\n");
    run({"n3.csv", "n4.csv"}, kCsvImportDlgOk);
    // The result has no E1 line and carries all amounts, the empty ones of draw 1 as 0: a history
    // that starts empty is written in the full form.
    EXPECT_EQ(readFile("NUMBERS.DAT"), "V2,\r\nD1,0011,5000,0,0,0,123,900,0,0,0,0,\r\n"
                                       "D2,1234,900,0,400,0,124,900,0,0,0,0,\r\n");
    EXPECT_EQ(tkaisu, 2);
    EXPECT_EQ(usefilfmt, 0);
}

} // namespace

// The draws the files add are checked against the tickets, after the count of the merge; a
// replaced draw is not new.
TEST_F(CsvCommandTest, TheTicketsAreCheckedAgainstTheAddedDraws) {
    // The first ticket has the straight number of draw 2, which the import replaces, so it must
    // not be reported. The second bets three units on 555, and the third has 1100, another order
    // of 0011, as a box.
    writeFile("NUMBERS.TKT", "game,number,play,units,first,last,memo\r\n"
                             "3,124,straight,1,2,2,\r\n"
                             "3,555,set,3,3,3,three\r\n"
                             "4,1100,box,1,3,3,\r\n");
    run({"n3.csv", "n4.csv"}, kCsvImportDlgOk, true);
    ASSERT_EQ(tkaisu, 3);
    // Comparing the whole list also shows that nothing is said of the 124 ticket. Three units at
    // 1,000 yen make 3,000. The 800 yen is not from n4.csv, whose box field is empty; it is worked
    // out from the straight amount that the compact file keeps.
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{"1回を追加し、1回を置き換えました。",
                                        "新しい抽選結果で、購入番号が当選しました。\n"
                                        "第3回　ナンバーズ３　555　セット　3口　3,000円\n"
                                        "第3回　ナンバーズ４　1100　ボックス　1口　800円"}));
}
