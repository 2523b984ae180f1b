// The window program offscreen: the menu built from MENU_1 and its enablers, report
// windows in the MDI client, the dialogs built from their templates and the message boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/csv_import.h"
#include "entry/data_dialog.h"
#include "fortune/backtest.h"
#include "fortune/fortune.h"
#include "host/dialog.h"
#include "host/file_chooser.h"
#include "host/font_chooser.h"
#include "host/printer.h"
#include "host/today.h"
#include "platform/headless/headless_mdi.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_help.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_report_view.h"
#include "reports/display_kinds.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "resources/menu.h"
#include "resources/messages.h"
#include "scripts/sample_history.h"
#include "shell/font_file.h"
#include "shell/help_topics.h"
#include "shell/numbers_window.h"
#include "shell/range_dialog.h"
#include "shell/report_dialogs.h"
#include "tests/support/core_test.h"

namespace {

constexpr int kDraws = 20;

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

void pressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&widget, &release);
}

// A tick of a window's timer: its own event, as the event loop delivers it at the end of
// a period, without the period's wait.
void tick(QTimer& timer) {
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

// The platform activates a window shown a moment ago, and only then focuses its first
// field; a user types after that.
bool becomesActive(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (!window.isActiveWindow() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return window.isActiveWindow();
}

// Types text key by key into widget, as the keyboard does; digits and letters only.
void typeKeys(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

QPushButton* buttonLabelled(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The x of the rightmost pixel that is not white; -1 where there is none.
int rightmostInk(const QImage& image) {
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != Qt::white)
                return x;
    return -1;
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

// The box of the pixels that are not white; empty where there are none.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The y of the lowest pixel that is not white; -1 where there is none.
int lowestInk(const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return y;
    return -1;
}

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
        window->Command(id);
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

TEST_F(QtShellTest, MenuIsBuiltFromTheTable) {
    start(false);
    EXPECT_EQ(frame->windowTitle(), "カズヨミ");
    EXPECT_FALSE(frame->windowIcon().isNull());
    EXPECT_TRUE(QFile::exists(":/resources/icon.svg"));
    EXPECT_EQ(mdiframe, frame.get());

    struct Built {
        int depth;
        QString text;
        uint16_t id;
        bool popup;
    };
    std::vector<Built> built;
    std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions,
                                                                int depth) {
        for (QAction* action : actions) {
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
            const bool popup = action->menu() != nullptr;
            const uint16_t id =
                popup || action->isSeparator() ? 0 : static_cast<uint16_t>(action->data().toUInt());
            built.push_back({depth, action->isSeparator() ? QString() : action->text(), id, popup});
            if (popup)
                walk(action->menu()->actions(), depth + 1);
        }
    };
    walk(frame->menuBar()->actions(), 0);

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
    struct Case {
        bool withData;
        uint16_t id;
        bool enabled;
    } cases[] = {
        {false, IDM_NUM3ATO, false},       {false, IDM_NUM4ATO, false},
        {false, IDM_NUMCHUYSU, false},     {false, IDM_NUMEND, true},
        {false, CM_CASCADECHILDREN, true}, {false, CM_TILECHILDREN, true},
        {false, CM_ARRANGEICONS, true},    {false, CM_CLOSECHILDREN, true},
        {true, IDM_NUM3ATO, true},         {true, IDM_NUM4ATO, true},
        {true, IDM_NUMCHUYSU, true},       {false, IDM_NUM3MNU, false},
        {true, IDM_NUM3MNU, true},         {true, IDM_NUM4MNU, true},
        {false, IDM_URAJIX31, false},      {true, IDM_URAJIX31, true},
        {true, IDM_URAJIX43, true},        {true, IDM_NUMEND, true},
        {false, IDM_NUMAVE, false},        {true, IDM_NUMAVE, true},
        {false, IDM_NUMYOUSEL, false},     {true, IDM_NUMYOUSEL, true},
        {false, IDM_DATCHG, false},        {true, IDM_DATCHG, true},
        {false, IDM_DATEXU, false},        {true, IDM_DATEXU, true},
        {true, IDM_DATLOG, true},          {false, IDM_NUMABT, true},
        {false, IDM_HLPFIL, true},         {false, IDM_FNTCHG, false},
        {true, IDM_FNTCHG, true},          {false, IDM_BRUICH, false},
        {true, IDM_BRUICH, true},          {true, IDM_DATCSV, true},
    };
    for (bool withData : {false, true}) {
        SCOPED_TRACE(withData ? "with data" : "without NUMBERS.DAT");
        start(withData);
        std::map<uint16_t, QAction*> items = openAllMenus();
        for (const Case& c : cases) {
            if (c.withData != withData)
                continue;
            SCOPED_TRACE(c.id);
            ASSERT_TRUE(items.count(c.id));
            EXPECT_EQ(items[c.id]->isEnabled(), c.enabled);
        }
        frame.reset();
        window.reset();
        resetGlobals();
    }
}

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

// The pages of a PDF file: its page objects.
int pdfPages(const std::string& bytes) {
    int pages = 0;
    for (size_t at = 0; (at = bytes.find("/Type /Page", at)) != std::string::npos; ++at)
        pages += bytes.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

TEST_F(QtShellTest, PrintingPutsTheActiveReportOnThePrintersPages) {
    writeFile("NUMBERS.DAT", syntheticHistory(400, kSampleSeed));
    start(false);
    PdfFilePrinter printer(dir + "/print.pdf");
    const ScopedSeam printing(printer);
    struct Case {
        const char* range;
        bool severalPages;
    } cases[] = {{"1", false}, {"", true}}; // one draw, then all 400 of them
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        const std::string range = c.range;
        whenModal<QDialog>([range](QDialog& dialog) {
            QLineEdit* edit = dialog.findChild<QLineEdit*>();
            edit->setText(QString::fromStdString(range));
            pressKey(*edit, Qt::Key_Return);
        });
        window->Command(IDM_NUMCHUYSU);
        window->Command(IDM_PRINT);
        window->Command(CM_CLOSECHILDREN);
        const int pages = pdfPages(readFile("print.pdf"));
        if (c.severalPages) {
            EXPECT_GT(pages, 1);
        } else {
            EXPECT_EQ(pages, 1);
        }
    }
}

TEST(QtPrinterTest, ThePreviewOpensOnThePaperTheJobAsksFor) {
    for (const PageOrientation asked : {PageOrientation::Portrait, PageOrientation::Landscape}) {
        SCOPED_TRACE(asked == PageOrientation::Landscape ? "landscape" : "portrait");
        std::optional<QPageLayout::Orientation> previewed;
        whenModal<QPrintPreviewDialog>([&previewed](QPrintPreviewDialog& preview) {
            previewed = preview.printer()->pageLayout().orientation();
            preview.reject();
        });
        QSize page;
        QtPrinter printer;
        printer.print(kPrintDocName, asked, [&page](ReportSurface&, int32_t width, int32_t height) {
            page = QSize(width, height);
        });
        ASSERT_FALSE(page.isEmpty());
        EXPECT_EQ(previewed, qtPageOrientation(asked));
        EXPECT_EQ(page.width() > page.height(), asked == PageOrientation::Landscape)
            << page.width();
    }
}

// A job of a line on each of its pages: 21 pages on a portrait page, 20 on a landscape
// one when sideways is set.
PrintJob jobOfPages(int pages, bool sideways = false) {
    return [pages, sideways](ReportSurface& page, int32_t width, int32_t height) {
        const int count = sideways && width > height ? pages - 1 : pages;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                page.nextPage();
            page.textOut(0, 0, "第" + std::to_string(i + 1) + "ページ");
        }
    };
}

class QtPrintTest : public CoreTest {};

// The preview counts the pages; the print after it asks first when there are more than
// 20 (counted anew on the paper the print dialog chose) and prints nothing on Cancel.
TEST_F(QtPrintTest, ALongPrintSaysHowManyPagesBeforeItStarts) {
    struct Case {
        const char* what;
        int pages;
        bool landscapeAtPrint;
        std::deque<MsgAnswer> answers;
        int asked;   // the count the question names; 0: no question
        int printed; // pages in the PDF file
    } cases[] = {
        {"20 pages", 20, false, {}, 0, 20},
        {"21 pages, OK", 21, false, {MsgAnswer::Ok}, 21, 21},
        {"21 pages, Cancel", 21, false, {MsgAnswer::Cancel}, 21, 0},
        {"21 previewed, 20 on the paper printed", 21, true, {}, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/long.pdf";
        std::filesystem::remove(path);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setPageOrientation(QPageLayout::Portrait);
        QPrintPreviewWidget preview(&printer);
        int shown = 0;
        previewPrintJob(preview, jobOfPages(c.pages, c.landscapeAtPrint), nullptr,
                        [&shown](int pages) { shown = pages; });
        preview.updatePreview();
        EXPECT_EQ(shown, c.pages);
        EXPECT_EQ(preview.pageCount(), c.pages);

        if (c.landscapeAtPrint)
            printer.setPageOrientation(QPageLayout::Landscape);
        messages = {};
        messages.answers = c.answers;
        preview.print();
        if (c.asked) {
            EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{21, 3}}));
            ASSERT_EQ(messages.texts.size(), 1u);
            EXPECT_EQ(messages.texts[0], "印刷は全" + std::to_string(c.asked) +
                                             "ページになります。印刷を始めますか？");
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        EXPECT_EQ(std::filesystem::exists(path) ? pdfPages(readFile(path)) : 0, c.printed);
    }
}

TEST_F(QtPrintTest, ThePreviewIsTitledWithItsPageCount) {
    // The progress of the pages is modal for a moment first: the preview is awaited.
    QTimer poll;
    QString title;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            title = preview->windowTitle();
            preview->reject();
        }
    });
    poll.start(10);
    QtPrinter printer;
    printer.print("カズヨミ", PageOrientation::Portrait, jobOfPages(1234));
    EXPECT_EQ(title, "印刷プレビュー（全1,234ページ）");
}

