// The slide (kind 27) on its window's timer: a frame a tick, each left on the screen, and
// no tick once the window is closed. Ticks are the timer's own events, sent by the tests.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <vector>

#include "platform/qt/qt_report_view.h"
#include "reports/display_kinds.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "scripts/sample_history.h"
#include "tests/qt/qt_shell_test.h"
#include "tests/support/kind_params.h"

namespace {

// A tick of a window's timer: its own event, as the event loop delivers it at the end of
// a period, without the period's wait.
void tick(QTimer& timer) {
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

// What the screen shows of widget: its pixels in the window's backing store, as the last
// paint left them (a grab would paint the widget anew).
QImage onScreen(QWidget& widget) {
    QWidget* top = widget.window();
    const QPoint at = widget.mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(QtShellTest, SlideTicksEverySecondAndNoTickReachesAClosedWindow) {
    start(true);
    dlg14kakkai = 1;
    numsyuksu = 1;
    dlg14selmax = 1;
    dspsts = 27;
    client->createChild();
    ASSERT_EQ(client->subWindowList().size(), 1);
    ReportView* slide = view(0);
    ASSERT_TRUE(slide);
    const QList<QTimer*> timers = slide->findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    const QPointer<QTimer> timer = timers[0];
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(slide->child.sldkakkai, 2);
    tick(*timer);
    EXPECT_EQ(slide->child.sldkakkai, 3); // one tick drew frame 2

    client->subWindowList()[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(client->subWindowList().isEmpty());
    // The timer went with its window: no tick can reach the deleted one.
    EXPECT_TRUE(timer.isNull());
    const QList<QTimer*> left = client->findChildren<QTimer*>();
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](QTimer* t) { return t->isActive(); }));
}

// Each tick's frame stays on the screen until the next tick, whatever the event loop
// does in between, though a repaint meanwhile draws nothing, as it must while the slide
// runs. A tick after the user scrolled away shows its frame from the origin. The window
// opens at the size of a frame.
TEST_F(QtShellTest, EachSlideTickLeavesItsFrameOnTheScreen) {
    start(true);
    const QSize unit = reportUnit();
    // Frames of the draws 17 to 20: the first drawn at creation, one a tick after it.
    const auto openSlide = [&] {
        dlg14kakkai = kDraws - 3;
        numsyuksu = 5;
        dlg14selmax = 5;
        dspsts = 27;
        client->createChild();
        QApplication::processEvents();
        return view(client->subWindowList().size() - 1);
    };
    const auto tickAndPaint = [](ReportView& slide) {
        QTimer* timer = slide.findChild<QTimer*>();
        ASSERT_TRUE(timer);
        tick(*timer);
        QApplication::processEvents();
    };

    ReportView* slide = openSlide();
    ASSERT_TRUE(slide);
    QWidget* viewport = slide->viewport();
    EXPECT_TRUE(inkBox(onScreen(*viewport)).isEmpty()); // until the first tick
    std::vector<QImage> frames;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        tickAndPaint(*slide);
        frames.push_back(onScreen(*viewport));
        const QRect ink = inkBox(frames.back());
        EXPECT_LT(ink.left(), unit.width());
        EXPECT_LT(ink.top(), unit.height());
        EXPECT_GT(ink.bottom(), 13 * unit.height()); // the last row of the table
        // The whole frame in view, and no more than a frame.
        EXPECT_LT(ink.right(), viewport->width());
        EXPECT_LT(ink.bottom(), viewport->height());
        EXPECT_LE(viewport->height(), ink.bottom() + unit.height());
        EXPECT_LE(viewport->width(), ink.right() + 2 * unit.width());
    }
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_NE(frames[1], frames[2]);
    // The last frame stops the slide; a repaint now draws it too.
    EXPECT_EQ(slide->child.sldtimerf, 0);
    EXPECT_EQ(frames[2], viewport->grab().toImage().convertToFormat(QImage::Format_RGB32));

    client->subWindowList()[0]->close();
    deleteClosedWindows();
    slide = openSlide();
    ASSERT_TRUE(slide);
    slide->horizontalScrollBar()->setValue(2);
    slide->verticalScrollBar()->setValue(3);
    QApplication::processEvents();
    tickAndPaint(*slide);
    EXPECT_EQ(QPoint(slide->horizontalScrollBar()->value(), slide->verticalScrollBar()->value()),
              QPoint(0, 0));
    EXPECT_EQ(onScreen(*slide->viewport()), frames[0]);
}

// Closing the slide between its ticks, also with a tick already queued, stops its timer
// with the window: no tick reaches a closed window.
TEST_F(QtShellTest, SlideClosedMidSlideLeavesNoTimerRunning) {
    writeFile("NUMBERS.DAT", syntheticHistory(60, kSampleSeed));
    start(false);
    const DisplayKind& slideKind = *displayKind(27);
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(prepareKind(slideKind));
        dspsts = slideKind.kind;
        client->createChild();
        ReportView* slide = view(0);
        ASSERT_TRUE(slide);
        const QList<QTimer*> timers = slide->findChildren<QTimer*>();
        ASSERT_EQ(timers.size(), 1);
        QPointer<QTimer> timer = timers[0];
        for (int ticks = 0; ticks < i % 5; ++ticks)
            tick(*timer);
        EXPECT_EQ(slide->child.sldkakkai, 2 + i % 5);
        ASSERT_EQ(slide->child.sldtimerf, 1); // still sliding
        ASSERT_TRUE(timer->isActive());
        if (i % 2)
            QCoreApplication::postEvent(timer, new QTimerEvent(timer->timerId()));
        client->subWindowList()[0]->close();
        deleteClosedWindows();
        // The timer went with its window, and the queued tick with it.
        EXPECT_TRUE(timer.isNull());
        QApplication::processEvents();
    }
    EXPECT_TRUE(client->subWindowList().isEmpty());
    const QList<QTimer*> left = client->findChildren<QTimer*>();
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](QTimer* t) { return t->isActive(); }));
}
