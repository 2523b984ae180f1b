/*
 * Draws report text, lines and filled boxes through a QPainter that the caller owns and that must
 * outlive the surface. Text, lines and boxes first report how far they reach and only then drop
 * what the clip test rejects, so a clipped drawing still yields the full extent. Text and lines
 * share the painter's one pen: text borrows it for its colour, then puts m_pen back.
 */
#include "platform/qt/qt_surface.h"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>

#include "platform/qt/qt_text.h"
#include "surface/cp932.h"

namespace {

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QPen makePen(PenStyle style, Rgb colour) {
    QPen pen(toQColor(colour), 1, style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    // Cosmetic keeps the line one device pixel wide whatever the painter's scale.
    pen.setCosmetic(true);
    return pen;
}

} // namespace

QFont defaultReportFont() {
    QFont font("IPAGothic", 12);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

TextExtent textExtentIn(const QFontMetrics& metrics, std::string_view text) {
    return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

// Metrics and raw font are both taken for the painter's device, so measured widths and drawn
// glyphs agree at a printer's resolution too. The save here pairs with the destructor's restore.
QtSurface::QtSurface(QPainter& painter, const QFont& font)
    : m_painter(painter), m_metrics(font, painter.device()),
      m_cellWidth(m_metrics.horizontalAdvance(QLatin1Char('8'))),
      m_rawFont(QRawFont::fromFont(QFont(font, painter.device()))),
      m_pen(makePen(PenStyle::Solid, Colour::Black)) {
    m_painter.save();
    m_painter.setFont(font);
    m_painter.setPen(m_pen);
}

QtSurface::~QtSurface() {
    m_painter.restore();
}

void QtSurface::textOut(int x, int y, std::string_view text) {
    // The reach comes from the cell count, so clipped text costs no conversion or layout.
    const int right = x + cp932Cells(text) * m_cellWidth;
    reached(right, y + m_metrics.height());
    if (outsideClip(x, y, right, y + m_metrics.height()))
        return;
    const QString s = toQString(text);
    // y is the top of the cell, while Qt places text by its baseline.
    const QPoint baseline(x, y + m_metrics.ascent());
    QGlyphRun run;
    int width = 0;
    const bool laidOut = layOut(s, run, width);
    if (!laidOut)
        width = m_metrics.horizontalAdvance(s);
    // Opaque, as a GDI text out: the cell behind the text is painted first.
    m_painter.fillRect(QRect(x, y, width, m_metrics.height()), Qt::white);
    m_painter.setPen(m_textColour);
    if (laidOut)
        m_painter.drawGlyphRun(baseline, run);
    else
        m_painter.drawText(baseline, s);
    m_painter.setPen(m_pen);
}

// The report texts are short runs of a fixed-pitch font without kerning or ligatures:
// glyphs placed side by side by their advances draw exactly what a text layout draws,
// without shaping every text again. A character the font lacks needs the layout's
// font fallback, so such a text is left to drawText.
bool QtSurface::layOut(const QString& text, QGlyphRun& run, int& width) {
    QList<quint32> indexes;
    QList<QPointF> positions;
    qreal x = 0;
    for (const char32_t c : text.toUcs4()) {
        auto cached = m_glyphs.constFind(c);
        if (cached == m_glyphs.constEnd()) {
            const QList<quint32> glyph = m_rawFont.glyphIndexesForString(QString::fromUcs4(&c, 1));
            // Glyph 0 means the font lacks the character. Failures are not cached, so such a
            // character is looked up again each time.
            if (glyph.size() != 1 || glyph[0] == 0)
                return false;
            const QList<QPointF> advance = m_rawFont.advancesForGlyphIndexes(glyph);
            cached = m_glyphs.insert(c, {glyph[0], advance.value(0).x()});
        }
        indexes.push_back(cached->index);
        positions.push_back(QPointF(x, 0));
        x += cached->advance;
    }
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    // Only the sum is rounded: three advances of 6.4 give 19, not 18.
    width = qRound(x);
    return true;
}

// Takes effect at the next textOut; the pen for lines is untouched.
void QtSurface::setTextColor(Rgb colour) {
    m_textColour = toQColor(colour);
}

TextExtent QtSurface::textExtent(std::string_view text) {
    return textExtentIn(m_metrics, text);
}

void QtSurface::selectPen(PenStyle style, Rgb colour) {
    m_pen = makePen(style, colour);
    m_painter.setPen(m_pen);
}

void QtSurface::moveTo(int x, int y) {
    m_current = QPoint(x, y);
}

void QtSurface::lineTo(int x, int y) {
    const QPoint to(x, y);
    // Both end points are drawn.
    reached(std::max(m_current.x(), x) + 1, std::max(m_current.y(), y) + 1);
    if (!lineOutsideClip(m_current.x(), m_current.y(), x, y))
        m_painter.drawLine(m_current, to);
    // Moves on even when the line was clipped, so the next lineTo starts from the right point.
    m_current = to;
}

void QtSurface::fillRect(int left, int top, int right, int bottom, Rgb colour) {
    // Right and bottom are exclusive: 0 to 10 fills pixels 0 to 9, so the reach needs no added 1
    // as in lineTo.
    if (right <= left || bottom <= top)
        return;
    reached(right, bottom);
    if (outsideClip(left, top, right, bottom))
        return;
    m_painter.fillRect(QRect(left, top, right - left, bottom - top), toQColor(colour));
}

void QtSurface::nextPage() {
    // On a device without pages, such as an image, the cast gives null and drawing simply
    // continues.
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(m_painter.device()))
        paged->newPage();
}
