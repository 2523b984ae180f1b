// The commands of 過去の情報１ through the shell: DIALOG_1's list of draws, DIALOG_6's
// number field, and the windows that keep what each was opened with.

#include <cstring>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "host/dialog.h"
#include "platform/headless/headless_mdi.h"
#include "reports/report_params.h"
#include "resources/menu.h"
#include "tests/support/shell_test.h"

namespace {

class Past1DialogTest : public ShellFixture {
  protected:
    // DIALOG_1 answered with the line at index, or with the line it opened on for -1.
    void chooseDraw(int index) {
        // The index is captured by value because the script runs after chooseDraw has returned.
        dialogs.script = [index](TDialog& dialog, ScriptedDialogHost& host) {
            if (index >= 0)
                host.selectItem(IDC_DLG1_LIST, index);
            dialog.command(IDC_DLG1_OK);
        };
    }
    void typeNumber(const std::string& text) {
        dialogs.script = [text](TDialog& dialog, ScriptedDialogHost& host) {
            host.setText(IDC_DLG6_NUMBER, text);
            dialog.command(IDC_DLG6_OK);
        };
    }
    // The surface must hold at least one op, since front() is taken unchecked; a first op that is
    // not text gives an empty string.
    static std::string firstText(const RecordingSurface& s) {
        const auto* t = std::get_if<TextOp>(&s.ops.front().what);
        return t ? t->text : std::string();
    }
};

TEST_F(Past1DialogTest, DrawListOpensOnTheLatestDraw) {
    startWith(12);
    chooseDraw(-1);
    window->command(IDM_NUMCHUKEK);
    EXPECT_EQ(dialogs.lastTitle, "表示選択");
    ASSERT_EQ(dialogs.items[IDC_DLG1_LIST].size(), 12u);
    EXPECT_EQ(dialogs.items[IDC_DLG1_LIST][0], "1");
    // Line i of the list is draw i + 1, so opening on the latest of 12 draws means index 11, and
    // the window below shows draw 12.
    EXPECT_EQ(dialogs.items[IDC_DLG1_LIST][11], "12");
    ASSERT_EQ(mdi.windows.size(), 1u);
    const HeadlessReportWindow& w = *mdi.windows[0];
    EXPECT_EQ(w.title, "抽選結果");
    EXPECT_EQ(w.child.kind, 4);
    EXPECT_EQ(firstText(w.created), "第12回  数字選択式全国自治宝くじ（ナンバーズ）");
}

TEST_F(Past1DialogTest, EachDrawResultWindowRepaintsItsOwnDraw) {
    startWith(12);
    chooseDraw(2);
    window->command(IDM_NUMCHUKEK);
    chooseDraw(5);
    window->command(IDM_NUMCHUKEK);
    ASSERT_EQ(mdi.windows.size(), 2u);
    // Points the shared selection at draw 10, which neither window shows, so a repaint that relied
    // on the global would give the wrong heading. The first window is painted again after the
    // second to show that neither disturbs the other.
    pnuminfoslt = pnuminfotop + 9;
    EXPECT_EQ(firstText(mdi.windows[0]->paint()), "第3回  数字選択式全国自治宝くじ（ナンバーズ）");
    EXPECT_EQ(firstText(mdi.windows[1]->paint()), "第6回  数字選択式全国自治宝くじ（ナンバーズ）");
    EXPECT_EQ(firstText(mdi.windows[0]->paint()), "第3回  数字選択式全国自治宝くじ（ナンバーズ）");
}

TEST_F(Past1DialogTest, DrawListWithNoDrawsClosesAsCancelDoes) {
    writeFile("NUMBERS.DAT", "E1,\r\nV0,\r\n");
    start();
    ASSERT_TRUE(enabled(IDM_NUMCHUKEK));
    // Set beforehand so that the 0 expected below must come from the dialog closing, not from a
    // value left over.
    dlgokflg = 1;
    chooseDraw(-1);
    window->command(IDM_NUMCHUKEK);
    EXPECT_TRUE(dialogs.items[IDC_DLG1_LIST].empty());
    EXPECT_FALSE(dialogs.open);
    EXPECT_EQ(dlgokflg, 0);
    EXPECT_TRUE(mdi.windows.empty());
}

TEST_F(Past1DialogTest, NumberFieldRule) {
    startWith(8);
    struct Case {
        const char* typed;
        const char* taken; // null: refused with message 4
    } cases[] =
        {
            {"07", "07"},      {"112", "112"},   {"1234", "1234"},
            {"12345", "1234"}, // only four characters are taken
            {"1234x", "1234"}, {"1", nullptr},   {"", nullptr},
            {"1a", nullptr},   {" 12", nullptr}, {"１２", nullptr},
            {"-12", nullptr},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.shown.clear();
        // No case types 99, so finding it afterwards proves that a refused entry left the number
        // alone.
        std::strcpy(youselnum, "99");
        bool openAfterOk = false;
        // Capturing by reference is sound here because the script runs inside the command call
        // below, while c and openAfterOk still exist.
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            host.setText(IDC_DLG6_NUMBER, c.typed);
            dialog.command(IDC_DLG6_OK);
            // Read before the cancel, which would otherwise hide whether OK had closed the dialog.
            openAfterOk = host.open;
            if (host.open)
                dialog.command(IDC_DLG6_CANCEL);
        };
        // Windows pile up from case to case, so the count is compared with the one just before the
        // command.
        const size_t before = mdi.windows.size();
        window->command(IDM_NUMYOUSEL);
        EXPECT_EQ(dialogs.lastTitle, "数字入力");
        if (c.taken) {
            EXPECT_FALSE(openAfterOk);
            EXPECT_STREQ(youselnum, c.taken);
            EXPECT_EQ(mdi.windows.size(), before + 1);
            EXPECT_TRUE(messages.shown.empty());
        } else {
            EXPECT_TRUE(openAfterOk);
            EXPECT_EQ(dialogs.focus, IDC_DLG6_NUMBER);
            EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{4, 0}}));
            EXPECT_STREQ(youselnum, "99");
            EXPECT_EQ(mdi.windows.size(), before);
        }
    }
}

