// The shell without a screen: start-up, the command table and its enablers, the range
// dialog, and report windows that each keep their own parameters.

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "data/numinfo.h"
#include "platform/headless/headless_mdi.h"
#include "reports/batch_print.h"
#include "reports/display_kinds.h"
#include "reports/fortune/num_mnu_ura_dlg.h"
#include "reports/report_params.h"
#include "resources/menu.h"
#include "shell/numbers_window.h"
#include "shell/range_dialog.h"
#include "tests/support/kind_params.h"
#include "tests/support/shell_test.h"

namespace {

// Drives the main window by command id and looks at what comes out: dialog texts, messages, report
// windows and recorded drawings. A command may first run a dialog, answered by dialogs.script; an
// accepted one stores its entries in globals such as numsyuksu, and the report window that opens
// keeps its own copy of them in child.params. A repaint puts those copies back into the globals
// before it draws, which is why many tests change a global between opening and painting. A test
// with a window calls startWith or start before its first command.
class ShellTest : public ShellFixture {
  protected:
    // The range dialog answered with a text and OK.
    void answerRange(const std::string& text) {
        // The script runs later, when a command opens the dialog, so it holds its own copy of
        // text; a reference could outlive the caller's string.
        dialogs.script = [text](TDialog& dialog, ScriptedDialogHost& host) {
            host.setText(IDC_DLG4_RANGE, text);
            dialog.command(IDC_DLG4_OK);
        };
    }
    // Data rows of a kind 10 drawing: the texts ending in "回" below the headings.
    static int listRows(const RecordingSurface& surface) {
        int rows = 0;
        // get_if gives null for an operation that is not a text, so t is tested before its members
        // are read.
        for (const Op& op : surface.ops)
            if (const auto* t = std::get_if<TextOp>(&op.what);
                t && t->y >= 64 && t->text.ends_with("回"))
                ++rows;
        return rows;
    }
};

TEST_F(ShellTest, LoadsBeforeAnyWindowAndEvaluates) {
    writeFile("NUMBERS.DAT", compactFile(fixtureDraws(9)));
    // The constructor itself loads the file and evaluates it, so NUMBERS.DAT must be written
    // before this line. The checks down to EvCreate see a program with data and no window yet.
    window = std::make_unique<NumbersWindow>(mdi, dialogs);
    EXPECT_EQ(hWindow, nullptr);
    EXPECT_EQ(tkaisu, 9);
    EXPECT_NE(pnuminfotop[8].num3ura[0][0], 0); // the evaluation ran
    EXPECT_EQ(cursor.begins, 1);
    // One begin and a depth back at 0 mean that the busy cursor was shown once for the whole load
    // and taken away again.
    EXPECT_EQ(cursor.depth, 0);
    window->EvCreate();
    window->SetupWindow();
    EXPECT_EQ(hWindow, window.get());
    EXPECT_STREQ(gllogfont.lfFaceName, "IPAGothic");
}

TEST_F(ShellTest, MissingFileShowsMessageOneAndGreysTheDataCommands) {
    start();
    EXPECT_EQ(messages.numbers(), std::vector<int>{1});
    EXPECT_TRUE(glmnuenbf & kMnuNoData);
    // The command is sent directly, past the greyed menu item, and must still open nothing.
    window->command(IDM_NUM3ATO);
    EXPECT_TRUE(mdi.windows.empty());
}

// Each row gives the expected state of one command under three values of glmnuenbf: no flag,
// kMnuNoData alone and kMnuBaseMoved alone. A command that needs data reads true, false, true; one
// that also needs the base unmoved reads true, false, false.
TEST_F(ShellTest, EnablersFollowTheStateFlags) {
    struct Case {
        uint16_t id;
        bool withData, noData, baseMoved;
    } cases[] = {
        {IDM_NUM3ATO, true, false, true},    // automatic fortune 3: data
        {IDM_NUM4ATO, true, false, true},    // automatic fortune 4: data
        {IDM_NUMCHUYSU, true, false, true},  // results list: data
        {IDM_NUMTKIZEN3, true, false, true}, // the graph reports of 過去の情報２: data
        {IDM_NUMTKIZEN4, true, false, true},
        {IDM_NUMTKIDOU3, true, false, true},
        {IDM_NUMTKIDOU4, true, false, true},
        {IDM_NUMGRP3, true, false, true},
        {IDM_NUMGRP4, true, false, true},
        {IDM_KISUSYU3, true, false, true},
        {IDM_KISUSYU4, true, false, true},
        {IDM_NUM3MNU, true, false, true}, // manual fortunes: data
        {IDM_NUM4MNU, true, false, true},
        {IDM_URAJIX31, true, false, true}, // hit records: data
        {IDM_URAJIX32, true, false, true},
        {IDM_URAJIX33, true, false, true},
        {IDM_URAJIX41, true, false, true},
        {IDM_URAJIX42, true, false, true},
        {IDM_URAJIX43, true, false, true},
        {kCommandMoneySimulation3, true, false, true}, // money simulations: data
        {kCommandMoneySimulation4, true, false, true},
        {IDM_NUMSYUSTI, true, false, true}, // the rate reports of 過去の情報２: data
        {IDM_NUMSYUSTIGRA, true, false, true},
        {IDM_NUMSYUSYU, true, false, true},
        {IDM_SYUSTIKET4, true, false, true},
        {IDM_SYUNXTKET3, true, false, true},
        {IDM_TAKETSYU4, true, false, true},
        {IDM_1OTOSHI, true, false, true},
        {kCommandDigitDraws3, true, false, true}, // the statistics of 過去の情報３: data
        {kCommandDigitDraws4, true, false, true},
        {kCommandBlanks3, true, false, true},
        {kCommandBlanks4, true, false, true},
        {kCommandTransitions3, true, false, true},
        {kCommandTransitions4, true, false, true},
        {kCommandSums3, true, false, true},
        {kCommandSums4, true, false, true},
        {kCommandPairs3, true, false, true},
        {kCommandPairs4, true, false, true},
        {kCommandPrizeRanking3, true, false, true},
        {kCommandPrizeRanking4, true, false, true},
        {kCommandNotDrawn3, true, false, true},
        {kCommandNotDrawn4, true, false, true},
        {kCommandHelpPast3, true, true, true},  // help: never greyed
        {IDM_NUMEND, true, true, true},         // exit: never greyed
        {CM_CASCADECHILDREN, true, true, true}, // the window commands are the platform's
        {CM_TILECHILDREN, true, true, true},
        {CM_ARRANGEICONS, true, true, true},
        {CM_CLOSECHILDREN, true, true, true},
        {IDM_DATCHG, true, false, false},         // direct entry: data and base
        {IDM_DATKIJCHG, true, false, true},       // base change: data
        {kCommandAmountCheck, true, false, true}, // amount check: data
        {IDM_DATSET, true, false, true},          // import paths: data
        {IDM_DATEXU, true, false, false},         // imports: data and base
        {IDM_DATEXU2, true, false, false},
        {IDM_DATNAV, true, false, false},
        {IDM_DATLOG, true, false, false},
        {kCommandCsvImport, true, false, false},
        {kCommandDownload, true, false, false}, // the download: data and base, as the imports
        {kCommandDownloadAddresses, true, true, true}, // its addresses: never greyed
        {IDM_PRINT, false, false, false},              // printing: no active report window
        {IDM_NUMAVE, true, false, true},               // averages: data
    };
    // Eight draws stay loaded through all three states, so the answers differ through the flags
    // and not through tkaisu.
    startWith(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        glmnuenbf = 0;
        EXPECT_EQ(enabled(c.id), c.withData);
        glmnuenbf = kMnuNoData;
        EXPECT_EQ(enabled(c.id), c.noData);
        glmnuenbf = kMnuBaseMoved;
        EXPECT_EQ(enabled(c.id), c.baseMoved);
    }
}

// Holds the menu, the command table and the display kinds together. A new menu item needs a row in
// the command table or among the display kinds but not in both, and a new row of the command table
// needs a menu item.
TEST_F(ShellTest, EveryMenuCommandIsARowOfOneTable) {
    startWith(8);
    for (const MenuItem& item : kMenu1) {
        if (item.id == 0)
            continue;
        SCOPED_TRACE(item.id);
        // One item a command: two items of one id would run each other's command.
        EXPECT_EQ(std::count_if(kMenu1.begin(), kMenu1.end(),
                                [&](const MenuItem& other) { return other.id == item.id; }),
                  1);
        bool command = false;
        for (const Command& c : commandTable())
            command = command || c.id == item.id;
        const DisplayKind* report = displayKindOfCommand(item.id);
        // An id found in both places would have two meanings, the command's and the report's.
        EXPECT_FALSE(command && report);
        // A menu item that is neither greys; a report row greys until its report is built.
        if (!command && !(report && report->built())) {
            EXPECT_FALSE(enabled(item.id));
        }
    }
    // The same match the other way round: a command without a menu item could not be chosen from
    // the menu.
    for (const Command& c : commandTable()) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(std::any_of(kMenu1.begin(), kMenu1.end(),
                                [&](const MenuItem& item) { return item.id == c.id; }));
    }
}

