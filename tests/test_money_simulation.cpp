// 損益シミュレーション３ and ４ (kinds 37 and 38) through their menu commands: the range
// dialog and the way of play, the window's copies, the table and the graph on the
// recording surface (w = h = 16 for "第", a digit 8 wide), and the batch print.

#include <cstring>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "fortune/backtest.h"
#include "host/dialog.h"
#include "platform/headless/recording_printer.h"
#include "reports/batch_print.h"
#include "reports/report_params.h"
#include "resources/menu.h"
#include "tests/support/report_test.h"
#include "tests/support/shell_test.h"

namespace {

class MoneySimulationTest : public ShellFixture {
  protected:
    // Nine draws; with a range of 2 the last two (positions 7 and 8) are played. Every
    // stored prediction is 987 and no draw's number repeats the one before, so nothing
    // wins unless a case sets a ticket.
    void startNine() {
        std::vector<FixtureDraw> draws(9, {"789", 90000, "7890", 800000});
        draws[6] = {"780", 90000, "7801", 800000};
        draws[7] = {"456", 90000, "4567", 800000};
        draws[8] = {"123", 90000, "1234", 800000};
        writeFile("NUMBERS.DAT", compactFile(draws));
        start();
        for (int p = 7; p <= 8; ++p)
            for (int m = 0; m < 6; ++m) {
                std::strcpy(pnuminfotop[p].num3ura[m], "987");
                std::strcpy(pnuminfotop[p].num4ura[m], "9876");
            }
        const uint32_t kgk[5] = {90000, 15000, 52500, 7500, 9000};
        std::memcpy(pnuminfotop[8].num3kgk, kgk, sizeof kgk);
    }
    // Runs the command: the range dialog answered with range, then the way of play with
    // the button play checked (0: as it opens), OK.
    HeadlessReportWindow* open(uint16_t id, const std::string& range, int play = 0) {
        dialogs.script = [range, play](TDialog& dialog, ScriptedDialogHost& host) {
            if (dialog.templateName == "DIALOG_4") {
                host.setText(IDC_DLG4_RANGE, range);
                dialog.command(IDC_DLG4_OK);
                return;
            }
            if (play != 0)
                host.setChecked(play, true);
            dialog.command(kMoneyPlayDlgOk);
        };
        const size_t before = mdi.windows.size();
        window->command(id);
        return mdi.windows.size() > before ? mdi.windows.back().get() : nullptr;
    }
    static RecordingSurface repaint(HeadlessReportWindow& w) {
        RecordingSurface s;
        w.child.Paint(s);
        return s;
    }
};

TEST_F(MoneySimulationTest, WayOfPlayDialogFollowsTheRange) {
    startNine();
    struct Case {
        const char* what;
        uint16_t id;
        int check; // the button checked before OK; 0 for none
        char play;
        const char* playText;
    } cases[] = {
        {"opens on box", kCommandMoneySimulation3, 0, kPlayBox, "購入方法はボックスです。"},
        {"straight", kCommandMoneySimulation3, kMoneyPlayDlgStraight, kPlayStraight,
         "購入方法はストレートです。"},
        {"set", kCommandMoneySimulation4, kMoneyPlayDlgSet, kPlaySet, "購入方法はセットです。"},
        {"mini", kCommandMoneySimulation3, kMoneyPlayDlgMini, kPlayMini, "購入方法はミニです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> titles;
        bool boxFirst = false;
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            titles.emplace_back(findDialogTemplate(dialog.templateName)->title);
            if (dialog.templateName == "DIALOG_4") {
                host.setText(IDC_DLG4_RANGE, "2");
                dialog.command(IDC_DLG4_OK);
                return;
            }
            boxFirst = host.checks[kMoneyPlayDlgBox] && !host.checks[kMoneyPlayDlgStraight] &&
                       !host.checks[kMoneyPlayDlgSet] && !host.checks[kMoneyPlayDlgMini];
            if (c.check != 0)
                host.setChecked(c.check, true);
            dialog.command(kMoneyPlayDlgOk);
        };
        window->command(c.id);
        EXPECT_EQ(titles, (std::vector<std::string>{"範囲指定", "購入方法の選択"}));
        EXPECT_TRUE(boxFirst);
        ASSERT_FALSE(mdi.windows.empty());
        const HeadlessReportWindow& w = *mdi.windows.back();
        EXPECT_EQ(w.child.kind, c.id == kCommandMoneySimulation3 ? 37 : 38);
        EXPECT_EQ(w.title, c.id == kCommandMoneySimulation3 ? "損益シミュレーション３"
                                                            : "損益シミュレーション４");
        EXPECT_EQ(w.child.params.numsyuksu, 2);
        EXPECT_EQ(w.child.params.moneyPlay, c.play);
        // The table of figures is wider than the graph of two columns.
        EXPECT_EQ(w.rangeX, 48);
        EXPECT_EQ(w.rangeY, 31);
        EXPECT_EQ(row(w.created, 48), std::vector<std::string>{std::string("text 1 48 \"") +
                                                               c.playText + "\" rgb 0,0,0"});
    }
}

TEST_F(MoneySimulationTest, NumbersFourOffersNoMini) {
    startNine();
    bool mini = true;
    dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
        if (dialog.templateName == "DIALOG_4") {
            dialog.command(IDC_DLG4_OK);
            return;
        }
        mini = false;
        for (const DialogControl& control : findDialogTemplate(dialog.templateName)->controls)
            mini = mini || control.id == kMoneyPlayDlgMini;
        // What a stale check of the Mini id would leave cannot be taken for Numbers 4.
        host.checks[kMoneyPlayDlgBox] = false;
        host.checks[kMoneyPlayDlgMini] = true;
        dialog.command(kMoneyPlayDlgOk);
        EXPECT_TRUE(host.open);
        dialog.command(kMoneyPlayDlgCancel);
    };
    window->command(kCommandMoneySimulation4);
    EXPECT_FALSE(mini);
    EXPECT_EQ(messages.numbers(), std::vector<int>{4});
    EXPECT_TRUE(mdi.windows.empty());
}

