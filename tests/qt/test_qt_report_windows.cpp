// The report windows in the MDI client: their size as they open, the scroll bars and
// ranges, the keys that scroll, the keyboard focus, and their place in the client.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/qt/qt_report_view.h"
#include "resources/menu.h"
#include "tests/qt/qt_shell_test.h"

namespace {

// The x of the rightmost pixel that is not white; -1 where there is none.
int rightmostInk(const QImage& image) {
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != Qt::white)
                return x;
    return -1;
}

// The y of the lowest pixel that is not white; -1 where there is none.
int lowestInk(const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return y;
    return -1;
}

} // namespace

TEST_F(QtShellTest, AutoFortuneOpensAScrollingReportWindow) {
    start(true);
    openAllMenus()[IDM_NUM3ATO]->trigger();
    ASSERT_EQ(client->subWindowList().size(), 1);
    QMdiSubWindow* sub = client->subWindowList()[0];
    EXPECT_EQ(sub->windowTitle(), "オート占い３");
    EXPECT_FALSE(sub->windowIcon().isNull());
    ReportView* report = view(0);
    ASSERT_TRUE(report);
    EXPECT_EQ(client->activeChild(), &report->child);
    EXPECT_EQ(report->child.kind, 6);
    // Kind 6 reaches 37 units by 18; make the window smaller than that.
    const QSize visible = showUnits(0, 10, 6);
    const int columns = visible.width();
    const int rows = visible.height();
    ASSERT_LT(columns, 37);
    ASSERT_LT(rows, 18);
    const QScrollBar* h = report->horizontalScrollBar();
    const QScrollBar* v = report->verticalScrollBar();
    EXPECT_EQ(h->maximum(), 37 - columns);
    EXPECT_EQ(v->maximum(), 18 - rows);
    EXPECT_EQ(h->pageStep(), columns);
    EXPECT_EQ(v->pageStep(), rows);
    EXPECT_EQ(v->singleStep(), 1);

    const QImage top = report->viewport()->grab().toImage();
    int inked = 0;
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x)
            inked += top.pixelColor(x, y) != Qt::white;
    EXPECT_GT(inked, 50);
    report->verticalScrollBar()->setValue(v->maximum());
    EXPECT_NE(report->viewport()->grab().toImage(), top);
}

// Where the client has room, a new window shows its report's whole width: a wider
// window shows nothing more. It is no taller than its report either, whatever its range.
TEST_F(QtShellTest, ANewWindowShowsTheWholeWidthOfItsReport) {
    start(true);
    for (const uint16_t id : {IDM_NUM3ATO, IDM_NUM4ATO, IDM_NUMCHUYSU, IDM_NUMAVE}) {
        SCOPED_TRACE(id);
        ReportView* report = openReport(id);
        ASSERT_TRUE(report);
        QMdiSubWindow* sub = client->subWindowList().back();
        const QImage opened = report->viewport()->grab().toImage();
        ASSERT_GT(rightmostInk(opened), 0);
        EXPECT_GT(inkBox(opened).bottom(), opened.height() - 1 - reportUnit().height());
        sub->resize(sub->width() + 10 * reportUnit().width(), sub->height());
        EXPECT_EQ(rightmostInk(report->viewport()->grab().toImage()), rightmostInk(opened));
    }
}