TEST_F(ShellTest, ReportCommandsWithoutADialogOpenTheirWindow) {
    startWith(8);
    struct Case {
        uint16_t id, kind;
        const char* title;
    } cases[] = {{IDM_NUM3ATO, 6, "オート占い３"}, {IDM_NUM4ATO, 7, "オート占い４"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        window->command(c.id);
        ASSERT_FALSE(mdi.windows.empty());
        // Windows pile up over the cases, so the one just opened is the last.
        const HeadlessReportWindow& w = *mdi.windows.back();
        EXPECT_EQ(w.child.kind, c.kind);
        EXPECT_EQ(dspsts, c.kind);
        EXPECT_EQ(w.child.baseCount, 8);
        EXPECT_EQ(w.title, c.title);
        EXPECT_EQ(w.unitX, 16);
        EXPECT_EQ(w.unitY, 16);
        // Beyond the last digit group, to the end of the longest method text.
        EXPECT_EQ(w.rangeX, 37);
        EXPECT_EQ(w.rangeY, 18);
        EXPECT_EQ(w.scrollX, 0);
        EXPECT_EQ(w.scrollY, 0);
        EXPECT_FALSE(w.created.ops.empty());
    }
    // Neither command may have asked anything on the way to its window.
    EXPECT_EQ(dialogs.runs, 0);
}

TEST_F(ShellTest, RangeDialogThenListWindow) {
    startWith(12);
    answerRange("5");
    window->command(IDM_NUMCHUYSU);
    EXPECT_EQ(dialogs.lastTitle, "範囲指定");
    // The dialog shows the number of draws loaded, which is also the highest range it takes.
    EXPECT_EQ(dialogs.texts[IDC_DLG4_COUNT], "12");
    ASSERT_EQ(mdi.windows.size(), 1u);
    HeadlessReportWindow& w = *mdi.windows[0];
    EXPECT_EQ(w.child.kind, 10);
    EXPECT_EQ(w.title, "占い結果一覧");
    // The range typed reaches the window's own copy, from which later repaints take it.
    EXPECT_EQ(w.child.params.numsyuksu, 5);
    // To the last Numbers 4 prediction, and the headings and five rows down.
    EXPECT_EQ(w.rangeX, 42);
    EXPECT_EQ(w.rangeY, 4 + 5);
    EXPECT_EQ(listRows(w.created), 5);
    EXPECT_EQ(dlgokflg, 1);
}

TEST_F(ShellTest, HitRecordCommandsRunTheRangeDialog) {
    startWith(12);
    struct Case {
        uint16_t id, kind;
        const char* title;
    } cases[] = {
        {IDM_URAJIX31, 29, "３の占い別実績２５"},   {IDM_URAJIX32, 30, "３の占い別実績３６"},
        {IDM_URAJIX33, 31, "３の占い別実績１４７"}, {IDM_URAJIX41, 32, "４の占い別実績２５"},
        {IDM_URAJIX42, 33, "４の占い別実績３６"},   {IDM_URAJIX43, 34, "４の占い別実績１４７"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        answerRange("4");
        window->command(c.id);
        EXPECT_EQ(dialogs.lastTitle, "範囲指定");
        ASSERT_FALSE(mdi.windows.empty());
        const HeadlessReportWindow& w = *mdi.windows.back();
        EXPECT_EQ(w.child.kind, c.kind);
        EXPECT_EQ(w.title, c.title);
        EXPECT_EQ(w.child.params.numsyuksu, 4);
        // The four columns of the range end before the counts and rates do.
        EXPECT_EQ(w.rangeX, c.kind == 31 || c.kind == 34 ? 38 : 34);
        EXPECT_EQ(w.rangeY, 18);
    }
}

// Each case opens the dialog afresh, fills in all its fields and presses OK. A field counts only
// if its box is checked: "the previous number alone" is accepted with x in all three fields. The
// rate's bounds are checked before N, so with 11 draws asked of 10 and a range of 6 to 5 the focus
// goes to the range.
TEST_F(ShellTest, ManualFortuneDialogRule) {
    startWith(10);
    struct Case {
        const char* what;
        bool amount, rate, last;
        const char *draws, *from, *to;
        int focus; // 0: accepted
        // What an accepted case stores. useslt adds 1 for the amount, 2 for the rate and 4 for the
        // last number, so all three give 7. n, a and b keep the 99, 98 and 99 set beforehand when
        // their box is not checked.
        int useslt = 0, n = 0, a = 0, b = 0;
    } cases[] = {
        {"nothing chosen", false, false, false, "5", "1", "2", IDC_DLG7_AMOUNT},
        {"the previous number alone", false, false, true, "x", "x", "x", 0, 4, 99, 98, 99},
        {"an empty N is all draws", true, false, false, "", "", "", 0, 1, 10, 98, 99},
        {"N of 0", true, false, false, "0", "", "", 0, 1, 0, 98, 99},
        {"N of tkaisu", true, false, false, "10", "", "", 0, 1, 10, 98, 99},
        {"N above tkaisu", true, false, false, "11", "", "", IDC_DLG7_DRAWS},
        {"N not a number", true, false, false, "1a", "", "", IDC_DLG7_DRAWS},
        {"N read to nine characters", true, false, false, "000000005x", "", "", 0, 1, 5, 98, 99},
        {"a empty", false, true, false, "", "", "3", IDC_DLG7_FROM},
        {"b empty", false, true, false, "", "3", "", IDC_DLG7_TO},
        {"b not a number", false, true, false, "", "3", "-4", IDC_DLG7_TO},
        {"a above b", false, true, false, "", "10", "5", IDC_DLG7_FROM},
        {"b above tkaisu", false, true, false, "", "5", "11", IDC_DLG7_FROM},
        {"a equal to b", false, true, false, "", "5", "5", 0, 2, 99, 5, 5},
        {"the rate is checked before N", true, true, false, "11", "6", "5", IDC_DLG7_FROM},
        {"all three", true, true, true, "7", "0", "10", 0, 7, 7, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marker values that differ from what the refused cases type, so a store that should not
        // have happened shows up.
        dlg7useslt = 1;
        dlg7useslt2 = 99;
        dlg7sltfrm = 98;
        dlg7sltto = 99;
        messages.shown.clear();
        int focusOnOpen = 0, focus = 0;
        bool open = false;
        // The focus and the open state are read inside the script, right after OK, because the
        // dialog is over by the time command returns.
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            focusOnOpen = host.focus;
            host.setChecked(IDC_DLG7_AMOUNT, c.amount);
            host.setChecked(IDC_DLG7_RATE, c.rate);
            host.setChecked(IDC_DLG7_LAST, c.last);
            host.setText(IDC_DLG7_DRAWS, c.draws);
            host.setText(IDC_DLG7_FROM, c.from);
            host.setText(IDC_DLG7_TO, c.to);
            dialog.command(IDC_DLG7_OK);
            open = host.open;
            focus = host.focus;
        };
        const size_t before = mdi.windows.size();
        window->command(IDM_NUM3MNU);
        EXPECT_EQ(dialogs.lastTitle, "データ要素の選択");
        EXPECT_EQ(focusOnOpen, IDC_DLG7_AMOUNT);
        // A refused entry gives message 4 once, leaves the dialog open and puts the focus on the
        // field at fault.
        if (c.focus) {
            EXPECT_TRUE(open);
            EXPECT_EQ(focus, c.focus);
            EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{4, 0}}));
            // Nothing is stored, and the close box then opens nothing.
            EXPECT_EQ(dlg7useslt, 1);
            EXPECT_EQ(dlg7useslt2, 99);
            EXPECT_EQ(dlg7sltfrm, 98);
            EXPECT_EQ(mdi.windows.size(), before);
            continue;
        }
        EXPECT_FALSE(open);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(dlg7useslt, c.useslt);
        EXPECT_EQ(dlg7useslt2, c.n);
        EXPECT_EQ(dlg7sltfrm, c.a);
        EXPECT_EQ(dlg7sltto, c.b);
        // Exactly one window more than before: accepted cases add up in mdi.windows.
        ASSERT_EQ(mdi.windows.size(), before + 1);
        const HeadlessReportWindow& w = *mdi.windows.back();
        EXPECT_EQ(w.child.kind, 13);
        EXPECT_EQ(w.title, "マニュアル占い３");
        EXPECT_EQ(w.child.params.dlg7useslt, c.useslt);
        EXPECT_EQ(w.rangeX, 36);
    }
}

