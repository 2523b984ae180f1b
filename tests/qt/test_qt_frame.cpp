// The frame offscreen: its menu built from MENU_1 and its enablers, the window menu and
// commands over the report windows, and the help menu's help pages and about box.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "platform/qt/qt_help.h"
#include "platform/qt/qt_main_frame.h"
#include "resources/menu.h"
#include "shell/help_topics.h"
#include "tests/qt/qt_shell_test.h"

// Drives the frame through menu actions and window->command, then checks the widgets and globals
// that result. The frame tests first call start, with or without draw data, which gives them the
// frame, the window that takes commands and the client holding the report windows. A handler for a
// modal dialog is set before the command that opens it, and closed report windows are deleted
// before the client's list or the window menu is read again. The help tests need no frame and
// build their viewer directly on a folder.
TEST_F(QtShellTest, MenuIsBuiltFromTheTable) {
    start(false);
    EXPECT_EQ(frame->windowTitle(), "カズヨミ");
    EXPECT_FALSE(frame->windowIcon().isNull());
    EXPECT_TRUE(QFile::exists(":/resources/icon.svg"));
    EXPECT_EQ(mdiframe, frame.get());

    // One menu entry flattened to the fields of a kMenu1 row, so that the built tree and the table
    // can be compared index by index.
    struct Built {
        int depth;
        QString text;
        uint16_t id;
        bool popup;
    };
    std::vector<Built> built;
    // Depth first: a popup is recorded before its own entries, which follow one level deeper, the
    // order the comparison below expects of kMenu1. It is a std::function because the lambda calls
    // itself by name.
    std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions,
                                                                int depth) {
        for (QAction* action : actions) {
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
            const bool popup = action->menu() != nullptr;
            // Popups and separators run no command and count as id 0; other entries carry their
            // command id in the action's data.
            const uint16_t id =
                popup || action->isSeparator() ? 0 : static_cast<uint16_t>(action->data().toUInt());
            built.push_back({depth, action->isSeparator() ? QString() : action->text(), id, popup});
            if (popup)
                walk(action->menu()->actions(), depth + 1);
        }
    };
    walk(frame->menuBar()->actions(), 0);

    // Stops the test on a mismatch, since the loop indexes built by kMenu1's positions and would
    // read past the end of a shorter one.
    ASSERT_EQ(built.size(), kMenu1.size());
    for (size_t i = 0; i < kMenu1.size(); ++i) {
        const MenuItem& item = kMenu1[i];
        SCOPED_TRACE(std::to_string(i) + " " + std::string(item.text));
        EXPECT_EQ(built[i].depth, item.depth);
        EXPECT_EQ(built[i].text.toStdString(), item.text);
        EXPECT_EQ(built[i].id, item.id);
        EXPECT_EQ(built[i].popup, item.popup);
    }
}

// Offscreen no window manager maximises the frame; it covers the screen's free area
// all the same.
TEST_F(QtShellTest, FrameOpensMaximisedOverTheScreen) {
    start(false);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->frameGeometry(), frame->screen()->availableGeometry());
}

