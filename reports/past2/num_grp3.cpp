// TNumbersMDIChild::DspNumgrp3: 当選番号折れ線グラフ表示, Numbers 3: the digit of each position
// draw by draw.

#include "data/numinfo.h"
#include "reports/past2/line_graph.h"
#include "reports/report_window.h"

void TNumbersMDIChild::DspNumgrp3(ReportSurface& surface, int32_t pageWidth, int mode) {
    const ReportLayout layout(*this, surface, mode);
    drawLineGraph(layout, pageWidth, 3);
    layout.endBatch();
}