TEST_F(ShellTest, ManualFortuneFourAndCancel) {
    startWith(10);
    dialogs.script = [](TDialog& dialog, ScriptedDialogHost& host) {
        host.setChecked(IDC_DLG7_LAST, true);
        dialog.command(IDC_DLG7_OK);
    };
    window->command(IDM_NUM4MNU);
    ASSERT_EQ(mdi.windows.size(), 1u);
    EXPECT_EQ(mdi.windows[0]->child.kind, 14);
    EXPECT_EQ(mdi.windows[0]->title, "マニュアル占い４");
    // A marker that is no kind used here; the cancelled dialog must leave it alone, since dspsts
    // changes only when a report is to open.
    dspsts = 99;
    dialogs.script = [](TDialog& dialog, ScriptedDialogHost& host) {
        // The box is checked as in the accepted run above, so the button alone makes the
        // difference.
        host.setChecked(IDC_DLG7_LAST, true);
        dialog.command(IDC_DLG7_CANCEL);
    };
    window->command(IDM_NUM4MNU);
    EXPECT_EQ(mdi.windows.size(), 1u);
    EXPECT_EQ(dlgokflg, 0);
    EXPECT_EQ(dspsts, 99);
}

TEST_F(ShellTest, CurrentCountIsWrittenWithCommas) {
    writeFile("NUMBERS.DAT", compactFile(fixtureDraws(1234)));
    start();
    window->command(IDM_NUMCHUYSU); // no script: the close box
    // The comma is for display alone: parseRange refuses one in the range field, as RangeFieldRule
    // shows with "1,0".
    EXPECT_EQ(dialogs.texts[IDC_DLG4_COUNT], "1,234");
}

