// Printing through Qt: the active report onto the printer's pages, the preview on the
// job's paper and titled with its page count, the question before a long print, and the
// window program's PDF page for page the command line's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/numbers_dat.h"
#include "fortune/fortune.h"
#include "host/log_font.h"
#include "host/printer.h"
#include "platform/headless/headless_mdi.h"
#include "platform/qt/qt_printer.h"
#include "reports/display_kinds.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "resources/menu.h"
#include "scripts/sample_history.h"
#include "shell/report_dialogs.h"
#include "tests/qt/qt_shell_test.h"

namespace {

// The pages of a PDF file: its page objects.
int pdfPages(const std::string& bytes) {
    int pages = 0;
    for (size_t at = 0; (at = bytes.find("/Type /Page", at)) != std::string::npos; ++at)
        pages += bytes.compare(at, 12, "/Type /Pages") != 0;
    return pages;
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

} // namespace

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
        window->command(IDM_NUMCHUYSU);
        window->command(IDM_PRINT);
        window->command(CM_CLOSECHILDREN);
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