TEST_F(MoneySimulationTest, CancelLeavesTheWayOfPlayAndOpensNothing) {
    startNine();
    struct Case {
        const char* what;
        bool cancelRange;
        int dialogsShown;
    } cases[] = {{"cancel at the range", true, 1}, {"cancel at the way of play", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moneyPlay = kPlaySet;
        int shown = 0;
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            ++shown;
            const bool range = dialog.templateName == "DIALOG_4";
            if (range && !c.cancelRange) {
                dialog.command(IDC_DLG4_OK);
                return;
            }
            host.setChecked(kMoneyPlayDlgStraight, true);
            dialog.command(range ? IDC_DLG4_CANCEL : kMoneyPlayDlgCancel);
        };
        window->command(kCommandMoneySimulation3);
        EXPECT_EQ(shown, c.dialogsShown);
        EXPECT_EQ(moneyPlay, kPlaySet);
        EXPECT_EQ(dlgokflg, 0);
        EXPECT_TRUE(mdi.windows.empty());
    }
}

TEST_F(MoneySimulationTest, WindowKeepsItsOwnWayOfPlayAndRange) {
    startNine();
    HeadlessReportWindow* straight = open(kCommandMoneySimulation3, "2", kMoneyPlayDlgStraight);
    HeadlessReportWindow* set = open(kCommandMoneySimulation3, "1", kMoneyPlayDlgSet);
    ASSERT_TRUE(straight && set);
    moneyPlay = kPlayMini;
    numsyuksu = 9;
    const RecordingSurface s = repaint(*straight);
    EXPECT_EQ(moneyPlay, kPlayStraight);
    EXPECT_EQ(row(s, 16),
              std::vector<std::string>{R"(text 1 16 "第9回から過去2回分の情報です。" rgb 0,0,0)"});
    EXPECT_EQ(row(s, 48),
              std::vector<std::string>{R"(text 1 48 "購入方法はストレートです。" rgb 0,0,0)"});
    const RecordingSurface t = repaint(*set);
    EXPECT_EQ(row(t, 16),
              std::vector<std::string>{R"(text 1 16 "第9回から過去1回分の情報です。" rgb 0,0,0)"});
    EXPECT_EQ(row(t, 48),
              std::vector<std::string>{R"(text 1 48 "購入方法はセットです。" rgb 0,0,0)"});
}

