#pragma once
// The same-digit statistics (kinds 23 and 24): every winning number of the range sorted
// by its equal digits, as counts, rates and a graph with the repeated digit above each
// column.

#include <cstdint>

#include "reports/layout.h"

// A winning number's class — 0 all digits different, 1 one digit twice, 2 one digit three
// times, 3 two digits twice each, 4 one digit four times — and its repeated digits as
// characters, 0 where none.
struct SameDigits {
    uint8_t kind = 0;
    char first = 0;
    char second = 0; // Numbers 4 only
};

SameDigits sameDigits3(const char* num3);
SameDigits sameDigits4(const char* num4);

// The report of game 3 or 4 over the latest numsyuksu draws.
void drawSameDigits(const ReportLayout& layout, int32_t pageWidth, int game);
