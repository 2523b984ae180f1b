/*
 * Turns drawing calls into Op records, and turns records back into text lines or drawing calls.
 * Setting the text colour, the pen or the current point records nothing: the values are copied
 * into the next text or line op, so they must be set before the drawing call. Text, lines and
 * fills first pass their far corner to reached and are then left out of ops if the clip test
 * rejects them. replayOps goes the other way and needs nothing but the ops themselves.
 */
#include "platform/headless/recording_surface.h"

#include <algorithm>

#include "surface/cp932.h"

namespace {

std::string rgbText(Rgb c) {
    return "rgb " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string quoted(std::string_view text) {
    // A quote or backslash inside the text gets a backslash before it, so that the closing quote
    // stays unambiguous: a"b becomes "a\"b".
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            q += '\\';
        q += c;
    }
    return q + '"';
}

// A space follows every value, the last one too, so callers append the next field directly: {16,
// 32} gives "16 32 ".
std::string numbers(std::initializer_list<int> values) {
    std::string text;
    for (int v : values)
        text += std::to_string(v) + ' ';
    return text;
}

} // namespace

std::string Op::line() const {
    if (const auto* t = std::get_if<TextOp>(&what))
        return "text " + numbers({t->x, t->y}) + quoted(t->text) + ' ' + rgbText(t->rgb);
    if (const auto* l = std::get_if<LineOp>(&what))
        return "line " + numbers({l->x1, l->y1, l->x2, l->y2}) +
               (l->style == PenStyle::Solid ? "solid " : "dot ") + rgbText(l->rgb);
    if (const auto* f = std::get_if<FillOp>(&what))
        return "fill " + numbers({f->left, f->top, f->right, f->bottom}) + rgbText(f->rgb);
    // PageOp is the one alternative of the variant left here; a new kind of op needs its own
    // branch above or it would read as a page.
    return "page";
}

void RecordingSurface::textOut(int x, int y, std::string_view text) {
    // A text of 3 cells at x 16 is 24 wide and ends at 40, one past its last pixel column.
    const int right = x + cp932Cells(text) * kCellWidth;
    // Comes before the clip test, so text that is not recorded still counts towards the reach.
    reached(right, y + kTextHeight);
    if (outsideClip(x, y, right, y + kTextHeight))
        return;
    ops.push_back({TextOp{x, y, std::string(text), m_textColour}});
}

void RecordingSurface::setTextColor(Rgb colour) {
    m_textColour = colour;
}

TextExtent RecordingSurface::textExtent(std::string_view text) {
    return {cp932Cells(text) * kCellWidth, kTextHeight};
}

void RecordingSurface::selectPen(PenStyle style, Rgb colour) {
    m_penStyle = style;
    m_penColour = colour;
}

void RecordingSurface::moveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void RecordingSurface::lineTo(int x, int y) {
    // Both end points are drawn.
    reached(std::max(m_x, x) + 1, std::max(m_y, y) + 1);
    // The op takes both end points and the pen, so a moveTo leaves no op of its own.
    if (!lineOutsideClip(m_x, m_y, x, y))
        ops.push_back({LineOp{m_x, m_y, x, y, m_penStyle, m_penColour}});
    // The point moves on even when the line was clipped; otherwise the next lineTo of a polyline
    // would start from the wrong place.
    m_x = x;
    m_y = y;
}

void RecordingSurface::fillRect(int left, int top, int right, int bottom, Rgb colour) {
    // An empty or inverted rectangle covers no pixels and must not extend the reach.
    if (right > left && bottom > top)
        reached(right, bottom);
    if (outsideClip(left, top, right, bottom))
        return;
    ops.push_back({FillOp{left, top, right, bottom, colour}});
}

void RecordingSurface::nextPage() {
    // No clip test applies, and text colour, pen and current point carry over to the next page.
    ops.push_back({PageOp{}});
}

std::vector<std::string> RecordingSurface::lines() const {
    std::vector<std::string> result;
    result.reserve(ops.size());
    for (const Op& op : ops)
        result.push_back(op.line());
    return result;
}

// Colour and pen are set again before every op, so the target's earlier state does not matter, but
// it is left changed afterwards. The span must not view the target's own ops, since appending to
// them can move the storage.
void replayOps(std::span<const Op> ops, ReportSurface& target) {
    for (const Op& op : ops) {
        if (const auto* t = std::get_if<TextOp>(&op.what)) {
            target.setTextColor(t->rgb);
            target.textOut(t->x, t->y, t->text);
        } else if (const auto* l = std::get_if<LineOp>(&op.what)) {
            target.selectPen(l->style, l->rgb);
            target.moveTo(l->x1, l->y1);
            target.lineTo(l->x2, l->y2);
        } else if (const auto* f = std::get_if<FillOp>(&op.what)) {
            target.fillRect(f->left, f->top, f->right, f->bottom, f->rgb);
        }
    }
}
