/*
 * Gives every draw of the range a small number, either the digits it shares with the draw before
 * or its odd digits, and hands these numbers to drawClassReport as classes. The number is at once
 * the index of the text row and the height in the graph, so rows, labels and values must keep the
 * same order from 0 up to the game's digit count.
 */
#include "reports/past2/digit_counts.h"

#include <array>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "reports/past2/class_report.h"
#include "reports/primitives.h"
#include "reports/report_params.h"
#include "resources/graph_texts.h"

namespace {

// k counts draws from 1, the records from 0. The callers pass the length along with the pointer.
const char* number(int k, int game) {
    return winningNumber(pnuminfotop[k - 1], game).data();
}

// "１個" for 1.
std::string pieces(int m) {
    return fullWidth(static_cast<uint32_t>(m)) + std::string(kCountPieces);
}

} // namespace

int commonDigits(const char* prev, const char* cur, int n) {
    std::array<bool, 4> matched{};
    int count = 0;
    for (int i = 0; i < n; ++i)
        for (int p = 0; p < n; ++p)
            if (!matched[p] && prev[p] == cur[i]) {
                // Marking the digit of prev and leaving the loop pairs digits one to one: 2252
                // after 1223 gives 2, as both 2s of prev are then taken.
                matched[p] = true;
                ++count;
                break;
            }
    return count;
}

int oddDigits(const char* num, int n) {
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += (num[i] & 0x0F) % 2;
    return count;
}

void drawDigitCounts(const ReportLayout& layout, int32_t pageWidth, DigitCount rule, int game) {
    // Draw 1 would make commonDigits read the record before the first. Otherwise 30 of 100 draws
    // start at 71.
    const int first = numsyuksu == tkaisu ? 2 : tkaisu - numsyuksu + 1;
    std::vector<uint8_t> values(tkaisu + 1);
    for (int k = first; k <= tkaisu; ++k)
        values[k] = static_cast<uint8_t>(
            rule == DigitCount::Common ? commonDigits(number(k - 1, game), number(k, game), game)
                                       : oddDigits(number(k, game), game));

    const bool common = rule == DigitCount::Common;
    // The graph's value 0 stands on the line below "グラフ表示", which follows the rows.
    const int top = game + 6;
    const int bottom = top + game + 1;
    ClassReport report{
        common ? kContinuityTitle : kOddTitle,
        game,
        {std::string(common ? kContinuityNoneRow : kOddNoneRow)},
        top - 1,
        {3, top, bottom, Colour::Olive, 3, {{top, std::string(kCountNone)}}, {}, {}}};
    for (int m = 1; m <= game; ++m) {
        report.rowLabels.push_back(std::string(common ? kContinuityRowHead : kOddRowHead) +
                                   pieces(m) + std::string(kCountRowTail));
        report.graph.labels.push_back({top + m, pieces(m)});
    }
    report.graph.labels.push_back({bottom + 4, std::string(kGraphDrawCounts)});
    report.graph.series.push_back(valueSeries(layout, top, Colour::Blue, values));
    drawClassReport(layout, pageWidth, report, values, first);
}
