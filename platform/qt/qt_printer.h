#pragma once
// QtPrinter: printing on Qt. A job is first shown in a print preview, titled with its
// page count; its print button opens the print dialog (the printers of the machine, or a
// PDF file) and prints there, after asking when the job is long. Closing the preview
// prints nothing.

#include <QPageLayout>

#include <functional>
#include <string>
#include <utility>

#include "host/printer.h"

class QPrintPreviewWidget;
class QPrinter;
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

// Draws the job on the printer's pages from its printable top-left corner, in the
// default report font at the printer's resolution; a progress dialog shows from the
// second page on. Returns the number of pages drawn.
int paintPrintJob(QPrinter& printer, const PrintJob& job, QWidget* owner);

// Serves the preview's paint requests with the job. A preview draws the job and tells
// shown how many pages it has. The print that follows draws the job on the printer; one
// of more than kPagesWithoutAsking pages asks first (message 21 with the count, counted
// again when the print dialog changed the paper), and nothing is drawn on Cancel.
void previewPrintJob(QPrintPreviewWidget& preview, PrintJob job, QWidget* owner,
                     std::function<void(int pages)> shown);

// Qt's name for the orientation of a page.
QPageLayout::Orientation qtPageOrientation(PageOrientation orientation);
