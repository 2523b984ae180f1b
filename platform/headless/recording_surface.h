#pragma once
// RecordingSurface: a ReportSurface that draws nothing and records every operation, with
// fixed metrics (a one-cell character 8 wide, a two-cell one 16, every text 16 high) so
// that tests and the renderer's ops output are the same on every machine.

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "surface/report_surface.h"

struct TextOp {
    int x, y;
    std::string text;
    Rgb rgb;
};
// A move-to and the line-to after it, in the pen of the time.
struct LineOp {
    int x1, y1, x2, y2;
    PenStyle style;
    Rgb rgb;
};
struct FillOp {
    int left, top, right, bottom;
    Rgb rgb;
};
struct PageOp {};

struct Op {
    std::variant<TextOp, LineOp, FillOp, PageOp> what;

    // One line for tests: text 16 32 "的中" rgb 0,0,255 | line 96 144 112 144 solid rgb 0,0,0
    // | fill 200 65 265 79 rgb 0,220,0 | page
    std::string line() const;
};

class RecordingSurface : public ReportSurface {
  public:
    static constexpr int kCellWidth = 8;
    static constexpr int kTextHeight = 16;
    // "第" measures as on the screen, so a page recorded here draws bars as the screen does.
    static_assert(2 * kCellWidth == kScreenCellWidth);

    void textOut(int x, int y, std::string_view text) override;
    void setTextColor(Rgb colour) override;
    TextExtent textExtent(std::string_view text) override;
    void selectPen(PenStyle style, Rgb colour) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void fillRect(int left, int top, int right, int bottom, Rgb colour) override;
    void nextPage() override;

    // Op::line() of every recorded operation, in order.
    std::vector<std::string> lines() const;

    std::vector<Op> ops;

  private:
    Rgb m_textColour = Colour::Black;
    PenStyle m_penStyle = PenStyle::Solid;
    Rgb m_penColour = Colour::Black;
    int m_x = 0;
    int m_y = 0;
};

// Draws recorded operations again on target, each in its recorded colour and pen: a
// page recorded once may be drawn on any surface. Page ops are left out.
void replayOps(std::span<const Op> ops, ReportSurface& target);