// The command line's PDF and the window program's print to a PDF file break pages alike:
// the same pages, byte for byte but for the moment each was made, over lists and sideways
// reports long enough for several pages.
TEST_F(QtPrintTest, TheCommandLinesPdfIsTheWindowProgramsPrint) {
    copyIn(std::string(KAZUYOMI_SOURCE_DIR) + "/samples/NUMBERS.DAT", "NUMBERS.DAT");
    ASSERT_EQ(InitRtn(), 1);
    InitTblMak();
    gllogfont = kSystemReportFont;
    const struct Case {
        uint16_t kind;
        const char* set; // --set NAME=VALUE
        int leastPages;
    } cases[] = {
        {9, "numsyuksu=300", 4},  {10, "numsyuksu=300", 4}, {11, "youselnum=07", 2},
        {21, "numsyuksu=200", 4}, {25, "numsyuksu=200", 4}, {29, "numsyuksu=200", 4},
        {37, "numsyuksu=200", 4}, {18, "numsyuksu=500", 1},
    };
    const auto undated = [](std::string pdf) {
        const size_t at = pdf.find("/CreationDate (");
        return at == std::string::npos ? pdf : pdf.erase(at, pdf.find(')', at) - at);
    };
    for (const Case& c : cases) {
        const std::string args = std::to_string(c.kind) + " --set " + c.set;
        SCOPED_TRACE(args);
        const ReportRun run = runReport(args + " --format pdf -o command-line.pdf");
        ASSERT_EQ(run.status, 0) << run.err;

        const DisplayKind& row = *displayKind(c.kind);
        defaultParams(row);
        const std::string set = c.set;
        ASSERT_TRUE(setParamGlobal(set.substr(0, set.find('=')), set.substr(set.find('=') + 1),
                                   row.copies));
        dspsts = c.kind;
        HeadlessReportWindow window;
        window.child.EvCreate();
        PdfFilePrinter printer(dir + "/window.pdf");
        {
            const ScopedSeam printing(printer);
            window.child.IDMPrint();
        }

        const std::string commandLine = readFile("command-line.pdf");
        const std::string windowProgram = readFile("window.pdf");
        EXPECT_GE(pdfPages(windowProgram), c.leastPages);
        EXPECT_EQ(pdfPages(commandLine), pdfPages(windowProgram));
        EXPECT_TRUE(undated(commandLine) == undated(windowProgram)) << "the pages differ";
    }
}

