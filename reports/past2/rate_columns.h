#pragma once
// The appearance-rate tables of 過去の情報２: columns of ten counters drawn as rows of
// SubDspGrp cells side by side, the headings above them, and the texts the rate reports
// share.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "reports/layout.h"

// One column of a rate table: ten counters, the total their rates refer to, and which
// counter each row shows (digit order unless sorted).
struct RateColumn {
    std::array<uint32_t, 10> counts{};
    uint32_t total = 0;
    std::array<uint8_t, 10> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

// A digit character's value: its low four bits.
inline int digitValue(char c) {
    return c & 0x0F;
}

// Every digit of game's numbers in the records first to end - 1 added to the column's
// counters; the total grows by game per draw.
void countDigits(RateColumn& column, int game, int first, int end);

// By-rate order of a column: SubSorts with game's all-draw counts as the tie-break.
void sortByRate(RateColumn& column, int game);

// The column step of the per-position tables, 6w + dspGrpBarReach + 1.
int columnStep(const ReportLayout& layout);
// How far the columns before column j reach past their specified widths, the count
// column of each widened for its own total.
int wideningBefore(const ReportLayout& layout, std::span<const RateColumn> columns, size_t j);

// Magenta headings on line k at their x positions, then black again.
struct Heading {
    int x;
    std::string_view text;
};
void drawHeadings(const ReportLayout& layout, int k, std::span<const Heading> headings);

// Rows 0 to 9, row r at line (firstLine + r) + 1: one SubDspGrp cell per column, the
// first at x = 1, each next at the x the one before returns. placeFlag 0 labels a row by
// its digit, 1 by its place (the counter's index + 1).
void drawRateRows(const ReportLayout& layout, std::span<const RateColumn> columns, int firstLine,
                  int placeFlag);

// The per-position tables of one game (kinds 17 to 20 and 15, 16), told by game.
// Counts of each position over the latest numsyuksu draws, ordered by dlg13useslt.
void drawPositionRates(TNumbersMDIChild& window, ReportSurface& surface, int mode, int game);
// What followed the past draws that matched the latest number position by position.
void drawNextRates(TNumbersMDIChild& window, ReportSurface& surface, int mode, int game);
// The other positions of the draws with the digit of dlg8useslt in its position.
void drawOtherPositionRates(TNumbersMDIChild& window, ReportSurface& surface, int mode, int game);

// The all-digit table of both games (kinds 5 and 27) over the records first to end - 1:
// lines 0, 1 (latest and n in its text) and 3, and the rows, by rate when byRate.
void drawBothGamesRates(const ReportLayout& layout, uint32_t latest, uint32_t n, int first, int end,
                        bool byRate);
