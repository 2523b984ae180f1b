#pragma once
// The seam behind the current date, so that a test can fix the day the dialogs see.

#include <optional>

struct YearMonth {
    int year;  // Western, four digits
    int month; // 1 to 12
};

// The local date's year and month, or the one fixed by setToday.
YearMonth currentYearMonth();
// Fixes the date; nullopt goes back to the clock.
void setToday(std::optional<YearMonth> date);
