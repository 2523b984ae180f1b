// The dialogs of the player's tickets: the fields of one ticket, and the list's add, edit,
// delete, import, export and save, run through the shell's command as a player does.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/tickets.h"
#include "entry/ticket_dialog.h"
#include "host/file_chooser.h"
#include "platform/headless/scripted_file_chooser.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "tests/support/shell_test.h"

namespace fs = std::filesystem;

namespace {

// Drives the ticket dialogs with scripts that play the player's part, then compares the list's
// rows, the messages and the bytes of NUMBERS.TKT with what is expected. One test checks the rules
// of a single ticket directly, without a dialog. The others call run, which sends the shell's
// command; the list's script and the scripts of the ticket dialogs it opens run nested inside that
// one call. The list is edited in memory and reaches NUMBERS.TKT through its OK button, so a test
// puts the file in place before run and reads it afterwards.
const std::string kHeader = "game,number,play,units,first,last,memo\r\n";

TEST(TicketDlgRules, EachFieldIsCheckedInTurn) {
    struct Case {
        const char* name;
        int game;
        std::string number;
        int play;
        // nullopt is a field that gives no number, which is refused just as 0 is.
        std::optional<uint32_t> units, first, last;
        std::string memo;
        int field;
    };
    // Each refused row breaks one rule, and field is the control expected to be named; 0 means the
    // ticket is accepted. The bounds are tried from both sides: 99 units and draw 9999 pass, 100
    // and 10000 do not. Three full-width digits are nine bytes of UTF-8 and do not count as
    // digits. Mini for Numbers 4 names the Straight button, which stands for the whole choice of
    // play.
    const std::vector<Case> cases{
        {"a ticket", 3, "012", kPlayBox, 2, 7001, 7010, "memo, with a comma", 0},
        {"Numbers 4 set", 4, "0000", kPlaySet, 99, 1, 9999, "", 0},
        {"two digits", 3, "12", kPlayBox, 1, 1, 1, "", kTicketDlgNumber},
        {"four digits for Numbers 3", 3, "1234", kPlayBox, 1, 1, 1, "", kTicketDlgNumber},
        {"full-width digits", 3, "１２３", kPlayBox, 1, 1, 1, "", kTicketDlgNumber},
        {"Mini for Numbers 4", 4, "1234", kPlayMini, 1, 1, 1, "", kTicketDlgStraight},
        {"no units", 3, "123", kPlayBox, std::nullopt, 1, 1, "", kTicketDlgUnits},
        {"100 units", 3, "123", kPlayBox, 100, 1, 1, "", kTicketDlgUnits},
        {"0 units", 3, "123", kPlayBox, 0, 1, 1, "", kTicketDlgUnits},
        {"no first draw", 3, "123", kPlayBox, 1, std::nullopt, 1, "", kTicketDlgFirst},
        {"draw 0", 3, "123", kPlayBox, 1, 0, 1, "", kTicketDlgFirst},
        {"draw 10000", 3, "123", kPlayBox, 1, 5, 10000, "", kTicketDlgLast},
        {"last before first", 3, "123", kPlayBox, 1, 5, 4, "", kTicketDlgLast},
        {"a tab in the memo", 3, "123", kPlayBox, 1, 1, 1, "a\tb", kTicketDlgMemo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TicketDlg::validate(c.game, c.number, c.play, c.units, c.first, c.last, c.memo),
                  c.field);
    }
}

// Seven draws; the command run with a script for the list and one for the dialog of one
// ticket it opens.
class TicketDialogTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        startWith(7);
        // Whatever the start showed is dropped, so that a test counts its own messages only.
        messages.shown.clear();
    }
    using Script = std::function<void(TDialog&, ScriptedDialogHost&)>;
    // Runs the command; list runs in the list, each of ticketScripts in turn in a dialog of
    // one ticket.
    void run(Script list, std::vector<Script> ticketScripts = {}) {
        // Counts the ticket dialogs opened so far, and so picks the script of the next one.
        size_t next = 0;
        // One script serves both kinds of dialog and tells them apart by the template's name. It
        // refers to next, list and ticketScripts, which end with this call, so no dialog may run
        // it after run has returned.
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            if (dialog.templateName == kDialogTicket.name) {
                // The assertion leaves this lambda only, not the test; it keeps an unexpected
                // extra dialog from reading past the last script.
                ASSERT_LT(next, ticketScripts.size());
                ticketScripts[next++](dialog, host);
            } else {
                list(dialog, host);
            }
        };
        window->command(kCommandTickets);
        // Catches the opposite case too: a ticket dialog that was expected and never opened.
        EXPECT_EQ(next, ticketScripts.size());
    }
    // The script of a dialog of one ticket that types fields and presses OK.
    static Script typing(std::map<int, std::string> fields, std::vector<int> checked = {}) {
        // Captured by value: the parameters are gone by the time a dialog runs the script.
        return [fields, checked](TDialog& dialog, ScriptedDialogHost& host) {
            for (const auto& [id, text] : fields)
                host.setText(id, text);
            for (const int id : checked)
                host.setChecked(id, true);
            dialog.command(kTicketDlgOk);
        };
    }

    // Must stand before choosing, which refers to it: members are built in this order and
    // destroyed in the reverse one.
    ScriptedFileChooser chooser;
    const ScopedSeam choosing{chooser};
};

