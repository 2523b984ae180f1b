#pragma once
// The automatic fortune of either game (kinds 6 and 7): the numbers each fortune method
// puts forward for the next draw. The two reports differ only in their candidate groups.

#include "reports/layout.h"

// Rows 0 to 17 of the report of game 3 or 4, or rows 0 and 1 saying there is no draw
// data when there is none; the batch height is the table's.
void drawAutoFortune(const ReportLayout& layout, int game);
