/*
 * Classifies each winning number by counting the pairs of equal digits in it, then hands the
 * classes to the shared class report. drawSameDigits fills two tables indexed by draw number, one
 * with the bare classes for the counts and the graph, one that also keeps the repeated digits. The
 * report's beforeColumn callback reads the second table to write those digits above each column.
 */
#include "reports/past2/same_digits.h"

#include <string>
#include <string_view>
#include <vector>

#include "data/numinfo.h"
#include "reports/past2/class_report.h"
#include "reports/report_params.h"
#include "resources/graph_texts.h"
#include "surface/helpers.h"

SameDigits sameDigits3(const char* x) {
    SameDigits s;
    int e = 0;
    if (x[0] == x[1]) {
        ++e;
        s.first = x[0];
    }
    if (x[1] == x[2]) {
        ++e;
        s.first = x[1];
    }
    if (x[0] == x[2]) {
        ++e;
        s.first = x[0];
    }
    // Three equal digits match in all three comparisons, so the count is lowered to class 2: "555"
    // counts 3 and gives 2, "373" counts 1 and stays 1.
    if (x[1] == x[0] && x[1] == x[2])
        --e;
    s.kind = static_cast<uint8_t>(e);
    return s;
}

SameDigits sameDigits4(const char* d) {
    SameDigits s;
    int pairs = 0;
    for (int i = 1; i < 4; ++i)
        if (d[0] == d[i]) {
            ++pairs;
            s.first = s.first ? s.first : d[0];
        }
    for (int i = 2; i < 4; ++i)
        if (d[1] == d[i]) {
            ++pairs;
            s.second = s.second ? s.second : d[1];
        }
    // The digit goes to whichever slot is free. "1122" already has first '1', so '2' becomes
    // second; "1222" has only second set, so first becomes '2' as well.
    if (d[2] == d[3]) {
        ++pairs;
        (s.first ? s.second : s.first) = d[2];
    }
    // Equal pairs: 1 a pair, 2 two pairs, 3 a triple, 6 all four.
    constexpr uint8_t kClassOfPairs[7] = {0, 1, 3, 2, 0, 0, 4};
    // Equality carries over between digits, so 4 or 5 pairs cannot occur and their entries are
    // fillers.
    s.kind = kClassOfPairs[pairs];
    return s;
}

void drawSameDigits(const ReportLayout& layout, int32_t pageWidth, int game) {
    // Draws count from 1, hence the k - 1 into pnuminfotop. With tkaisu 1000 and numsyuksu 100 the
    // loop covers 901 to 1000; with numsyuksu 0 it does not run.
    const int first = tkaisu - numsyuksu + 1;
    const int classes = game == 3 ? 3 : 5;
    std::vector<uint8_t> values(tkaisu + 1);
    std::vector<SameDigits> digits(tkaisu + 1);
    for (int k = first; k <= tkaisu; ++k) {
        const NumInfo& draw = pnuminfotop[k - 1];
        digits[k] = game == 3 ? sameDigits3(draw.num3) : sameDigits4(draw.num4);
        values[k] = digits[k].kind;
    }

    // Numbers 4 stands two lines lower and two cells further right, for its two more
    // classes and its second repeated digit.
    const int shift = game == 3 ? 0 : 2;
    const int top = 10 + shift;
    const int bottom = top + classes;
    ClassReport report{kSameTitle,
                       game,
                       {},
                       game == 3 ? 8 : 9,
                       {3 + shift,
                        top,
                        bottom,
                        game == 3 ? Colour::Olive : Colour::YellowGreen,
                        3 + shift,
                        {{top - 1, std::string(kSameDigitLabel)}},
                        {valueSeries(layout, top, Colour::Blue, values)},
                        {}}};
    for (int c = 0; c < classes; ++c) {
        report.rowLabels.emplace_back(kSameRows[c]);
        report.graph.labels.push_back({top + c, std::string(kSameLabels[c])});
    }
    report.graph.labels.push_back({bottom + 4, std::string(kGraphDrawCounts)});
    ReportSurface& surface = layout.surface;
    const auto digit = [&](char c, int line, int x) {
        surface.textOut(x, layout.line(line), SubAtoja(std::string_view(&c, 1)));
    };
    // Captures digits, top and the digit lambda by reference, so drawClassReport has to run before
    // this function returns.
    report.graph.beforeColumn = [&](int k, int x) {
        const SameDigits& s = digits[k];
        if (s.kind == 3) {
            digit(s.first, top - 2, x);
            digit(s.second, top - 1, x);
        } else if (s.kind != 0) {
            // A lone pair may sit in second alone: "0112" matches first at its second digit,
            // leaving first at 0.
            digit(s.first ? s.first : s.second, top - 1, x);
        }
    };
    drawClassReport(layout, pageWidth, report, values, first);
}
