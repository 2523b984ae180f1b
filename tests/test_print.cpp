// Printing without a printer: single prints paged by height or width, and the batch of
// up to four screens on one page, each with its own parameters and base.

#include <algorithm>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "host/dialog.h"
#include "platform/headless/recording_printer.h"
#include "reports/batch_print.h"
#include "resources/menu.h"
#include "tests/support/shell_test.h"

namespace {

using A = MsgAnswer;

// Fixture for printing through the shell: a recording printer stands in for the real one, reports
// are opened by menu command, and the static helpers read the recorded operations back as pages,
// rows or texts. The tests compare these with the rows expected or with what the windows drew when
// they were created.
class PrintTest : public ShellFixture {
  protected:
    // Opens a report of the range dialog over the latest range draws.
    HeadlessReportWindow& open(uint16_t id, int range) {
        // The script is kept in the fixture and runs when the dialog opens, so it captures the
        // range by value. It remains set after this method returns, until the next call replaces
        // it.
        dialogs.script = [range](TDialog& dialog, ScriptedDialogHost& host) {
            host.setText(IDC_DLG4_RANGE, std::to_string(range));
            dialog.command(IDC_DLG4_OK);
        };
        window->command(id);
        // The newest window is the last in the list. The list holds pointers, so the reference
        // stays good when further windows are opened, but not once the windows are closed.
        return *mdi.windows.back();
    }
    // The pages of a recording, each as its operations.
    static std::vector<std::vector<Op>> pages(const RecordingSurface& surface) {
        // Starts with one page because a page operation only separates two pages and is itself
        // dropped. A recording without a break is therefore one page, and an empty recording one
        // empty page.
        std::vector<std::vector<Op>> out(1);
        for (const Op& op : surface.ops) {
            if (std::holds_alternative<PageOp>(op.what))
                out.emplace_back();
            else
                out.back().push_back(op);
        }
        return out;
    }
    // The y of each row of a draw list (kinds 9 and 10): the texts "N回".
    static std::vector<int> listRows(const std::vector<Op>& ops) {
        // The first character must be an ASCII digit, which leaves out headings that begin with 第.
        // The test on the ending comes first and makes sure that the text is not empty before its
        // first character is read.
        std::vector<int> ys;
        for (const Op& op : ops)
            if (const auto* t = std::get_if<TextOp>(&op.what);
                t && t->text.ends_with("回") && t->text[0] >= '0' && t->text[0] <= '9')
                ys.push_back(t->y);
        return ys;
    }
    // Uses the same filter as listRows but returns the texts, for tests that ask which draws were
    // printed and in what order.
    static std::vector<std::string> listDraws(const std::vector<Op>& ops) {
        std::vector<std::string> draws;
        for (const Op& op : ops)
            if (const auto* t = std::get_if<TextOp>(&op.what);
                t && t->text.ends_with("回") && t->text[0] >= '0' && t->text[0] <= '9')
                draws.push_back(t->text);
        return draws;
    }
    // Compares whole texts, so a heading that is only part of a longer text doesn't count.
    static bool hasText(const RecordingSurface& surface, const std::string& text) {
        return std::any_of(surface.ops.begin(), surface.ops.end(), [&](const Op& op) {
            const auto* t = std::get_if<TextOp>(&op.what);
            return t && t->text == text;
        });
    }