TEST_F(ShellTest, CancelEscAndCloseBoxOpenNothing) {
    startWith(8);
    using Script = ScriptedDialogHost::Script;
    // Two ways out without OK. The second has a valid 3 typed, which would replace the 4 in
    // numsyuksu if closing counted as accepting.
    const Script endings[] = {
        [](TDialog& d, ScriptedDialogHost&) { d.command(IDC_DLG4_CANCEL); },
        [](TDialog& d, ScriptedDialogHost& h) {
            h.setText(IDC_DLG4_RANGE, "3");
            d.EvClose(); // Esc or the close box, with a valid entry typed
        },
    };
    for (const Script& ending : endings) {
        answerRange("4");
        window->command(IDM_NUMCHUYSU); // an OK first, so dlgokflg is 1 before the cancel
        ASSERT_EQ(mdi.windows.size(), 1u);
        // Set after the accepted run, which has written dspsts itself, so that the check below
        // sees the cancelled run alone.
        dspsts = 99;
        numsyuksu = 4;
        dialogs.script = ending;
        window->command(IDM_NUMCHUYSU);
        EXPECT_EQ(mdi.windows.size(), 1u);
        EXPECT_EQ(dlgokflg, 0);
        EXPECT_EQ(dspsts, 99);
        EXPECT_EQ(numsyuksu, 4);
        // Leaves no window behind, so the next ending again finds exactly one after its OK.
        mdi.closeChildren();
    }
}

