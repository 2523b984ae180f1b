#include "platform/qt/qt_printer.h"

#include <QCoreApplication>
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

// The printer's pages, counted in a progress dialog once a job runs past its first page.
class PrinterPages : public QtSurface {
  public:
    PrinterPages(QPainter& painter, QWidget* owner)
        : QtSurface(painter, defaultReportFont()), m_owner(owner) {}

    void nextPage() override {
        QtSurface::nextPage();
        ++m_page;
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

int paintPrintJob(QPrinter& printer, const PrintJob& job, QWidget* owner) {
    const PageGeometry page = geometryOf(printer);
    QPainter painter(&printer);
    PrinterPages pages(painter, owner);
    job(pages, page.rect.width(), page.rect.height());
    return pages.pages();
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
                             previewed->pages = paintPrintJob(*target, job, owner);
                             previewed->geometry = geometryOf(*target);
                             shown(previewed->pages);
                             return;
                         }
                         // The print dialog may have chosen other paper: the count is taken anew.
                         if (geometryOf(*target) != previewed->geometry)
                             preview.updatePreview();
                         if (pagesConfirmed(previewed->pages))
                             paintPrintJob(*target, job, owner);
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
    printer.setPageOrientation(qtPageOrientation(orientation));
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
    printer.setPageOrientation(qtPageOrientation(orientation));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(m_path));
    paintPrintJob(printer, job, nullptr);
}
