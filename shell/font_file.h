#pragma once
// NUMBERS.EV2, the report font settings: "LOGFONT", the record's length as five decimal
// digits, the 60-byte record and a zero byte, 73 bytes in all.

#include <string>

#include "host/log_font.h"

inline constexpr const char* kFontFileName = "NUMBERS.EV2";
inline constexpr const char* kFontTempName = "NUMTEMP.TP3";

// The file's bytes for the record.
std::string fontFileBytes(const LogFont& font);

// Reads the record from NUMBERS.EV2 into font. False, with font untouched and no message,
// when the file is missing or unreadable, its length field is not five digits saying 60,
// it is shorter than that length, or the record's height is not one of the sizes the font
// dialog offers (fontHeightOffered).
bool loadFontFile(LogFont& font);

// Rewrites NUMBERS.EV2 with the record, safely. False when the rewrite failed; the old
// file is then unchanged and message 6 has been shown.
bool saveFontFile(const LogFont& font);
