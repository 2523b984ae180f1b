#pragma once
// The layout every report draws by, so that no report re-invents it: the cells of "第",
// the top of row 0 by mode, line and column positions, the scroller at creation, the
// height a batch print adds to ikiuchicnt, and the page breaks of a single print, by
// height for the lists and by width for the reports of one column per draw.

#include <cstdint>
#include <functional>
#include <utility>

#include "surface/report_surface.h"

class TNumbersMDIChild;
struct DisplayKind;

class ReportLayout {
  public:
    // Measures "第" on the surface and places row 0: ikiuchicnt lines down in batch
    // printing (mode 1), at the top otherwise.
    ReportLayout(TNumbersMDIChild& window, ReportSurface& surface, int mode);
    // At creation (mode 0) and on a slide tick (mode 99), once the report has drawn: the
    // window scrolls to its origin, with units of w by h and a range of as many units as
    // the report reaches, so that the far end shows its last column and line.
    ~ReportLayout();
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    // Line k's top.
    int line(int k) const { return y0 + k * h; }
    // The x of a column cells full cells and halves half cells from the left edge.
    int x(int cells, int halves = 0) const { return cells * w + halves * hw; }

    // In batch printing, adds the report's height to ikiuchicnt: the table's lines, or
    // lines where the table leaves the height to the report. Nothing in the other modes.
    void endBatch(int lines = 0) const;

    ReportSurface& surface;
    const int mode;
    const int w;  // width of "第"
    const int h;  // height of "第": the line height
    const int hw; // w / 2, rounded down
    const int hh; // h / 2, rounded down
    const int y0; // top of line 0

  private:
    TNumbersMDIChild& m_window;
    const DisplayKind* m_row;
};

// The page breaks of a list printed on its own: rows one below the other from a first
// line; when a page extent is given (single printing) and the next row would pass it
// while more rows follow, the page ends and the rows go on at line 1 of the next page.
// With extent 0 the rows never break.
class RowPager {
  public:
    // usedLater: the space a later page counts as used before its first row, in lines.
    RowPager(const ReportLayout& layout, int32_t pageHeight, int firstLine, int usedLater);

    // Where the next row goes.
    int y() const { return m_y; }
    // After a row: the next one goes a line lower, or to line 1 of a new page.
    void advance(bool moreRows);

  private:
    const ReportLayout& m_layout;
    const int32_t m_extent;
    const int m_usedLater;
    int m_used;
    int m_y;
};

// The page breaks of a report of one column per draw printed on its own: before each
// column a running width grows by w; when a page extent is given (single printing) and
// the width plus w would pass it, the page ends, a new one starts, the running width
// restarts, the report's axis and labels are drawn again (repeat), and the column index
// restarts at 2. No line may join the first column of a page to the column before.
class ColumnPager {
  public:
    // startCells: the running width in cells before the first column grows it by w;
    // restartCells: the running width a break sets for the column that starts the new
    // page (it does not grow again for that column).
    ColumnPager(const ReportLayout& layout, int32_t pageWidth, int startCells, int restartCells,
                std::function<void()> repeat);

    // The column index of the next column, 2 for the first column of a page.
    int next();
    // The column just given is the first of its page.
    bool firstOnPage() const { return m_column == 2; }

  private:
    const ReportLayout& m_layout;
    const int32_t m_extent;
    const int m_restart;
    std::function<void()> m_repeat;
    int m_used;
    int m_column = 1;
};
