#include "platform/qt/qt_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/qt/qt_text.h"
#include "surface/cp932.h"

namespace {

struct FaceMapping {
    std::string_view windowsFace;
    const char* family;
};

// The faces a file of the old program names, and the fonts the set-up installs for them.
constexpr FaceMapping kFaceMappings[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
};

QString familyOf(const LogFont& logFont) {
    const std::string_view bytes(logFont.lfFaceName,
                                 strnlen(logFont.lfFaceName, sizeof logFont.lfFaceName));
    const QString standard = QString::fromLatin1(kSystemReportFont.lfFaceName);
    const std::optional<std::string> face = fromCp932(bytes);
    if (!face)
        return standard;
    for (const FaceMapping& m : kFaceMappings)
        if (*face == m.windowsFace)
            return QString::fromLatin1(m.family);
    const QString family = toQString(*face);
    return QFontDatabase::hasFamily(family) ? family : standard;
}

// The pixel size whose cell (ascent plus descent) is cellHeight pixels.
int pixelSizeOfCell(const QFont& font, int cellHeight) {
    constexpr int kProbe = 100;
    QFont probe(font);
    probe.setPixelSize(kProbe);
    const qreal cell = QFontMetricsF(probe).height();
    if (!(cell > 0))
        return cellHeight;
    return std::max(1, static_cast<int>(std::lround(cellHeight * kProbe / cell)));
}

} // namespace

QFont qFontFromLogFont(const LogFont& logFont) {
    QFont font(familyOf(logFont));
    if ((logFont.lfPitchAndFamily & 3) == 1) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    // Held to the sizes the font dialog offers, whatever the record says: the loader
    // refuses others, but no record may make a font too small to read or too large to
    // draw, nor overflow on its way here.
    const int pixels = static_cast<int>(
        std::clamp<int64_t>(fontHeightPixels(logFont.lfHeight), kMinFontPixels, kMaxFontPixels));
    if (logFont.lfHeight < 0)
        font.setPixelSize(pixels);
    else if (logFont.lfHeight > 0)
        font.setPixelSize(pixelSizeOfCell(font, pixels));
    // The record's weights share Qt's scale; 0 means "don't care".
    if (logFont.lfWeight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(logFont.lfWeight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    return font;
}

LogFont logFontFromQFont(const QFont& font, const LogFont& base) {
    LogFont logFont = base;
    const QFontInfo info(font);
    if (const std::optional<std::string> face = toCp932(font.family().toStdString())) {
        const std::string_view name = cp932BytePrefix(*face, sizeof logFont.lfFaceName - 1);
        std::memset(logFont.lfFaceName, 0, sizeof logFont.lfFaceName);
        std::memcpy(logFont.lfFaceName, name.data(), name.size());
    }
    logFont.lfHeight = -info.pixelSize();
    logFont.lfWeight = font.weight();
    logFont.lfItalic = font.italic() ? 1 : 0;
    const bool fixed = info.fixedPitch() || hasReportCells(info.family());
    logFont.lfPitchAndFamily = (base.lfPitchAndFamily & ~3) | (fixed ? 1 : 2);
    return logFont;
}

bool hasReportCells(const QString& family) {
    // Digits, letters narrow and wide, a comma, a blank, half-width katakana; then kanji,
    // kana and a full-width digit.
    static const QString halfWidth = QStringLiteral("08,iWm ｱﾝ");
    static const QString fullWidth = QStringLiteral("第回あア０");
    QFont font(family);
    font.setPixelSize(100);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    const QFontMetricsF metrics(font);
    const qreal cell = metrics.horizontalAdvance(QLatin1Char('8'));
    const auto hasWidth = [&](const QString& probe, qreal width) {
        return std::ranges::all_of(probe, [&](QChar c) {
            return raw.supportsCharacter(c) && std::abs(metrics.horizontalAdvance(c) - width) < 0.5;
        });
    };
    return raw.isValid() && hasWidth(halfWidth, cell) && hasWidth(fullWidth, 2 * cell);
}

QFont dialogFont(QFont font) {
    const auto holdsBoth = [](QFont face) {
        face.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont raw = QRawFont::fromFont(face);
        return raw.supportsCharacter(QLatin1Char('1')) && raw.supportsCharacter(QChar(0x56de));
    };
    if (holdsBoth(font))
        return font;
    for (const QString& family :
         reportFontFamilies() + QFontDatabase::families(QFontDatabase::Japanese)) {
        QFont face = font;
        face.setFamilies({family});
        if (holdsBoth(face))
            return face;
    }
    return font;
}

QStringList reportFontFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
        if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isSmoothlyScalable(family) &&
            hasReportCells(family))
            families << family;
    return families;
}
