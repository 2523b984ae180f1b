// The dialogs built from their templates: the report dialogs as the commands open them,
// the controls and their choices, the ways a dialog ends, the CSV preview's layout, and
// the message boxes and Qt's own texts in Japanese.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScrollBar>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/amount_check.h"
#include "entry/csv_import.h"
#include "fortune/backtest.h"
#include "host/dialog.h"
#include "platform/headless/headless_mdi.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/qt/qt_message_box.h"
#include "reports/report_params.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "resources/messages.h"
#include "scripts/sample_history.h"
#include "shell/range_dialog.h"
#include "tests/qt/qt_shell_test.h"

namespace {

// Each test starts with a history of kDraws synthetic draws already written to NUMBERS.DAT and
// loaded by InitRtn. A test leaves an action with whenModal first and then calls execute on the
// host, which comes back only when the dialog has ended; the action plays the user in between. An
// action must therefore end its dialog on every path, by a button, Escape or the close box. The
// host and the range dialog are members because several tests share them, and one test runs the
// same dialog object five times.
class QtDialogTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        writeFile("NUMBERS.DAT", syntheticHistory(kDraws, kSampleSeed));
        // A fatal failure in SetUp keeps the test body from running, so no dialog is opened over a
        // history that did not load.
        ASSERT_EQ(InitRtn(), 1);
    }

    QtDialogHost host;
    NumSyuEntDlg dialog;
};

// A dialog of every kind of choice: a check box, two groups of radio buttons, a list.
constexpr std::array kChoiceControls{
    DialogControl{ControlKind::CheckBox, 1, "check", 4, 4, 60, 10},
    DialogControl{ControlKind::RadioFirst, 2, "a", 4, 16, 30, 10},
    DialogControl{ControlKind::Radio, 3, "b", 40, 16, 30, 10},
    DialogControl{ControlKind::RadioFirst, 4, "c", 4, 28, 30, 10},
    DialogControl{ControlKind::Radio, 5, "d", 40, 28, 30, 10},
    DialogControl{ControlKind::ListBox, 6, "", 4, 40, 60, 40},
    DialogControl{ControlKind::DefaultButton, 7, "ＯＫ", 4, 84, 30, 14},
};
// Eighty units wide and 100 high: the lowest control starts at 84 and is 14 high, so it ends at
// 98. Ids 2 and 3 form one radio group and 4 and 5 the other, because RadioFirst starts a new
// group. The program holds no such template, so the tests hand it to execute themselves.
constexpr DialogTemplate kChoiceDialog{"CHOICES", "choices", 80, 100, kChoiceControls};

// Sets a known opening state, records every command it receives, and copies the state of its
// controls when the button with id 7 is pressed. The tests read the copies after execute has
// returned, when the controls can no longer be asked.
struct ChoiceDialog : TDialog {
    ChoiceDialog() : TDialog(kChoiceDialog.name) {}
    // One button is checked in each group, a and d, so that a later change in the first group can
    // be seen to leave the second alone.
    void SetupWindow() override {
        controls->setChecked(2, true);
        controls->setChecked(5, true);
        for (const char* line : {"7", "8", "9"})
            controls->addItem(6, line);
        // Rows count from 0, so this selects "9". The lines have to be added first, or there is no
        // row 2 to select.
        controls->selectItem(6, 2);
    }
    // Each id is recorded before it is looked at, so the list shows which controls report a
    // command and in what order. Only 7 reads the controls, and it does so before endOk.
    void command(int id) override {
        commands.push_back(id);
        if (id == 7) {
            // The position in seen is the control's id less one: seen[0] is the check box, seen[1]
            // and seen[2] are a and b, seen[3] and seen[4] are c and d.
            seen = {controls->isChecked(1), controls->isChecked(2), controls->isChecked(3),
                    controls->isChecked(4), controls->isChecked(5)};
            selected = controls->selectedItem(6);
            endOk();
        }
    }
    std::vector<int> commands;
    std::vector<bool> seen;
    // No row has the index -2, so a test that expects row 0 or 2 fails if the button's command
    // never ran.
    int selected = -2;
};

