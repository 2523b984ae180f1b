// The data menu typed and clicked through its dialogs down to the changed NUMBERS.DAT:
// direct entry of the next draw, the imports of a cached page and of a NIFTY log.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "data/numinfo.h"
#include "entry/data_dialog.h"
#include "host/today.h"
#include "platform/qt/qt_file_chooser.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "tests/qt/qt_shell_test.h"

namespace {

// Types text key by key into widget, as the keyboard does; digits and letters only.
void typeKeys(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        // Qt's key codes for letters and digits equal the codes of the upper-case characters, so
        // 'a' is sent as 0x41; the event's own text still carries the character as typed, and that
        // is what a line edit inserts.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

// The imports, typed and clicked in their dialogs, down to the changed NUMBERS.DAT: the
// draws 21 and 22 after the 20 of the history, and its count line rewritten.
std::string withImported(std::string before) {
    // The line breaks on both sides make the match a whole line: a "V20," inside another line is
    // passed over.
    const std::string count = "\r\nV" + std::to_string(kDraws) + ",\r\n";
    const size_t at = before.find(count);
    if (at == std::string::npos)
        return "";
    before.replace(at, count.size(), "\r\nV22,\r\n");
    // The imported file is expected without the end mark, which would otherwise stand between draw
    // 20 and the new lines; direct entry, in contrast, is expected to write it again.
    if (before.back() == '\x1a')
        before.pop_back();
    return before + "D21,4567,800000,123,90000,\r\nD22,0918,85600,407,1234500,\r\n";
}

} // namespace

TEST_F(QtShellTest, DirectEntryAddsTheNextDrawAndReloads) {
    start(true);
    const std::string before = readFile("NUMBERS.DAT");
    ASSERT_EQ(before.back(), '\x1a');
    const int next = kDraws + 1;

    std::map<uint16_t, QAction*> items = openAllMenus();
    items[IDM_NUM3ATO]->trigger();
    items[IDM_NUM4ATO]->trigger();
    ASSERT_EQ(client->subWindowList().size(), 2);
    // The guarded pointers turn null when Qt deletes a window, so the check after the reload can
    // accept a deleted report as well as a hidden one.
    const QPointer<QMdiSubWindow> reports[] = {client->subWindowList()[0],
                                               client->subWindowList()[1]};

    // Typed field by field, Tab moving on in the template's order: the draw, then the
    // Numbers 3 and Numbers 4 columns, then OK.
    whenModal<QDialog>([next](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), kDialog5.title);
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        // A failed ASSERT leaves only this lambda; whenModal then finds the dialog still open,
        // fails the test and closes it, so the trigger below returns.
        ASSERT_EQ(fields.size(), 5);
        QPushButton* ok = buttonLabelled(dialog, "ＯＫ");
        ASSERT_TRUE(ok);
        ASSERT_TRUE(becomesActive(dialog));
        const QString typed[] = {QString::number(next), "407", "85600", "0918", "1234500"};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // Checked before typing, this proves that the Tab of the round before led here: the
            // order of the child list has to match the Tab order.
            ASSERT_EQ(dialog.focusWidget(), fields[i]);
            typeKeys(*fields[i], typed[i]);
            EXPECT_EQ(fields[i]->text(), typed[i]);
            pressKey(*fields[i], Qt::Key_Tab);
        }
        EXPECT_EQ(dialog.focusWidget(), ok);
        ok->click();
    });
    // The dialog's event loop runs inside this call and fires the timer set by whenModal, so the
    // typing above is over once it returns.
    items[IDM_DATCHG]->trigger();

    EXPECT_TRUE(messages.numbers().empty());
    std::string expected = before.substr(0, before.size() - 1);
    const std::string count = "\r\nV" + std::to_string(kDraws) + ",\r\n";
    const size_t at = expected.find(count);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, count.size(), "\r\nV" + std::to_string(next) + ",\r\n");
    // The file puts the Numbers 4 pair first, the reverse of the typing order: 407, 85600, 0918,
    // 1234500 becomes 0918,1234500,407,85600.
    expected += "D" + std::to_string(next) + ",0918,1234500,407,85600,\r\n\x1a";
    EXPECT_EQ(readFile("NUMBERS.DAT"), expected);

    EXPECT_EQ(glusesentru, 1);
    ASSERT_EQ(tkaisu, next);
    ASSERT_TRUE(pnuminfotop);
    const NumInfo& added = pnuminfotop[next - 1];
    EXPECT_STREQ(added.kaisu, std::to_string(next).c_str());
    EXPECT_STREQ(added.num3, "407");
    EXPECT_EQ(straightAmount(added, 3), 85600u);
    EXPECT_STREQ(added.num4, "0918");
    EXPECT_EQ(straightAmount(added, 4), 1234500u);

    // The reports drew from the draws just replaced: none may outlive the reload.
    for (const QPointer<QMdiSubWindow>& sub : reports)
        EXPECT_TRUE(!sub || !sub->isVisible());
    // A deletion Qt has put off waits for the event loop; sent now, it empties the window list
    // checked next.
    deleteClosedWindows();
    EXPECT_TRUE(client->subWindowList().isEmpty());
    EXPECT_EQ(client->activeChild(), nullptr);

    // The rebuilt tables serve a report on the longer history.
    openAllMenus()[IDM_NUM3ATO]->trigger();
    ASSERT_EQ(client->subWindowList().size(), 1);
    EXPECT_EQ(client->subWindowList()[0]->windowTitle(), "オート占い３");
}