TEST_F(Past1DialogTest, EachChosenNumberWindowKeepsItsNumber) {
    startWith(8);
    typeNumber("07");
    window->command(IDM_NUMYOUSEL);
    typeNumber("1234");
    window->command(IDM_NUMYOUSEL);
    ASSERT_EQ(mdi.windows.size(), 2u);
    EXPECT_EQ(mdi.windows[0]->title, "あなたが選んだ数字");
    EXPECT_EQ(firstText(mdi.windows[0]->paint()),
              "あなたが選んだ数字０７についての情報を表示します。");
    // The last dialog left 1234 here; painting the first window puts its own 07 back into the
    // global, leading zero included.
    EXPECT_STREQ(youselnum, "07");
    EXPECT_EQ(firstText(mdi.windows[1]->paint()),
              "あなたが選んだ数字１２３４についての情報を表示します。");
}

TEST_F(Past1DialogTest, CommandsWithoutADialogOpenTheirWindows) {
    startWith(8);
    struct Case {
        uint16_t id, kind;
        const char* title;
        int rangeX, rangeY; // the units the report reaches
    } cases[] = {
        {IDM_NUMAVE, 1, "平均値", 16, 17},
        // Five columns of Mini numbers, the last from 36w + 1; the lower block ends at line 23.
        {IDM_NUMMINKIN, 3, "ミニの金額一覧", 42, 24},
        {IDM_NUMMINTOU, 12, "ミニの当選番号一覧", 34, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        window->command(c.id);
        const HeadlessReportWindow& w = *mdi.windows.back();
        EXPECT_EQ(w.child.kind, c.kind);
        EXPECT_EQ(w.title, c.title);
        EXPECT_EQ(w.rangeX, c.rangeX);
        EXPECT_EQ(w.rangeY, c.rangeY);
    }
    EXPECT_EQ(dialogs.runs, 0);
}

} // namespace