TEST_F(TicketDialogTest, AddEditAndDeleteAreSavedOnOk) {
    writeFile("NUMBERS.TKT", kHeader + "3,123,box,1,1,7,old\r\n4,1234,straight,2,5,5,\r\n");
    std::vector<std::string> shown;
    run(
        [&](TDialog& dialog, ScriptedDialogHost& host) {
            EXPECT_EQ(host.texts[kTicketsDlgHead],
                      "購入番号：2件（新しい回のデータを取り込むたびに照合します）");
            // A ticket for a single draw names that draw alone, 5 and not 5 to 5, and an empty
            // memo adds nothing to the row.
            EXPECT_EQ(
                host.items[kTicketsDlgList],
                (std::vector<std::string>{"ナンバーズ３　123　ボックス　1口　第1回～第7回　old",
                                          "ナンバーズ４　1234　ストレート　2口　第5回"}));
            // Returns when the ticket dialog has closed, so the first ticket script has run to its
            // end before the next line.
            dialog.command(kTicketsDlgAdd);
            // The new ticket is added at the end and chosen.
            EXPECT_EQ(host.items[kTicketsDlgList].back(), "ナンバーズ４　0012　セット　1口　第8回");
            EXPECT_EQ(host.selectedItem(kTicketsDlgList), 2);
            // The edit opens the second ticket script on the row 3,123.
            host.selectItem(kTicketsDlgList, 0);
            dialog.command(kTicketsDlgEdit);
            // Row 1 is still 4,1234, because the edit replaced row 0 in place. Deleting it leaves
            // the edited ticket and the new one.
            host.selectItem(kTicketsDlgList, 1);
            dialog.command(kTicketsDlgDelete);
            // Copied out here, as the list stands at OK, to be compared after the command has
            // returned.
            shown = host.items[kTicketsDlgList];
            dialog.command(kTicketsDlgOk);
        },
        {
            [](TDialog& dialog, ScriptedDialogHost& host) {
                // A new ticket starts at the next draw, one unit of straight for Numbers 3.
                EXPECT_TRUE(host.isChecked(kTicketDlgGame3));
                EXPECT_TRUE(host.isChecked(kTicketDlgStraight));
                EXPECT_EQ(host.texts[kTicketDlgUnits], "1");
                EXPECT_EQ(host.texts[kTicketDlgFirst], "8");
                EXPECT_EQ(host.texts[kTicketDlgLast], "8");
                // Mini is refused for Numbers 4, then the number's digits for Numbers 3; as
                // a Numbers 4 set it is kept.
                host.setChecked(kTicketDlgGame4, true);
                host.setChecked(kTicketDlgMini, true);
                host.setText(kTicketDlgNumber, "0012");
                // The number 0012 suits Numbers 4, so the play is the one thing at fault. A
                // refused OK leaves the dialog open with the focus on the field to correct.
                dialog.command(kTicketDlgOk);
                EXPECT_TRUE(host.open);
                EXPECT_EQ(host.focus, kTicketDlgStraight);
                // Mini is allowed for Numbers 3, so the complaint moves on to the four digits of
                // 0012.
                host.setChecked(kTicketDlgGame3, true);
                dialog.command(kTicketDlgOk);
                EXPECT_EQ(host.focus, kTicketDlgNumber);
                host.setChecked(kTicketDlgGame4, true);
                host.setChecked(kTicketDlgSet, true);
                dialog.command(kTicketDlgOk);
                EXPECT_FALSE(host.open);
            },
            typing({{kTicketDlgNumber, "777"},
                    {kTicketDlgUnits, "5"},
                    {kTicketDlgLast, "9"},
                    {kTicketDlgMemo, "edited"}}),
        });
    // One message 4 for each refused OK in the first ticket dialog; the edit and the save show
    // none.
    EXPECT_EQ(messages.numbers(), (std::vector<int>{4, 4}));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"ナンバーズ３　777　ボックス　5口　第1回～第9回　edited",
                                        "ナンバーズ４　0012　セット　1口　第8回"}));
    // The edit typed neither the play nor the first draw, so box and 1 come from the ticket as it
    // was.
    EXPECT_EQ(readFile("NUMBERS.TKT"), kHeader + "3,777,box,5,1,9,edited\r\n4,0012,set,1,8,8,\r\n");
}

