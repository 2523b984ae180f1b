#pragma once
// What the reports of 過去の情報１ share: amount texts, the labelled rows of a game's
// prizes and the Mini room's grid.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/numinfo.h"
#include "reports/layout.h"

// SubLtoa of the amount followed by "円".
std::string amountText(uint32_t yen);

// Where a labelled amount's 11-cell column starts: at columnX, or where its label ends
// when columnX is negative.
void drawAmountRow(const ReportLayout& layout, int row, std::string_view label, uint32_t yen,
                   int columnX);
// Rows firstRow to firstRow + 4: straight, box, "セット", set-straight, set-box (yen's
// first four), in the current colour.
void drawPrizeRows(const ReportLayout& layout, int firstRow, std::span<const uint32_t> yen,
                   int columnX);

// A draw's Mini number: the last two digits of its Numbers 3 number, 0 to 99.
int miniNumber(const NumInfo& draw);
// The Mini room's label of number j: two digits and ":".
std::string miniLabel(int j);
// The cell of Mini number j: ten numbers a column, five columns columnCells wide in
// each of two blocks, 00 to 49 from line 3 and 50 to 99 from line 14.
struct MiniCell {
    int x, y;
};
MiniCell miniCell(const ReportLayout& layout, int j, int columnCells);
