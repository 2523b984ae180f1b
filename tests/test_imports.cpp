// The imports: the browser-cache pages and the NIFTY log, from their bytes to the merged
// NUMBERS.DAT, with the cache folders and paths that users bring over from Windows.

#include <filesystem>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "entry/cache_import.h"
#include "entry/data_dialog.h"
#include "entry/log_import.h"
#include "host/file_chooser.h"
#include "host/today.h"
#include "platform/headless/scripted_file_chooser.h"
#include "resources/menu.h"
#include "tests/support/shell_test.h"

namespace fs = std::filesystem;

namespace {

// CP932 bytes of the texts the fixtures need.
const std::string kTitle = "<TITLE>\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x92\x8a\x82\xb9\x82"
                           "\xf1\x8c\x8b\x89\xca(\x95\xbd\x90\xac"; // ナンバーズ抽せん結果(平成
// The escape ends before N, which is no hex digit; the letter itself is the second byte of the
// character.
const std::string kNen = "\x94N";                                   // 年
const std::string kGatsu = "\x8c\x8e";                              // 月
// The headings of the log's two sections. Their last bytes, 0x52 and 0x53, are what wide() gives
// for 3 and 4.
const std::string kSection3 = "\x81\x9f\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x82\x52";
const std::string kSection4 = "\x81\x9e\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x82\x53";
const std::string kEnd = "\x95\x5c\x8e\xa6\x8f\x49\x97\xb9"; // 表示終了
const std::string kYen = "\x89\x7e";                         // 円
const std::string kMinus = "\x81\x7c";                       // －

// Full-width digits of a number text.
std::string wide(const std::string& digits) {
    // An ASCII digit becomes two bytes, 0x82 and the digit plus 0x1f: 1 is 0x31 and gives 0x82
    // 0x50. The sum holds for digits only, so commas must not be passed in.
    std::string out;
    for (char c : digits)
        out += std::string("\x82") + char(c + 0x1f);
    return out;
}

// A cached page's draw in the earlier layout (up to draw 162) or the later one.
std::string earlierDraw(const std::string& n, const std::string& num3, const std::string& kgk3,
                        const std::string& num4, const std::string& kgk4) {
    // The amount stands in the first right-aligned cell after each number, with the yen character
    // behind it. Numbers 3 comes first here, while the D lines of NUMBERS.DAT put Numbers 4 first.
    return "<A NAME = \"" + n + "\"></A><TABLE BORDER=1>\n<TR><TD><H1>" + num3 +
           "</H1></TD><TD align=right>" + kgk3 + kYen + "</TD></TR>\n<TR><TD><H1>" + num4 +
           "</H1></TD><TD align=right>" + kgk4 + kYen + "</TD></TR></TABLE>\n";
}
std::string laterDraw(const std::string& n, const std::string& num3, const std::string& kgk3,
                      const std::string& num4, const std::string& kgk4) {
    // A cell holding 1 or 2 stands between the number and its amount. A scan that took the first
    // right-aligned cell, as the earlier layout needs, would return 1 and 2 as the amounts.
    return "<A NAME = \"" + n + "\"></A><TABLE BORDER=1>\n<TR><TD><FONT size=+3>" + num3 +
           "</FONT></TD><TD align=right>1</TD><TD align=right>" + kgk3 +
           "</TD></TR>\n<TR><TD><FONT size=+3>" + num4 +
           "</FONT></TD><TD align=right>2</TD><TD align=right>" + kgk4 + "</TD></TR></TABLE>\n";
}

// A page of a month with its title, padded past the 2,000 characters the search reads.
std::string page(const std::string& suffix, const std::string& draws) {
    // kTitle ends with an opening bracket, so the suffix follows it directly, and the month
    // character and the closing bracket come after. Without the blanks a page with few draws would
    // be too short for the title search and be passed over.
    return "<HTML><HEAD>" + kTitle + suffix + kGatsu + ")</TITLE></HEAD>\r\n<BODY>\r\n" +
           std::string(2000, ' ') + "\r\n" + draws + "</BODY></HTML>\r\n";
}

// The draws 162 and 163 of May 1997 (Heisei 9), newest first.
const std::string kMay97 = " 9" + kNen + " 5";
// One page mixes both layouts, since the change falls between these two draws. 0918 has a leading
// zero that must survive the import, and the amounts have separators that must not.
std::string pageOf162And163() {
    return page(kMay97, laterDraw("163", "407", "1,234,500", "0918", "85,600") +
                            earlierDraw("162", "123", "90,000", "4567", "800,000"));
}
// A D line holds the draw number, the Numbers 4 number and amount, then those of Numbers 3. The
// draws stand in ascending order here though the page lists the newest first.
const std::string kDraws162And163 =
    "D162,4567,800000,123,90000,\r\nD163,0918,85600,407,1234500,\r\n";

// Lets a test run an import through the window's own menu command, with a scripted dialog and file
// chooser, and then compare NUMBERS.DAT byte for byte with what it should hold.
class ImportTest : public ShellFixture {
  protected:
    // A file with its folders, under the working directory.
    void put(const std::string& path, const std::string& bytes) {
        // The path needs a folder part, since parent_path would otherwise be empty. Files that lie
        // directly in the working directory go through writeFile.
        fs::create_directories(fs::path(path).parent_path());
        writeFile(path, bytes);
    }
    // The history before an import of draws 162 and 163, and what it becomes.
    std::string start161() {
        startWith(161);
        return readFile("NUMBERS.DAT");
    }
    static std::string with162And163(std::string before) {
        // The V field holds the number of the latest draw. If the history had no V161, replace
        // would throw out_of_range instead of building a wrong expectation.
        const size_t at = before.find("V161,");
        before.replace(at, 5, "V163,");
        return before + kDraws162And163;
    }
    // Runs the command with its dialog's fields typed and OK pressed.
    void run(uint16_t command, std::vector<std::pair<int, std::string>> fields, int ok) {
        // The script is only stored here and runs once the command opens its dialog, so it keeps
        // copies of fields and ok. The focus is cleared after the typing, so a nonzero value
        // afterwards comes from the OK handler. A dialog that is still open has refused its input;
        // one that ended gives 0.
        dialogs.script = [this, fields, ok](TDialog& dialog, ScriptedDialogHost& host) {
            for (const auto& [id, text] : fields)
                host.setText(id, text);
            host.focus = 0;
            dialog.command(ok);
            focusAfterOk = host.open ? host.focus : 0;
        };
        window->command(command);
    }