TEST_F(ShellTest, InvalidRangeKeepsTheDialogOpen) {
    startWith(10);
    numsyuksu = 7;
    bool openAfterInvalid = false;
    int focus = 0;
    // One script plays both attempts: 11 is above the 10 draws and is refused, then 10 is typed
    // into the same open dialog and accepted.
    dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
        host.setText(IDC_DLG4_RANGE, "11");
        dialog.command(IDC_DLG4_OK);
        openAfterInvalid = host.open;
        focus = host.focus;
        // Between the two attempts the global still has its old 7: nothing is stored until an
        // entry is valid.
        EXPECT_EQ(numsyuksu, 7);
        EXPECT_EQ(host.getText(IDC_DLG4_RANGE), "11"); // kept as typed
        host.setText(IDC_DLG4_RANGE, "10");
        dialog.command(IDC_DLG4_OK);
    };
    window->command(IDM_NUMCHUYSU);
    EXPECT_TRUE(openAfterInvalid);
    EXPECT_EQ(focus, IDC_DLG4_RANGE);
    // A single message: the second, valid OK adds none.
    EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{4, 0}}));
    EXPECT_EQ(numsyuksu, 10);
    EXPECT_EQ(mdi.windows.size(), 1u);
}

TEST_F(ShellTest, RangeFieldRule) {
    // parseRange measures against tkaisu, so the ten draws loaded here are what makes 10 valid and
    // 11 not.
    startWith(10);
    struct Case {
        const char* text;
        int range; // -1: invalid
    } cases[] = {
        {"", 10},
        {"0", 0},
        {"10", 10},
        {"3", 3},
        {"11", -1},
        {"abc", -1},
        {"-1", -1},
        {"1,0", -1},
        {" 5", -1},
        {"5 ", -1},
        {"１", -1},
        {"+5", -1},
        {"00000010", 10},
        {"000000109", 10}, // only the first eight
                           // characters count
        {"99999999", -1},
    };
    // An empty text means all draws and gives 10, while 0 is a range of its own. "000000109" is
    // cut to "00000010" and so gives 10, not 109. Signs, spaces, commas and the full-width digit
    // are refused, not skipped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<uint16_t> range = parseRange(c.text);
        // The range is unsigned, so -1 cannot be mistaken for an accepted value.
        EXPECT_EQ(range ? int{*range} : -1, c.range);
    }
}

