/*
 * Builds the short texts reports share, by joining fixed Japanese pieces with formatted numbers.
 */
#include "reports/primitives.h"

#include <array>

#include "resources/report_texts.h"
#include "surface/helpers.h"

std::string rangeLead(uint32_t latest, uint32_t n) {
    return SubStrcat3(kDrawPrefix, SubLtoa(latest), kRangeFrom) + SubLtoa(n);
}

std::string rangeHeading(uint32_t latest, uint32_t n) {
    return rangeLead(latest, n) + std::string(kRangeTail);
}

std::string_view gameName(int game) {
    return kGameNames[game == 3 ? 0 : 1];
}

std::string gameLine(int game) {
    return SubStrcat3(gameName(game), kGameLineTail);
}

std::string fullWidth(uint32_t value) {
    return SubAtoja(SubLtoa2(value));
}

std::string drawCountText(int k, int line) {
    constexpr std::array<int, 4> kPlaces{1000, 100, 10, 1};
    if (line == 4)
        return std::string(kDrawUnit);
    if (line < 0 || line > 3 || (line < 3 && k < kPlaces[line]))
        return {};
    return fullWidth(static_cast<uint32_t>(k / kPlaces[line] % 10));
}
