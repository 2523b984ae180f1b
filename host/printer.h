#pragma once
// The seam behind printing: the print dialog and the printer's pages. The GUI shows the
// pages in a preview and prints them through the print dialog (a printer of the machine
// or a PDF file); tests record the pages; the command-line renderer writes a PDF.

#include <cstdint>
#include <functional>
#include <string_view>

class ReportSurface;

// Draws a document from its first page on: the surface is the printer's, in its default
// font, with the printable width and height in its device units. A job may run more than
// once (the preview, then the paper) and draws the same pages each time.
using PrintJob = std::function<void(ReportSurface& page, int32_t width, int32_t height)>;

// How the paper lies: upright, or turned a quarter for a document wider than it is tall.
enum class PageOrientation { Portrait, Landscape };

class PrinterBackend {
  public:
    virtual ~PrinterBackend() = default;
    // Asks for the printer and prints the job there as a document of that name, the paper
    // lying as orientation says unless the user turns it in the preview. Nothing is
    // printed when the user closes the preview or cancels the print dialog.
    virtual void print(std::string_view docName, PageOrientation orientation,
                       const PrintJob& job) = 0;
};

// Installs the backend used from now on; nullptr (the default) prints nothing. The
// backend must outlive its installation.
void setPrinterBackend(PrinterBackend* backend);
PrinterBackend& printerBackend();
