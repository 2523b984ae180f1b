// TNumbersMDIChild::DspNumKakInf: 回数別抽せん結果, the winning numbers and every prize
// of the draw at pnuminfoslt, each game's block coloured by its straight prize against
// the game's average.

#include <string>
#include <string_view>

#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "reports/past1/past1.h"
#include "reports/primitives.h"
#include "reports/report_window.h"
#include "resources/past1_texts.h"
#include "surface/helpers.h"

void TNumbersMDIChild::DspNumKakInf(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);
    const NumInfo& draw = *pnuminfoslt;
    const int column = layout.x(7);

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0),
                    "第" + std::string(draw.kaisu) + std::string(kKakInfHeadTail));
    surface.textOut(1, layout.line(1), kKakInfLead);

    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(3) + 1, layout.line(3), gameName(3));
    surface.setTextColor(Colour::Black);
    // The colour holds for the whole block, labels included.
    Subclrset(num3strkgkave, draw.num3kgk[0], surface);
    surface.textOut(1, layout.line(4), kPastWinning);
    surface.textOut(layout.x(9), layout.line(4), SubAtoja(winningNumber(draw, 3)));
    drawPrizeRows(layout, 5, amounts(draw, 3), column);
    drawAmountRow(layout, 10, kPastMini, draw.num3kgk[4], column);

    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(3) + 1, layout.line(11), gameName(4));
    surface.setTextColor(Colour::Black);
    Subclrset(num4strkgkave, draw.num4kgk[0], surface);
    surface.textOut(1, layout.line(12), kPastWinning);
    drawRight(surface, column, layout.line(12), SubAtoja(winningNumber(draw, 4)), 11);
    drawPrizeRows(layout, 13, amounts(draw, 4), column);

    layout.endBatch();
}