// A bar appears only along an axis where the report goes on beyond the view, and scrolls
// exactly that far: none in a window that holds the whole report, maximised or not.
TEST_F(QtShellTest, ScrollBarsOnlyWhereTheReportGoesBeyondTheView) {
    start(true);
    struct Case {
        uint16_t id;
        QSize reach; // in units
    } cases[] = {
        {IDM_NUM3ATO, {37, 18}},    {IDM_NUM4ATO, {37, 18}},
        {IDM_NUMCHUYSU, {42, 9}},   // the headings and five rows
        {IDM_NUMTKIZEN3, {34, 18}}, // five columns, narrower than the counts
        {IDM_NUMGRP4, {24, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ReportView* report = openReport(c.id);
        ASSERT_TRUE(report);
        const int index = client->subWindowList().size() - 1;
        const QScrollBar* h = report->horizontalScrollBar();
        const QScrollBar* v = report->verticalScrollBar();
        for (const QSize units : {QSize(10, 6), QSize(30, 6), QSize(10, 30), QSize(48, 32)}) {
            SCOPED_TRACE(std::to_string(units.width()) + " by " + std::to_string(units.height()));
            const QSize visible = showUnits(index, units.width(), units.height());
            EXPECT_EQ(h->isVisible(), c.reach.width() > visible.width());
            EXPECT_EQ(v->isVisible(), c.reach.height() > visible.height());
            EXPECT_EQ(h->maximum(), std::max(0, c.reach.width() - visible.width()));
            EXPECT_EQ(v->maximum(), std::max(0, c.reach.height() - visible.height()));
            EXPECT_EQ(h->pageStep(), visible.width());
            EXPECT_EQ(v->pageStep(), visible.height());
            EXPECT_EQ(h->singleStep(), 1);
        }
        QMdiSubWindow* sub = client->subWindowList()[index];
        sub->showMaximized();
        QApplication::processEvents();
        EXPECT_FALSE(h->isVisible());
        EXPECT_FALSE(v->isVisible());
        sub->showNormal();
    }
}

// End and Ctrl+End show the report's last line and last column at the window's edge:
// the view is the whole report's bottom right corner, and what is left blank beyond the
// report's last ink is less than three units (the blank of the last glyph's cell, of the
// last unit, and the part of a unit the window shows beyond its whole units), where a
// range past the report's end would leave most of the window blank.
TEST_F(QtShellTest, EndShowsTheReportsEndAtTheWindowsEdge) {
    start(true);
    const QSize unit = reportUnit();
    for (const uint16_t id : {IDM_NUM4ATO, IDM_NUMCHUYSU}) {
        SCOPED_TRACE(id);
        ReportView* report = openReport(id);
        ASSERT_TRUE(report);
        const int index = client->subWindowList().size() - 1;
        // The whole report at once, for reference.
        showUnits(index, 48, 20);
        ASSERT_FALSE(report->verticalScrollBar()->isVisible());
        const QImage whole = report->viewport()->grab().toImage();
        for (const QSize units : {QSize(10, 5), QSize(30, 7)}) {
            SCOPED_TRACE(units.width());
            showUnits(index, units.width(), units.height());
            pressKey(*report, Qt::Key_End, Qt::ControlModifier);
            const QPoint at(report->horizontalScrollBar()->value() * unit.width(),
                            report->verticalScrollBar()->value() * unit.height());
            const QImage shown = report->viewport()->grab().toImage();
            EXPECT_EQ(shown, whole.copy(QRect(at, shown.size())));
            const int right = rightmostInk(whole) - at.x();
            EXPECT_LT(right, shown.width());
            EXPECT_GT(right, shown.width() - 3 * unit.width());
            const int bottom = lowestInk(whole) - at.y();
            EXPECT_LT(bottom, shown.height());
            EXPECT_GT(bottom, shown.height() - 3 * unit.height());
        }
    }
}

// The report in the active window has the keyboard, whether the window became active
// by opening, by the MDI client or by a click into the report.
TEST_F(QtShellTest, TheActiveReportHasTheKeyboardFocus) {
    start(true);
    ASSERT_TRUE(becomesActive(*frame));
    ReportView* first = openReport(IDM_NUM3ATO);
    ReportView* second = openReport(IDM_NUM4ATO);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(QApplication::focusWidget(), second);

    client->setActiveSubWindow(client->subWindowList()[0]);
    EXPECT_EQ(QApplication::focusWidget(), first);

    // Through the platform, as a click arrives: focus follows only such clicks.
    QTest::mouseClick(second->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(client->activeChild(), &second->child);
}

TEST_F(QtShellTest, KeysScrollTheReport) {
    start(true);
    ASSERT_TRUE(becomesActive(*frame));
    ReportView* report = openReport(IDM_NUM3ATO);
    ASSERT_TRUE(report);
    // Kind 6 reaches 37 units by 18: the far end is a window's size before that.
    const QSize visible = showUnits(0, 10, 4);
    const int rows = visible.height();
    const QPoint end(37 - visible.width(), 18 - rows);
    ASSERT_LE(rows, 5);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QPoint to; // from (3, 6)
    } cases[] = {
        {Qt::Key_Right, Qt::NoModifier, {4, 6}},
        {Qt::Key_Left, Qt::NoModifier, {2, 6}},
        {Qt::Key_Down, Qt::NoModifier, {3, 7}},
        {Qt::Key_Up, Qt::NoModifier, {3, 5}},
        {Qt::Key_PageDown, Qt::NoModifier, {3, 6 + rows}},
        {Qt::Key_PageUp, Qt::NoModifier, {3, 6 - rows}},
        {Qt::Key_Home, Qt::NoModifier, {3, 0}},
        {Qt::Key_End, Qt::NoModifier, {3, end.y()}},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0}},
        {Qt::Key_End, Qt::ControlModifier, end},
    };
    QScrollBar* h = report->horizontalScrollBar();
    QScrollBar* v = report->verticalScrollBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        h->setValue(3);
        v->setValue(6);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        pressKey(*focus, c.key, c.modifiers);
        EXPECT_EQ(QPoint(h->value(), v->value()), c.to);
    }
}

// Whether opened or cascaded, a report window lies inside the client, its resize corner
// within reach, however large its report.
TEST_F(QtShellTest, ReportWindowsStayInsideTheClient) {
    start(true);
    frame->showNormal();
    frame->resize(frame->size() - client->viewport()->size() + QSize(500, 300));
    const QRect area = client->viewport()->rect();
    ASSERT_EQ(area.size(), QSize(500, 300));
    auto expectInside = [&] {
        for (const QMdiSubWindow* sub : client->subWindowList())
            EXPECT_TRUE(area.contains(sub->geometry()))
                << sub->windowTitle().toStdString() << " at " << sub->x() << "," << sub->y() << " "
                << sub->width() << "x" << sub->height();
    };
    for (const uint16_t id : {IDM_NUMCHUYSU, IDM_NUM4ATO, IDM_NUM3ATO, IDM_NUM4ATO}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(openReport(id));
        expectInside();
    }
    window->command(CM_CASCADECHILDREN);
    expectInside();
}
