#pragma once
// The reports that count digits of every draw of a range (kinds 21, 22, 35, 36): how
// many digits a winning number shares with the one before (continuity), or how many of
// its digits are odd, as counts, rates and a graph; one page for both games.

#include <cstdint>

#include "reports/layout.h"

enum class DigitCount { Common, Odd };

// Digits of cur found in prev, each digit of prev matched at most once (112 after 121
// gives 3, 111 after 123 gives 1); n digits each.
int commonDigits(const char* prev, const char* cur, int n);
// Digits of the n digits of num that are odd.
int oddDigits(const char* num, int n);

// The report of game 3 or 4 over the latest numsyuksu draws; when the range is every
// draw, the first has none before it and is left out.
void drawDigitCounts(const ReportLayout& layout, int32_t pageWidth, DigitCount rule, int game);
