#include "platform/qt/qt_font.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/qt/qt_text.h"

QFont qFontFromLogFont(const LogFont& logFont) {
    QFont font(toQString(std::string_view(logFont.lfFaceName,
                                          strnlen(logFont.lfFaceName, sizeof logFont.lfFaceName))));
    if (logFont.lfHeight != 0)
        font.setPixelSize(std::abs(logFont.lfHeight));
    // The record's weights share Qt's scale; 0 means "don't care".
    if (logFont.lfWeight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(logFont.lfWeight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    if ((logFont.lfPitchAndFamily & 3) == 1) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}
