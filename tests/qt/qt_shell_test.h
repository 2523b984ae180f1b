#pragma once
// What the Qt tests share: the window program offscreen, its frame and client started in
// the program's order, and a user's hands on it (modal windows, keys) and eyes (the ink
// of a drawing).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "host/log_font.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_report_view.h"
#include "reports/display_kinds.h"
#include "scripts/sample_history.h"
#include "shell/numbers_window.h"
#include "tests/support/core_test.h"

// The draws of the history a test starts with.
inline constexpr int kDraws = 20;

// Runs action on the modal window the next call opens; a window the action leaves
// open fails the test and is closed, so that the call returns.
template <class Window> void whenModal(std::function<void(Window&)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        QPointer<Window> window = qobject_cast<Window*>(modal);
        if (!window) {
            ADD_FAILURE() << "no such modal window open";
            if (modal)
                modal->close();
            return;
        }
        action(*window);
        if (window && window->isVisible()) {
            ADD_FAILURE() << "the window is still open";
            window->done(0);
        }
    });
}

// A key pressed and released on widget.
void pressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The platform activates a window shown a moment ago, and only then focuses its first
// field; a user types after that.
bool becomesActive(QWidget& window);

// The push button of window labelled text, or null.
QPushButton* buttonLabelled(QWidget& window, const QString& text);

// The box of the pixels that are not white; empty where there are none.
QRect inkBox(const QImage& image);

// The frame and its client, started in the program's order.
class QtShellTest : public CoreTest {
  protected:
    void start(bool withData) {
        if (withData)
            writeFile("NUMBERS.DAT", syntheticHistory(kDraws, kSampleSeed));
        client = new MdiClient;
        window = std::make_unique<NumbersWindow>(*client, dialogs);
        frame = std::make_unique<NumbersFrame>(*window, client);
        dialogs.setOwner(frame.get());
        frame->showMaximizedOnScreen();
        window->EvCreate();
        window->SetupWindow();
    }

    void TearDown() override {
        frame.reset();
        window.reset();
        CoreTest::TearDown();
    }

    // Every command item, after each menu ran its enablers as it does when it opens.
    std::map<uint16_t, QAction*> openAllMenus() {
        std::map<uint16_t, QAction*> items;
        std::function<void(QMenu*)> open = [&](QMenu* menu) {
            emit menu->aboutToShow();
            for (QAction* action : menu->actions()) {
                if (action->menu())
                    open(action->menu());
                else if (action->data().isValid())
                    items[static_cast<uint16_t>(action->data().toUInt())] = action;
            }
        };
        for (QAction* action : frame->menuBar()->actions())
            open(action->menu());
        return items;
    }

    ReportView* view(int index) {
        const QList<QMdiSubWindow*> windows = client->subWindowList();
        return index < windows.size() ? dynamic_cast<ReportView*>(windows[index]->widget())
                                      : nullptr;
    }

    // Opens the report of command id; a range dialog is asked for the latest five draws.
    ReportView* openReport(uint16_t id) {
        if (displayKindOfCommand(id)->dialog == ReportDialog::Range)
            whenModal<QDialog>([](QDialog& dialog) {
                QLineEdit* edit = dialog.findChild<QLineEdit*>();
                edit->setText("5");
                pressKey(*edit, Qt::Key_Return);
            });
        window->command(id);
        return view(client->subWindowList().size() - 1);
    }

    // The scroll unit of a report in the default font: the cell of "第".
    static QSize reportUnit() {
        const QFontMetrics metrics(qFontFromLogFont(kSystemReportFont));
        return {metrics.horizontalAdvance(QStringLiteral("第")), metrics.height()};
    }

    // Resizes report window index to about columns by rows units of the report font;
    // returns the whole units it then shows.
    QSize showUnits(int index, int columns, int rows) {
        const QSize unit = reportUnit();
        QMdiSubWindow* sub = client->subWindowList()[index];
        const QWidget* viewport = view(index)->viewport();
        sub->resize(sub->size() - viewport->size() +
                    QSize(columns * unit.width() + 5, rows * unit.height() + 5));
        QApplication::processEvents();
        return {viewport->width() / unit.width(), viewport->height() / unit.height()};
    }

    static void deleteClosedWindows() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QtDialogHost dialogs;
    MdiClient* client = nullptr;
    std::unique_ptr<NumbersWindow> window;
    std::unique_ptr<NumbersFrame> frame;
};
