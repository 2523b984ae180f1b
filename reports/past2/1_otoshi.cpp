// TNumbersMDIChild::Dsp1Otoshi: 当選番号１桁落としの出現率, the digit that remained in the
// winning numbers holding every digit of the base number.

#include <algorithm>
#include <cstring>

#include "data/numinfo.h"
#include "reports/past2/rate_columns.h"
#include "reports/primitives.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "resources/past2_texts.h"
#include "surface/helpers.h"

// Each of the latest draws is matched digit by digit against the base; when all base digits find a
// partner, the one winning digit left over is tallied and the tallies are drawn as a single column
// of rates. A two-digit base goes with game 3, any other length with game 4.
void TNumbersMDIChild::Dsp1Otoshi(ReportSurface& surface, int mode) {
    const ReportLayout layout(*this, surface, mode);
    const std::string_view base(dlg11kijun, strnlen(dlg11kijun, sizeof dlg11kijun));
    const int game = base.size() == 2 ? 3 : 4;
    const uint32_t n = numsyuksu;

    RateColumn column;
    for (int i = tkaisu - static_cast<int>(std::min<uint32_t>(n, tkaisu)); i < tkaisu; ++i) {
        const std::string_view digits = winningNumber(pnuminfotop[i], game);
        bool used[4] = {};
        bool taken[4] = {};
        size_t matches = 0;
        for (size_t p = 0; p < digits.size(); ++p) {
            for (size_t b = 0; b < base.size(); ++b) {
                // A base digit is used up by its first match, so a repeated digit must also repeat
                // in the number: base 11 against 121 takes positions 0 and 2 and leaves the 2,
                // while 123 matches only once and is passed over.
                if (!used[b] && base[b] == digits[p]) {
                    used[b] = taken[p] = true;
                    ++matches;
                    break;
                }
            }
        }
        // Only a base one digit shorter than the number leaves one digit over.
        if (matches != base.size() || base.size() + 1 != digits.size())
            continue;
        // One of the number's own positions is still free here, so for game 3 the search stops
        // before the unused fourth slot.
        const size_t rest = static_cast<size_t>(std::find(taken, taken + 4, false) - taken);
        ++column.counts[digitValue(digits[rest]) % 10];
        ++column.total;
    }
    const uint32_t m = column.total;
    // The rate is hits over the draws asked for, not over the hits.
    const auto percent = static_cast<uint32_t>(wholePercent(m, n));

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), SubStrcat3(kOneOffHead, SubAtoja(base), kOneOffTitleTail));
    surface.textOut(1, layout.line(1),
                    SubStrcat3(rangeLead(tkaisu, n), kOneOffIn, SubLtoa(m)) +
                        SubStrcat3(kOneOffRate, SubLtoa(percent), kOneOffRateTail));
    surface.textOut(1, layout.line(2), gameLine(game));
    const Heading heading[] = {{layout.w + 1, kOneOffColumn}};
    drawHeadings(layout, 4, heading);
    drawRateRows(layout, std::span(&column, 1), 5, 0);
    layout.endBatch();
}
