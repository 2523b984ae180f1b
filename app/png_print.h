#pragma once
// PngPrinter: the printer of kazuyomi-report's PNG export. A print goes on the PDF's
// paper in the PDF's font metrics, so its pages break exactly where the PDF's do; the
// pages are recorded in one pass and then drawn and encoded on every core, each an image
// of A4 at 96 dpi showing the PDF's page at that resolution.

#include <QRect>
#include <QSize>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/printer.h"
#include "platform/headless/recording_surface.h"

// A page of A4 at 96 dpi, 210 x 297 mm rounded (QPageSize's A4 in whole points gives 793
// wide), lying as orientation says.
QSize a4At96Dpi(PageOrientation orientation);

class PngPrinter : public PrinterBackend {
  public:
    // Records the job's pages; draws nothing yet.
    void print(std::string_view docName, PageOrientation orientation, const PrintJob& job) override;

    // The pages of the last print: at least one.
    int pages() const { return static_cast<int>(m_pages.size()); }
    // Page k (from 0) of the last print as a PNG file's bytes.
    std::string pagePng(int k) const;

    // Gives put every page of the last print as PNG bytes, page numbers from 0: pages are
    // drawn and encoded by a worker per core, each holding one page at a time, so put is
    // called from several threads at once and in no fixed order. Once a put returns false
    // no further page is started. Returns whether every put returned true. The bytes are
    // those of pagePng, whatever the number of workers.
    bool putPages(const std::function<bool(int k, const std::string& png)>& put) const;

  private:
    PageOrientation m_orientation = PageOrientation::Portrait;
    int m_resolution = 0; // the paper's dots per inch
    QRect m_printable;    // the printable area on the paper, in its dots
    std::vector<std::vector<Op>> m_pages;
};
