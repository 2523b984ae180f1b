#pragma once
// The surface folder: what reports draw on and the helpers every report shares —
// number texts, column alignment, the rate colours, the bar-graph row, the digit sorts,
// the CP932 cell widths and the numbered message boxes.
//
// ReportSurface: what every report draws on — a report window, a printer page, an
// image, a PDF, or a recording for tests. Device units, x right and y down; a text is
// placed by the top-left corner of its cell. Texts are UTF-8.

#include <algorithm>
#include <cstdint>
#include <string_view>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace Colour {
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Green{0, 180, 0};
inline constexpr Rgb BrightGreen{0, 220, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Magenta{255, 0, 255};
inline constexpr Rgb Grey{120, 120, 120};
inline constexpr Rgb White{255, 255, 255};
// The graphs' grids, the line graph's positions, the money simulation's methods and
// band, the Mini room's rates.
inline constexpr Rgb Olive{150, 180, 0};
inline constexpr Rgb YellowGreen{150, 200, 0};
inline constexpr Rgb DarkOlive{140, 140, 0};
inline constexpr Rgb LightBlue{120, 120, 255};
inline constexpr Rgb Salmon{255, 100, 100};
inline constexpr Rgb Teal{0, 160, 160};
inline constexpr Rgb Orange{255, 128, 0};
inline constexpr Rgb LightGrey{220, 220, 220};
inline constexpr Rgb DarkGreen{0, 128, 0};
} // namespace Colour

enum class PenStyle { Solid, Dot };

struct TextExtent {
    int cx = 0;
    int cy = 0;
};

class ReportSurface {
  public:
    virtual ~ReportSurface() = default;
    // Draws the text in the current colour; its cell background is painted white.
    virtual void textOut(int x, int y, std::string_view text) = 0;
    virtual void setTextColor(Rgb colour) = 0;
    virtual TextExtent textExtent(std::string_view text) = 0;
    // A pen of width 1 for later lines; the surface restores its own pen when it is done.
    virtual void selectPen(PenStyle style, Rgb colour) = 0;
    virtual void moveTo(int x, int y) = 0;
    // Draws from the current point to (x, y) and moves the current point there.
    virtual void lineTo(int x, int y) = 0;
    // Solid fill; the right and bottom edges are excluded.
    virtual void fillRect(int left, int top, int right, int bottom, Rgb colour) = 0;
    // Printer surfaces only: ends the current page and begins the next one.
    virtual void nextPage() = 0;

    // The width of "第" in the default report font on a screen, the width that lengths
    // the reports give in pixels were drawn for; the headless metrics have it too.
    static constexpr int kScreenCellWidth = 16;

    // A length the reports give in screen pixels (the bars of the rate tables) in this
    // surface's units: as given on a screen, whatever its font; on a page, in proportion
    // to the page's cell width, so that a printed bar stands to its text as on a screen.
    int fromScreen(int pixels) const { return pixels * m_pageCellWidth / kScreenCellWidth; }
    // Makes the surface a page whose "第" is cellWidth units wide.
    void setPageCellWidth(int cellWidth) { m_pageCellWidth = cellWidth; }

    // From now on, operations wholly outside this rectangle (right and bottom excluded)
    // are skipped before any text layout, so that a repaint costs what is visible.
    void setClip(int left, int top, int right, int bottom) {
        m_clip = {left, top, right, bottom};
        m_clipped = true;
    }

    // False when the band of rows from top to bottom (excluded) lies wholly outside the
    // clip: long lists skip the work of building rows that cannot be seen. A report asks
    // only about rows it draws, so the band counts toward the reach either way.
    bool rowsVisible(int top, int bottom) {
        reached(0, bottom);
        return !m_clipped || (bottom > m_clip.top && top < m_clip.bottom);
    }
    // The same for a band of columns from left to right (excluded): graphs of one column
    // per draw skip the columns that cannot be seen.
    bool columnsVisible(int left, int right) {
        reached(right, 0);
        return !m_clipped || (right > m_clip.left && left < m_clip.right);
    }

    // How far right and down (excluded) the drawing reaches since the last resetReach:
    // everything drawn, whether the clip let it through or not. A report window's scroll
    // range is the reach of its report.
    int reachRight() const { return m_reachRight; }
    int reachBottom() const { return m_reachBottom; }
    void resetReach() { m_reachRight = m_reachBottom = 0; }

  protected:
    // Widens the reach to a box whose right and bottom edges (excluded) are given.
    void reached(int right, int bottom) {
        m_reachRight = std::max(m_reachRight, right);
        m_reachBottom = std::max(m_reachBottom, bottom);
    }
    // True when the box (right and bottom excluded) lies wholly outside the clip.
    bool outsideClip(int left, int top, int right, int bottom) const {
        return m_clipped && (right <= m_clip.left || left >= m_clip.right || bottom <= m_clip.top ||
                             top >= m_clip.bottom);
    }
    // The same for a line, whose end points are both drawn.
    bool lineOutsideClip(int x1, int y1, int x2, int y2) const {
        return outsideClip(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1,
                           std::max(y1, y2) + 1);
    }

  private:
    struct {
        int left, top, right, bottom;
    } m_clip{};
    bool m_clipped = false;
    int m_pageCellWidth = kScreenCellWidth;
    int m_reachRight = 0;
    int m_reachBottom = 0;
};
