// TNumbersMDIChild::DspNum3ato and DspNum4ato: the numbers each fortune method puts
// forward for the next draw. The two games differ only in their candidate groups.

#include <string>
#include <vector>

#include "data/numinfo.h"
#include "fortune/auto_groups.h"
#include "resources/fortune_texts.h"
#include "shell/report_window.h"
#include "surface/helpers.h"

void TNumbersMDIChild::DspNum3ato(ReportSurface& surface, int mode) {
    dspsts = 6;
    DspAutoFortune(surface, 3, mode);
}

void TNumbersMDIChild::DspNum4ato(ReportSurface& surface, int mode) {
    dspsts = 7;
    DspAutoFortune(surface, 4, mode);
}

void TNumbersMDIChild::DspAutoFortune(ReportSurface& surface, int game, int mode) {
    const TextExtent unit = surface.textExtent("第");
    const int w = unit.cx;
    const int h = unit.cy;
    const int y0 = mode == kModeBatch ? ikiuchicnt * h : 0;
    if (mode == kModeCreate)
        ResetScroller(surface);
    auto row = [&](int r) { return y0 + r * h; };

    surface.setTextColor(Colour::Black);
    surface.textOut(1, row(0), SubStrcat3("第", SubLtoa(tkaisu + 1u), kAutoHeadTail));
    for (int method = 1; method <= 7; ++method) {
        const int r = 2 * method - 1;
        surface.textOut(1, row(r), kAutoMethodTexts[method - 1]);
        // Group g starts at column (k + 1) g, one empty column after each group.
        const std::vector<std::string> groups = autoGroups(game, method);
        for (size_t g = 0; g < groups.size(); ++g) {
            surface.setTextColor(g == 0 ? Colour::Blue : Colour::Green);
            for (size_t i = 0; i < groups[g].size(); ++i) {
                const int column = static_cast<int>(g * (groups[g].size() + 1) + i);
                surface.textOut(10 + column * (w + 1), row(r + 1), groups[g].substr(i, 1));
            }
        }
        surface.setTextColor(Colour::Black);
    }
    surface.textOut(1, row(16), kAutoBoxAdvice);
    surface.textOut(1, row(17), kAutoGoodLuck);

    if (mode == kModeBatch)
        ikiuchicnt += 20;
}
