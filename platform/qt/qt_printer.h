#pragma once
// QtPrinter: printing on Qt. A job is first shown in a print preview; its print button
// opens the print dialog (the printers of the machine, or a PDF file) and prints there.
// Closing the preview prints nothing.

#include <QPageLayout>

#include <string>
#include <utility>

#include "host/printer.h"

class QPrinter;
class QWidget;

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
// second page on.
void paintPrintJob(QPrinter& printer, const PrintJob& job, QWidget* owner);

// Qt's name for the orientation of a page.
QPageLayout::Orientation qtPageOrientation(PageOrientation orientation);
