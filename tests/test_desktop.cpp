// The report font file, the font command, the help commands, the about box and the
// browser launch, without a screen.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "host/dialog.h"
#include "platform/headless/scripted_desktop.h"
#include "reports/report_window.h"
#include "resources/menu.h"
#include "shell/browser.h"
#include "shell/font_file.h"
#include "tests/support/shell_test.h"

namespace {

// Shared by the tests that run commands on a window. The chooser, help viewer, process starter and
// settings are test doubles that answer from memory or record what was asked, so a test sets their
// answers first and reads their records afterwards.
class DesktopTest : public ShellFixture {
  protected:
    ScriptedFontChooser chooser;
    RecordingHelpViewer help;
    RecordingProcessStarter starter;
    MemorySettings settings;
    // Declared after the four doubles because members are built in order and destroyed in reverse:
    // each seam gets an object that already exists and is gone before that object is.
    const ScopedSeam choosing{chooser}, viewing{help}, starting{starter}, keeping{settings};
};

// A bold 20-pixel "ＭＳ ゴシック" as the old program wrote it.
LogFont oldGothic() {
    LogFont font{-20, 0, 0, 0, 700, 0, 0, 0, 128, 0, 0, 0, 0x31, {}};
    // The name is spelled as bytes so that it stays Shift-JIS whatever the encoding of this
    // source: six two-byte characters and one space make 13. The empty initializer above has
    // zeroed the rest of the field, which supplies the terminator and keeps the memcmp checks
    // exact.
    std::memcpy(font.lfFaceName, "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e", 13);
    return font;
}

TEST_F(DesktopTest, FontFileIsSeventyThreeBytesAndReadsBack) {
    const LogFont font = oldGothic();
    ASSERT_TRUE(saveFontFile(font));
    const std::string bytes = readFile("NUMBERS.EV2");
    // A 12-byte header, the 60-byte record and one closing zero byte.
    ASSERT_EQ(bytes.size(), 73u);
    // The tag is followed by the record's length as five decimal digits.
    EXPECT_EQ(bytes.substr(0, 12), "LOGFONT00060");
    EXPECT_EQ(bytes.substr(12, 4), std::string("\xec\xff\xff\xff", 4)); // -20, little-endian
    // The weight comes after four 4-byte fields, so it sits at 12 + 16 = 28; 700 is 0x2bc. The
    // explicit length of 4 matters, since the string would otherwise end at the first zero byte.
    EXPECT_EQ(bytes.substr(28, 4), std::string("\xbc\x02\x00\x00", 4)); // 700
    EXPECT_EQ(bytes[72], '\0');

    startWith(9);
    EXPECT_EQ(std::memcmp(&gllogfont, &font, sizeof font), 0);
}

TEST_F(DesktopTest, UnusableFontFilesLeaveTheStandardFontSilently) {
    // Cuts off the header and the closing zero, leaving the bare 60 bytes for each case to put
    // behind a header of its own.
    const std::string record = fontFileBytes(oldGothic()).substr(12, 60);
    // Both kinds of mismatch are covered: a length other than 60 even where enough bytes follow
    // it, as with 59 and 61, and the right length with only 59 bytes behind it.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"length 0", "LOGFONT00000" + record},
        {"length 59", "LOGFONT00059" + record},
        {"length 61", "LOGFONT00061" + record + "x"},
        {"length 99999", "LOGFONT99999" + record},
        {"a letter in the length", "LOGFONT0006x" + record},
        {"shorter than its length", "LOGFONT00060" + record.substr(0, 59)},
        {"shorter than the header", "LOGFONT000"},
    };
    writeFile("NUMBERS.DAT", compactFile(fixtureDraws(9)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("NUMBERS.EV2", c.bytes);
        start();
        EXPECT_EQ(std::memcmp(&gllogfont, &kSystemReportFont, sizeof gllogfont), 0);
        EXPECT_TRUE(messages.numbers().empty());
        EXPECT_EQ(readFile("NUMBERS.EV2"), c.bytes); // nothing rewritten
    }
}

// The font dialog offers 5 to 20 points: 7 to 27 pixels at the record's 96 dpi, as a
// character height (negative) or a cell height (positive).
TEST_F(DesktopTest, AFontOfASizeTheDialogNeverOffersLeavesTheStandardFont) {
    // Points are pixels * 72 / 96, so -28 is exactly 21 pt and -6 is 4.5 pt, while 20 pt is 26.67
    // pixels and rounds to 27. The extremes guard the arithmetic: INT32_MIN has no positive
    // counterpart in 32 bits, and two billion overflows them when multiplied by 72.
    const struct Case {
        const char* what;
        int32_t height;
        bool kept;
    } cases[] = {
        {"INT_MIN", INT32_MIN, false},
        {"-2,000,000,000", -2000000000, false},
        {"21 pt", -28, false},
        {"20 pt", -27, true},
        {"12 pt", -16, true},
        {"5 pt", -7, true},
        {"4 pt", -5, false},
        {"-6 pixels, 4.5 pt", -6, false},
        {"0, any size", 0, false},
        {"a cell of 7 pixels", 7, true},
        {"a cell of 27 pixels", 27, true},
        {"a cell of 28 pixels", 28, false},
        {"2,000,000,000", 2000000000, false},
        {"INT_MAX", INT32_MAX, false},
    };
    writeFile("NUMBERS.DAT", compactFile(fixtureDraws(9)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogFont font = oldGothic();
        // Only the height differs from a font that is otherwise accepted, so it alone decides the
        // outcome.
        font.lfHeight = c.height;
        writeFile("NUMBERS.EV2", fontFileBytes(font));
        start();
        // Kept and refused heights follow one another, so a start must also replace the font of
        // the case before: after 5 pt is kept, 4 pt has to bring the standard font back.
        EXPECT_EQ(std::memcmp(&gllogfont, c.kept ? &font : &kSystemReportFont, sizeof gllogfont),
                  0);
        EXPECT_TRUE(messages.numbers().empty());
        EXPECT_EQ(readFile("NUMBERS.EV2"), fontFileBytes(font)); // nothing rewritten
    }
}

TEST_F(DesktopTest, FontCommandWritesTheFileAfterOkAndAfterCancel) {
    startWith(9);
    // Makes sure that the contents found below come from the command and not from the start.
    ASSERT_FALSE(readFile("NUMBERS.EV2").size());
    // The chooser has no answer yet, which counts as Cancel; the current font is written all the
    // same.
    window->command(IDM_FNTCHG); // cancelled
    ASSERT_EQ(chooser.offered.size(), 1u);
    EXPECT_EQ(std::memcmp(&chooser.offered[0], &kSystemReportFont, sizeof(LogFont)), 0);
    EXPECT_EQ(readFile("NUMBERS.EV2"), fontFileBytes(kSystemReportFont));

    chooser.answer = oldGothic();
    window->command(IDM_FNTCHG);
    EXPECT_EQ(readFile("NUMBERS.EV2"), fontFileBytes(oldGothic()));
    EXPECT_EQ(std::memcmp(&gllogfont, &*chooser.answer, sizeof(LogFont)), 0);
}

// Changing the font affects only windows opened later: the first report stays at -16 while the
// second, opened by the same command, gets -20.
TEST_F(DesktopTest, AWindowKeepsTheFontItWasMadeWith) {
    startWith(9);
    window->command(IDM_NUM3ATO);
    chooser.answer = oldGothic();
    window->command(IDM_FNTCHG);
    window->command(IDM_NUM3ATO);
    ASSERT_EQ(mdi.windows.size(), 2u);
    EXPECT_STREQ(mdi.windows[0]->child.font.lfFaceName, "IPAGothic");
    EXPECT_EQ(mdi.windows[0]->child.font.lfHeight, -16);
    EXPECT_EQ(mdi.windows[1]->child.font.lfHeight, -20);
}

TEST_F(DesktopTest, HelpCommandsAskForTheirKeywordsAlsoWithoutData) {
    struct Case {
        uint16_t id;
        const char* keyword;
    } cases[] = {
        {IDM_HLPFIL, "ファイル"},       {IDM_HLPURA, "占う"},
        {IDM_HLPKAK1, "過去の情報１"},  {IDM_HLPKAK2, "過去の情報２"},
        {IDM_HLPOPU, "オプション"},     {IDM_HLPWIN, "ウィンドウ"},
        {IDM_HLPSAK, "作者から一言"},   {IDM_HLPFAQ, "よくある質問ＦＡＱ"},
        {IDM_HLPNUM, "ナンバーズとは"},
    };
    start(); // no NUMBERS.DAT
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        // The viewer keeps adding to its list, so it is emptied to show that each command asks for
        // exactly one keyword.
        help.keywords.clear();
        window->command(c.id);
        EXPECT_EQ(help.keywords, std::vector<std::string>{c.keyword});
    }
}

TEST_F(DesktopTest, AboutBoxEndsWithItsButton) {
    start();
    int shown = 0;
    // The script has to be in place before the command, as it acts for the user while the box is
    // open. The counter proves that it ran; without it, a box that never opened would pass
    // unnoticed.
    dialogs.script = [&](TDialog& dialog, ScriptedDialogHost&) {
        ++shown;
        EXPECT_EQ(dialog.templateName, "DIALOG_2");
        dialog.command(IDC_DLG2_OK);
    };
    window->command(IDM_NUMABT);
    EXPECT_EQ(shown, 1);
}

TEST(BrowserCommandTest, FormsTheArgumentVector) {
    using Argv = std::vector<std::string>;
    // Contains a space and characters that a shell would act on. The expected vectors hold it
    // whole, as a single argument, never split or interpreted.
    const std::string page = "https://example.jp/a b;$(rm -rf ~)";
    // The desktop entry is tried first, then the variable, then xdg-open. A page takes the place
    // of %u, %U or %s, or goes last if there is no such code; %% becomes % and %i disappears. Of a
    // list separated by colons the first command is used, so "links -g %s:lynx" gives links, -g
    // and the page. With neither a command nor a page the result is empty.
    struct Case {
        const char* what;
        const char* entry;
        const char* variable;
        std::string address;
        Argv argv;
    } cases[] = {
        {"entry with %u", "firefox-esr %u", "", page, {"firefox-esr", page}},
        {"entry with %U and options",
         "/usr/bin/chromium --new-window %U",
         "",
         page,
         {"/usr/bin/chromium", "--new-window", page}},
        {"entry without a code", "epiphany", "", page, {"epiphany", page}},
        {"entry with quotes and %% and %i",
         "\"/opt/My Browser/run\" --x=%% %i %u",
         "",
         page,
         {"/opt/My Browser/run", "--x=%", page}},
        {"entry, no page", "firefox-esr %u", "", "", {"firefox-esr"}},
        {"entry beats BROWSER", "firefox-esr %u", "lynx", page, {"firefox-esr", page}},
        {"BROWSER with options",
         "",
         "w3m -o confirm_qq=false",
         page,
         {"w3m", "-o", "confirm_qq=false", page}},
        {"BROWSER with %s and a list", "", "links -g %s:lynx", page, {"links", "-g", page}},
        {"BROWSER, no page", "", "lynx -nocolor", "", {"lynx", "-nocolor"}},
        {"a program made of a code is no program", "%u", "", page, {"xdg-open", page}},
        {"none found", "", "", page, {"xdg-open", page}},
        {"none found, no page", "", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(browserCommand(c.entry, c.variable, c.address), c.argv);
    }
}

TEST_F(DesktopTest, BrowserCommandsStartTheBrowserOnTheirPages) {
    starter.entryCommand = "firefox-esr %u";
    // Only the support page is set, so the first case has to fall back on the built-in lottery
    // page.
    settings.values["browser/supportPage"] = "https://example.jp/support";
    struct Case {
        uint16_t id;
        std::vector<std::string> argv;
    } cases[] = {
        {IDM_BRUICH, {"firefox-esr", std::string(kLotteryPageDefault)}},
        {IDM_BRUSAK, {"firefox-esr", "https://example.jp/support"}},
        {IDM_BRUDEF, {"firefox-esr"}},
    };
    startWith(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        starter.started.clear();
        window->command(c.id);
        EXPECT_EQ(starter.started, std::vector<std::vector<std::string>>{c.argv});
    }
}

TEST_F(DesktopTest, SupportWithoutAPageShowsTheQuestionsAndAnswers) {
    starter.entryCommand = "firefox-esr %u";
    startWith(9);
    // With no support page in the settings, the command opens the same help topic as IDM_HLPFAQ
    // instead of a browser.
    window->command(IDM_BRUSAK);
    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(help.keywords, std::vector<std::string>{"よくある質問ＦＡＱ"});
}

TEST_F(DesktopTest, BrowserAndFontCommandsAreGreyedWithoutData) {
    start();
    for (uint16_t id : {IDM_BRUICH, IDM_BRUSAK, IDM_BRUDEF, IDM_FNTCHG}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(enabled(id));
        // Sent although the item is greyed, to show that the command itself does nothing without
        // data, not just that the menu looks disabled.
        window->command(id);
    }
    EXPECT_TRUE(starter.started.empty());
    EXPECT_TRUE(chooser.offered.empty());
    // The about box and help do not depend on the draws, so they stay available.
    for (uint16_t id : {IDM_NUMABT, IDM_HLPFIL, IDM_HLPNUM})
        EXPECT_TRUE(enabled(id));
}

} // namespace
