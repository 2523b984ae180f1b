// TNumbersMDIChild::DspNumgrp4: 当選番号折れ線グラフ表示, Numbers 4: the digit of each position
// draw by draw.

#include "data/numinfo.h"
#include "reports/past2/line_graph.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNumgrp4(ReportSurface& surface, int32_t pageWidth, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawLineGraph(layout, pageWidth, 4);
    layout.endBatch();
}
