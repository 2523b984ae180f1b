/*
 * Holds the drawing and numbering that the reports share. A block of prizes is built from single
 * rows, each a label at the left margin and an amount right-aligned in a column. The Mini helpers
 * turn a draw into its number, and a number into its label and place in the grid.
 */
#include "reports/past1/past1.h"

#include "resources/past1_texts.h"
#include "surface/helpers.h"

std::string amountText(uint32_t yen) {
    return SubLtoa(yen) + std::string(kPastYen);
}

void drawAmountRow(const ReportLayout& layout, int row, std::string_view label, uint32_t yen,
                   int columnX) {
    ReportSurface& surface = layout.surface;
    const int y = layout.line(row);
    surface.textOut(1, y, label);
    drawRight(surface, columnX >= 0 ? columnX : surface.textExtent(label).cx, y, amountText(yen),
              11);
}

void drawPrizeRows(const ReportLayout& layout, int firstRow, std::span<const uint32_t> yen,
                   int columnX) {
    // yen needs at least four entries; a fifth is not drawn here.
    drawAmountRow(layout, firstRow, kPastStraight, yen[0], columnX);
    drawAmountRow(layout, firstRow + 1, kPastBox, yen[1], columnX);
    layout.surface.textOut(1, layout.line(firstRow + 2), kPastSet);
    drawAmountRow(layout, firstRow + 3, kPastStraight, yen[2], columnX);
    drawAmountRow(layout, firstRow + 4, kPastBox, yen[3], columnX);
}

int miniNumber(const NumInfo& draw) {
    // 047 gives 4 * 10 + 7 = 47; the first digit plays no part.
    return (draw.num3[1] & 0x0F) * 10 + (draw.num3[2] & 0x0F);
}

std::string miniLabel(int j) {
    return std::string{static_cast<char>('0' + j / 10), static_cast<char>('0' + j % 10), ':'};
}

MiniCell miniCell(const ReportLayout& layout, int j, int columnCells) {
    const int group = j / 10;
    const int line = j % 10 + (group < 5 ? 3 : 14);
    return {1 + layout.x(columnCells) * (group % 5), layout.line(line)};
}