TEST_F(QtShellTest, RangeDialogOpensTheListOfItsLatestDraws) {
    start(true);
    whenModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "範囲指定");
        QLineEdit* edit = dialog.findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        edit->setText("5");
        pressKey(*edit, Qt::Key_Return);
    });
    window->Command(IDM_NUMCHUYSU);
    EXPECT_EQ(dlgokflg, 1);
    EXPECT_EQ(numsyuksu, 5);
    ASSERT_EQ(client->subWindowList().size(), 1);
    EXPECT_EQ(client->subWindowList()[0]->windowTitle(), "占い結果一覧");
    ASSERT_TRUE(view(0));
    EXPECT_EQ(view(0)->child.kind, 10);
    // The list reaches its headings and the five rows it lists, and across to the last
    // Numbers 4 prediction.
    const QSize visible = showUnits(0, 20, 6);
    EXPECT_EQ(view(0)->verticalScrollBar()->maximum(), 4 + 5 - visible.height());
    EXPECT_EQ(view(0)->horizontalScrollBar()->maximum(), 42 - visible.width());

    whenModal<QDialog>([](QDialog& dialog) { pressKey(dialog, Qt::Key_Escape); });
    window->Command(IDM_NUMCHUYSU);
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
        {IDM_NUM3SONEKI,
         {"ストレート(&S)", "ボックス(&B)", "セット(&E)", "ミニ(&M)"},
         "損益シミュレーション３"},
        {IDM_NUM4SONEKI,
         {"ストレート(&S)", "ボックス(&B)", "セット(&E)"},
         "損益シミュレーション４"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QStringList expected = c.radios;
        whenModal<QDialog>([expected](QDialog& range) {
            EXPECT_EQ(range.windowTitle(), "範囲指定");
            whenModal<QDialog>([expected](QDialog& play) {
                EXPECT_EQ(play.windowTitle(), "購入方法の選択");
                QStringList texts;
                QRadioButton* set = nullptr;
                for (QRadioButton* radio : play.findChildren<QRadioButton*>()) {
                    texts << radio->text();
                    EXPECT_EQ(radio->isChecked(), radio->text() == "ボックス(&B)");
                    if (radio->text() == "セット(&E)")
                        set = radio;
                }
                EXPECT_EQ(texts, expected);
                ASSERT_TRUE(set);
                set->click();
                buttonLabelled(play, "ＯＫ")->click();
            });
            QLineEdit* edit = range.findChild<QLineEdit*>();
            ASSERT_TRUE(edit);
            edit->setText("5");
            pressKey(*edit, Qt::Key_Return);
        });
        window->Command(c.id);
        EXPECT_EQ(numsyuksu, 5);
        EXPECT_EQ(btplay, kPlaySet);
        ASSERT_FALSE(client->subWindowList().isEmpty());
        EXPECT_EQ(client->subWindowList().back()->windowTitle(), c.title);
    }
}

// Numbers 3 has no fourth position: its button stands blank and greyed, and a click on
// it chooses nothing. Numbers 4 offers all four.
TEST_F(QtShellTest, OtherDigitRatesOfferTheFourthPositionForNumbersFourOnly) {
    start(true);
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
            radios[3]->click();
            EXPECT_EQ(radios[3]->isChecked(), four);
            EXPECT_EQ(radios[0]->isChecked(), !four);
            pressKey(dialog, Qt::Key_Escape);
        });
        window->Command(id);
        EXPECT_EQ(dlgokflg, 0);
    }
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
    window->Command(CM_CASCADECHILDREN);
    expectInside();
}