// Fields from x = 129 (16 label cells), widths 8, 12, 14, 14, 9, 10 and 12 digits of 8:
// right ends at 193, 289, 401, 513, 585, 665 and 761.
TEST_F(MoneySimulationTest, MethodRowsRightAlignTheirFiguresAndShowALossInRed) {
    startNine();
    std::strcpy(pnuminfotop[8].num3ura[2], "312"); // method 3 wins a box at the last draw
    HeadlessReportWindow* w = open(kCommandMoneySimulation3, "2");
    ASSERT_TRUE(w);
    const RecordingSurface s = repaint(*w);
    // "購入数" is 6 cells in its 8-cell field.
    EXPECT_EQ(row(s, 64)[0], R"(text 145 64 "購入数" rgb 0,0,0)");
    // 2 tickets, 400 yen paid, 15,000 won, 14,600 profit, 3,750 per cent (37,500 per
    // mille), 1 winning draw, 1 draw at most without a win.
    EXPECT_EQ(row(s, 112), (std::vector<std::string>{
                               R"(text 1 112 "占い３　　　　　" rgb 255,0,0)",
                               R"(text 169 112 "2枚" rgb 0,0,0)",
                               R"(text 249 112 "400円" rgb 0,0,0)",
                               R"(text 337 112 "15,000円" rgb 0,0,0)",
                               R"(text 449 112 "14,600円" rgb 0,0,0)",
                               R"(text 529 112 "3,750％" rgb 0,0,0)",
                               R"(text 641 112 "1回" rgb 0,0,0)",
                               R"(text 737 112 "1回" rgb 0,0,0)",
                           }));
    // Method 1 loses its 400 yen: red, the rest black; method 6 in orange.
    const std::vector<std::string> first = row(s, 80);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[0], R"(text 1 80 "占い１　　　　　" rgb 0,0,255)");
    EXPECT_EQ(first[3], R"(text 377 80 "0円" rgb 0,0,0)");
    EXPECT_EQ(first[4], R"(text 465 80 "-400円" rgb 255,0,0)");
    EXPECT_EQ(first[5], R"(text 561 80 "0％" rgb 0,0,0)");
    EXPECT_EQ(first[7], R"(text 737 80 "2回" rgb 0,0,0)");
    EXPECT_EQ(row(s, 160)[0], R"(text 1 160 "占い６　　　　　" rgb 255,128,0)");
    EXPECT_EQ(row(s, 192)[0], R"(text 1 192 "ランダム平均　　" rgb 0,0,0)");
    EXPECT_EQ(row(s, 224)[0], R"(text 1 224 "ランダム９５％　" rgb 0,0,0)");
}

// Two straight prizes of four billion yen: the sums and their texts pass 32 bits.
TEST_F(MoneySimulationTest, SumsPastThirtyTwoBitsAreWrittenWhole) {
    startNine();
    const uint32_t prize = 4000000000u;
    for (int p = 7; p <= 8; ++p) {
        std::memcpy(pnuminfotop[p].num3kgk, &prize, sizeof prize);
        std::strcpy(pnuminfotop[p].num3ura[0], pnuminfotop[p].num3);
    }
    HeadlessReportWindow* w = open(kCommandMoneySimulation3, "2", kMoneyPlayDlgStraight);
    ASSERT_TRUE(w);
    const std::vector<std::string> first = row(repaint(*w), 80);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[3], R"(text 281 80 "8,000,000,000円" rgb 0,0,0)");
    EXPECT_EQ(first[4], R"(text 393 80 "7,999,999,600円" rgb 0,0,0)");
}

