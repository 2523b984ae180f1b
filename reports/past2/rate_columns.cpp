/*
 * Counts winning digits into columns of ten counters and draws the columns side by side as ten
 * rows of rates. A report first fills its columns, then may sort them, and last draws headings and
 * rows; sorting changes only a column's order, never its counts. Headings are placed by
 * calculation, while the rows advance by what SubDspGrp returns, so columnStep and wideningBefore
 * have to agree with that function. The reports that take a window build their own layout and end
 * the batch themselves; drawBothGamesRates leaves both to its caller.
 */
#include "reports/past2/rate_columns.h"

#include <algorithm>
#include <vector>

#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "reports/primitives.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "resources/past2_texts.h"
#include "surface/helpers.h"

namespace {

std::string_view positionHeading(int game, int position) {
    return game == 3 ? kRatePositions3[position] : kRatePositions4[position];
}

// The records of the latest n draws start here.
int latestFirst(uint32_t n) {
    // The smaller of the two is taken first, so the result cannot fall below 0: with 100 draws, n
    // = 30 gives 70 and n = 200 gives 0.
    return tkaisu - static_cast<int>(std::min<uint32_t>(n, tkaisu));
}

// Headings over the columns of a per-position table: the first at x = 1, column j at
// x = start + j D plus the widening before it (start 0, or 1 where every heading keeps
// the first one's offset).
std::vector<Heading> positionHeadings(const ReportLayout& layout,
                                      std::span<const RateColumn> columns,
                                      std::span<const int> positions, int game, int start) {
    std::vector<Heading> headings;
    for (size_t j = 0; j < positions.size(); ++j) {
        const int x = j == 0 ? 1 : start + static_cast<int>(j) * columnStep(layout);
        headings.push_back(
            {x + wideningBefore(layout, columns, j), positionHeading(game, positions[j])});
    }
    return headings;
}

} // namespace

// Adds to what the column already holds. A negative first is raised to 0, which lets callers
// subtract a range without checking; end is not checked and must not pass the number of records.
// The total grows by digits, not draws: 377 adds one to counter 3, two to counter 7 and three to
// the total.
void countDigits(RateColumn& column, int game, int first, int end) {
    for (int i = std::max(first, 0); i < end; ++i) {
        for (char c : winningNumber(pnuminfotop[i], game))
            ++column.counts[digitValue(c) % 10];
        column.total += static_cast<uint32_t>(game);
    }
}

// The counts are copied into a table that carries each digit along, so that after the sort the
// digit can be read back by rank. The all-draw counts of the game go in to settle equal counts.
// Counts are narrowed to 16 bits here and must stay below 65536.
void sortByRate(RateColumn& column, int game) {
    std::array<CountEntry, 10> table;
    for (uint8_t d = 0; d < 10; ++d)
        table[d] = {d, 0, static_cast<uint16_t>(column.counts[d])};
    SubSorts(table, allDrawsCounts(game));
    for (size_t r = 0; r < 10; ++r)
        column.order[r] = table[r].num;
}

int columnStep(const ReportLayout& layout) {
    return 6 * layout.w + dspGrpBarReach(layout.surface, layout.w) + 1;
}

// Each column's extra width depends on its total, so the columns must be completely counted before
// any heading is placed. Column 0 has nothing before it and gets 0.
int wideningBefore(const ReportLayout& layout, std::span<const RateColumn> columns, size_t j) {
    int widening = 0;
    for (size_t i = 0; i < j && i < columns.size(); ++i)
        widening += dspGrpWidening(layout.surface, columns[i].total);
    return widening;
}

// Black is set again at the end because the callers draw their rows next without choosing a
// colour.
void drawHeadings(const ReportLayout& layout, int k, std::span<const Heading> headings) {
    layout.surface.setTextColor(Colour::Magenta);
    for (const Heading& heading : headings)
        layout.surface.textOut(heading.x, layout.line(k), heading.text);
    layout.surface.setTextColor(Colour::Black);
}

void drawRateRows(const ReportLayout& layout, std::span<const RateColumn> columns, int firstLine,
                  int placeFlag) {
    for (int r = 0; r < 10; ++r) {
        const int y = layout.line(firstLine + r) + 1;
        int x = 1;
        for (const RateColumn& column : columns) {
            // The row number is a rank, and the order turns it into the counter to show; reading
            // counts[r] directly would undo the sorting.
            const uint8_t counter = column.order[r];
            // The returned x is where the next column begins, so a column that needs more room
            // pushes the later ones to the right.
            x = SubDspGrp(layout.surface, x, column.counts[counter], column.total, y,
                          counter + placeFlag, placeFlag);
        }
    }
}

namespace {

// Lines 0 to 2, then one column a position of the game from line 4 on.
void drawColumnsOfPositions(const ReportLayout& layout, std::span<const RateColumn> columns,
                            int game, uint32_t n, std::string_view title) {
    ReportSurface& surface = layout.surface;
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), title);
    surface.textOut(1, layout.line(1), rangeHeading(tkaisu, n));
    surface.textOut(1, layout.line(2), gameLine(game));
    // The span is cut to the number of columns, so game 3 uses only the first three; more than
    // four columns would run past the array.
    const int positions[] = {0, 1, 2, 3};
    drawHeadings(layout, 4,
                 positionHeadings(layout, columns, std::span(positions, columns.size()), game, 0));
    drawRateRows(layout, columns, 5, 0);
    layout.endBatch();
}

} // namespace