// A check list: the user's ticks reach the dialog, lines start unticked.
constexpr std::array kTickControls{
    DialogControl{ControlKind::CheckList, 1, "", 4, 4, 60, 40},
    DialogControl{ControlKind::DefaultButton, 2, "ＯＫ", 4, 48, 30, 14},
};
constexpr DialogTemplate kTickDialog{"TICKS", "ticks", 80, 70, kTickControls};

// One line is ticked by the dialog itself and one by the test, with the middle line left alone, so
// the three results tell both sources of a tick from a line nobody touched.
struct TickDialog : TDialog {
    TickDialog() : TDialog(kTickDialog.name) {}
    void SetupWindow() override {
        for (const char* line : {"7", "8", "9"})
            controls->addItem(1, line);
        // The arguments are the control's id, the row counted from 0, and the state: this ticks
        // "9".
        controls->setItemChecked(1, 2, true);
    }
    // The id is not looked at because the button is the only control expected to send a command.
    // The loop's bound of 3 has to match the number of lines SetupWindow adds.
    void command(int) override {
        for (int i = 0; i < 3; ++i)
            ticks.push_back(controls->isItemChecked(1, i));
        endOk();
    }
    std::vector<bool> ticks;
};

} // namespace

TEST_F(QtShellTest, RangeDialogOpensTheListOfItsLatestDraws) {
    start(true);
    // The action is left before the command is given, since the command opens the dialog and does
    // not return until it has ended.
    whenModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "範囲指定");
        QLineEdit* edit = dialog.findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        edit->setText("5");
        pressKey(*edit, Qt::Key_Return);
    });
    window->command(IDM_NUMCHUYSU);
    // Return in the field counts as OK: the flag is 1 and the number typed has reached numsyuksu,
    // which sets how many draws the list shows.
    EXPECT_EQ(dlgokflg, 1);
    EXPECT_EQ(numsyuksu, 5);
    ASSERT_EQ(client->subWindowList().size(), 1);
    EXPECT_EQ(client->subWindowList()[0]->windowTitle(), "占い結果一覧");
    ASSERT_TRUE(view(0));
    EXPECT_EQ(view(0)->child.kind, 10);
    // The list reaches its headings and the five rows it lists, and across to the last
    // Numbers 4 prediction.
    const QSize visible = showUnits(0, 20, 6);
    // A scroll bar's maximum is the whole length less what is visible. The length here is 4 lines
    // of headings and 5 draws, so a view 6 lines high could scroll by 3. The same holds across,
    // with 42 columns.
    EXPECT_EQ(view(0)->verticalScrollBar()->maximum(), 4 + 5 - visible.height());
    EXPECT_EQ(view(0)->horizontalScrollBar()->maximum(), 42 - visible.width());

    // The second run is cancelled. The count of windows below stays at 1, the list from the first
    // run, so a cancelled dialog opens no view.
    whenModal<QDialog>([](QDialog& dialog) { pressKey(dialog, Qt::Key_Escape); });
    window->command(IDM_NUMCHUYSU);
    EXPECT_EQ(dlgokflg, 0);
    EXPECT_EQ(client->subWindowList().size(), 1);
}

