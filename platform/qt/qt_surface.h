#pragma once
// QtSurface: the ReportSurface of the real program, drawing through a QPainter on
// whatever it targets — a report window, a printer page, a QImage or a QPdfWriter.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPen>
#include <QPoint>
#include <QRawFont>

#include "surface/report_surface.h"

class QGlyphRun;
class QPainter;

// IPAGothic 12 pt, fixed pitch: its full-width glyphs are exactly twice its half-width
// ones, which the report layouts assume.
QFont defaultReportFont();

// A text's extent in the metrics of a report font: its advance and the font's height.
TextExtent textExtentIn(const QFontMetrics& metrics, std::string_view text);

class QtSurface : public ReportSurface {
  public:
    // Saves the painter's state and selects the font, a black text colour and a solid
    // black pen; the destructor restores the state, and with it the previous pen.
    QtSurface(QPainter& painter, const QFont& font);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    void textOut(int x, int y, std::string_view text) override;
    void setTextColor(Rgb colour) override;
    TextExtent textExtent(std::string_view text) override;
    void selectPen(PenStyle style, Rgb colour) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void fillRect(int left, int top, int right, int bottom, Rgb colour) override;
    // A new page on a QPdfWriter or QPrinter; nothing elsewhere.
    void nextPage() override;

  private:
    struct Glyph {
        quint32 index;
        qreal advance;
    };
    // The text's glyphs side by side; false when the font lacks one of its characters.
    bool layOut(const QString& text, QGlyphRun& run, int& width);

    QPainter& m_painter;
    QFontMetrics m_metrics;
    int m_cellWidth; // advance of "8", for estimating a text's box from its cells
    QRawFont m_rawFont;
    QHash<char32_t, Glyph> m_glyphs;
    QColor m_textColour = Qt::black;
    QPen m_pen;
    QPoint m_current;
};
