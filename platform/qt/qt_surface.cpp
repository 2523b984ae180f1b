#include "platform/qt/qt_surface.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>

#include "surface/cp932.h"

namespace {

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPen makePen(PenStyle style, Rgb colour) {
    QPen pen(toQColor(colour), 1, style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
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

QtSurface::QtSurface(QPainter& painter, const QFont& font)
    : m_painter(painter), m_metrics(font, painter.device()),
      m_cellWidth(m_metrics.horizontalAdvance(QLatin1Char('8'))),
      m_pen(makePen(PenStyle::Solid, Colour::Black)) {
    m_painter.save();
    m_painter.setFont(font);
    m_painter.setPen(m_pen);
}

QtSurface::~QtSurface() {
    m_painter.restore();
}

void QtSurface::textOut(int x, int y, std::string_view text) {
    if (outsideClip(x, y, x + cp932Cells(text) * m_cellWidth, y + m_metrics.height()))
        return;
    const QString s = toQString(text);
    // Opaque, as a GDI text out: the cell behind the text is painted first.
    m_painter.fillRect(QRect(x, y, m_metrics.horizontalAdvance(s), m_metrics.height()), Qt::white);
    m_painter.setPen(m_textColour);
    m_painter.drawText(QPoint(x, y + m_metrics.ascent()), s);
    m_painter.setPen(m_pen);
}

void QtSurface::setTextColor(Rgb colour) {
    m_textColour = toQColor(colour);
}

TextExtent QtSurface::textExtent(std::string_view text) {
    return {m_metrics.horizontalAdvance(toQString(text)), m_metrics.height()};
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
    if (!lineOutsideClip(m_current.x(), m_current.y(), x, y))
        m_painter.drawLine(m_current, to);
    m_current = to;
}

void QtSurface::fillRect(int left, int top, int right, int bottom, Rgb colour) {
    if (right <= left || bottom <= top || outsideClip(left, top, right, bottom))
        return;
    m_painter.fillRect(QRect(left, top, right - left, bottom - top), toQColor(colour));
}

void QtSurface::nextPage() {
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(m_painter.device()))
        paged->newPage();
}