// The money simulation's two dialogs, one after the other: the range, then the way of
// play opened on ボックス, with ミニ for Numbers 3 only.
TEST_F(QtShellTest, MoneySimulationAsksTheRangeThenTheWayOfPlay) {
    start(true);
    struct Case {
        uint16_t id;
        QStringList radios;
        const char* title;
    } cases[] = {
        {kCommandMoneySimulation3,
         {"ストレート(&S)", "ボックス(&B)", "セット(&E)", "ミニ(&M)"},
         "損益シミュレーション３"},
        {kCommandMoneySimulation4,
         {"ストレート(&S)", "ボックス(&B)", "セット(&E)"},
         "損益シミュレーション４"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QStringList expected = c.radios;
        whenModal<QDialog>([expected](QDialog& range) {
            EXPECT_EQ(range.windowTitle(), "範囲指定");
            // The action for the second dialog is left while the first is still open. The second
            // opens as soon as Return ends the first, inside the same command, so there is no
            // later moment at which to leave it.
            whenModal<QDialog>([expected](QDialog& play) {
                EXPECT_EQ(play.windowTitle(), "購入方法の選択");
                QStringList texts;
                QRadioButton* set = nullptr;
                for (QRadioButton* radio : play.findChildren<QRadioButton*>()) {
                    texts << radio->text();
                    // Holds for every button in turn, so ボックス is checked when the dialog opens and
                    // no other button is.
                    EXPECT_EQ(radio->isChecked(), radio->text() == "ボックス(&B)");
                    if (radio->text() == "セット(&E)")
                        set = radio;
                }
                EXPECT_EQ(texts, expected);
                ASSERT_TRUE(set);
                // Clicked only after the loop, when the opening state of each button has been
                // read. Choosing something other than the opening ボックス shows that moneyPlay below
                // comes from the click and not from a default.
                set->click();
                buttonLabelled(play, "ＯＫ")->click();
            });
            QLineEdit* edit = range.findChild<QLineEdit*>();
            ASSERT_TRUE(edit);
            edit->setText("5");
            pressKey(*edit, Qt::Key_Return);
        });
        window->command(c.id);
        EXPECT_EQ(numsyuksu, 5);
        EXPECT_EQ(moneyPlay, kPlaySet);
        ASSERT_FALSE(client->subWindowList().isEmpty());
        // The window list comes in order of creation, so its last entry is the view this command
        // opened, even with the view of the earlier case still there.
        EXPECT_EQ(client->subWindowList().back()->windowTitle(), c.title);
    }
}

// Numbers 3 has no fourth position: its button stands blank and greyed, and a click on
// it chooses nothing. Numbers 4 offers all four.
TEST_F(QtShellTest, OtherDigitRatesOfferTheFourthPositionForNumbersFourOnly) {
    start(true);
    // Both commands use a dialog with four radio buttons. The unused one is kept as a blank button
    // and not removed, which is why the count is 4 for either id.
    for (const uint16_t id : {IDM_TAKETSYU3, IDM_TAKETSYU4}) {
        SCOPED_TRACE(id);
        const bool four = id == IDM_TAKETSYU4;
        whenModal<QDialog>([four](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "基準桁・数値選択");
            const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
            ASSERT_EQ(radios.size(), 4);
            EXPECT_EQ(radios[2]->text(), "３桁目を基準にする");
            EXPECT_EQ(radios[3]->text(), four ? "４桁目を基準にする" : "");
            EXPECT_EQ(radios[3]->isEnabled(), four);
            // Qt ignores click() on a disabled button. For Numbers 3 the first button therefore
            // keeps the opening choice; for Numbers 4 the fourth takes it over and the first goes
            // off. The two checks below read both sides of this.
            radios[3]->click();
            EXPECT_EQ(radios[3]->isChecked(), four);
            EXPECT_EQ(radios[0]->isChecked(), !four);
            pressKey(dialog, Qt::Key_Escape);
        });
        window->command(id);
        EXPECT_EQ(dlgokflg, 0);
    }
}

TEST_F(QtDialogTest, IsBuiltFromItsTemplateAndSetUpBeforeShowing) {
    whenModal<QDialog>([](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "範囲指定");
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_FALSE(window.windowFlags() & Qt::WindowContextHelpButtonHint);
        // The label for the number of draws is found by its right alignment, as it has no name to
        // look for. If a second label were aligned to the right, the last one found would be
        // taken.
        QLabel* count = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->alignment() & Qt::AlignRight)
                count = label;
        ASSERT_TRUE(count);
        // The number is already there when the action first sees the window, so the dialog's
        // set-up ran before it was shown.
        EXPECT_EQ(count->text(), QString::number(kDraws));
        QPushButton* ok = buttonLabelled(window, "ＯＫ");
        QPushButton* cancel = buttonLabelled(window, "ｷｬﾝｾﾙ");
        ASSERT_TRUE(ok && cancel);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(cancel->isDefault());
        EXPECT_LT(ok->geometry().right(), cancel->geometry().left());
        // geometry() is given in the coordinates of the parent, so it can be compared with the
        // window's own rectangle for direct children only. The inner parts of a control, such as a
        // list's scroll bars, would be measured from another origin.
        for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(window.rect().contains(control->geometry()))
                << control->metaObject()->className();
        pressKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(host.execute(dialog), kDialogEnded);
    // The host lends its controls for the length of a run and takes them back, so a dialog must
    // copy what it needs before it ends.
    EXPECT_EQ(dialog.controls, nullptr);
}