TEST_F(MoneySimulationTest, NotesLineOnlyWhereATripleCouldBeBoughtAsStraight) {
    startNine();
    struct Case {
        int button;
        bool notes;
    } cases[] = {{kMoneyPlayDlgStraight, false},
                 {kMoneyPlayDlgBox, true},
                 {kMoneyPlayDlgSet, true},
                 {kMoneyPlayDlgMini, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        HeadlessReportWindow* w = open(kCommandMoneySimulation3, "2", c.button);
        ASSERT_TRUE(w);
        EXPECT_EQ(
            row(repaint(*w), 240),
            c.notes
                ? std::vector<
                      std::
                          string>{R"(text 1 240 "※ゾロ目はストレートで購入したものとして計算しています。" rgb 0,0,0)"}
                : std::vector<std::string>{});
    }
}

TEST_F(MoneySimulationTest, NoDrawToPlayShowsAClearLineInsteadOfTheTable) {
    struct Case {
        const char* what;
        int draws;
        const char* range;
        const char* header;
    } cases[] = {
        {"seven draws", 7, "", "第7回から過去0回分の情報です。"},
        {"a range of 0", 9, "0", "第9回から過去0回分の情報です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mdi.windows.clear();
        startWith(c.draws);
        HeadlessReportWindow* w = open(kCommandMoneySimulation3, c.range);
        ASSERT_TRUE(w);
        const RecordingSurface s = repaint(*w);
        EXPECT_EQ(row(s, 16), std::vector<std::string>{std::string("text 1 16 \"") + c.header +
                                                       "\" rgb 0,0,0"});
        EXPECT_EQ(
            row(s, 64),
            std::vector<std::string>{
                R"(text 1 64 "予想のある回が範囲にないため、損益は表示できません。" rgb 0,0,0)"});
        EXPECT_EQ(row(s, 80), std::vector<std::string>{});
        for (const Op& op : s.ops)
            EXPECT_FALSE(std::holds_alternative<LineOp>(op.what));
    }
}

// The scale holds the largest absolute running profit in four steps above and below
// zero (line 21, y = 336); value v's point lies at 344 - v * 16 / step, truncated.
TEST_F(MoneySimulationTest, GraphScaleStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        const char* what;
        int button;
        const char* ticket; // method 3's at the last draw
        const char* top;    // the label of line 17
        const char* bottom; // the label of line 25
        int firstY, lastY;  // method 3's points
    } cases[] = {
        // -200, then -400: 4 x 50 does not hold 400, 4 x 100 does.
        {"no win", kMoneyPlayDlgBox, "987", "400", "-400", 376, 408},
        // -200, then 14,600: 4 x 2,000 does not hold it, 4 x 5,000 does; 46.72 lines up.
        {"a box win", kMoneyPlayDlgBox, "312", "20,000", "-20,000", 344, 298},
        // -200, then 89,600: 4 x 20,000 does not, 4 x 50,000 does; 28.672 lines up.
        {"a straight win", kMoneyPlayDlgStraight, "123", "200,000", "-200,000", 344, 316},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mdi.windows.clear();
        startNine();
        std::strcpy(pnuminfotop[8].num3ura[2], c.ticket);
        HeadlessReportWindow* w = open(kCommandMoneySimulation3, "2", c.button);
        ASSERT_TRUE(w);
        const RecordingSurface s = repaint(*w);
        EXPECT_EQ(row(s, 272),
                  std::vector<std::string>{std::string("text 1 272 \"") + c.top + "\" rgb 0,0,0"});
        EXPECT_EQ(row(s, 336), std::vector<std::string>{R"(text 1 336 "0" rgb 0,0,0)"});
        EXPECT_EQ(row(s, 400), std::vector<std::string>{std::string("text 1 400 \"") + c.bottom +
                                                        "\" rgb 0,0,0"});
        // The second column joins the first: from x = 104 to 120, in method 3's red.
        std::vector<LineOp> red;
        for (const Op& op : s.ops)
            if (const auto* l = std::get_if<LineOp>(&op.what); l && l->rgb == Colour::Red)
                red.push_back(*l);
        ASSERT_EQ(red.size(), 1u);
        EXPECT_EQ(red[0].x1, 104);
        EXPECT_EQ(red[0].y1, c.firstY);
        EXPECT_EQ(red[0].x2, 120);
        EXPECT_EQ(red[0].y2, c.lastY);
    }
}

TEST_F(MoneySimulationTest, BatchSlotsPrintEachScreensOwnWayOfPlay) {
    startNine();
    RecordingPrinter printer;
    const ScopedSeam printing(printer);
    HeadlessReportWindow* first = open(kCommandMoneySimulation3, "2", kMoneyPlayDlgStraight);
    HeadlessReportWindow* second = open(kCommandMoneySimulation4, "1", kMoneyPlayDlgSet);
    ASSERT_TRUE(first && second);
    collectScreen(first->child);
    collectScreen(second->child);
    EXPECT_EQ(batchMoneyPlay[0], kPlayStraight);
    EXPECT_EQ(batchMoneyPlay[1], kPlaySet);
    mdi.windows.clear();
    moneyPlay = kPlayBox;
    printBatch();
    ASSERT_EQ(printer.printed, 1);
    // The second screen starts 31 lines down, below the first one's height.
    EXPECT_EQ(row(printer.paper, 48),
              std::vector<std::string>{R"(text 1 48 "購入方法はストレートです。" rgb 0,0,0)"});
    EXPECT_EQ(row(printer.paper, 31 * 16 + 32),
              std::vector<std::string>{R"(text 1 528 "ナンバーズ４の情報です。" rgb 0,0,0)"});
    EXPECT_EQ(row(printer.paper, 31 * 16 + 48),
              std::vector<std::string>{R"(text 1 544 "購入方法はセットです。" rgb 0,0,0)"});
}

} // namespace
