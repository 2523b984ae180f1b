#pragma once
// The drawing, formatting and sorting helpers that every report shares.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "surface/report_surface.h"

// Decimal text of value, with a comma before the last three and the last six digits
// where there are more ("1,234,567"); 0 gives "0".
std::string SubLtoa(uint32_t value);
// The same without commas.
std::string SubLtoa2(uint32_t value);
// A signed 64-bit whole number with thousands commas, as SubLtoa writes them ("-1,234"):
// sums of yen need more than SubLtoa's 32 bits.
std::string amountText(int64_t value);
// first + second + third.
std::string SubStrcat3(std::string_view first, std::string_view second,
                       std::string_view third = {});
// Every character becomes the full-width digit of its low four bits ("12" -> "１２").
std::string SubAtoja(std::string_view digits);

// Extent of the first length cells of text: width in the low 16 bits, height in the high.
uint32_t GetTextExtent(ReportSurface& surface, std::string_view text, int length);
void MoveTo(ReportSurface& surface, int x, int y);

// Offset that right-aligns text in a column of n digit cells ("8").
int SubDspsei2(std::string_view text, int n, ReportSurface& surface);
// Pads text with leading blanks to n cells (longer texts stay as they are); returns the
// width of the n-cell column.
int SubDspsei(std::string& text, int n, ReportSurface& surface);
// x plus the width of as many "8" as text has cells.
int SubTxtyok(ReportSurface& surface, std::string_view text, int x);

// The width of a field of cells digit cells ("8").
int fieldWidth(ReportSurface& surface, int cells);
// Draws text right-aligned in the field of cells digit cells that starts at x (a wider
// text keeps the field's right end and reaches left); returns the x behind the field.
int drawRight(ReportSurface& surface, int x, int y, std::string_view text, int cells);
// The cells of a field of at least cells that holds every count up to largest with its
// "回" ("4,815回") and margin blank cells before it: a count field widens once the
// counts it holds reach 1,000.
int countFieldCells(int cells, uint32_t largest, int margin);

// count in total as a whole per cent: the per mille rounded half up on its last digit
// (1 in 8 is 125 per mille, 13 %); 0 when count or total is 0.
int64_t wholePercent(int64_t count, int64_t total);

// Text colour from value against its expectation: blue well above, green above, black
// near, red below, grey well below; black when nothing is expected.
void Subclrset(uint32_t expected, uint32_t value, ReportSurface& surface);

// One bar-graph row (label, count, rate, bar) at (x, y); returns the x behind it.
// placeFlag 0 labels the row by the digit number, 1 by the place number 1 to 10. The bar
// is 5 screen pixels a per cent up to 30 ％, a screen pixel inside the row's height
// (ReportSurface::fromScreen).
int SubDspGrp(ReportSurface& surface, int x, uint32_t count, uint32_t total, int y, int number,
              int placeFlag);
// How far a SubDspGrp cell of cells w wide reaches behind its bar's left edge: max(5w,
// 150), the 150 in screen pixels like the bar it holds.
int dspGrpBarReach(const ReportSurface& surface, int w);
// How much wider than its 7 cells SubDspGrp draws the count column for that total, in
// device units: 0 below a total of 1,000 (countFieldCells with a margin of 2).
int dspGrpWidening(ReportSurface& surface, uint32_t total);

// Ten-element tables, one element per digit, for the sorts below.
struct AmountEntry {
    uint8_t num;   // the digit 0 to 9
    int16_t place; // position after sorting
    uint32_t value;
};
struct CountEntry {
    uint8_t num;
    int16_t place;
    uint16_t value;
};

// Largest value first, equal values in input order; then place = position.
void SubSortl(std::array<AmountEntry, 10>& table);
// The all-draws appearance count of each digit 0 to 9 in a game's digit table
// (numura3 or numura4): the tie-break of SubSorts.
using DigitCounts = std::array<uint16_t, 10>;

// Largest count first; equal counts by the larger all-draws appearance count of the
// digit, unless juninashif is set, then in input order; then place = position.
void SubSorts(std::array<CountEntry, 10>& table, const DigitCounts& syuall);

// When set, SubSorts keeps equal counts in input order (only the rate-of-rates report).
extern int32_t juninashif;

// The key SubSorts orders an entry by: its count, then the all-draws appearances of its
// digit. Code that keeps its own rankings of a table built in digit order gets SubSorts'
// order from it: larger key first, equal keys by the lower digit.
inline uint32_t sortsKey(uint16_t count, uint16_t syuall) {
    return uint32_t{count} << 16 | (juninashif == 0 ? syuall : 0u);
}