// Both windows are of one kind and share the global numsyuksu, so this fails if a repaint trusts
// what the other window left there.
TEST_F(ShellTest, EveryWindowRepaintsWithItsOwnRange) {
    startWith(20);
    answerRange("3");
    window->command(IDM_NUMCHUYSU);
    // An empty range takes all 20 draws.
    answerRange("");
    window->command(IDM_NUMCHUYSU);
    ASSERT_EQ(mdi.windows.size(), 2u);
    HeadlessReportWindow& three = *mdi.windows[0];
    HeadlessReportWindow& all = *mdi.windows[1];
    // The second round is the telling one: the window with 3 rows paints after the other has set
    // numsyuksu to 20, and must still draw 3.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(listRows(three.paint()), 3);
        EXPECT_EQ(numsyuksu, 3);
        EXPECT_EQ(listRows(all.paint()), 20);
        EXPECT_EQ(numsyuksu, 20);
    }
    // A repaint draws what the creation drew.
    EXPECT_EQ(three.paint().lines(), three.created.lines());
}

TEST_F(ShellTest, AWindowRestoresOnlyTheCopiesOfItsKind) {
    startWith(8);
    window->command(IDM_NUM3ATO);
    // Both globals are changed after the window opened. Its kind has no copy of either, so the
    // paint must leave the new values standing.
    numsyuksu = 5;
    dlg13useslt = 'x';
    mdi.windows[0]->paint();
    EXPECT_EQ(numsyuksu, 5);
    EXPECT_EQ(dlg13useslt, 'x');
}

TEST_F(ShellTest, ARepaintRestoresEveryCopiedParameter) {
    startWith(8);
    // First set of values, which the copies will hold. Each differs from its counterpart in the
    // second set, and numbers of the same sort differ from one another, so a copy put back into
    // the wrong global is noticed.
    numsyuksu = 5;
    dlg13useslt = 'a';
    std::strcpy(dlg11kijun, "123");
    std::strcpy(youselnum, "4567");
    dlg7useslt = 'b';
    dlg7useslt2 = 301;
    dlg7sltfrm = 302;
    dlg7sltto = 303;
    dlg8useslt = 'c';
    dlg8torf = 'd';
    dlg15kijun = 304;
    dlg15useslt = 'e';
    pnuminfoslt = pnuminfotop + 3;

    HeadlessReportWindow report;
    // The window is built by hand, not by a command, so that it can copy far more than the list
    // needs. Kind 10 is used because its row count shows numsyuksu in the drawing.
    report.child.kind = 10;
    // fromGlobals reads the globals as they stand now, so this must come after the first set of
    // values and before the second.
    report.child.params = ReportParams::fromGlobals(
        kCopyNumsyuksu | kCopyDlg13useslt | kCopyDlg11kijun | kCopyYouselnum | kCopyDlg7 |
        kCopyDlg8useslt | kCopyDlg8torf | kCopyDlg15kijun | kCopyDlg15useslt | kCopySelected);

    // Second set, standing for what other windows and dialogs leave behind. None of it may survive
    // the paint.
    numsyuksu = 2;
    dlg13useslt = 'z';
    std::strcpy(dlg11kijun, "987");
    std::strcpy(youselnum, "6543");
    dlg7useslt = 'y';
    dlg7useslt2 = 901;
    dlg7sltfrm = 902;
    dlg7sltto = 903;
    dlg8useslt = 'x';
    dlg8torf = 'w';
    dlg15kijun = 904;
    dlg15useslt = 'v';
    pnuminfoslt = pnuminfotop + 6;

    // Five rows, not two: the copies are back before the drawing starts, not just after it.
    EXPECT_EQ(listRows(report.paint()), 5);
    EXPECT_EQ(numsyuksu, 5);
    EXPECT_EQ(dlg13useslt, 'a');
    EXPECT_STREQ(dlg11kijun, "123");
    EXPECT_STREQ(youselnum, "4567");
    EXPECT_EQ(dlg7useslt, 'b');
    EXPECT_EQ(dlg7useslt2, 301);
    EXPECT_EQ(dlg7sltfrm, 302);
    EXPECT_EQ(dlg7sltto, 303);
    EXPECT_EQ(dlg8useslt, 'c');
    EXPECT_EQ(dlg8torf, 'd');
    EXPECT_EQ(dlg15kijun, 304);
    EXPECT_EQ(dlg15useslt, 'e');
    // The selected draw is a pointer into the loaded table, so the address itself is compared.
    EXPECT_EQ(pnuminfoslt, pnuminfotop + 3);
}