TEST_F(QtShellTest, NavigatorImportTakesTheMonthsCachedPage) {
    start(true);
    // The dialog is expected to offer this month, 1997 as "97"; the page's Heisei 9 is the same
    // year.
    const ScopedSeam may1997(YearMonth{1997, 5});
    const std::string before = readFile("NUMBERS.DAT");
    std::filesystem::create_directories("nav");
    // May of Heisei 9, in CP932, newest draw first.
    writeFile("nav/P.HTM", "<TITLE>\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x92\x8a\x82\xb9"
                           "\x82\xf1\x8c\x8b\x89\xca(\x95\xbd\x90\xac 9\x94N 5\x8c\x8e)</TITLE>" +
                               std::string(2000, ' ') +
                               "<A NAME = \"22\"></A><TABLE BORDER=1><H1>407</H1>"
                               "<TD align=right>1,234,500</TD><H1>0918</H1><TD align=right>85,600"
                               "<A NAME = \"21\"></A><TABLE BORDER=1><H1>123</H1>"
                               "<TD align=right>90,000</TD><H1>4567</H1><TD align=right>800,000");
    writeFile("NUMBERS.ENV", "N.\\nav\\,\r\n");
    whenModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), kDialog20.title);
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 2);
        EXPECT_EQ(fields[0]->text(), "97");
        EXPECT_EQ(fields[1]->text(), "5");
        QPushButton* ok = buttonLabelled(dialog, "ＯＫ");
        ASSERT_TRUE(ok);
        EXPECT_TRUE(ok->isDefault());
        ASSERT_TRUE(becomesActive(dialog));
        EXPECT_EQ(dialog.focusWidget(), fields[0]);
        // Return in a line edit presses the dialog's default button, so the month offered is
        // accepted unchanged; hence the check that OK is the default.
        pressKey(*fields[0], Qt::Key_Return);
    });
    openAllMenus()[IDM_DATNAV]->trigger();
    EXPECT_TRUE(messages.numbers().empty());
    // The page lists draw 22 before draw 21 and Numbers 3 before Numbers 4, with commas in the
    // amounts; the data file has to end up with the opposite order in both and plain digits.
    EXPECT_EQ(readFile("NUMBERS.DAT"), withImported(before));
    EXPECT_EQ(tkaisu, 22);
}

TEST_F(QtShellTest, LogImportPicksTheLogInQtsFileChooser) {
    start(true);
    QtFileChooser chooser;
    const ScopedSeam choosing(chooser);
    const std::string before = readFile("NUMBERS.DAT");
    std::filesystem::create_directories("logs");
    // The log has a section for each game, so a draw's two numbers have to be brought together
    // from two places. Numbers take two bytes a digit: the six bytes of draw 21 in the first
    // section end up as 123.
    const std::string n3 = "\x81\x9f\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x82\x52\r\n";
    const std::string n4 = "\x81\x9e\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x82\x53\r\n";
    const std::string end = "\x95\x5c\x8e\xa6\x8f\x49\x97\xb9\r\n";
    writeFile("logs/nifty.log", n3 + "(21) \x82\x50\x82\x51\x82\x52 90,000\r\n" +
                                    "(22) \x82\x53\x82\x4f\x82\x56 1,234,500\r\n" + end + n4 +
                                    "(21) \x82\x53\x82\x54\x82\x55\x82\x56 800,000\r\n" +
                                    "(22) \x82\x4f\x82\x58\x82\x50\x82\x57 85,600\r\n" + end);
    writeFile("NUMBERS.ENV", "L.\\logs\\,\r\n");
    // The setting is relative, but the file dialog works with absolute paths.
    const QString logFolder = QDir::current().absoluteFilePath("logs");
    whenModal<QDialog>([logFolder](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), kDialog17.title);
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 2);
        QPushButton* ok = buttonLabelled(dialog, "ＯＫ");
        QPushButton* browse = buttonLabelled(dialog, "参照...");
        ASSERT_TRUE(ok && browse);
        EXPECT_TRUE(ok->isDefault());
        ASSERT_TRUE(becomesActive(dialog));
        EXPECT_EQ(dialog.focusWidget(), fields[0]);
        // 21 is the first draw the history lacks; the import is expected to take 22 along with it.
        typeKeys(*fields[0], "21");
        pressKey(*fields[0], Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), fields[1]);
        // Has to be queued before the click, which does not return until the file dialog closes;
        // when the timer fires, that dialog and not the import's is the active modal window.
        whenModal<QDialog>([logFolder](QDialog& window) {
            auto* files = qobject_cast<QFileDialog*>(&window);
            ASSERT_TRUE(files);
            EXPECT_EQ(QDir(files->directory()).absolutePath(), logFolder);
            EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFile);
            files->selectFile(logFolder + "/nifty.log");
            // Goes through the QDialog reference because accept is protected in QFileDialog.
            window.accept();
        });
        browse->click();
        EXPECT_EQ(fields[1]->text(), logFolder + "/nifty.log");
        ok->click();
    });
    openAllMenus()[IDM_DATLOG]->trigger();
    EXPECT_TRUE(messages.numbers().empty());
    EXPECT_EQ(readFile("NUMBERS.DAT"), withImported(before));
    EXPECT_EQ(tkaisu, 22);
}