// The NIFTY dialog's labels mix digits and Japanese ("例：155回から159回まで"): each is
// drawn from one face that holds every character of it, none from a fallback.
TEST_F(QtDialogTest, EachLabelIsDrawnFromOneFace) {
    // Carries only the name of the template, by which the host finds it. It does no set-up, so the
    // labels keep the template's texts, and its command does nothing, which leaves Escape to end
    // it.
    struct LogBlock : TDialog {
        LogBlock() : TDialog(kDialog17.name) {}
        void command(int) override {}
    } block;
    whenModal<QDialog>([](QDialog& window) {
        int labels = 0;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->text().toStdString());
            ++labels;
            // QFontInfo names the family that is really used, while the label's font() gives the
            // one asked for. With merging turned off, the raw font answers for that face alone;
            // otherwise a character borrowed from another font could pass.
            QFont face(QFontInfo(label->font()).family());
            face.setStyleStrategy(QFont::NoFontMerging);
            const QRawFont raw = QRawFont::fromFont(face);
            for (const QChar c : label->text())
                EXPECT_TRUE(raw.supportsCharacter(c)) << QString(c).toStdString();
        }
        // Guards the loop above, which would pass without checking anything if it found no labels
        // or only empty ones.
        EXPECT_EQ(labels, 6);
        pressKey(window, Qt::Key_Escape);
    });
    host.execute(block);
}