TEST_F(QtShellTest, WindowCommandsArrangeAndCloseTheReports) {
    start(true);
    for (uint16_t id : {IDM_NUM3ATO, IDM_NUM4ATO, IDM_NUM3ATO})
        window->Command(id);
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
    frame->showNormal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientWidth);
        frame->resize(frame->size() - client->viewport()->size() + QSize(c.clientWidth, 400));
        for (QMdiSubWindow* sub : client->subWindowList())
            sub->move(37, 41);
        window->Command(CM_ARRANGEICONS);
        for (int i = 0; i < 3; ++i) {
            const QMdiSubWindow* sub = client->subWindowList()[i];
            ASSERT_EQ(sub->size(), icon);
            EXPECT_EQ(sub->pos(), QPoint(c.cells[i].x() * icon.width(),
                                         400 - (c.cells[i].y() + 1) * icon.height()))
                << i;
        }
    }

    window->Command(CM_CLOSECHILDREN);
    deleteClosedWindows();
    EXPECT_TRUE(client->subWindowList().isEmpty());
    EXPECT_EQ(client->activeChild(), nullptr);

    // Exit closes the frame, which frees the draws.
    window->Command(IDM_NUMEND);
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
        emit menu->aboutToShow();
        QStringList texts;
        const QList<QAction*> actions = menu->actions();
        for (qsizetype i = 4; i < actions.size(); ++i)
            texts << (actions[i]->isChecked() ? "*" : "") + actions[i]->text();
        return texts;
    };
    EXPECT_EQ(entries(), QStringList());

    window->Command(IDM_NUM3ATO);
    window->Command(IDM_NUM4ATO);
    ASSERT_EQ(client->subWindowList().size(), 2);
    EXPECT_EQ(entries(), QStringList({"", "&1 オート占い３", "*&2 オート占い４"}));

    QMdiSubWindow* first = client->subWindowList()[0];
    first->showMinimized();
    client->setActiveSubWindow(client->subWindowList()[1]);
    entries();
    menu->actions()[5]->trigger();
    EXPECT_EQ(client->currentSubWindow(), first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(entries(), QStringList({"", "*&1 オート占い３", "&2 オート占い４"}));

    window->Command(CM_CLOSECHILDREN);
    deleteClosedWindows();
    EXPECT_EQ(entries(), QStringList());
}

TEST_F(QtShellTest, DirectEntryAddsTheNextDrawAndReloads) {
    start(true);
    const std::string before = readFile("NUMBERS.DAT");
    ASSERT_EQ(before.back(), '\x1a');
    const int next = kDraws + 1;

    std::map<uint16_t, QAction*> items = openAllMenus();
    items[IDM_NUM3ATO]->trigger();
    items[IDM_NUM4ATO]->trigger();
    ASSERT_EQ(client->subWindowList().size(), 2);
    const QPointer<QMdiSubWindow> reports[] = {client->subWindowList()[0],
                                               client->subWindowList()[1]};

    // Typed field by field, Tab moving on in the template's order: the draw, then the
    // Numbers 3 and Numbers 4 columns, then OK.
    whenModal<QDialog>([next](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), kDialog5.title);
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 5);
        QPushButton* ok = buttonLabelled(dialog, "ＯＫ");
        ASSERT_TRUE(ok);
        ASSERT_TRUE(becomesActive(dialog));
        const QString typed[] = {QString::number(next), "407", "85600", "0918", "1234500"};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(dialog.focusWidget(), fields[i]);
            typeKeys(*fields[i], typed[i]);
            EXPECT_EQ(fields[i]->text(), typed[i]);
            pressKey(*fields[i], Qt::Key_Tab);
        }
        EXPECT_EQ(dialog.focusWidget(), ok);
        ok->click();
    });
    items[IDM_DATCHG]->trigger();

    EXPECT_TRUE(messages.numbers().empty());
    std::string expected = before.substr(0, before.size() - 1);
    const std::string count = "\r\nV" + std::to_string(kDraws) + ",\r\n";
    const size_t at = expected.find(count);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, count.size(), "\r\nV" + std::to_string(next) + ",\r\n");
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
    deleteClosedWindows();
    EXPECT_TRUE(client->subWindowList().isEmpty());
    EXPECT_EQ(client->activeChild(), nullptr);

    // The rebuilt tables serve a report on the longer history.
    openAllMenus()[IDM_NUM3ATO]->trigger();
    ASSERT_EQ(client->subWindowList().size(), 1);
    EXPECT_EQ(client->subWindowList()[0]->windowTitle(), "オート占い３");
}

// The imports, typed and clicked in their dialogs, down to the changed NUMBERS.DAT: the
// draws 21 and 22 after the 20 of the history, and its count line rewritten.
std::string withImported(std::string before) {
    const std::string count = "\r\nV" + std::to_string(kDraws) + ",\r\n";
    const size_t at = before.find(count);
    if (at == std::string::npos)
        return "";
    before.replace(at, count.size(), "\r\nV22,\r\n");
    if (before.back() == '\x1a')
        before.pop_back();
    return before + "D21,4567,800000,123,90000,\r\nD22,0918,85600,407,1234500,\r\n";
}

TEST_F(QtShellTest, NavigatorImportTakesTheMonthsCachedPage) {
    start(true);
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
        pressKey(*fields[0], Qt::Key_Return);
    });
    openAllMenus()[IDM_DATNAV]->trigger();
    EXPECT_TRUE(messages.numbers().empty());
    EXPECT_EQ(readFile("NUMBERS.DAT"), withImported(before));
    EXPECT_EQ(tkaisu, 22);
}

