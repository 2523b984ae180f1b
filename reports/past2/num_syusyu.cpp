// TNumbersMDIChild::DspNumsyusyu: 出現率からみた出現率, at which rank of the K draws
// before it each winning digit stood.

#include <algorithm>

#include "data/numinfo.h"
#include "reports/past2/rate_columns.h"
#include "reports/primitives.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "resources/past2_texts.h"
#include "resources/report_texts.h"
#include "surface/helpers.h"

// For every draw of the range the digits of the k draws before it are ranked afresh, and each
// winning digit adds one to the counter of the rank it held. The resulting columns thus hold ranks
// 0 to 9 where other reports hold digits, and go through the same sorting and drawing.
void TNumbersMDIChild::DspNumsyusyu(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);
    const uint32_t n = numsyuksu;
    const int k = dlg15kijun;
    const int first = tkaisu - static_cast<int>(std::min<uint32_t>(n, tkaisu));

    // One column per game, a counter per rank.
    std::array<RateColumn, 2> ranks;
    for (int i = first; i < tkaisu; ++i) {
        for (int g = 0; g < 2; ++g) {
            const int game = 3 + g;
            RateColumn base;
            // The end is exclusive, so the draw being judged does not influence its own ranking.
            // Near the first record countDigits simply finds fewer than k draws.
            countDigits(base, game, i - k, i);
            sortByRate(base, game);
            std::array<uint8_t, 10> rankOf{};
            // Turns the order around, from rank to digit into digit to rank: if 7 leads and 2
            // follows, a winning 277 adds two to rank 0 and one to rank 1.
            for (uint8_t r = 0; r < 10; ++r)
                rankOf[base.order[r]] = r;
            for (char c : winningNumber(pnuminfotop[i], game))
                ++ranks[g].counts[rankOf[digitValue(c) % 10]];
            ranks[g].total += static_cast<uint32_t>(game);
        }
    }
    if (dlg15useslt != 2) {
        // Equal counts keep ascending rank order: the all-draw counts belong to digits.
        juninashif = 1;
        sortByRate(ranks[0], 3);
        sortByRate(ranks[1], 4);
        // The flag outlives this method; left at 1, it would also change how later sorts settle
        // equal counts.
        juninashif = 0;
    }

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0),
                    SubStrcat3(kRankTitleHead, SubLtoa(static_cast<uint32_t>(k)), kRankTitleTail));
    surface.textOut(1, layout.line(1),
                    SubStrcat3(kDrawPrefix, SubLtoa(static_cast<uint32_t>(first + 1)), kRankFrom) +
                        SubStrcat3(SubLtoa(tkaisu), kRankTail));
    const Heading headings[] = {
        {1, gameName(3)},
        {8 * layout.w + dspGrpBarReach(surface, layout.w) + 1 + wideningBefore(layout, ranks, 1),
         gameName(4)}};
    drawHeadings(layout, 3, headings);
    // The place flag of 1 makes the ranks print from 1 instead of 0.
    drawRateRows(layout, ranks, 4, 1);
    layout.endBatch();
}