    RecordingPrinter printer; // 640 by 320: 20 lines of 16
    // Declared after the printer it refers to: members are destroyed in reverse order, so the seam
    // goes first and never outlives its printer.
    const ScopedSeam printing{printer};
};

TEST_F(PrintTest, PrintCommandsNeedAnActiveWindowAndData) {
    startWith(12);
    EXPECT_FALSE(enabled(IDM_PRINT));
    EXPECT_FALSE(enabled(IDM_IKIPRINT));
    // The command is sent although its menu item is greyed, to show that the handler itself does
    // nothing without a window: no print dialog opens.
    window->command(IDM_PRINT);
    EXPECT_EQ(printer.dialogs, 0);
    window->command(IDM_NUM3ATO);
    EXPECT_TRUE(enabled(IDM_PRINT));
    EXPECT_TRUE(enabled(IDM_IKIPRINT));
    // The report window is still open here, so the missing data alone must grey both commands.
    glmnuenbf = kMnuNoData;
    EXPECT_FALSE(enabled(IDM_PRINT));
    EXPECT_FALSE(enabled(IDM_IKIPRINT));
}

TEST_F(PrintTest, LongListContinuesOnPagesThatEndOneLineEarlier) {
    startWith(40);
    open(IDM_NUMCHUICH, 40);
    // Counted before printing, since opening the report may have used the cursor too. Printing
    // must begin it at least once more and leave the depth at 0.
    const int begins = cursor.begins;
    window->command(IDM_PRINT);
    ASSERT_EQ(printer.printed, 1);
    EXPECT_EQ(printer.lastDocName, "カズヨミ");
    EXPECT_GT(cursor.begins, begins);
    EXPECT_EQ(cursor.depth, 0);
    // Page 1 from line 4 down to its last line, 19; later pages from line 1 with two
    // lines counted as used, so they end at line 18.
    const auto paper = pages(printer.paper);
    ASSERT_EQ(paper.size(), 3u);
    const std::vector<int> first = listRows(paper[0]), second = listRows(paper[1]);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(first.front(), 64);
    EXPECT_EQ(first.back(), 304);
    ASSERT_EQ(second.size(), 18u);
    EXPECT_EQ(second.front(), 16);
    EXPECT_EQ(second.back(), 288);
    EXPECT_EQ(listRows(paper[2]).size(), 40u - 16 - 18);
}

TEST_F(PrintTest, GraphPagesSidewaysByThePageWidth) {
    startWith(60);
    open(IDM_NUMGRP3, 60);
    printer.height = 100000; // only the width can break the graph's pages
    window->command(IDM_PRINT);
    const auto paper = pages(printer.paper);
    EXPECT_GT(paper.size(), 1u);
    for (const auto& page : paper)
        for (const Op& op : page) {
            // A text must start left of the page's edge, since one starting at the width would lie
            // wholly outside. A line may end exactly on the edge, hence the looser comparison
            // below.
            if (const auto* t = std::get_if<TextOp>(&op.what)) {
                EXPECT_LT(t->x, printer.width) << op.line();
            } else if (const auto* l = std::get_if<LineOp>(&op.what)) {
                EXPECT_LE(std::max(l->x1, l->x2), printer.width) << op.line();
            }
        }
}

TEST_F(PrintTest, WideTablesAskForLandscapePaper) {
    using O = PageOrientation;
    startWith(12);
    // These values are set by hand because the windows are created directly from dspsts below,
    // without the dialogs that would ask for them.
    numsyuksu = 12;
    dlg13useslt = 2;
    const struct Case {
        uint16_t kind;
        O paper;
    } cases[] = {{18, O::Landscape}, {20, O::Landscape}, {5, O::Portrait}, {17, O::Portrait},
                 {19, O::Portrait},  {10, O::Portrait},  {21, O::Portrait}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        dspsts = c.kind;
        mdi.createChild();
        // The printer begins with the opposite orientation, so a case passes only when printing
        // really sets the paper, to portrait as well as to landscape.
        printer.orientation = c.paper == O::Portrait ? O::Landscape : O::Portrait;
        window->command(IDM_PRINT);
        EXPECT_EQ(printer.orientation, c.paper);
    }

    // 一気印刷 turns its page for any screen that needs it.
    const struct BatchCase {
        // One wide kind is enough to turn the whole page: 5 alone prints upright, 5 together with
        // 18 prints sideways.
        std::vector<uint16_t> kinds;
        O paper;
    } batches[] = {{{5, 17, 19}, O::Portrait}, {{5, 18}, O::Landscape}, {{20}, O::Landscape}};
    for (const BatchCase& b : batches) {
        SCOPED_TRACE(b.kinds.size());
        for (uint16_t kind : b.kinds) {
            dspsts = kind;
            mdi.createChild();
            // Collects the screen directly, without the messages of the menu command. Each round
            // relies on printBatch having emptied the batch, as the three rounds together collect
            // six screens and a page takes four.
            collectScreen(mdi.windows.back()->child);
        }
        printer.orientation = b.paper == O::Portrait ? O::Landscape : O::Portrait;
        printBatch();
        EXPECT_EQ(printer.orientation, b.paper);
    }
}

TEST_F(PrintTest, CancelledPrintDialogPrintsNothing) {
    startWith(12);
    open(IDM_NUMCHUICH, 5);
    printer.accept = false;
    window->command(IDM_PRINT);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_EQ(printer.printed, 0);
}

TEST_F(PrintTest, EachWindowPrintsItsOwnRange) {
    startWith(12);
    // The reference is kept so that this window can print after the second has been opened with
    // another range. It must still list 3 draws, not the 5 entered last.
    HeadlessReportWindow& three = open(IDM_NUMCHUICH, 3);
    open(IDM_NUMCHUICH, 5);
    three.child.IDMPrint();
    EXPECT_EQ(listRows(printer.paper.ops).size(), 3u);
    window->command(IDM_PRINT); // the active window: the last opened
    // The paper holds the latest printing only: 5 rows here, not 3 + 5.
    EXPECT_EQ(listRows(printer.paper.ops).size(), 5u);

    // Ok answers message 10 for the first screen, and Yes answers message 11 for the second and
    // starts the printing. The draws then come in the order of collection, the 3 of the first
    // window before the 5 of the other.
    messages.answers = {A::Ok, A::Yes};
    three.child.IDMIkiprint();
    window->command(IDM_IKIPRINT);
    EXPECT_EQ(
        listDraws(printer.paper.ops),
        (std::vector<std::string>{"10回", "11回", "12回", "8回", "9回", "10回", "11回", "12回"}));
}

TEST_F(PrintTest, SecondScreenStartsWhereTheFirstOnesLinesEnd) {
    startWith(12);
    window->command(IDM_NUM3ATO); // kind 6: 20 lines
    window->command(IDM_IKIPRINT);
    // The second number is the count of places left on the page: 3 after the first of four
    // screens, 2 after the second.
    EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{10, 3}}));
    EXPECT_EQ(ikiuchidsp, 1);
    // Collecting alone opens no print dialog; that waits until the batch is printed.
    EXPECT_EQ(printer.dialogs, 0);

    window->command(IDM_NUMAVE); // kind 1
    messages.answers = {A::Yes};
    window->command(IDM_IKIPRINT);
    EXPECT_EQ(messages.shown.back(), (std::pair<int, int>{11, 2}));
    ASSERT_EQ(printer.printed, 1);
    // After printing, the batch is back in its starting state, with no screens, no count and no
    // surface to draw on, so the next command begins a new batch with message 10.
    EXPECT_EQ(ikiuchidsp, 0);
    EXPECT_EQ(ikiuchicnt, 0);
    EXPECT_EQ(ikiprthdc, nullptr);

    const size_t firstOps = mdi.windows[0]->created.ops.size();
    const std::vector<Op>& second = mdi.windows[1]->created.ops;
    // The second screen starts at y = 320, which is already the height of the recording page.
    // Equal totals show that the batch adds no page break there, unlike a single print.
    ASSERT_EQ(printer.paper.ops.size(), firstOps + second.size()); // one page, no break
    for (size_t i = 0; i < second.size(); ++i) {
        const auto* shown = std::get_if<TextOp>(&second[i].what);
        // The windows' own recordings serve as the expected result. Operations are matched by
        // position: those of the second screen follow directly after all those of the first.
        const auto* printed = std::get_if<TextOp>(&printer.paper.ops[firstOps + i].what);
        if (!shown)
            continue;
        ASSERT_NE(printed, nullptr);
        EXPECT_EQ(printed->text, shown->text);
        // Only y moves, by the first screen's 20 lines of 16, which is 320.
        EXPECT_EQ(printed->y, shown->y + 20 * 16);
    }
}