TEST_F(QtShellTest, LogImportPicksTheLogInQtsFileChooser) {
    start(true);
    QtFileChooser chooser;
    const ScopedSeam choosing(chooser);
    const std::string before = readFile("NUMBERS.DAT");
    std::filesystem::create_directories("logs");
    const std::string n3 = "\x81\x9f\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x82\x52\r\n";
    const std::string n4 = "\x81\x9e\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x82\x53\r\n";
    const std::string end = "\x95\x5c\x8e\xa6\x8f\x49\x97\xb9\r\n";
    writeFile("logs/nifty.log", n3 + "(21) \x82\x50\x82\x51\x82\x52 90,000\r\n" +
                                    "(22) \x82\x53\x82\x4f\x82\x56 1,234,500\r\n" + end + n4 +
                                    "(21) \x82\x53\x82\x54\x82\x55\x82\x56 800,000\r\n" +
                                    "(22) \x82\x4f\x82\x58\x82\x50\x82\x57 85,600\r\n" + end);
    writeFile("NUMBERS.ENV", "L.\\logs\\,\r\n");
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
        typeKeys(*fields[0], "21");
        pressKey(*fields[0], Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), fields[1]);
        whenModal<QDialog>([logFolder](QDialog& window) {
            auto* files = qobject_cast<QFileDialog*>(&window);
            ASSERT_TRUE(files);
            EXPECT_EQ(QDir(files->directory()).absolutePath(), logFolder);
            EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFile);
            files->selectFile(logFolder + "/nifty.log");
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

class QtDialogTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        writeFile("NUMBERS.DAT", syntheticHistory(kDraws, kSampleSeed));
        ASSERT_EQ(InitRtn(), 1);
    }

    QtDialogHost host;
    NumSyuEntDlg dialog;
};

TEST_F(QtDialogTest, IsBuiltFromItsTemplateAndSetUpBeforeShowing) {
    whenModal<QDialog>([](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "範囲指定");
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_FALSE(window.windowFlags() & Qt::WindowContextHelpButtonHint);
        QLabel* count = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->alignment() & Qt::AlignRight)
                count = label;
        ASSERT_TRUE(count);
        EXPECT_EQ(count->text(), QString::number(kDraws));
        QPushButton* ok = buttonLabelled(window, "ＯＫ");
        QPushButton* cancel = buttonLabelled(window, "ｷｬﾝｾﾙ");
        ASSERT_TRUE(ok && cancel);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(cancel->isDefault());
        EXPECT_LT(ok->geometry().right(), cancel->geometry().left());
        for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(window.rect().contains(control->geometry()))
                << control->metaObject()->className();
        pressKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(host.execute(dialog), kDialogEnded);
    EXPECT_EQ(dialog.controls, nullptr);
}

// The NIFTY dialog's labels mix digits and Japanese ("例：155回から159回まで"): each is
// drawn from one face that holds every character of it, none from a fallback.
TEST_F(QtDialogTest, EachLabelIsDrawnFromOneFace) {
    struct LogBlock : TDialog {
        LogBlock() : TDialog(kDialog17) {}
        void Command(int) override {}
    } block;
    whenModal<QDialog>([](QDialog& window) {
        int labels = 0;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->text().toStdString());
            ++labels;
            QFont face(QFontInfo(label->font()).family());
            face.setStyleStrategy(QFont::NoFontMerging);
            const QRawFont raw = QRawFont::fromFont(face);
            for (const QChar c : label->text())
                EXPECT_TRUE(raw.supportsCharacter(c)) << QString(c).toStdString();
        }
        EXPECT_EQ(labels, 6);
        pressKey(window, Qt::Key_Escape);
    });
    host.execute(block);
}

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
constexpr DialogTemplate kChoiceDialog{"CHOICES", "choices", 80, 100, kChoiceControls};

struct ChoiceDialog : TDialog {
    ChoiceDialog() : TDialog(kChoiceDialog) {}
    void SetupWindow() override {
        controls->setChecked(2, true);
        controls->setChecked(5, true);
        for (const char* line : {"7", "8", "9"})
            controls->addItem(6, line);
        controls->selectItem(6, 2);
    }
    void Command(int id) override {
        commands.push_back(id);
        if (id == 7) {
            seen = {controls->isChecked(1), controls->isChecked(2), controls->isChecked(3),
                    controls->isChecked(4), controls->isChecked(5)};
            selected = controls->selectedItem(6);
            EndOk();
        }
    }
    std::vector<int> commands;
    std::vector<bool> seen;
    int selected = -2;
};