    // The chooser is declared before the seam that installs it, so the seam is destroyed first,
    // while the chooser still exists.
    ScriptedFileChooser chooser;
    const ScopedSeam choosing{chooser};
    int focusAfterOk = 0; // the field that invalid input focused; 0 when OK ended the dialog
};

// The expected rows keep the page's order of draws but give Numbers 4 before Numbers 3, the
// reverse of the page. After the name of draw 7 the scan looks for its two numbers and amounts, so
// the name of 8 in between is passed over. Draw 6 ends after one number and is dropped, while the
// complete draw before it stays.
TEST(PageScan, TakesEachDrawInItsLayout) {
    struct Case {
        const char* name;
        std::string window;
        std::vector<std::vector<std::string>> draws; // number, num4, kgk4, num3, kgk3
    } cases[] = {
        {"162 with <H1> and one amount cell, 163 with size=+3> and the second cell",
         pageOf162And163(),
         {{"163", "0918", "85600", "407", "1234500"}, {"162", "4567", "800000", "123", "90000"}}},
        {"an amount cell without digits is an empty amount",
         earlierDraw("5", "123", "", "4567", "-"),
         {{"5", "4567", "", "123", ""}}},
        {"a draw cut off by the end of the window is not taken",
         earlierDraw("5", "123", "1", "4567", "2") + "<A NAME = \"6\"></A> <H1>321</H1>",
         {{"5", "4567", "2", "123", "1"}}},
        {"a page shorter than the keys gives no draw", "<A NAME = \"", {}},
        {"a name key inside a draw is no key there",
         "<A NAME = \"7\"></A>xxxxxxxxxxxxxx<H1>111<A NAME = \"8\"></A><TD align=right>5<H1>2222"
         "<TD align=right>6",
         {{"7", "2222", "6", "111", "5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ImportedDraw> draws = scanCachePage(c.window);
        ASSERT_EQ(draws.size(), c.draws.size());
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].number, c.draws[i][0]);
            EXPECT_EQ(draws[i].num4, c.draws[i][1]);
            EXPECT_EQ(draws[i].kgk4, c.draws[i][2]);
            EXPECT_EQ(draws[i].num3, c.draws[i][3]);
            EXPECT_EQ(draws[i].kgk3, c.draws[i][4]);
        }
    }
}

TEST(PageScan, ReadsOnlyTheScanWindow) {
    // 25 draws, more than a page was thought to hold, and one beyond 30,000 bytes.
    std::string window;
    for (int n = 25; n >= 1; --n)
        window += earlierDraw(std::to_string(n), "123", "1", "4567", "2");
    EXPECT_EQ(scanCachePage(window).size(), 25u);
    // The draw's name takes 18 bytes and still fits into the last 20 of the window, but its
    // numbers lie beyond. The result is no draw at all rather than one with empty fields.
    window = std::string(kScanWindow - 20, ' ') + earlierDraw("1", "123", "1", "4567", "2");
    EXPECT_TRUE(scanCachePage(window).empty());
}

// The Heisei year is the two-digit year less 88, so 97 gives 9. The year 0 counts as 2000 and
// gives 12. Both parts are filled up to two characters with a blank, not with a zero.
TEST(TitleSuffix, HeiseiYearAndMonthAsTwoCharacters) {
    struct Case {
        unsigned year, month;
        std::string suffix;
    } cases[] = {
        {97, 5, " 9" + kNen + " 5"},
        {95, 10, " 7" + kNen + "10"},
        {99, 12, "11" + kNen + "12"},
        {0, 1, "12" + kNen + " 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(titleSuffix(c.year, c.month), c.suffix);
    }
}

// The files before e.htm each break one rule and would be found first if that rule failed: the
// wrong month, the key too far in, too short a page, another extension. f.htm matches as well, so
// the order of the names decides. A month without a page shows in the return value alone, with no
// message.
TEST_F(ImportTest, TitleSearchTakesTheFirstFullPageWithTheKeyNearItsStart) {
    const std::string late =
        "<HTML>" + std::string(180, ' ') + kTitle + kMay97 + std::string(2000, ' ');
    put("nav/a.htm", page(" 9" + kNen + "10", "")); // October: no match
    put("nav/b.HTM", late);                         // the key at 186
    put("nav/c.Htm", kTitle + kMay97);              // under 2,000 characters
    put("nav/d.txt", pageOf162And163());            // not *.HTM
    put("nav/e.htm", pageOf162And163());
    put("nav/f.htm", pageOf162And163());
    std::string found;
    ASSERT_TRUE(SubSrcPat("nav", kMay97, found));
    EXPECT_EQ(found, "nav/e.htm");
    EXPECT_FALSE(SubSrcPat("nav", " 9" + kNen + " 6", found));
    EXPECT_TRUE(messages.numbers().empty());
}

// The first letter of a line in NUMBERS.ENV selects the browser, E, F or N in these cases. Folder
// names have to match in any case, so CACHE\NB9705 finds Cache/nb9705. The extra files are traps:
// B2.HTM comes after the right page by name, and CACHE2 holds only June, so the IE 3.0 search has
// to go on to cache3.
TEST_F(ImportTest, EachBrowserFindsItsCachedPageAndMergesIt) {
    struct Case {
        const char* name;
        uint16_t command;
        YearMonthIds ids;
        std::string env;
        std::string pagePath;
        std::string month;
    } cases[] = {
        {"IE 2.0: CACHE\\NB9705, any case, the first *.HTM by name", IDM_DATEXU, kDialog16Ids,
         "E.\\ie2\\,\r\n", "ie2/Cache/nb9705/A1.HTM", "5"},
        {"IE 3.0: the first of CACHE1 to CACHE4 holding the page", IDM_DATEXU2, kDialog19Ids,
         "F.\\ie3,\r\n", "ie3/cache3/x.htm", "05"},
        {"Navigator: the N folder itself", IDM_DATNAV, kDialog20Ids, "N./nav/,\r\n", "nav/page.htm",
         "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("ie2");
        fs::remove_all("ie3");
        fs::remove_all("nav");
        // The import of the case before has brought the history to draw 163, so it is written
        // anew; otherwise the page would add nothing.
        const std::string before = start161();
        writeFile("NUMBERS.ENV", "// paths\r\n" + c.env);
        put(c.pagePath, pageOf162And163());
        put("ie2/Cache/nb9705/B2.HTM", "no page");
        put("ie3/CACHE2/other.htm", page(" 9" + kNen + " 6", ""));
        // A window has to be open before the import, or the check that the import closed it would
        // prove nothing.
        mdi.createChild();
        run(c.command, {{c.ids.year, "97"}, {c.ids.month, c.month}}, c.ids.ok);
        EXPECT_TRUE(messages.numbers().empty());
        EXPECT_EQ(readFile("NUMBERS.DAT"), with162And163(before));
        EXPECT_EQ(glusesentru, 1);
        EXPECT_EQ(tkaisu, 163);
        EXPECT_TRUE(mdi.windows.empty());
        messages.shown.clear();
    }
}

// Message 4 goes with a dialog that stays open and focuses the field at fault; in the other cases
// the dialog ends. A single bad draw refuses the page: a letter in its number, a winning number
// with an X, or a gap, as when 163 follows the stored 161. The location line without a comma is
// the one case that closes the report windows, though the history stays the same there too.
TEST_F(ImportTest, CacheImportFailuresLeaveTheHistory) {
    struct Case {
        const char* name;
        std::string env;
        std::string year, month;
        std::string pageDraws;
        std::vector<int> shown;
        int focus;     // the field focused in the dialog that stays open, or 0
        bool reloaded; // and the report windows close
    } cases[] = {
        {"a one-character year", "N.\\nav\\,", "7", "5", "", {4}, kDialog20Ids.year, false},
        {"month 13", "N.\\nav\\,", "97", "13", "", {4}, kDialog20Ids.month, false},
        {"month 0", "N.\\nav\\,", "97", "0", "", {4}, kDialog20Ids.month, false},
        {"no NUMBERS.ENV", "", "97", "5", "", {1}, 0, false},
        {"a location line without a comma", "N.\\nav\\", "97", "5", "", {2}, 0, true},
        {"no line of the browser", "E.\\nav\\,", "97", "5", "", {14}, 0, false},
        {"a drive letter", "NC:\\NETSCAPE\\CACHE\\,", "97", "5", "", {18}, 0, false},
        {"a month not cached", "N.\\nav\\,", "97", "6", "", {14}, 0, false},
        {"a draw number with a letter",
         "N.\\nav\\,",
         "97",
         "5",
         earlierDraw("16a", "123", "1", "4567", "2"),
         {16},
         0,
         false},
        {"a draw that leaves a gap",
         "N.\\nav\\,",
         "97",
         "5",
         laterDraw("163", "123", "1", "4567", "2"),
         {16},
         0,
         false},
        {"a winning number that is not digits",
         "N.\\nav\\,",
         "97",
         "5",
         earlierDraw("162", "12X", "1", "4567", "2"),
         {16},
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("nav");
        // The case without NUMBERS.ENV would otherwise find the file that the case before it
        // wrote.
        fs::remove("NUMBERS.ENV");
        const std::string before = start161();
        if (!c.env.empty())
            writeFile("NUMBERS.ENV", c.env + "\r\n");
        put("nav/p.htm", page(kMay97, c.pageDraws));
        mdi.createChild();
        run(IDM_DATNAV, {{kDialog20Ids.year, c.year}, {kDialog20Ids.month, c.month}},
            kDialog20Ids.ok);
        EXPECT_EQ(messages.numbers(), c.shown);
        EXPECT_EQ(readFile("NUMBERS.DAT"), before);
        EXPECT_EQ(focusAfterOk, c.focus);
        EXPECT_EQ(mdi.windows.empty(), c.reloaded);
        messages.shown.clear();
    }
}

// The history already ends at draw 163, so both draws of the page are known. Comparing the whole
// file shows that no D line is added a second time and that the V field still says 163.
TEST_F(ImportTest, ImportingStoredDrawsKeepsThemAndRewritesTheCount) {
    startWith(163);
    std::string expected = readFile("NUMBERS.DAT");
    writeFile("NUMBERS.ENV", "N./nav,\r\n");
    put("nav/p.htm", pageOf162And163());
    run(IDM_DATNAV, {{kDialog20Ids.year, "97"}, {kDialog20Ids.month, "5"}}, kDialog20Ids.ok);
    EXPECT_TRUE(messages.numbers().empty());
    EXPECT_EQ(readFile("NUMBERS.DAT"), expected);
}

// A draw listed twice alike is one draw; listed differently, neither can be trusted.
TEST_F(ImportTest, APageListingADrawTwiceDifferentlyIsRefused) {
    const std::string first = earlierDraw("162", "123", "90,000", "4567", "800,000");
    // Separators are dropped before amounts are compared, so 90,000 and 90000 count as alike.
    const struct Case {
        const char* name;
        std::string second;
        bool merged;
    } cases[] = {
        {"alike", first, true},
        {"alike, the amount written without its comma",
         earlierDraw("162", "123", "90000", "4567", "800,000"), true},
        {"another Numbers 3 number", earlierDraw("162", "321", "90,000", "4567", "800,000"), false},
        {"another Numbers 4 amount", earlierDraw("162", "123", "90,000", "4567", "800,001"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        const std::string before = start161();
        std::string expected = before;
        // Only draw 162 is new here: the V field moves up by one and a single D line follows,
        // although the page lists the draw twice.
        expected.replace(expected.find("V161,"), 5, "V162,");
        expected += "D162,4567,800000,123,90000,\r\n";
        writeFile("NUMBERS.ENV", "N./nav,\r\n");
        put("nav/p.htm", page(kMay97, first + c.second));
        run(IDM_DATNAV, {{kDialog20Ids.year, "97"}, {kDialog20Ids.month, "5"}}, kDialog20Ids.ok);
        if (c.merged) {
            EXPECT_TRUE(messages.numbers().empty());
            EXPECT_EQ(readFile("NUMBERS.DAT"), expected);
            EXPECT_EQ(tkaisu, 162);
        } else {
            // A conflict leaves the file and tkaisu at draw 161, and the message names the draw
            // that caused it.
            EXPECT_EQ(messages.numbers(), std::vector<int>{16});
            EXPECT_EQ(messages.texts.back(),
                      "第162回のデータは、回数・当選番号・金額が不正か、回数が最新回"
                      "から続いていないため、取り込みませんでした。データファイル"
                      "は変更していません。");
            EXPECT_EQ(readFile("NUMBERS.DAT"), before);
            EXPECT_EQ(tkaisu, 161);
        }
    }
}

// The script ends the dialog at once, so the fields hold only what the dialog filled in by itself.
// The year has two digits with its leading zero, 05, while the month has none. The date is
// replaced for one round of the loop at a time.
TEST_F(ImportTest, YearMonthDialogsOpenOnToday) {
    startWith(8);
    for (const YearMonth today : {YearMonth{1997, 5}, YearMonth{2005, 11}}) {
        const ScopedSeam fixedDate(today);
        dialogs.script = [](TDialog&, ScriptedDialogHost& host) { host.endDialog(kDialogEnded); };
        window->command(IDM_DATEXU2);
        const std::string year = today.year == 1997 ? "97" : "05";
        EXPECT_EQ(dialogs.texts[kDialog19Ids.year], year);
        EXPECT_EQ(dialogs.texts[kDialog19Ids.month], std::to_string(today.month));
    }
}

// The two dialogs have different cancel ids, so the script chooses by the command. One window is
// opened before the loop and must still be there after each cancel.
TEST_F(ImportTest, CancelLeavesTheReportWindowsOpen) {
    startWith(8);
    mdi.createChild();
    for (uint16_t command : {IDM_DATEXU, IDM_DATLOG}) {
        dialogs.script = [command](TDialog& dialog, ScriptedDialogHost&) {
            dialog.command(command == IDM_DATEXU ? kDialog16Ids.cancel : IDC_DLG17_CANCEL);
        };
        window->command(command);
        EXPECT_EQ(glusesentru, 0);
        EXPECT_EQ(mdi.windows.size(), 1u);
    }
}

// A NIFTY log with the blocks 141 to 150 and 151 to 160, each Numbers 3 then Numbers 4.
std::string logLine(int n, const std::string& result, const std::string& amount) {
    return "(" + std::to_string(n) + ")  " + result + "  " + amount + kYen + "\r\n";
}
// Draws after latestResult get minus signs instead of digits and no amount: one sign for Numbers
// 3, two for Numbers 4. The other numbers follow from the draw, 100 + n and 1000 + n, so draw 151
// has 251 and 1151. Only the Numbers 3 heading names its block; the Numbers 4 section that follows
// belongs to the same one. With letter set, the second block's Numbers 4 section also gets a line
// for a draw 15a.
std::string niftyLog(int latestResult, bool letter = false) {
    std::string log = "NIFTY-Serve\r\n";
    for (int first : {141, 151}) {
        log += kSection3 + " " + std::to_string(first) + "\r\n";
        for (int n = first; n < first + 10; ++n)
            log += n > latestResult ? logLine(n, kMinus, "")
                                    : logLine(n, wide(std::to_string(100 + n)), "1,234");
        log += kEnd + "\r\n";
        log += kSection4 + "\r\n";
        for (int n = first; n < first + 10; ++n)
            log += n > latestResult ? logLine(n, kMinus + kMinus, "")
                                    : logLine(n, wide(std::to_string(1000 + n)), "12,345,678");
        if (letter && first == 151)
            log += "(15a)  " + wide("1234") + "  5" + kYen + "\r\n";
        log += kEnd + "\r\n";
    }
    return log;
}

// Draw 160 has no result and is left out, hence nine entries and not ten. The lists hold plain
// ASCII digits: the full-width ２５１ comes back as 251, and 12,345,678 without its separators.
TEST(LogScan, KeepsTheSectionsOfTheBlock) {
    const LogLists lists = scanLog(niftyLog(159), "151");
    ASSERT_EQ(lists.num3.size(), 9u);
    ASSERT_EQ(lists.num4.size(), 9u);
    EXPECT_EQ(lists.num3[0].number, "151");
    EXPECT_EQ(lists.num3[0].digits, "251");
    EXPECT_EQ(lists.num3[0].amount, "1234");
    EXPECT_EQ(lists.num4[8].number, "159");
    EXPECT_EQ(lists.num4[8].digits, "1159");
    EXPECT_EQ(lists.num4[8].amount, "12345678");
    // A key with a leading zero matches no section: the last ones read stay.
    EXPECT_TRUE(scanLog(niftyLog(159), "0151").num3.empty());
}

// The file name is typed with a backslash and still has to find logs/NIFTY.LOG. Draw 160 has no
// result and adds no line, so the V field ends at 159.
TEST_F(ImportTest, LogImportMergesTheBlock) {
    startWith(150);
    std::string expected = readFile("NUMBERS.DAT");
    expected.replace(expected.find("V150,"), 5, "V159,");
    for (int n = 151; n <= 159; ++n)
        expected += "D" + std::to_string(n) + "," + std::to_string(1000 + n) + ",12345678," +
                    std::to_string(100 + n) + ",1234,\r\n";
    put("logs/NIFTY.LOG", niftyLog(159));
    mdi.createChild();
    run(IDM_DATLOG, {{IDC_DLG17_BLOCK, "151"}, {IDC_DLG17_FILE, "logs\\NIFTY.LOG"}}, IDC_DLG17_OK);
    EXPECT_TRUE(messages.numbers().empty());
    EXPECT_EQ(readFile("NUMBERS.DAT"), expected);
    EXPECT_EQ(tkaisu, 159);
    EXPECT_TRUE(mdi.windows.empty());
}

// A block whose section lists a draw twice: alike it is one draw, differently the block is
// refused, naming the draw, in either game.
TEST_F(ImportTest, ALogListingADrawTwiceDifferentlyIsRefused) {
    const std::string line3 = logLine(155, wide("255"), "1,234");
    const std::string line4 = logLine(155, wide("1155"), "12,345,678");
    const struct Case {
        const char* name;
        // This is a reference, so line3 and line4 have to outlive the table.
        const std::string& after; // the line the second listing follows
        std::string second;
        bool merged;
    } cases[] = {
        {"Numbers 3 alike", line3, line3, true},
        {"Numbers 4 alike", line4, line4, true},
        {"another Numbers 3 number", line3, logLine(155, wide("256"), "1,234"), false},
        {"another Numbers 3 amount", line3, logLine(155, wide("255"), "1,235"), false},
        {"another Numbers 4 number", line4, logLine(155, wide("1156"), "12,345,678"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        startWith(150);
        const std::string stored = readFile("NUMBERS.DAT");
        std::string log = niftyLog(159);
        const size_t at = log.find(c.after);
        ASSERT_NE(at, std::string::npos);
        // The line found ends with its own line break, so the second listing becomes a line of its
        // own in the same section.
        log.insert(at + c.after.size(), c.second);
        writeFile("a.log", log);
        run(IDM_DATLOG, {{IDC_DLG17_BLOCK, "151"}, {IDC_DLG17_FILE, "a.log"}}, IDC_DLG17_OK);
        if (c.merged) {
            EXPECT_TRUE(messages.numbers().empty());
            EXPECT_EQ(tkaisu, 159);
            // The text searched for runs from draw 155 straight on to draw 156, so a second D155
            // line between them would make the search fail.
            EXPECT_NE(readFile("NUMBERS.DAT").find("\r\nD155,1155,12345678,255,1234,\r\nD156,"),
                      std::string::npos);
        } else {
            EXPECT_EQ(messages.numbers(), std::vector<int>{16});
            EXPECT_TRUE(messages.texts.back().starts_with("第155回のデータは、"));
            EXPECT_EQ(readFile("NUMBERS.DAT"), stored);
        }
    }
}

// Each cause has its own message: 4 for the block field, 15 for a log that is not there, 13 for a
// block not in it, 17 for a malformed draw number, which a cached page reports as 16, and 18 for a
// path with a drive letter. Only the first keeps the dialog open.
TEST_F(ImportTest, LogImportFailuresLeaveTheHistory) {
    struct Case {
        const char* name;
        std::string block, file, log;
        std::vector<int> shown;
        int focus;
    } cases[] = {
        {"a block start that is no number", "15a", "a.log", niftyLog(159), {4}, IDC_DLG17_BLOCK},
        {"no log file", "151", "missing.log", "", {15}, 0},
        {"a block the log lacks", "161", "a.log", niftyLog(159), {13}, 0},
        {"a draw number with a letter", "151", "a.log", niftyLog(159, true), {17}, 0},
        {"a drive letter", "151", "C:\\NIFTY\\A.LOG", niftyLog(159), {18}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(150);
        const std::string stored = readFile("NUMBERS.DAT");
        // a.log stays in place from one case to the next, so the case without a log has to ask for
        // another name.
        if (!c.log.empty())
            writeFile("a.log", c.log);
        run(IDM_DATLOG, {{IDC_DLG17_BLOCK, c.block}, {IDC_DLG17_FILE, c.file}}, IDC_DLG17_OK);
        EXPECT_EQ(messages.numbers(), c.shown);
        EXPECT_EQ(readFile("NUMBERS.DAT"), stored);
        EXPECT_EQ(focusAfterOk, c.focus);
        messages.shown.clear();
    }
}

TEST_F(ImportTest, BrowseStartsInTheLogFolder) {
    startWith(8);
    struct Case {
        const char* name;
        std::string env;
        std::optional<std::string> answer;
        std::string folder;
        std::string field;
    } cases[] = {
        {"the L folder without its trailing backslash", "L.\\logs\\,\r\n", "/x/NIFTY.LOG", "./logs",
         "/x/NIFTY.LOG"},
        {"no L line: no start folder; a cancel keeps the field", "E.\\ie,\r\n", std::nullopt, "",
         "typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("NUMBERS.ENV", c.env);
        chooser.shown.clear();
        chooser.answers = {c.answer};
        dialogs.script = [](TDialog& dialog, ScriptedDialogHost& host) {
            host.setText(IDC_DLG17_FILE, "typed");
            dialog.command(IDC_DLG17_BROWSE);
            host.endDialog(kDialogEnded);
        };
        window->command(IDM_DATLOG);
        ASSERT_EQ(chooser.shown.size(), 1u);
        EXPECT_EQ(chooser.shown[0].folder, c.folder);
        ASSERT_EQ(chooser.shown[0].filters.size(), 2u);
        EXPECT_EQ(chooser.shown[0].filters[0].name, "ﾛｸﾞ ﾌｧｲﾙ(*.LOG)");
        EXPECT_EQ(chooser.shown[0].filters[0].pattern, "*.LOG");
        EXPECT_EQ(dialogs.texts[IDC_DLG17_FILE], c.field);
    }
    // Without NUMBERS.ENV the chooser is not shown.
    fs::remove("NUMBERS.ENV");
    chooser.shown.clear();
    // The script of the last round is still set, so the dialog presses Browse again; now message 1
    // comes instead of the chooser.
    window->command(IDM_DATLOG);
    EXPECT_TRUE(chooser.shown.empty());
    EXPECT_EQ(messages.numbers().back(), 1);
}

} // namespace

// The tickets are checked against the draws each import adds, and only those: a ticket for
// a stored draw is not mentioned again.
TEST_F(ImportTest, TheTicketsAreCheckedAgainstTheDrawsAnImportAdds) {
    // The first ticket has the Numbers 4 number of draw 162, but its range ends at 161, so it must
    // not be reported. The second covers draw 163. The third covers draw 155, which the log import
    // below adds, with two units.
    const std::string tickets = "game,number,play,units,first,last,memo\r\n"
                                "4,4567,straight,1,1,161,\r\n"
                                "3,407,straight,1,160,170,\r\n"
                                "3,255,straight,2,150,160,\r\n";

    start161();
    writeFile("NUMBERS.TKT", tickets);
    writeFile("NUMBERS.ENV", "N./nav/,\r\n");
    put("nav/page.htm", pageOf162And163());
    run(IDM_DATNAV, {{kDialog20Ids.year, "97"}, {kDialog20Ids.month, "5"}}, kDialog20Ids.ok);
    ASSERT_EQ(tkaisu, 163);
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"新しい抽選結果で、購入番号が当選しました。\n"
                                       "第163回　ナンバーズ３　407　ストレート　1口　1,234,500円"});

    // The texts are compared as a whole list, so the message of the first import has to go before
    // the second one runs.
    messages.texts.clear();
    fs::remove("NUMBERS.DAT");
    // The history goes back to draw 150, which makes 151 to 159 new for the log. Draw 155 has the
    // number 255 at 1,234 yen, and two units make the 2,468 in the message.
    startWith(150);
    writeFile("NUMBERS.TKT", tickets);
    put("logs/NIFTY.LOG", niftyLog(159));
    run(IDM_DATLOG, {{IDC_DLG17_BLOCK, "151"}, {IDC_DLG17_FILE, "logs\\NIFTY.LOG"}}, IDC_DLG17_OK);
    ASSERT_EQ(tkaisu, 159);
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"新しい抽選結果で、購入番号が当選しました。\n"
                                       "第155回　ナンバーズ３　255　ストレート　2口　2,468円"});
    // Checking the tickets must leave their file as it was, including those that won.
    EXPECT_EQ(readFile("NUMBERS.TKT"), tickets);
}
