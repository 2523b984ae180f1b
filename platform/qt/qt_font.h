#pragma once
// The QFont of a report font record, and the record of a QFont.

#include <QFont>

#include "host/log_font.h"

// The record's face name (CP932) mapped to an installed family: the usual Japanese
// Windows faces to the IPA fonts, an unknown face to the standard report face. The
// height in the record's units (negative: the character height in pixels; positive:
// the cell height; 0 keeps the default size) held to kMinFontPixels to kMaxFontPixels,
// weight, italic, underline, strike-out and the fixed-pitch hint of the record. Any record
// gives a font.
QFont qFontFromLogFont(const LogFont& logFont);

// The record of font: base with the face name in CP932 (base's when the family has no
// CP932 form), the character height in pixels, weight, italic and pitch of font.
LogFont logFontFromQFont(const QFont& font, const LogFont& base);