TEST_F(QtDialogTest, ChecksRadioGroupsAndListsKeepTheirChoices) {
    ChoiceDialog choices;
    whenModal<QDialog>([](QDialog& window) {
        const QList<QRadioButton*> radios = window.findChildren<QRadioButton*>();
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
    host.execute(choices);
    EXPECT_EQ(choices.commands, (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(choices.seen, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(choices.selected, 0);
}

// A check list: the user's ticks reach the dialog, lines start unticked.
constexpr std::array kTickControls{
    DialogControl{ControlKind::CheckList, 1, "", 4, 4, 60, 40},
    DialogControl{ControlKind::DefaultButton, 2, "ＯＫ", 4, 48, 30, 14},
};
constexpr DialogTemplate kTickDialog{"TICKS", "ticks", 80, 70, kTickControls};

struct TickDialog : TDialog {
    TickDialog() : TDialog(kTickDialog) {}
    void SetupWindow() override {
        for (const char* line : {"7", "8", "9"})
            controls->addItem(1, line);
        controls->setItemChecked(1, 2, true);
    }
    void Command(int) override {
        for (int i = 0; i < 3; ++i)
            ticks.push_back(controls->isItemChecked(1, i));
        EndOk();
    }
    std::vector<bool> ticks;
};

TEST_F(QtDialogTest, ACheckListKeepsTheTicks) {
    TickDialog dialog;
    whenModal<QDialog>([](QDialog& window) {
        QListWidget* list = window.findChild<QListWidget*>();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
        list->item(0)->setCheckState(Qt::Checked);
        buttonLabelled(window, "ＯＫ")->click();
    });
    host.execute(dialog);
    EXPECT_EQ(dialog.ticks, (std::vector<bool>{true, false, true}));
}

// The CSV preview of three new draws, which lacks the stored ones: the empty lists show
// their sentences, and the new draws get the room.
TEST_F(QtDialogTest, TheCsvPreviewGivesTheRoomOfTheEmptyListsToTheNewDraws) {
    std::string n3 = "draw_no,winning_number,digit3,straight_payout,box_payout,"
                     "set_straight_payout,set_box_payout,mini_payout\n";
    std::string n4 = "draw_no,winning_number,digit3,digit4,straight_payout,box_payout,"
                     "set_straight_payout,set_box_payout\n";
    for (int n = kDraws + 1; n <= kDraws + 3; ++n) {
        n3 += std::to_string(n) + ",123,3,90000,0,0,0,0\n";
        n4 += std::to_string(n) + ",1234,3,4,800000,0,0,0\n";
    }
    writeFile("n3.csv", n3);
    writeFile("n4.csv", n4);
    NumDatCsvDlg csv({"n3.csv", "n4.csv"});
    whenModal<QDialog>([](QDialog& window) {
        std::map<QString, QLabel*> labels;
        for (QLabel* label : window.findChildren<QLabel*>())
            labels[label->text()] = label;
        for (const char* text :
             {"新しく加わる回：3回", "ファイルにない保存済みの回：20回",
              "保存済みの回と異なる回はありません。", "取り込まない行はありません。"}) {
            SCOPED_TRACE(text);
            ASSERT_TRUE(labels.contains(text));
            EXPECT_TRUE(labels[text]->isVisible());
        }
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
        for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible()) {
                EXPECT_TRUE(window.rect().contains(control->geometry()))
                    << control->metaObject()->className();
            }
        buttonLabelled(window, "ｷｬﾝｾﾙ")->click();
    });
    host.execute(csv);
    EXPECT_EQ(tkaisu, kDraws);
}

TEST_F(QtDialogTest, TheCsvChooserSaysThatBothFilesAreChosenTogether) {
    QtFileChooser chooser;
    const ScopedSeam choosing(chooser);
    whenModal<QDialog>([](QDialog& window) {
        auto* files = qobject_cast<QFileDialog*>(&window);
        ASSERT_TRUE(files);
        EXPECT_EQ(files->windowTitle().toStdString(), kCsvChooserTitle);
        EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFiles);
        window.reject();
    });
    EXPECT_TRUE(chooseResultFiles().empty());
}

TEST(ScriptedDialogHostTest, ARadioButtonChecksAloneInItsGroup) {
    ScriptedDialogHost host;
    ChoiceDialog choices;
    host.script = [](TDialog& dialog, ScriptedDialogHost& h) {
        h.setChecked(3, true);
        h.setChecked(1, true);
        dialog.Command(7);
    };
    host.execute(choices);
    EXPECT_EQ(choices.seen, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(choices.selected, 2);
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
        dlgokflg = -1;
        numsyuksu = 0;
        whenModal<QDialog>([&c](QDialog& window) {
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
        edit->setText("１２");
        buttonLabelled(window, "ＯＫ")->click();
        EXPECT_EQ(messages.numbers(), std::vector<int>{4});
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), "１２");
        pressKey(window, Qt::Key_Escape);
    });
    host.execute(dialog);
    EXPECT_EQ(dlgokflg, 0);
}

TEST(QtMessageBoxTest, ShowsTheKindsIconAndButtons) {
    using B = QMessageBox;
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
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions()[0]->text().section('\t', 0, 0), "元に戻す(&U)");
}

TEST(QtHelpTest, EachKeywordOpensItsTopicAndLinksGoBack) {
    QtHelpViewer viewer(QStringLiteral(KAZUYOMI_SOURCE_DIR "/help"));
    for (const HelpTopic& topic : kHelpTopics) {
        SCOPED_TRACE(std::string(topic.keyword));
        viewer.showTopic(topic.keyword);
        ASSERT_TRUE(viewer.window());
        EXPECT_TRUE(viewer.window()->isVisible());
        EXPECT_FALSE(viewer.window()->parentWidget()); // a window of its own
        EXPECT_EQ(viewer.window()->browser()->documentTitle().toStdString(), topic.keyword);
    }
    QTextBrowser* browser = viewer.window()->browser();
    browser->setSource(QUrl(QStringLiteral("index.html")));
    EXPECT_EQ(browser->documentTitle(), "カズヨミ ヘルプ目次");
    browser->backward();
    EXPECT_EQ(browser->documentTitle(), "ナンバーズとは");
}

TEST(QtHelpTest, AMissingHelpFolderIsReportedInTheWindow) {
    QtHelpViewer viewer(QStringLiteral("/nonexistent/help"));
    viewer.showTopic("占う");
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains("ヘルプが見つかりません"));
}

// The lines of the font dialog's list of that name, and its current line.
QStringList lines(QDialog& dialog, const char* list) {
    QStringList texts;
    if (const QListWidget* widget = dialog.findChild<QListWidget*>(list))
        for (int i = 0; i < widget->count(); ++i)
            texts << widget->item(i)->text();
    return texts;
}
QString currentLine(QDialog& dialog, const char* list) {
    const QListWidget* widget = dialog.findChild<QListWidget*>(list);
    return widget && widget->currentItem() ? widget->currentItem()->text() : QString();
}

