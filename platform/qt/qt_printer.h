#pragma once
// QtPrinter: printing on Qt. A job is first shown in a print preview, titled with its
// page count; its print button opens the print dialog (the printers of the machine, or a
// PDF file) and prints there, after asking when the job is long. Closing the preview
// prints nothing. Every print, the command line's PDF too, starts on the same paper and
// is drawn on its pages by one routine, so that it breaks pages alike wherever it goes.

#include <QPageLayout>

#include <functional>
#include <string>
#include <utility>

#include "host/printer.h"

class QPagedPaintDevice;
class QPrintPreviewWidget;
class QWidget;

// A print of more pages asks first whether to go on.
inline constexpr int kPagesWithoutAsking = 20;

class QtPrinter : public PrinterBackend {
  public:
    void print(std::string_view docName, PageOrientation orientation, const PrintJob& job) override;
    // The preview's owner; none shows it on its own.
    void setOwner(QWidget* owner) { m_owner = owner; }

  private:
    QWidget* m_owner = nullptr;
};

// The printer as the print dialog leaves it when a PDF file is chosen: every job goes
// straight to that file, with no preview. For the benchmarks and the tests.
class PdfFilePrinter : public PrinterBackend {
  public:
    explicit PdfFilePrinter(std::string path) : m_path(std::move(path)) {}
    void print(std::string_view docName, PageOrientation orientation, const PrintJob& job) override;

  private:
    std::string m_path;
};

// Whether a print counts its pages in a progress dialog from the second page on: the
// window program's do; the command line, which has no widgets, shows none.
enum class PrintProgress { Dialog, None };

// The paper every print starts on: A4 with margins of 10 points, lying as orientation
// says. The print dialog may change it afterwards.
void setPrintPage(QPagedPaintDevice& target, PageOrientation orientation);

// A print straight onto target, a QPrinter or a QPdfWriter, with no preview: the paper
// every print starts on (A4 with margins of 10 points, lying as orientation says; the
// resolution is the target's, 1200 dpi for a PDF), then the job drawn on its pages.
void printOnPages(QPagedPaintDevice& target, PageOrientation orientation, const PrintJob& job,
                  PrintProgress progress);

// Serves the preview's paint requests with the job. A preview draws the job and tells
// shown how many pages it has. The print that follows draws the job on the printer; one
// of more than kPagesWithoutAsking pages asks first (message 21 with the count, counted
// again when the print dialog changed the paper), and nothing is drawn on Cancel.
void previewPrintJob(QPrintPreviewWidget& preview, PrintJob job, QWidget* owner,
                     std::function<void(int pages)> shown);

// Qt's name for the orientation of a page.
QPageLayout::Orientation qtPageOrientation(PageOrientation orientation);
