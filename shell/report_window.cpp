/*
 * Ties a report window to its display kind: EvCreate snapshots the globals, so dspsts must be set
 * before it, and Paint draws from that snapshot. Draw finds the kind's row and calls its method,
 * or does nothing when there is no row.
 */
#include "shell/report_window.h"

#include "data/numinfo.h"
#include "shell/display_kinds.h"
#include "shell/numbers_window.h"

uint16_t dspsts = 0;
uint16_t ikiuchicnt = 0;

TNumbersMDIChild::TNumbersMDIChild(ReportWindowHost& host) : m_host(host) {}

void TNumbersMDIChild::EvCreate() {
    kind = dspsts;
    baseCount = tkaisu;
    font = gllogfont;
    const DisplayKind* row = displayKind(kind);
    params = ReportParams::fromGlobals(row ? row->copies : 0);
    m_host.drawOnClient(font, [this](ReportSurface& surface) { Draw(surface, 0, kModeCreate); });
    m_host.setTitle(row ? row->title : std::string_view{});
}

void TNumbersMDIChild::Paint(ReportSurface& surface) {
    // Must precede Draw: the parameter globals are shared, and another report command may have
    // changed them since creation.
    params.restore();
    Draw(surface, 0, kModePaint);
}

void TNumbersMDIChild::Draw(ReportSurface& surface, int32_t extent, int mode) {
    const DisplayKind* row = displayKind(kind);
    if (!row)
        return;
    if (row->method)
        (this->*row->method)(surface, mode);
    else if (row->pagedMethod)
        (this->*row->pagedMethod)(surface, extent, mode);
}

void TNumbersMDIChild::ResetScroller(ReportSurface& surface, int rangeX, int rangeY) {
    const DisplayKind* row = displayKind(kind);
    const TextExtent unit = surface.textExtent("第");
    m_host.scrollTo(0, 0);
    // A nonzero range in the row wins over the caller's argument.
    m_host.setScroller(unit.cx, unit.cy, row && row->rangeX ? row->rangeX : rangeX,
                       row && row->rangeY ? row->rangeY : rangeY);
}