// Every position has its own column, whose total grows by one per draw, so a rate here is a share
// of draws.
void drawPositionRates(TNumbersMDIChild& window, ReportSurface& surface, int mode, int game) {
    const ReportLayout layout(window, surface, mode);
    const uint32_t n = numsyuksu;
    std::vector<RateColumn> columns(static_cast<size_t>(game));
    for (int i = latestFirst(n); i < tkaisu; ++i) {
        const std::string_view digits = winningNumber(pnuminfotop[i], game);
        for (size_t p = 0; p < columns.size(); ++p) {
            ++columns[p].counts[digitValue(digits[p]) % 10];
            ++columns[p].total;
        }
    }
    if (dlg13useslt != 2)
        for (RateColumn& column : columns)
            sortByRate(column, game);

    drawColumnsOfPositions(layout, columns, game, n, kRatesTitle);
}

void drawNextRates(TNumbersMDIChild& window, ReportSurface& surface, int mode, int game) {
    const ReportLayout layout(window, surface, mode);
    const uint32_t n = numsyuksu;
    std::vector<RateColumn> columns(static_cast<size_t>(game));
    // The latest draw and the past draws before it, each paired with the one after it.
    const std::string_view latest =
        tkaisu > 0 ? winningNumber(pnuminfotop[tkaisu - 1], game) : std::string_view{};
    if (!latest.empty()) {
        // The last pair starts one record before the latest, since its successor must exist. With
        // 100 draws and n = 30, r runs from 69 to 98; with a single draw last is -1 and the loop
        // does not run.
        const int last = tkaisu - 2;
        const int first = std::max(last - static_cast<int>(n) + 1, 0);
        for (int r = first; r <= last; ++r) {
            const std::string_view past = winningNumber(pnuminfotop[r], game);
            const std::string_view next = winningNumber(pnuminfotop[r + 1], game);
            for (size_t p = 0; p < columns.size(); ++p) {
                // Positions are compared independently: if the latest number is 352, a past 318
                // counts only for position 0, where the first digit of the draw after it is
                // tallied. The totals of the columns therefore differ.
                if (past[p] != latest[p])
                    continue;
                ++columns[p].total;
                ++columns[p].counts[digitValue(next[p]) % 10];
            }
        }
    }

    drawColumnsOfPositions(layout, columns, game, n,
                           SubStrcat3(kNextRatesHead, SubAtoja(latest), kNextRatesTail));
}

void drawOtherPositionRates(TNumbersMDIChild& window, ReportSurface& surface, int mode, int game) {
    const ReportLayout layout(window, surface, mode);
    const uint32_t n = numsyuksu;
    const auto flags = static_cast<uint8_t>(dlg8useslt);
    const int v = flags & 0x0F;
    // The low four bits hold the digit, the next ones the position, with the lowest set bit
    // winning and 3 when none of the three is set: 0x25 means digit 5 at position 1.
    const int base = flags & 0x10 ? 0 : flags & 0x20 ? 1 : flags & 0x40 ? 2 : 3;
    std::vector<int> positions;
    for (int p = 0; p < game; ++p)
        if (p != base)
            positions.push_back(p);
    std::vector<RateColumn> columns(positions.size());
    // In game 3 a base of 3 names no position; the second condition then keeps the loop from
    // reading beyond the number, and the columns stay empty.
    for (int i = latestFirst(n); i < tkaisu && base < game; ++i) {
        const std::string_view digits = winningNumber(pnuminfotop[i], game);
        if (digitValue(digits[base]) != v)
            continue;
        for (size_t j = 0; j < positions.size(); ++j) {
            // Column j belongs to positions[j], not to position j: with base 1 in game 4 the
            // columns stand for positions 0, 2 and 3.
            ++columns[j].counts[digitValue(digits[positions[j]]) % 10];
            ++columns[j].total;
        }
    }

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0),
                    SubStrcat3(fullWidth(static_cast<uint32_t>(base + 1)), kOtherRatesPosition,
                               fullWidth(static_cast<uint32_t>(v))) +
                        std::string(kOtherRatesTail));
    surface.textOut(1, layout.line(1), rangeHeading(tkaisu, n));
    surface.textOut(1, layout.line(2), gameLine(game));
    drawHeadings(layout, 4, positionHeadings(layout, columns, positions, game, 1));
    drawRateRows(layout, columns, 5, 0);
    layout.endBatch();
}

// The records counted are those from first up to but not including end; latest and n only go into
// the heading, so the caller must keep the two pairs in step. Without byRate the columns keep the
// order they were created with.
void drawBothGamesRates(const ReportLayout& layout, uint32_t latest, uint32_t n, int first, int end,
                        bool byRate) {
    std::array<RateColumn, 2> columns;
    countDigits(columns[0], 3, first, end);
    countDigits(columns[1], 4, first, end);
    if (byRate) {
        sortByRate(columns[0], 3);
        sortByRate(columns[1], 4);
    }
    ReportSurface& surface = layout.surface;
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), kRatesTitle);
    surface.textOut(1, layout.line(1), rangeHeading(latest, n));
    const Heading headings[] = {
        {1, gameName(3)}, {columnStep(layout) + wideningBefore(layout, columns, 1), gameName(4)}};
    drawHeadings(layout, 3, headings);
    drawRateRows(layout, columns, 4, 0);
}
