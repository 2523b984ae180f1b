#pragma once
// QtPrinter: printing on Qt. A job is first shown in a print preview; its print button
// opens the print dialog (the printers of the machine, or a PDF file) and prints there.
// Closing the preview prints nothing.

#include "host/printer.h"

class QPrinter;
class QWidget;

class QtPrinter : public PrinterBackend {
  public:
    void print(std::string_view docName, const PrintJob& job) override;
    // The preview's owner; none shows it on its own.
    void setOwner(QWidget* owner) { m_owner = owner; }

  private:
    QWidget* m_owner = nullptr;
};

// Draws the job on the printer's pages from its printable top-left corner, in the
// default report font at the printer's resolution; a progress dialog shows from the
// second page on.
void paintPrintJob(QPrinter& printer, const PrintJob& job, QWidget* owner);
