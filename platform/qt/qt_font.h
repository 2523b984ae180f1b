#pragma once
// The QFont of a report font record.

#include <QFont>

#include "host/log_font.h"

// Family, pixel height (|lfHeight|; 0 keeps the default size), weight, italic,
// underline, strike-out and the fixed-pitch hint of the record.
QFont qFontFromLogFont(const LogFont& logFont);