// A value of the parameter that no other row's matches: row n's number, flag or text.
template <typename T> void rowValue(T& value, int n) {
    // An array cannot be assigned, so the two forms are split at compile time. An array is filled
    // with one character up to its closing zero: row 3 gives "333" in a four-byte text.
    if constexpr (std::is_array_v<T>) {
        std::memset(value, '0' + n, sizeof value - 1);
        value[sizeof value - 1] = '\0';
    } else {
        // Row 1 gets 101 and row 2 gets 102, small enough to stay distinct in one byte as well.
        value = static_cast<T>(100 + n);
    }
}

// Each global a window copies comes back from its own copy and is collected into its own
// batch slot; the slide's are the slide window's state and are not written back.
TEST_F(ShellTest, EveryParameterHasItsOwnCopyAndBatchSlot) {
    // n numbers the rows in the order of forEachParamGlobal. It starts again from 0 before the
    // checks, so that rowValue builds the same value for the same row.
    int n = 0;
    forEachParamGlobal([&n](const auto& g) { rowValue(*g.global, ++n); });
    HeadlessReportWindow report;
    // All sixteen bits are set, so no row is left out for want of its copy flag.
    report.child.params = ReportParams::fromGlobals(0xffff);
    collectScreen(report.child);
    // With the globals wiped, a value found in them later can have come only from restore.
    forEachParamGlobal([](const auto& g) { std::memset(g.global, 0, sizeof *g.global); });
    report.child.params.restore();

    n = 0;
    forEachParamGlobal([&n](const auto& g) {
        SCOPED_TRACE(g.name);
        // Starts as zero and stays so for a row without a member: such a global must still be as
        // the wipe left it, since restore does not write it.
        std::remove_pointer_t<decltype(g.global)> expected{};
        ++n;
        if (g.member) {
            rowValue(expected, n);
        } else {
            EXPECT_EQ(g.copy, kCopySlide);
        }
        // Bytes are compared, which serves numbers and arrays alike; rowValue sets each byte of an
        // array, so none is left to chance.
        EXPECT_EQ(std::memcmp(g.global, &expected, sizeof expected), 0);
        if (g.member) {
            EXPECT_EQ(std::memcmp(g.batch[0], &expected, sizeof expected), 0);
        }
    });
}

TEST_F(ShellTest, WindowCommandsAndExit) {
    startWith(8);
    window->command(IDM_NUM3ATO);
    window->command(CM_CASCADECHILDREN);
    window->command(CM_TILECHILDREN);
    window->command(CM_ARRANGEICONS);
    EXPECT_EQ(mdi.cascades, 1);
    EXPECT_EQ(mdi.tiles, 1);
    EXPECT_EQ(mdi.arranges, 1);
    window->command(CM_CLOSECHILDREN);
    EXPECT_TRUE(mdi.windows.empty());
    window->command(IDM_NUM3ATO);
    window->command(IDM_NUMEND);
    // The exit command closes the frame, and CanClose agrees. After both, the report windows are
    // gone and the draws are freed, so pnuminfotop must not be read through any more.
    EXPECT_TRUE(mdi.frameClosed);
    EXPECT_TRUE(window->CanClose());
    EXPECT_TRUE(mdi.windows.empty());
    EXPECT_EQ(pnuminfotop, nullptr);
}

TEST_F(ShellTest, DisplayKindsTableIsComplete) {
    for (const DisplayKind& row : displayKinds()) {
        SCOPED_TRACE(row.kind);
        // The address is compared, not the content, so two rows with the same kind fail here; the
        // next line does the same for two rows with one command id.
        EXPECT_EQ(displayKind(row.kind), &row);
        EXPECT_EQ(displayKindOfCommand(row.commandId), &row);
        EXPECT_FALSE(row.title.empty());
        // A row with a paged method must name a page extent; a row without one may have None.
        EXPECT_EQ(row.pagedMethod != nullptr && row.extent == PageExtent::None, false);
    }
    // Every kind up to the last has its row.
    for (uint16_t kind = 1; kind <= kLastDisplayKind; ++kind) {
        SCOPED_TRACE(kind);
        // An ASSERT, because the next line reads through the pointer.
        ASSERT_NE(displayKind(kind), nullptr);
        EXPECT_EQ(displayKind(kind)->kind, kind);
    }
    // The numbers just outside the table at both ends give null and not a neighbouring row.
    EXPECT_EQ(displayKind(0), nullptr);
    EXPECT_EQ(displayKind(kLastDisplayKind + 1), nullptr);
}

