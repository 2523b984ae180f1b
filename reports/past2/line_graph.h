#pragma once
// The line graphs of the winning numbers (kinds 25 and 26): the digit of every position
// draw by draw over the range, one coloured line per position.

#include <cstdint>

#include "reports/layout.h"

// The report of game 3 or 4 over the latest numsyuksu draws.
void drawLineGraph(const ReportLayout& layout, int32_t pageWidth, int game);