TEST_F(QtShellTest, MenusEnableTheCommandsByState) {
    // Each row belongs to one of the two starts, chosen by withData. An id listed for both shows
    // whether the data matters: IDM_NUM3ATO goes from disabled to enabled, while IDM_NUMEND is
    // enabled either way.
    struct Case {
        bool withData;
        uint16_t id;
        bool enabled;
    } cases[] = {
        {false, IDM_NUM3ATO, false},
        {false, IDM_NUM4ATO, false},
        {false, IDM_NUMCHUYSU, false},
        {false, IDM_NUMEND, true},
        {false, CM_CASCADECHILDREN, true},
        {false, CM_TILECHILDREN, true},
        {false, CM_ARRANGEICONS, true},
        {false, CM_CLOSECHILDREN, true},
        {true, IDM_NUM3ATO, true},
        {true, IDM_NUM4ATO, true},
        {true, IDM_NUMCHUYSU, true},
        {false, IDM_NUM3MNU, false},
        {true, IDM_NUM3MNU, true},
        {true, IDM_NUM4MNU, true},
        {false, IDM_URAJIX31, false},
        {true, IDM_URAJIX31, true},
        {true, IDM_URAJIX43, true},
        {true, IDM_NUMEND, true},
        {false, IDM_NUMAVE, false},
        {true, IDM_NUMAVE, true},
        {false, IDM_NUMYOUSEL, false},
        {true, IDM_NUMYOUSEL, true},
        {false, IDM_DATCHG, false},
        {true, IDM_DATCHG, true},
        {false, IDM_DATEXU, false},
        {true, IDM_DATEXU, true},
        {true, IDM_DATLOG, true},
        {false, IDM_NUMABT, true},
        {false, IDM_HLPFIL, true},
        {false, IDM_FNTCHG, false},
        {true, IDM_FNTCHG, true},
        {false, IDM_BRUICH, false},
        {true, IDM_BRUICH, true},
        {true, kCommandCsvImport, true},
        {false, kCommandAmountCheck, false},
        {true, kCommandAmountCheck, true},
    };
    for (bool withData : {false, true}) {
        SCOPED_TRACE(withData ? "with data" : "without NUMBERS.DAT");
        start(withData);
        // The actions belong to this pass's frame, so the map is made anew after each start.
        std::map<uint16_t, QAction*> items = openAllMenus();
        for (const Case& c : cases) {
            if (c.withData != withData)
                continue;
            SCOPED_TRACE(c.id);
            // Without this stop, items[c.id] would insert a null action for an id not in the
            // menus, and the next line would dereference it.
            ASSERT_TRUE(items.count(c.id));
            EXPECT_EQ(items[c.id]->isEnabled(), c.enabled);
        }
        // Both passes run in one fixture, so the first frame, its window and the globals are
        // cleared before start is called again.
        frame.reset();
        window.reset();
        resetGlobals();
    }
}

TEST_F(QtShellTest, WindowCommandsArrangeAndCloseTheReports) {
    start(true);
    // The repeated id must open a second window of its own, giving three in all.
    for (uint16_t id : {IDM_NUM3ATO, IDM_NUM4ATO, IDM_NUM3ATO})
        window->command(id);
    ASSERT_EQ(client->subWindowList().size(), 3);
    for (QMdiSubWindow* sub : client->subWindowList())
        sub->showMinimized();
    // Three icons side by side in a wide client; in a narrow one the third starts a row
    // above the first.
    const QSize icon = client->subWindowList()[0]->size();
    struct Case {
        int clientWidth;
        std::array<QPoint, 3> cells; // column, row from the bottom
    } cases[] = {
        {4 * icon.width(), {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0)}},
        {2 * icon.width() + 10, {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}},
    };
    // The frame opens maximised; it is put back to normal before being given sizes of its own.
    frame->showNormal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientWidth);
        // Frame size less viewport size is what the menu and borders take up. Adding the wanted
        // size makes the viewport exactly that: a frame 800 wide around a viewport of 780 is
        // resized to c.clientWidth + 20.
        frame->resize(frame->size() - client->viewport()->size() + QSize(c.clientWidth, 400));
        // Piles the icons on one spot off the grid, so that neither the earlier case nor the
        // minimising can leave them in the expected places.
        for (QMdiSubWindow* sub : client->subWindowList())
            sub->move(37, 41);
        window->command(CM_ARRANGEICONS);
        for (int i = 0; i < 3; ++i) {
            const QMdiSubWindow* sub = client->subWindowList()[i];
            ASSERT_EQ(sub->size(), icon);
            // Rows count upwards but y runs down from the top: in the client 400 high, row 0 has
            // its top at 400 less one icon height, row 1 at 400 less two.
            EXPECT_EQ(sub->pos(), QPoint(c.cells[i].x() * icon.width(),
                                         400 - (c.cells[i].y() + 1) * icon.height()))
                << i;
        }
    }

    window->command(CM_CLOSECHILDREN);
    deleteClosedWindows();
    EXPECT_TRUE(client->subWindowList().isEmpty());
    EXPECT_EQ(client->activeChild(), nullptr);

    // Exit closes the frame, which frees the draws.
    window->command(IDM_NUMEND);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(pnuminfotop, nullptr);
}