TEST_F(QtDialogTest, ChecksRadioGroupsAndListsKeepTheirChoices) {
    ChoiceDialog choices;
    whenModal<QDialog>([](QDialog& window) {
        const QList<QRadioButton*> radios = window.findChildren<QRadioButton*>();
        // The buttons are found in the order of the template, so radios[0] to radios[3] are a, b,
        // c and d.
        ASSERT_EQ(radios.size(), 4);
        window.findChild<QCheckBox*>()->click();
        radios[1]->click(); // b: a goes off, d stays on in the other group
        QListWidget* list = window.findChild<QListWidget*>();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->currentRow(), 2);
        list->setCurrentRow(0);
        buttonLabelled(window, "ＯＫ")->click();
    });
    // This form of execute takes the template itself, as the program's own do not include it.
    host.execute(kChoiceDialog, choices);
    // Only the three clicks are reported: the check box, b and the button. The checks made in
    // SetupWindow, a going off when b goes on, and the change of row in the list send no command.
    EXPECT_EQ(choices.commands, (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(choices.seen, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(choices.selected, 0);
}

TEST_F(QtDialogTest, ACheckListKeepsTheTicks) {
    TickDialog dialog;
    whenModal<QDialog>([](QDialog& window) {
        QListWidget* list = window.findChild<QListWidget*>();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->count(), 3);
        // Read before it is changed, so the tick in the result is known to come from this test and
        // not from the set-up.
        EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
        list->item(0)->setCheckState(Qt::Checked);
        buttonLabelled(window, "ＯＫ")->click();
    });
    host.execute(kTickDialog, dialog);
    // Row 0 was ticked here, row 2 by SetupWindow, and row 1 by neither.
    EXPECT_EQ(dialog.ticks, (std::vector<bool>{true, false, true}));
}

// The CSV preview of three new draws, which lacks the stored ones: the empty lists show
// their sentences, and the new draws get the room.
TEST_F(QtDialogTest, TheCsvPreviewGivesTheRoomOfTheEmptyListsToTheNewDraws) {
    std::string n3 = "draw_no,winning_number,digit3,straight_payout,box_payout,"
                     "set_straight_payout,set_box_payout,mini_payout\n";
    std::string n4 = "draw_no,winning_number,digit3,digit4,straight_payout,box_payout,"
                     "set_straight_payout,set_box_payout\n";
    // Amounts as the prize rules have them, so that no draw is suspect.
    const char* amounts3[] = {"90000,15000,52500,7500,9000", "96000,16000,56000,8000,9600",
                              "102000,17000,59500,8500,10200"};
    // For 1234, with four different digits, box is straight ÷ 24, set-straight is half of straight
    // and box together, and set-box is half of box, each cut to whole hundreds. So 800000 gives
    // 33333, cut to 33300; then 416650, cut to 416600; and 16650, cut to 16600. For 123 above, box
    // is straight ÷ 6 and mini is straight ÷ 10. Amounts that break these ratios would fill the
    // list of draws to check and spoil the layout under test.
    const char* amounts4[] = {"800000,33300,416600,16600", "840000,35000,437500,17500",
                              "960000,40000,500000,20000"};
    for (int i = 0; i < 3; ++i) {
        // The numbers follow directly on the stored history: with 20 draws stored, the files hold
        // 21, 22 and 23. None of the stored draws is in them, hence the 20 reported as lacking.
        const std::string n = std::to_string(kDraws + 1 + i);
        n3 += n + ",123,3," + amounts3[i] + "\n";
        n4 += n + ",1234,3,4," + amounts4[i] + "\n";
    }
    writeFile("n3.csv", n3);
    writeFile("n4.csv", n4);
    CsvImportDlg csv(std::vector<std::string>{"n3.csv", "n4.csv"});
    whenModal<QDialog>([](QDialog& window) {
        // Keyed by text, so that a missing sentence is told apart from a hidden one. Labels with
        // the same text share one entry, and the last one found stays.
        std::map<QString, QLabel*> labels;
        for (QLabel* label : window.findChildren<QLabel*>())
            labels[label->text()] = label;
        for (const char* text :
             {"新しく加わる回：3回", "ファイルにない保存済みの回：20回",
              "保存済みの回と異なる回はありません。", "金額の確認が必要な回はありません。",
              "取り込まない行はありません。"}) {
            SCOPED_TRACE(text);
            ASSERT_TRUE(labels.contains(text));
            EXPECT_TRUE(labels[text]->isVisible());
        }
        // The lists are told apart by how many lines they hold: 3 for the new draws, 1 for the
        // stored draws the files lack, which are summed up in one line, and 0 for the rest. All
        // empty lists fall on one key, so lists[0] is the last of them. A change to the data that
        // gave two filled lists the same length would break this, and the check of the size
        // catches it.
        std::map<int, QListWidget*> lists; // by their count of lines
        for (QListWidget* list : window.findChildren<QListWidget*>())
            lists[list->count()] = list;
        ASSERT_EQ(lists.size(), 3u);
        QListWidget* fresh = lists[3];
        ASSERT_TRUE(fresh && lists[1] && lists[0]);
        EXPECT_TRUE(fresh->isVisible());
        EXPECT_TRUE(lists[1]->isVisible()) << "the stored draws the files lack";
        EXPECT_FALSE(lists[0]->isVisible());
        // The template gives the new draws and the refused lines the same height.
        EXPECT_GT(fresh->height(), 2 * lists[0]->height());
        // A long line wraps instead of scrolling sideways.
        EXPECT_EQ(fresh->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_TRUE(fresh->wordWrap());
        // Hidden controls are passed over, as only what the user sees has to lie inside the
        // window.
        for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible()) {
                EXPECT_TRUE(window.rect().contains(control->geometry()))
                    << control->metaObject()->className();
            }
        buttonLabelled(window, "ｷｬﾝｾﾙ")->click();
    });
    host.execute(csv);
    // The preview was cancelled, so the number of stored draws is what it was before.
    EXPECT_EQ(tkaisu, kDraws);
}

TEST_F(QtDialogTest, TheAmountCheckListsTheSuspectDrawsOrSaysThereAreNone) {
    struct Case {
        const char* what;
        std::string file;
        const char* shown; // the label or the list's one line
    };
    // In the second case 37500 is 900000 ÷ 24, and 468700 is half of 937500 cut to hundreds, so
    // those amounts fit. Only the set-box is wrong: half of 37500 would be 18750, cut to 18700,
    // and the file has 0. That one amount gives two reasons in the line, the failed ratio and the
    // prize of 0 yen. The Numbers 3 amounts fit and do not appear.
    const Case cases[] = {
        {"the compact sample: nothing to check", syntheticHistory(kDraws, kSampleSeed),
         "金額の確認が必要な回はありません。"},
        {"a full-form draw with a set-box of 0",
         "V1,\r\nD1,1234,900000,37500,468700,0,123,90000,15000,52500,7500,9000,\r\n",
         "第1回　４：1234（900000/37500/468700/0円）：セットボックスがボックス÷２と合いません、"
         "０円の賞があります"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp has already loaded a history, so it is released before the file is replaced and
        // read anew.
        freeNumInfo();
        writeFile("NUMBERS.DAT", c.file);
        ASSERT_EQ(InitRtn(), 1);
        AmountCheckDlg check;
        whenModal<QDialog>([&](QDialog& window) {
            EXPECT_EQ(window.windowTitle().toStdString(), "データの点検");
            // The sentence for no suspects is a label and a suspect draw is a line in a list, so
            // both go into one vector. Only visible controls count, since a hidden label still
            // holds its text.
            std::vector<std::string> shown;
            for (QLabel* label : window.findChildren<QLabel*>())
                if (label->isVisible())
                    shown.push_back(label->text().toStdString());
            for (QListWidget* list : window.findChildren<QListWidget*>())
                if (list->isVisible())
                    for (int i = 0; i < list->count(); ++i)
                        shown.push_back(list->item(i)->text().toStdString());
            // Exactly one: the expected text is shown, and it is not shown twice.
            EXPECT_EQ(std::ranges::count(shown, std::string(c.shown)), 1);
            buttonLabelled(window, "ＯＫ")->click();
        });
        EXPECT_EQ(host.execute(check), kDialogEnded);
    }
}

TEST_F(QtDialogTest, TheCsvChooserSaysThatBothFilesAreChosenTogether) {
    QtFileChooser chooser;
    // Puts this chooser in place for the length of the test, so chooseResultFiles opens the Qt
    // dialog.
    const ScopedSeam choosing(chooser);
    whenModal<QDialog>([](QDialog& window) {
        auto* files = qobject_cast<QFileDialog*>(&window);
        ASSERT_TRUE(files);
        EXPECT_EQ(files->windowTitle().toStdString(), kCsvChooserTitle);
        // ExistingFiles lets more than one file be picked, which choosing both results together
        // needs.
        EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFiles);
        window.reject();
    });
    EXPECT_TRUE(chooseResultFiles().empty());
}

TEST(ScriptedDialogHostTest, ARadioButtonChecksAloneInItsGroup) {
    ScriptedDialogHost host;
    ChoiceDialog choices;
    // The script stands in for the user while execute runs. Checking 3 must turn off 2, its
    // neighbour, and leave 5 in the other group, as the Qt host does in the test above. Tests that
    // use the scripted host rely on the two behaving alike.
    host.script = [](TDialog& dialog, ScriptedDialogHost& h) {
        h.setChecked(3, true);
        h.setChecked(1, true);
        dialog.command(7);
    };
    host.execute(kChoiceDialog, choices);
    EXPECT_EQ(choices.seen, (std::vector<bool>{true, false, true, false, true}));
    // The script never touches the list, so the row selected in SetupWindow is still the one read.
    EXPECT_EQ(choices.selected, 2);
}

// A dialog whose template the program does not hold opens nowhere and ends as cancelled.
TEST_F(QtDialogTest, ADialogWithoutATemplateEndsAsCancelled) {
    struct Unknown : TDialog {
        Unknown() : TDialog("noSuchTemplate") {}
        // Would set the flag to 1 if it were ever called, so a host that ran the dialog all the
        // same would be noticed.
        void command(int) override { endOk(); }
    } unknown;
    ScriptedDialogHost scripted;
    scripted.script = [](TDialog& d, ScriptedDialogHost&) { d.command(0); };
    for (DialogHost* h : std::initializer_list<DialogHost*>{&host, &scripted}) {
        // Set to 1 so that the 0 below can only have been written by execute. A flag left over
        // from an earlier dialog would otherwise read as an OK.
        dlgokflg = 1;
        EXPECT_EQ(h->execute(unknown), 0);
        EXPECT_EQ(dlgokflg, 0);
    }
    EXPECT_EQ(scripted.runs, 0);
}

TEST_F(QtDialogTest, EndsAsItsButtonsEscapeAndCloseBoxSay) {
    struct Case {
        const char* name;
        std::function<void(QDialog&)> end;
        int okflg;
    } cases[] = {
        {"OK", [](QDialog& d) { buttonLabelled(d, "ＯＫ")->click(); }, 1},
        {"Enter", [](QDialog& d) { pressKey(*d.findChild<QLineEdit*>(), Qt::Key_Return); }, 1},
        {"Cancel", [](QDialog& d) { buttonLabelled(d, "ｷｬﾝｾﾙ")->click(); }, 0},
        {"Esc", [](QDialog& d) { pressKey(d, Qt::Key_Escape); }, 0},
        {"close box", [](QDialog& d) { d.close(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither outcome writes -1, so a run that leaves the flag untouched fails whichever value
        // the case expects.
        dlgokflg = -1;
        numsyuksu = 0;
        whenModal<QDialog>([&c](QDialog& window) {
            // The number is typed in every case, so the cancelled ones show that 12 is dropped and
            // numsyuksu stays 0.
            window.findChild<QLineEdit*>()->setText("12");
            c.end(window);
        });
        EXPECT_EQ(host.execute(dialog), kDialogEnded);
        EXPECT_EQ(dlgokflg, c.okflg);
        EXPECT_EQ(numsyuksu, c.okflg ? 12 : 0);
    }
}

TEST_F(QtDialogTest, InvalidEntryKeepsTheDialogOpenWithTheFieldSelected) {
    whenModal<QDialog>([this](QDialog& window) {
        QLineEdit* edit = window.findChild<QLineEdit*>();
        // Full-width digits, which look like a number but are refused as an entry.
        edit->setText("１２");
        buttonLabelled(window, "ＯＫ")->click();
        EXPECT_EQ(messages.numbers(), std::vector<int>{4});
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.focusWidget(), edit);
        // The whole entry is selected, so what the user types next replaces it.
        EXPECT_EQ(edit->selectedText(), "１２");
        // The refused entry left the dialog running, and execute would not return without this.
        pressKey(window, Qt::Key_Escape);
    });
    host.execute(dialog);
    EXPECT_EQ(dlgokflg, 0);
}

TEST(QtMessageBoxTest, ShowsTheKindsIconAndButtons) {
    using B = QMessageBox;
    // One row for each way out of a box. Kinds 0 and 4 have OK alone, and Esc then answers Ok;
    // where there is a Cancel, Esc answers Cancel. Kinds 1 and 3 have the same buttons and differ
    // in their icon.
    struct Case {
        int kind;
        B::Icon icon;
        B::StandardButtons buttons;
        std::optional<B::StandardButton> press; // none: Esc
        MsgAnswer answer;
    } cases[] = {
        {0, B::Critical, B::Ok, std::nullopt, MsgAnswer::Ok},
        {1, B::Critical, B::Ok | B::Cancel, std::nullopt, MsgAnswer::Cancel},
        {1, B::Critical, B::Ok | B::Cancel, B::Ok, MsgAnswer::Ok},
        {2, B::Information, B::Yes | B::No | B::Cancel, std::nullopt, MsgAnswer::Cancel},
        {2, B::Information, B::Yes | B::No | B::Cancel, B::No, MsgAnswer::No},
        {2, B::Information, B::Yes | B::No | B::Cancel, B::Yes, MsgAnswer::Yes},
        {3, B::Information, B::Ok | B::Cancel, std::nullopt, MsgAnswer::Cancel},
        {4, B::Information, B::Ok, std::nullopt, MsgAnswer::Ok},
    };
    // Japanese in the English locale the tests run in.
    ASSERT_EQ(QLocale().language(), QLocale::English);
    const std::map<B::StandardButton, QString> texts = {
        {B::Ok, "OK"}, {B::Cancel, "キャンセル"}, {B::Yes, "はい(&Y)"}, {B::No, "いいえ(&N)"}};
    QWidget owner;
    QtMessageBox messages;
    messages.setOwner(&owner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        whenModal<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "カズヨミ");
            EXPECT_EQ(box.text(), "入力値が不正です。再入力してください。");
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            for (const auto& [button, text] : texts) {
                // Buttons outside the case are skipped, because button() gives null for one the
                // box does not have.
                if (c.buttons & button) {
                    EXPECT_EQ(box.button(button)->text(), text);
                }
            }
            EXPECT_EQ(box.parentWidget(), &owner);
            if (c.press)
                box.button(*c.press)->click();
            else
                pressKey(box, Qt::Key_Escape);
        });
        EXPECT_EQ(messages.show(4, c.kind, messageText(4)), c.answer);
    }
}

