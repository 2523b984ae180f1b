#include "reports/layout.h"

#include "reports/display_kinds.h"
#include "reports/report_window.h"

ReportLayout::ReportLayout(TNumbersMDIChild& window, ReportSurface& surface, int mode)
    : surface(surface), mode(mode), w(surface.textExtent("第").cx), h(surface.textExtent("第").cy),
      hw(w / 2), hh(h / 2), y0(mode == kModeBatch ? ikiuchicnt * h : 0), m_window(window),
      m_row(displayKind(window.kind)) {
    // The print modes draw on paper, whose dots are far smaller than a screen's pixels.
    if (mode == kModePrint || mode == kModeBatch)
        surface.setPageCellWidth(w);
    if (mode != kModeCreate && mode != kModeSlideTick)
        return;
    // A slide tick draws its frame at the origin, wherever the user had scrolled, and
    // blanks the window before it: only the report counts towards the range.
    window.scrollToOrigin();
    surface.resetReach();
}

ReportLayout::~ReportLayout() {
    if (mode != kModeCreate && mode != kModeSlideTick)
        return;
    // The units the drawing reaches into. The tables' rows lie a pixel below their line and
    // a line ends on the first pixel of the next unit: a single pixel there makes no unit.
    const auto units = [](int reach, int unit) {
        return unit > 0 && reach > 1 ? (reach - 1 + unit - 1) / unit : 0;
    };
    m_window.setScroller(w, h, units(surface.reachRight(), w), units(surface.reachBottom(), h));
}

void ReportLayout::endBatch(int lines) const {
    if (mode == kModeBatch)
        ikiuchicnt += m_row && m_row->lines ? m_row->lines : lines;
}

RowPager::RowPager(const ReportLayout& layout, int32_t pageHeight, int firstLine, int usedLater)
    : m_layout(layout), m_extent(pageHeight), m_usedLater(usedLater), m_used(firstLine * layout.h),
      m_y(layout.line(firstLine)) {}

void RowPager::advance(bool moreRows) {
    m_used += m_layout.h;
    m_y += m_layout.h;
    if (m_extent > 0 && m_used + m_layout.h > m_extent && moreRows) {
        m_layout.surface.nextPage();
        m_used = m_usedLater * m_layout.h;
        m_y = m_layout.line(1);
    }
}

ColumnPager::ColumnPager(const ReportLayout& layout, int32_t pageWidth, int startCells,
                         int restartCells, std::function<void()> repeat)
    : m_layout(layout), m_extent(pageWidth), m_restart(restartCells * layout.w),
      m_repeat(std::move(repeat)), m_used(startCells * layout.w) {}

int ColumnPager::next() {
    m_used += m_layout.w;
    ++m_column;
    if (m_extent > 0 && m_used + m_layout.w > m_extent) {
        m_layout.surface.nextPage();
        m_used = m_restart;
        m_column = 2;
        if (m_repeat)
            m_repeat();
    }
    return m_column;
}