TEST_F(PrintTest, FourthScreenPrintsAfterMessageTwelve) {
    startWith(12);
    window->command(IDM_NUMAVE);
    // No at message 11 means go on collecting. The fourth screen fills the page, so after its No
    // comes message 12 with 0 places left, and the batch prints without a Yes.
    messages.answers = {A::Ok, A::No, A::No, A::No};
    // The same window is collected four times, so the batch must accept repeats of one screen.
    for (int i = 0; i < 4; ++i)
        window->command(IDM_IKIPRINT);
    EXPECT_EQ(messages.numbers(), (std::vector<int>{10, 11, 11, 11, 12}));
    EXPECT_EQ(messages.shown.back().second, 0);
    ASSERT_EQ(printer.printed, 1);
    // Four averages of 18 lines one below the other.
    const std::vector<Op>& one = mdi.windows[0]->created.ops;
    ASSERT_EQ(printer.paper.ops.size(), 4 * one.size());
    // The first operation of the fourth copy lies three screens down: 3 * 18 * 16 = 864 below its
    // place in the window.
    const auto* last = std::get_if<TextOp>(&printer.paper.ops[3 * one.size()].what);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->y, std::get<TextOp>(one[0].what).y + 3 * 18 * 16);
    EXPECT_EQ(ikiuchidsp, 0);
}

TEST_F(PrintTest, CancelEmptiesTheBuffer) {
    struct Case {
        const char* what;
        // One answer for each command sent. In the second case the cancel drops the first screen,
        // and the next two make the page. In the third the refused print dialog must empty the
        // batch as well, so that the third command starts again at message 10.
        std::vector<MsgAnswer> answers;
        bool accept;
        size_t screens; // on the page printed; 0 for none printed
    } cases[] = {
        {"cancel at message 11", {A::Ok, A::Cancel}, true, 0},
        {"cancel at message 10", {A::Cancel, A::Ok, A::Yes}, true, 2},
        {"cancelled print dialog", {A::Ok, A::Yes, A::Ok, A::Yes}, false, 0},
    };
    startWith(12);
    window->command(IDM_NUMAVE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The batch lives in globals that outlast a case, so each case starts by emptying it.
        emptyBatch();
        // Assigning to the member resets its counts and recordings but keeps the object in place,
        // so the installed seam still reaches it. The acceptance must be set again afterwards.
        printer = RecordingPrinter{};
        printer.accept = c.accept;
        messages.answers = {c.answers.begin(), c.answers.end()};
        for (size_t i = 0; i < c.answers.size(); ++i)
            window->command(IDM_IKIPRINT);
        EXPECT_EQ(ikiuchidsp, 0);
        EXPECT_EQ(printer.printed, c.screens ? 1 : 0);
        // Only the screens collected after a cancel reach the page.
        EXPECT_EQ(printer.paper.ops.size(), c.screens * mdi.windows[0]->created.ops.size());
    }
}

