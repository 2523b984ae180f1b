#pragma once
// LogFont: the report font description, laid out as the 60-byte font record that the
// font settings file stores byte for byte, so that a file of the old program loads as it
// is. Heights are in device pixels; negative means the character height without internal
// leading, as the record defines it.

#include <cstdint>

#pragma pack(push, 1)
struct LogFont {
    int32_t lfHeight;
    int32_t lfWidth;
    int32_t lfEscapement;
    int32_t lfOrientation;
    int32_t lfWeight; // 400 normal, 700 bold
    uint8_t lfItalic;
    uint8_t lfUnderline;
    uint8_t lfStrikeOut;
    uint8_t lfCharSet; // 128 Shift-JIS
    uint8_t lfOutPrecision;
    uint8_t lfClipPrecision;
    uint8_t lfQuality;
    uint8_t lfPitchAndFamily; // 0x31: fixed pitch, modern family
    char lfFaceName[32];      // CP932 bytes, NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(LogFont) == 60, "the font record is 60 bytes");

// The system's standard report font: IPAGothic, 16 pixels (12 pt on a 96 dpi screen),
// fixed pitch. Its full-width glyphs are exactly twice its half-width ones, which the
// report layouts assume.
// clang-format off
inline constexpr LogFont kSystemReportFont{-16, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0x31,
                                           "IPAGothic"};
// clang-format on

// The sizes the font dialog offers, in points, and the heights of a record for them: the
// record's pixels are those of a 96 dpi screen (16 pixels are 12 points), rounded as the
// dialog rounds a size to whole pixels: 7 pixels for 5 points, 27 for 20.
inline constexpr double kMinFontPoints = 5;
inline constexpr double kMaxFontPoints = 20;
inline constexpr int32_t kMinFontPixels = static_cast<int32_t>(kMinFontPoints * 96 / 72 + 0.5);
inline constexpr int32_t kMaxFontPixels = static_cast<int32_t>(kMaxFontPoints * 96 / 72 + 0.5);

// The pixels of a record's height, a character height (negative) or a cell height
// (positive), in 64 bits: the height of INT32_MIN has no 32-bit negation.
constexpr int64_t fontHeightPixels(int32_t lfHeight) {
    return lfHeight < 0 ? -int64_t{lfHeight} : int64_t{lfHeight};
}

// Whether a record's height is one of the sizes offered: kMinFontPixels to kMaxFontPixels.
// Not 0, the record's "any size", which the dialog never writes.
constexpr bool fontHeightOffered(int32_t lfHeight) {
    const int64_t pixels = fontHeightPixels(lfHeight);
    return pixels >= kMinFontPixels && pixels <= kMaxFontPixels;
}