TEST_F(QtShellTest, FontDialogCancelledStillWritesTheFile) {
    start(true);
    QtFontChooser chooser;
    const ScopedSeam choosing(chooser);
    whenModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(currentLine(dialog, "families"), "IPAGothic");
        EXPECT_EQ(currentLine(dialog, "sizes"), "12");
        dialog.reject();
    });
    window->Command(IDM_FNTCHG);
    EXPECT_EQ(readFile("NUMBERS.EV2").substr(0, 12), "LOGFONT00060");
    EXPECT_EQ(std::memcmp(&gllogfont, &kSystemReportFont, sizeof gllogfont), 0);
}

// The dialog offers the fixed-pitch faces that hold Japanese, whose full-width glyphs are
// twice their half-width ones, in sizes of 5 to 20 points, and shows a Japanese sample
// in the font chosen. A record of 40 points opens at 20.
TEST_F(QtShellTest, FontDialogOffersTheJapaneseFixedPitchFontsInTheirSizes) {
    start(true);
    QtFontChooser chooser;
    const ScopedSeam choosing(chooser);
    gllogfont.lfHeight = -QFontInfo(QFont(QStringLiteral("IPAGothic"), 40)).pixelSize();
    whenModal<QDialog>([](QDialog& dialog) {
        const QStringList families = lines(dialog, "families");
        const QStringList sizes = lines(dialog, "sizes");
        // The set-up's IPA fonts; proportional Japanese and Latin-only fixed faces are left out.
        EXPECT_TRUE(families.contains("IPAGothic"));
        EXPECT_TRUE(families.contains("IPAMincho"));
        for (const char* absent : {"IPAPGothic", "IPAPMincho", "DejaVu Sans Mono", "DejaVu Sans"})
            EXPECT_FALSE(families.contains(absent)) << absent;
        for (const QString& family : families) {
            SCOPED_TRACE(family.toStdString());
            QFont font(family);
            font.setPixelSize(64);
            const QFontMetricsF metrics(font);
            EXPECT_NEAR(metrics.horizontalAdvance("第"), 2 * metrics.horizontalAdvance("i"), 0.5);
            EXPECT_NEAR(metrics.horizontalAdvance("W"), metrics.horizontalAdvance("i"), 0.5);
        }
        EXPECT_EQ(sizes.first(), "5");
        EXPECT_EQ(sizes.last(), "20");
        EXPECT_EQ(sizes.size(), 16);
        EXPECT_EQ(currentLine(dialog, "sizes"), "20");

        dialog.findChild<QListWidget*>("families")->setCurrentRow(families.indexOf("IPAMincho"));
        const QLabel* sample = dialog.findChild<QLabel*>("sample");
        EXPECT_TRUE(sample->text().contains("ナンバーズ３"));
        EXPECT_EQ(QFontInfo(sample->font()).family(), "IPAMincho");
        EXPECT_NEAR(QFontInfo(sample->font()).pointSizeF(), 20, 0.5);
        buttonLabelled(dialog, "OK")->click();
    });
    window->Command(IDM_FNTCHG);
    EXPECT_STREQ(gllogfont.lfFaceName, "IPAMincho");
    EXPECT_EQ(gllogfont.lfPitchAndFamily & 3, 1); // fixed pitch
    EXPECT_NEAR(QFontInfo(qFontFromLogFont(gllogfont)).pointSizeF(), 20, 0.5);
}

// A record the dialog writes at either end of its sizes is one the next start keeps.
TEST_F(QtShellTest, FontDialogEndsAreKeptByTheNextStart) {
    start(true);
    QtFontChooser chooser;
    const ScopedSeam choosing(chooser);
    for (const QString size : {QStringLiteral("5"), QStringLiteral("20")}) {
        SCOPED_TRACE(size.toStdString());
        whenModal<QDialog>([&size](QDialog& dialog) {
            dialog.findChild<QListWidget*>("families")
                ->setCurrentRow(lines(dialog, "families").indexOf("IPAMincho"));
            dialog.findChild<QListWidget*>("sizes")->setCurrentRow(
                lines(dialog, "sizes").indexOf(size));
            buttonLabelled(dialog, "OK")->click();
        });
        window->Command(IDM_FNTCHG);
        EXPECT_STREQ(gllogfont.lfFaceName, "IPAMincho");
        EXPECT_NEAR(QFontInfo(qFontFromLogFont(gllogfont)).pointSizeF(), size.toInt(), 0.5);
        LogFont loaded{};
        ASSERT_TRUE(loadFontFile(loaded));
        EXPECT_EQ(std::memcmp(&loaded, &gllogfont, sizeof loaded), 0);
    }
}

TEST_F(QtShellTest, AboutBoxShowsTheProgramAndCloses) {
    start(false);
    whenModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "バージョン情報");
        QStringList texts;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            label->pixmap().isNull() ? texts << label->text() : texts << "icon";
        EXPECT_TRUE(texts.contains("icon"));
        EXPECT_TRUE(texts.contains("カズヨミ"));
        EXPECT_TRUE(texts.contains("Ｖｅｒ５．１１"));
        buttonLabelled(dialog, "ＯＫ")->click();
    });
    window->Command(IDM_NUMABT);
}

