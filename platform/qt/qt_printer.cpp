#include "platform/qt/qt_printer.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>

#include <memory>
#include <utility>

#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_text.h"
#include "resources/shell_texts.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

namespace {

// The printer's pages, counted in a progress dialog once a job runs past its first page
// where the print shows its progress.
class PrinterPages : public QtSurface {
  public:
    PrinterPages(QPainter& painter, PrintProgress progress, QWidget* owner)
        : QtSurface(painter, defaultReportFont()),
          m_showProgress(progress == PrintProgress::Dialog), m_owner(owner) {}

    void nextPage() override {
        QtSurface::nextPage();
        ++m_page;
        if (!m_showProgress)
            return;
        if (!m_progress) {
            m_progress = std::make_unique<QProgressDialog>(m_owner);
            m_progress->setWindowTitle(QStringLiteral("カズヨミ"));
            m_progress->setCancelButton(nullptr);
            m_progress->setRange(0, 0);
            m_progress->setWindowModality(Qt::ApplicationModal);
            m_progress->show();
        }
        m_progress->setLabelText(QStringLiteral("%1 ページ").arg(m_page));
        // Only the dialog's own painting: no report window may repaint mid-job.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    int pages() const { return m_page; }

  private:
    const bool m_showProgress;
    QWidget* m_owner;
    std::unique_ptr<QProgressDialog> m_progress;
    int m_page = 1;
};

// What a job's pages depend on: the printable rectangle and the resolution.
struct PageGeometry {
    QRect rect;
    int resolution = 0;
    bool operator==(const PageGeometry&) const = default;
};

PageGeometry geometryOf(QPrinter& printer) {
    return {printer.pageLayout().paintRectPixels(printer.resolution()), printer.resolution()};
}

// Draws the job on the target's pages from its printable top-left corner, in the default
// report font at the target's resolution, a new page at each of the job's page breaks.
// Returns the number of pages drawn.
int paintPrintJob(QPagedPaintDevice& target, const PrintJob& job, PrintProgress progress,
                  QWidget* owner) {
    QPainter painter(&target);
    PrinterPages pages(painter, progress, owner);
    job(pages, target.width(), target.height());
    return pages.pages();
}

// Asks before a print of more than kPagesWithoutAsking pages; false when the player
// cancels.
bool pagesConfirmed(int pages) {
    return pages <= kPagesWithoutAsking ||
           SubMsgBox(21, 3, SubLtoa(static_cast<uint32_t>(pages))) == MsgAnswer::Ok;
}

QString previewTitle(int pages) {
    return toQString(kPreviewTitle)
        .replace(QLatin1String("{}"), toQString(SubLtoa(static_cast<uint32_t>(pages))));
}

} // namespace

void setPrintPage(QPagedPaintDevice& target, PageOrientation orientation) {
    target.setPageSize(QPageSize(QPageSize::A4));
    target.setPageOrientation(qtPageOrientation(orientation));
    target.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

void printOnPages(QPagedPaintDevice& target, PageOrientation orientation, const PrintJob& job,
                  PrintProgress progress) {
    setPrintPage(target, orientation);
    paintPrintJob(target, job, progress, nullptr);
}

void previewPrintJob(QPrintPreviewWidget& preview, PrintJob job, QWidget* owner,
                     std::function<void(int pages)> shown) {
    struct Previewed {
        int pages = 0;
        PageGeometry geometry;
    };
    auto previewed = std::make_shared<Previewed>();
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&preview, job = std::move(job), owner, shown = std::move(shown),
                      previewed](QPrinter* target) {
                         // A preview records pictures; the print paints on the printer itself.
                         if (target->paintEngine()->type() == QPaintEngine::Picture) {
                             previewed->pages =
                                 paintPrintJob(*target, job, PrintProgress::Dialog, owner);
                             previewed->geometry = geometryOf(*target);
                             shown(previewed->pages);
                             return;
                         }
                         // The print dialog may have chosen other paper: the count is taken anew.
                         if (geometryOf(*target) != previewed->geometry)
                             preview.updatePreview();
                         if (pagesConfirmed(previewed->pages))
                             paintPrintJob(*target, job, PrintProgress::Dialog, owner);
                     });
}

QPageLayout::Orientation qtPageOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

void QtPrinter::print(std::string_view docName, PageOrientation orientation, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQString(docName));
    // Before the preview, which shows the pages and lets the user turn them.
    setPrintPage(printer, orientation);
    QPrintPreviewDialog dialog(&printer, m_owner);
    QPrintPreviewWidget* preview = dialog.findChild<QPrintPreviewWidget*>();
    previewPrintJob(*preview, job, m_owner,
                    [&dialog](int pages) { dialog.setWindowTitle(previewTitle(pages)); });
    dialog.exec();
}

void PdfFilePrinter::print(std::string_view docName, PageOrientation orientation,
                           const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQString(docName));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(m_path));
    printOnPages(printer, orientation, job, PrintProgress::Dialog);
}