TEST_F(TicketDialogTest, CancelKeepsTheFile) {
    const std::string before = kHeader + "3,123,box,1,1,7,\r\n";
    writeFile("NUMBERS.TKT", before);
    // A changed list asks before it is dropped: Cancel keeps the dialog open, OK closes it.
    messages.answers = {MsgAnswer::Cancel, MsgAnswer::Ok};
    run([this](TDialog& dialog, ScriptedDialogHost& host) {
        host.selectItem(kTicketsDlgList, 0);
        // The delete makes the list differ from the file, which is what brings up the question on
        // closing.
        dialog.command(kTicketsDlgDelete);
        EXPECT_TRUE(host.items[kTicketsDlgList].empty());
        EXPECT_TRUE(host.disabled.contains(kTicketsDlgEdit));
        dialog.command(kTicketsDlgCancel);
        EXPECT_TRUE(host.open);
        // Closing the window asks the same question as Cancel does; the second answer, OK, lets it
        // close.
        dialog.EvClose();
        EXPECT_FALSE(host.open);
        EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{46, 3}, {46, 3}}));
    });
    EXPECT_EQ(readFile("NUMBERS.TKT"), before);
    messages.shown.clear();
    // A damaged file opens an empty list after its message, and stays until OK.
    const std::string damaged = kHeader + "3,12,box,1,1,7,\r\n";
    // Two digits are too few for Numbers 3, which damages the one ticket line.
    writeFile("NUMBERS.TKT", damaged);
    run([](TDialog& dialog, ScriptedDialogHost& host) {
        EXPECT_TRUE(host.items[kTicketsDlgList].empty());
        // The empty list was not changed, so this Cancel asks nothing and message 40 stands alone.
        dialog.command(kTicketsDlgCancel);
    });
    EXPECT_EQ(messages.numbers(), std::vector<int>{40});
    EXPECT_EQ(readFile("NUMBERS.TKT"), damaged);
}

TEST_F(TicketDialogTest, ImportReplacesTheListAndExportWritesIt) {
    writeFile("mine.csv", "\xEF\xBB\xBFgame,number,play,units,first,last,memo\n"
                          "4,0099,box,3,1,9,from the sheet\n");
    writeFile("bad.csv", kHeader + "3,123,box,1,1,7,\r\n3,123,box,1,1,x,\r\n");
    // Taken in this order: the refused import, the good import, the export.
    chooser.answers = {dir + "/bad.csv", dir + "/mine.csv", dir + "/out.csv"};
    run([&](TDialog& dialog, ScriptedDialogHost& host) {
        dialog.command(kTicketsDlgImport);
        EXPECT_TRUE(host.items[kTicketsDlgList].empty()) << "a damaged file changes nothing";
        dialog.command(kTicketsDlgImport);
        EXPECT_EQ(host.items[kTicketsDlgList],
                  std::vector<std::string>{
                      "ナンバーズ４　0099　ボックス　3口　第1回～第9回　from the sheet"});
        // Writes the list as the dialog holds it, although it was never saved to NUMBERS.TKT.
        dialog.command(kTicketsDlgExport);
        dialog.command(kTicketsDlgCancel);
    });
    // Cancelled after the import, it asked whether to drop the list.
    EXPECT_EQ(messages.texts, (std::vector<std::string>{
                                  "「" + dir +
                                      "/bad.csv」の3行目が不正なため、購入番号を読み込めま"
                                      "せんでした。ファイルは変更していません。",
                                  "変更した購入番号は保存されません。閉じてよろしいですか？"}));
    // The BOM and the LF line ends of mine.csv are not carried over: the export has the form of
    // NUMBERS.TKT.
    EXPECT_EQ(readFile("out.csv"), kHeader + "4,0099,box,3,1,9,from the sheet\r\n");
    // Ends the test when a chooser is missing, since the next lines index the third.
    ASSERT_EQ(chooser.shown.size(), 3u);
    EXPECT_EQ(chooser.shown[2].title, "購入番号の書き出し先");
    // The proposed file name arrives in the folder member.
    EXPECT_EQ(chooser.shown[2].folder, "tickets.csv");
    EXPECT_FALSE(fs::exists("NUMBERS.TKT")) << "cancelled";
}

TEST_F(TicketDialogTest, AListSavedMeanwhileByAnotherProgramIsShownNotOverwritten) {
    writeFile("NUMBERS.TKT", kHeader + "3,123,box,1,1,7,\r\n");
    const std::string theirs = kHeader + "4,5678,set,1,8,8,theirs\r\n";
    run([&](TDialog& dialog, ScriptedDialogHost& host) {
        host.selectItem(kTicketsDlgList, 0);
        // Leaves the player's own list empty, so a row seen later can only come from the other
        // program's file.
        dialog.command(kTicketsDlgDelete);
        // Falls between the dialog's read of the file and its OK.
        writeFile("NUMBERS.TKT", theirs);
        // OK finds the file changed, writes nothing and shows the file's list instead, so the
        // player's delete is dropped.
        dialog.command(kTicketsDlgOk);
        EXPECT_TRUE(host.open);
        EXPECT_EQ(host.items[kTicketsDlgList],
                  std::vector<std::string>{"ナンバーズ４　5678　セット　1口　第8回　theirs"});
        // The list now stands as it was read from the file, so this OK goes through without a
        // second message 43.
        dialog.command(kTicketsDlgOk);
        EXPECT_FALSE(host.open);
    });
    EXPECT_EQ(messages.numbers(), std::vector<int>{43});
    EXPECT_EQ(readFile("NUMBERS.TKT"), theirs);
}

} // namespace