TEST(QtFontTest, MakesTheFontOfTheRecord) {
    // Face names as the old program's file holds them, in CP932.
    const auto withFace = [](LogFont font, const char* cp932) {
        std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
        std::memcpy(font.lfFaceName, cp932, std::strlen(cp932));
        return font;
    };
    LogFont bold = kSystemReportFont;
    bold.lfHeight = -20;
    bold.lfWeight = 700;
    bold.lfItalic = 1;
    bold.lfPitchAndFamily = 0x22; // variable pitch
    const LogFont gothic = withFace(bold, "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e");
    const LogFont pGothic =
        withFace(kSystemReportFont, "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e");
    const LogFont mincho = withFace(kSystemReportFont, "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9");
    const LogFont unknown = withFace(kSystemReportFont, "No Such Face");
    struct Case {
        const char* what;
        const LogFont& record;
        QString family;
        int pixelSize;
        QFont::Weight weight;
        bool italic;
        bool fixedPitch;
    } cases[] = {
        {"standard", kSystemReportFont, "IPAGothic", 16, QFont::Normal, false, true},
        {"ＭＳ ゴシック, bold italic", gothic, "IPAGothic", 20, QFont::Bold, true, false},
        {"ＭＳ Ｐゴシック", pGothic, "IPAPGothic", 16, QFont::Normal, false, true},
        {"ＭＳ 明朝", mincho, "IPAMincho", 16, QFont::Normal, false, true},
        {"unknown face", unknown, "IPAGothic", 16, QFont::Normal, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFont font = qFontFromLogFont(c.record);
        EXPECT_EQ(font.family(), c.family);
        EXPECT_EQ(QFontInfo(font).family(), c.family); // installed by the set-up
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.fixedPitch(), c.fixedPitch);
    }
    // A positive height is the cell's: ascent and descent together.
    LogFont cell = gothic;
    cell.lfHeight = 24;
    EXPECT_NEAR(QFontMetricsF(qFontFromLogFont(cell)).height(), 24, 0.5);
}

// Whatever a record holds, the font stays within the sizes the dialog offers.
TEST(QtFontTest, AnyHeightGivesAFontOfAnOfferedSize) {
    const struct Case {
        int32_t height;
        int pixelSize; // of the characters, or of the cell to the nearest whole pixel size
    } cases[] = {
        {INT32_MIN, 27}, {-2000000000, 27}, {-100000, 27},    {-28, 27},       {-6, 7}, {-1, 7},
        {1, 7},          {100000, 27},      {2000000000, 27}, {INT32_MAX, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        LogFont record = kSystemReportFont;
        record.lfHeight = c.height;
        const QFont font = qFontFromLogFont(record);
        if (c.height < 0)
            EXPECT_EQ(font.pixelSize(), c.pixelSize);
        else
            EXPECT_NEAR(QFontMetricsF(font).height(), c.pixelSize, 1);
    }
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

namespace {

// The resident memory of this process, in kB.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// What a user types into the dialogs whose untouched fields an OK refuses.
struct DialogEntry {
    ReportDialog dialog;
    std::vector<std::pair<std::string, std::string>> sets;
};
const DialogEntry kDialogEntries[] = {
    {ReportDialog::Dialog6, {{"youselnum", "07"}}},
    {ReportDialog::Dialog7, {{"dlg7useslt", "1"}}},
    {ReportDialog::Dialog8, {{"dlg8useslt", "16"}}},
    {ReportDialog::Dialog11, {{"dlg11kijun", "12"}}},
    {ReportDialog::Dialog14, {{"dlg14kakkai", "1"}, {"numsyuksu", "1"}}},
    {ReportDialog::Dialog15, {{"numsyuksu", "10"}, {"dlg15kijun", "5"}}},
};

// The parameter globals as the kind's command leaves them after an OK of its dialog;
// false when the dialog would refuse them.
bool prepareKind(const DisplayKind& kind) {
    defaultParams(kind);
    for (const DialogEntry& entry : kDialogEntries)
        if (entry.dialog == kind.dialog)
            for (const auto& [name, value] : entry.sets)
                if (!setParamGlobal(name, value, kind.copies))
                    return false;
    for (ReportDialog d : kind.dialogs())
        if (const ReportDialogRow* dialog = reportDialog(d); dialog && !dialog->valid())
            return false;
    return true;
}

} // namespace

// Opening, repainting and closing windows of every kind again and again keeps the memory
// where the first hundred left it: nothing a window made outlives it.
TEST_F(QtShellTest, ThousandReportWindowsLeaveNoMemoryBehind) {
    writeFile("NUMBERS.DAT", syntheticHistory(100, kSampleSeed));
    start(false);
    std::vector<const DisplayKind*> kinds;
    for (uint16_t k = 1; const DisplayKind* kind = displayKind(k); ++k)
        if (kind->built())
            kinds.push_back(kind);
    ASSERT_GE(kinds.size(), 36u);

    constexpr int kWindows = 1000;
    long afterFirst = 0;
    for (int i = 0; i < kWindows; ++i) {
        const DisplayKind& kind = *kinds[i % kinds.size()];
        SCOPED_TRACE(kind.kind);
        ASSERT_TRUE(prepareKind(kind));
        dspsts = kind.kind;
        client->createChild();
        ASSERT_EQ(client->subWindowList().size(), 1);
        ReportView* report = view(0);
        ASSERT_TRUE(report);
        report->viewport()->repaint();
        // One icon for all: a new one each time filled the pixmap cache window by window.
        ASSERT_EQ(client->subWindowList()[0]->windowIcon().cacheKey(), appIcon().cacheKey());
        client->subWindowList()[0]->close();
        deleteClosedWindows();
        ASSERT_TRUE(client->subWindowList().isEmpty());
        if (i == 99)
            afterFirst = residentKb();
    }
    const long afterAll = residentKb();
    std::printf("resident memory after 100 windows %ld kB, after %d %ld kB\n", afterFirst, kWindows,
                afterAll);
    // The address sanitizer holds freed memory back in quarantine.
    if (!kAddressSanitizer) {
        EXPECT_LE(afterAll, afterFirst + afterFirst / 10);
    }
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
