#pragma once
// The QFont of a report font record, and the record of a QFont.

#include <QFont>
#include <QStringList>

#include "host/log_font.h"

// The record's face name (CP932) mapped to an installed family: the usual Japanese
// Windows faces to the IPA fonts, an unknown face to the standard report face. The
// height in the record's units (negative: the character height in pixels; positive:
// the cell height; 0 keeps the default size) held to kMinFontPixels to kMaxFontPixels,
// weight, italic, underline, strike-out and the fixed-pitch hint of the record. Any record
// gives a font.
QFont qFontFromLogFont(const LogFont& logFont);

// The record of font: base with the face name in CP932 (base's when the family has no
// CP932 form), the character height in pixels, weight, italic and pitch of font (fixed
// also for a family of report cells).
LogFont logFontFromQFont(const QFont& font, const LogFont& base);

// The family's own glyphs are all one cell wide for half-width characters and two for
// full-width ones, as the report columns need: no glyph is taken from another face.
bool hasReportCells(const QString& family);

// The installed families a report can be drawn in: scalable, holding Japanese, with
// report cells.
QStringList reportFontFamilies();

// font where its face holds both Latin digits and Japanese, else font in an installed face
// that does, one of the report faces where there is one (the desktop's usual fallback
// for Japanese, whose full-width letters stay full-width): a label such as
// "155回から159回" then comes from one face, not its leading digits from a Latin one and
// the rest from the fallback.
QFont dialogFont(QFont font);
