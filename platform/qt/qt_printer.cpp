#include "platform/qt/qt_printer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <memory>

#include "platform/qt/qt_surface.h"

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

  private:
    QWidget* m_owner;
    std::unique_ptr<QProgressDialog> m_progress;
    int m_page = 1;
};

} // namespace

void paintPrintJob(QPrinter& printer, const PrintJob& job, QWidget* owner) {
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QPainter painter(&printer);
    PrinterPages pages(painter, owner);
    job(pages, page.width(), page.height());
}

QPageLayout::Orientation qtPageOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

void QtPrinter::print(std::string_view docName, PageOrientation orientation, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(docName.data(), qsizetype(docName.size())));
    // Before the preview, which shows the pages and lets the user turn them.
    printer.setPageOrientation(qtPageOrientation(orientation));
    QPrintPreviewDialog preview(&printer, m_owner);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this, &job](QPrinter* target) { paintPrintJob(*target, job, m_owner); });
    preview.exec();
}

void PdfFilePrinter::print(std::string_view docName, PageOrientation orientation,
                           const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(docName.data(), qsizetype(docName.size())));
    printer.setPageOrientation(qtPageOrientation(orientation));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(m_path));
    paintPrintJob(printer, job, nullptr);
}