// A report draws with dspsts at its own kind, whatever another window's drawing left there:
// a repaint, a print and a batch screen alike.
TEST_F(ShellTest, EveryReportDrawsUnderItsOwnKind) {
    startWith(20);
    for (const DisplayKind& row : displayKinds()) {
        const uint16_t kind = row.kind;
        SCOPED_TRACE(kind);
        ASSERT_TRUE(prepareKind(row));
        // createChild takes no argument: the new window learns its kind from dspsts, which must be
        // set first.
        dspsts = kind;
        mdi.createChild();
        TNumbersMDIChild& child = mdi.windows.back()->child;
        for (int mode : {kModePaint, kModePrint, kModeBatch}) {
            SCOPED_TRACE(mode);
            // A wrong kind on purpose: 2 for kind 1 and 1 for the others, so it can never equal
            // the right one before the draw.
            dspsts = kind == 1 ? 2 : 1;
            ikiuchicnt = 0;
            RecordingSurface surface;
            child.draw(surface, 0, mode);
            EXPECT_EQ(dspsts, kind);
        }
    }
}

} // namespace

namespace {

// Tests of setParamGlobal, which sets a parameter global from a name and a text. They need neither
// a window nor loaded draws.
class SetParamGlobalTest : public CoreTest {};

TEST_F(SetParamGlobalTest, TakesWhatTheGlobalCanHold) {
    struct Case {
        const char* name;
        const char* value;
        // The copy flags of the kind being set up; a name whose global is not among them is
        // refused, even if the value would fit.
        uint16_t copies;
        bool taken;
    } cases[] = {
        {"numsyuksu", "65535", kCopyNumsyuksu, true},
        {"numsyuksu", "65536", kCopyNumsyuksu, false},
        {"numsyuksu", "", kCopyNumsyuksu, false},
        {"numsyuksu", "+1", kCopyNumsyuksu, false},
        {"numsyuksu", "1 ", kCopyNumsyuksu, false},
        {"numsyuksu", "5", kCopyDlg7, false}, // not a copy of the kind
        {"dlg8useslt", "255", kCopyDlg8useslt, true},
        {"dlg8useslt", "256", kCopyDlg8useslt, false},
        {"youselnum", "0712", kCopyYouselnum, true},
        {"youselnum", "071234", kCopyYouselnum, false}, // longer than the global holds
        {"dlg11kijun", "123", kCopyDlg11kijun, true},
        {"dlg11kijun", "12345", kCopyDlg11kijun, false},
        {"dlg7sltto", "9999", kCopyDlg7, true},
        {"sldkakkai", "1", 0xffff, false},     // not a parameter global
        {"btplay", "3", kCopyMoneyPlay, true}, // moneyPlay's old spelling
        {"btplay", "3", kCopyNumsyuksu, false},
        {"", "3", 0xffff, false}, // no name, though most rows have no old spelling
    };
    // The limits follow the global: 65535 fits numsyuksu and 65536 does not, 255 fits dlg8useslt
    // and 256 does not. Texts are measured by length and keep a leading zero, as in "0712".
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        EXPECT_EQ(setParamGlobal(c.name, c.value, c.copies), c.taken);
    }
    // The cases above left "0712" here, so the shorter text must bring its own end: without it
    // "0712" would still be read.
    ASSERT_TRUE(setParamGlobal("youselnum", "07", kCopyYouselnum));
    EXPECT_STREQ(youselnum, "07");
    ASSERT_TRUE(setParamGlobal("dlg8useslt", "131", kCopyDlg8useslt));
    // 131 is above 127 and would read as -125 from a signed byte; the cast compares the stored
    // bits as a number from 0 to 255.
    EXPECT_EQ(static_cast<uint8_t>(dlg8useslt), 131);
    ASSERT_TRUE(setParamGlobal("numsyuksu", "42", kCopyNumsyuksu));
    EXPECT_EQ(numsyuksu, 42);
    // The old spelling writes the same global as the new name would, here moneyPlay.
    ASSERT_TRUE(setParamGlobal("btplay", "1", kCopyMoneyPlay));
    EXPECT_EQ(moneyPlay, 1);
}

} // namespace
