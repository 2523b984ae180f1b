#include "reports/fortune/auto_fortune.h"

#include <string>
#include <vector>

#include "data/numinfo.h"
#include "fortune/auto_groups.h"
#include "resources/fortune_texts.h"
#include "surface/helpers.h"

void drawAutoFortune(const ReportLayout& layout, int game) {
    ReportSurface& surface = layout.surface;
    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), SubStrcat3("第", SubLtoa(tkaisu + 1u), kAutoHeadTail));
    // Without draws every digit ties at zero: the rows would be the tie-breaks' order.
    if (tkaisu == 0) {
        surface.textOut(1, layout.line(1), kFortuneNoDraws);
        return;
    }
    for (int method = 1; method <= 7; ++method) {
        const int r = 2 * method - 1;
        surface.textOut(1, layout.line(r), kAutoMethodTexts[method - 1]);
        // Digits stand one a column, column c at 10 + c (w + 1); group g starts at
        // column (k + 1) g, one empty column after each group.
        const std::vector<std::string> groups = autoGroups(game, method);
        for (size_t g = 0; g < groups.size(); ++g) {
            surface.setTextColor(g == 0 ? Colour::Blue : Colour::Green);
            for (size_t i = 0; i < groups[g].size(); ++i) {
                const int column = static_cast<int>(g * (groups[g].size() + 1) + i);
                surface.textOut(10 + column * (layout.w + 1), layout.line(r + 1),
                                groups[g].substr(i, 1));
            }
        }
        surface.setTextColor(Colour::Black);
    }
    surface.textOut(1, layout.line(16), kAutoBoxAdvice);
    surface.textOut(1, layout.line(17), kAutoGoodLuck);
}