// The test program runs as the program does, in an English locale.
TEST(QtTranslationTest, QtsOwnTextsAreJapaneseWhateverTheLocale) {
    ASSERT_EQ(QLocale().language(), QLocale::English);
    QLineEdit edit;
    // Qt hands the menu to the caller, so the test has to delete it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    // An action's text may carry its shortcut after a tab; only the part before it is compared.
    EXPECT_EQ(menu->actions()[0]->text().section('\t', 0, 0), "元に戻す(&U)");
}

// The list of tickets opens the dialog of one ticket over itself and shows what it added;
// its OK writes NUMBERS.TKT.
TEST_F(QtShellTest, TheTicketListAddsThroughTheDialogOfOneTicket) {
    start(true);
    whenModal<QDialog>([](QDialog& list) {
        EXPECT_EQ(list.windowTitle(), "購入番号の管理");
        QListWidget* lines = list.findChild<QListWidget*>();
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->count(), 0);
        // Left before 追加 is clicked, as the click opens the ticket's dialog and returns only when
        // that has closed. The new line can then be counted straight after the click.
        whenModal<QDialog>([](QDialog& ticket) {
            EXPECT_EQ(ticket.windowTitle(), "購入番号");
            const QList<QLineEdit*> edits = ticket.findChildren<QLineEdit*>();
            ASSERT_EQ(edits.size(), 5);
            // Only the number and the memo are filled in. The rest keeps what the dialog proposes:
            // ストレート, 1 unit, and the draw after chgtkaisu as both first and last.
            edits[0]->setText("012");
            edits[4]->setText("誕生日");
            buttonLabelled(ticket, "ＯＫ")->click();
        });
        buttonLabelled(list, "追加(&A)...")->click();
        ASSERT_EQ(lines->count(), 1);
        // A line double-clicked opens it to edit.
        whenModal<QDialog>([](QDialog& ticket) {
            const QList<QLineEdit*> edits = ticket.findChildren<QLineEdit*>();
            ASSERT_EQ(edits.size(), 5);
            EXPECT_EQ(edits[0]->text(), "012");
            buttonLabelled(ticket, "ｷｬﾝｾﾙ")->click();
        });
        // The list's signal is sent directly instead of a double click being imitated. The
        // ticket's dialog runs inside this line and is cancelled, so the text checked next must be
        // the unchanged ticket.
        emit lines->itemActivated(lines->item(0));
        EXPECT_EQ(lines->item(0)->text(),
                  QStringLiteral("ナンバーズ３　012　ストレート　1口　第%1回　誕生日")
                      .arg(QString::number(chgtkaisu + 1)));
        buttonLabelled(list, "ＯＫ")->click();
    });
    window->command(kCommandTickets);
    // A heading and one line for the ticket, each ended by CR LF. The list shows a single draw,
    // while the file writes it twice, as first and as last.
    EXPECT_EQ(readFile("NUMBERS.TKT"),
              "game,number,play,units,first,last,memo\r\n3,012,straight,1," +
                  std::to_string(chgtkaisu + 1) + "," + std::to_string(chgtkaisu + 1) +
                  ",誕生日\r\n");
}