// The ウィンドウ menu as it opens: its four commands, then the report windows numbered
// in the order they were opened, the active one checked; an entry activates its window,
// also one shown as an icon.
TEST_F(QtShellTest, WindowMenuListsTheReportWindows) {
    start(true);
    QMenu* menu = nullptr;
    for (QAction* action : frame->menuBar()->actions())
        if (action->text() == "ウィンドウ(&W)")
            menu = action->menu();
    ASSERT_TRUE(menu);
    // The texts below the commands, "*" before the checked one.
    const auto entries = [menu] {
        // Stands in for opening the menu, which brings its window entries up to date; calling
        // entries() therefore also refreshes the actions.
        emit menu->aboutToShow();
        QStringList texts;
        const QList<QAction*> actions = menu->actions();
        // Skips the four commands at 0 to 3. With windows open, index 4 is the separator, read as
        // an empty text, and index 5 the first window.
        for (qsizetype i = 4; i < actions.size(); ++i)
            texts << (actions[i]->isChecked() ? "*" : "") + actions[i]->text();
        return texts;
    };
    // With no report open, the separator is absent too.
    EXPECT_EQ(entries(), QStringList());

    window->command(IDM_NUM3ATO);
    window->command(IDM_NUM4ATO);
    ASSERT_EQ(client->subWindowList().size(), 2);
    EXPECT_EQ(entries(), QStringList({"", "&1 オート占い３", "*&2 オート占い４"}));

    QMdiSubWindow* first = client->subWindowList()[0];
    first->showMinimized();
    client->setActiveSubWindow(client->subWindowList()[1]);
    // Called only to refresh the menu, so that index 5 below is the first window's current entry.
    entries();
    menu->actions()[5]->trigger();
    EXPECT_EQ(client->currentSubWindow(), first);
    EXPECT_FALSE(first->isMinimized());
    // The check moves to the activated window, but the numbers keep the order of opening.
    EXPECT_EQ(entries(), QStringList({"", "*&1 オート占い３", "&2 オート占い４"}));

    window->command(CM_CLOSECHILDREN);
    deleteClosedWindows();
    EXPECT_EQ(entries(), QStringList());
}

TEST_F(QtShellTest, AboutBoxShowsTheProgramAndCloses) {
    start(false);
    whenModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "バージョン情報");
        QStringList texts;
        // A label with a picture is noted as "icon", the others by their text.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            label->pixmap().isNull() ? texts << label->text() : texts << "icon";
        EXPECT_TRUE(texts.contains("icon"));
        EXPECT_TRUE(texts.contains("カズヨミ"));
        EXPECT_TRUE(texts.contains("Ｖｅｒ５．１１"));
        buttonLabelled(dialog, "ＯＫ")->click();
    });
    // Returns only once the handler above has closed the box with its button.
    window->command(IDM_NUMABT);
}

TEST(QtHelpTest, EachKeywordOpensItsTopicAndLinksGoBack) {
    QtHelpViewer viewer(QStringLiteral(KAZUYOMI_SOURCE_DIR "/help"));
    for (const HelpTopic& topic : kHelpTopics) {
        SCOPED_TRACE(std::string(topic.keyword));
        // The same viewer takes every topic in turn, so each call must replace the page shown
        // before.
        viewer.showTopic(topic.keyword);
        ASSERT_TRUE(viewer.window());
        EXPECT_TRUE(viewer.window()->isVisible());
        EXPECT_FALSE(viewer.window()->parentWidget()); // a window of its own
        EXPECT_EQ(viewer.window()->browser()->documentTitle().toStdString(), topic.keyword);
    }
    QTextBrowser* browser = viewer.window()->browser();
    browser->setSource(QUrl(QStringLiteral("index.html")));
    EXPECT_EQ(browser->documentTitle(), "カズヨミ ヘルプ目次");
    // Goes back to the page the loop showed last, so the title expected here depends on which
    // topic ends kHelpTopics.
    browser->backward();
    EXPECT_EQ(browser->documentTitle(), "ナンバーズとは");
}

TEST(QtHelpTest, AMissingHelpFolderIsReportedInTheWindow) {
    QtHelpViewer viewer(QStringLiteral("/nonexistent/help"));
    viewer.showTopic("占う");
    // The window must exist even when no page can be loaded, as the message is read from its
    // browser.
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains("ヘルプが見つかりません"));
}