TEST_F(PrintTest, ScreenOfAnotherBasePrintsFromItsBase) {
    startWith(12);
    open(IDM_NUMCHUICH, 3);
    window->command(IDM_IKIPRINT); // collected at base 12
    // The first window is gone before the batch prints, so its screen must be drawn from what was
    // collected, its base of 12 included.
    mdi.closeChildren();
    ASSERT_EQ(SubRedfil(8), 1); // the base moved back, as the base change does
    InitTblMak();
    open(IDM_NUMCHUICH, 2);
    messages.answers = {A::Yes};
    window->command(IDM_IKIPRINT);
    EXPECT_EQ(listDraws(printer.paper.ops),
              (std::vector<std::string>{"10回", "11回", "12回", "7回", "8回"}));
    // Printing the first screen needed the draws up to 12. Afterwards the base of 8 must be in
    // force again, with its table loaded: draw 8 is at index 7.
    EXPECT_EQ(tkaisu, 8);
    EXPECT_EQ(chgtkaisu, 12);
    EXPECT_EQ(std::string(pnuminfotop[7].kaisu), "8");
    EXPECT_EQ(messages.numbers(), (std::vector<int>{10, 11}));
}

TEST_F(PrintTest, BaseThatNoLongerLoadsEndsThePageAndRestoresTheDraws) {
    startWith(12);
    open(IDM_NUMCHUICH, 3);
    window->command(IDM_IKIPRINT); // collected at base 12
    mdi.closeChildren();
    // The history now ends at draw 9, so the collected screen's base of 12 can no longer be loaded
    // when its turn comes.
    writeFile("NUMBERS.DAT", compactFile(fixtureDraws(9)));
    ASSERT_EQ(InitRtn(), 1);
    InitTblMak();
    open(IDM_NUMCHUICH, 2);
    messages.answers = {A::Yes};
    window->command(IDM_IKIPRINT);
    // The loader's message 2, then the batch's; nothing printed after the failure.
    EXPECT_EQ(messages.numbers(), (std::vector<int>{10, 11, 2, 2, 2, 2}));
    // The second screen's own base could be loaded, yet its list isn't printed either: the failure
    // ends the batch.
    EXPECT_TRUE(listDraws(printer.paper.ops).empty());
    EXPECT_EQ(tkaisu, 9);
    // The failed load must not leave the no-data mark behind, or the report commands would stay
    // greyed although 9 draws are loaded again.
    EXPECT_FALSE(glmnuenbf & kMnuNoData);
    EXPECT_TRUE(enabled(IDM_NUMCHUICH));
}

TEST_F(PrintTest, SlidePrintsTheFrameOnScreen) {
    startWith(12);
    numsyuksu = 3;
    dlg14kakkai = 5;
    dlg14selmax = 3;
    dspsts = 27;
    mdi.createChild(); // frame 5 drawn; the next is 6
    HeadlessReportWindow& slide = *mdi.windows.back();
    // Drawing a frame moves the counter on, so after frame 5 it already reads 6. Printing has to
    // step back by one to show what is on screen.
    ASSERT_EQ(slide.child.sldkakkai, 6);

    // The batch draws the queued frame and leaves the window's slide running.
    messages.answers = {A::Ok, A::Yes};
    window->command(IDM_IKIPRINT);
    window->command(IDM_IKIPRINT);
    EXPECT_TRUE(hasText(printer.paper, "第5回から過去3回分の情報です。"));
    // The counter still reads 6 and the timer keeps its number, so the batch worked without
    // touching the window's own slide.
    EXPECT_EQ(slide.child.sldkakkai, 6);
    EXPECT_EQ(slide.timerId, 199);

    // The preview and the paper print the same frame; the window goes back one, once.
    window->command(IDM_PRINT);
    EXPECT_TRUE(hasText(printer.previewed, "第5回から過去3回分の情報です。"));
    EXPECT_TRUE(hasText(printer.paper, "第5回から過去3回分の情報です。"));
    // Two drawings, preview and paper, must cost a single step back: 5 and not 4.
    EXPECT_EQ(slide.child.sldkakkai, 5);
}

} // namespace
