#pragma once
// The page of the graph reports of 過去の情報２ that sort every draw into a class (kinds
// 21 to 24, 35 and 36): the header, the counts and rates of the classes, and their graph.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/graph.h"

// A report that sorts every draw of its range into a class: the header, "合計表示", one
// row of label, count and rate per class from line 4, "グラフ表示" and the graph of the
// classes.
struct ClassReport {
    std::string_view title;
    int game;
    std::vector<std::string> rowLabels; // one per class
    int graphLine;                      // the line of "グラフ表示"
    GraphPlan graph;
};

// classes: the class of each draw from first to tkaisu, indexed by the draw count. The
// rates are over the draws of the graph, tkaisu - first + 1.
void drawClassReport(const ReportLayout& layout, int32_t pageWidth, const ClassReport& report,
                     const std::vector<uint8_t>& classes, int first);
