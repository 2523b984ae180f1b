#include "surface/utf8.h"

#include <cstdint>

namespace {

// The well-formed sequences by their lead byte (Unicode's table 3-7). The range of the
// second byte is what rules out overlong forms, surrogates and code points above
// U+10FFFF; every later byte is 80 to BF.
struct LeadRange {
    uint8_t first, last; // the lead bytes of the row
    uint8_t length;
    uint8_t low, high; // the second byte
};
constexpr LeadRange kLeads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, // C0 and C1 lead only overlong forms
    {0xE0, 0xE0, 3, 0xA0, 0xBF}, // no overlong form
    {0xE1, 0xEC, 3, 0x80, 0xBF}, //
    {0xED, 0xED, 3, 0x80, 0x9F}, // no surrogate
    {0xEE, 0xEF, 3, 0x80, 0xBF}, //
    {0xF0, 0xF0, 4, 0x90, 0xBF}, // no overlong form
    {0xF1, 0xF3, 4, 0x80, 0xBF}, //
    {0xF4, 0xF4, 4, 0x80, 0x8F}, // nothing above U+10FFFF
};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

} // namespace

Utf8Sequence utf8Front(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80)
        return {1, true, lead};
    for (const LeadRange& row : kLeads) {
        if (lead < row.first || lead > row.last)
            continue;
        char32_t codePoint = lead & (0x7F >> row.length);
        for (size_t i = 1; i < row.length; ++i) {
            const uint8_t low = i == 1 ? row.low : 0x80, high = i == 1 ? row.high : 0xBF;
            if (i >= text.size() || byte(i) < low || byte(i) > high)
                return {i, false, 0};
            codePoint = codePoint << 6 | (byte(i) & 0x3F);
        }
        return {row.length, true, codePoint};
    }
    // A continuation byte, or a lead byte of no well-formed sequence.
    return {1, false, 0};
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const Utf8Sequence s = utf8Front(text);
        if (!s.valid)
            return false;
        text.remove_prefix(s.length);
    }
    return true;
}

std::string toValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Sequence s = utf8Front(bytes);
        if (s.valid)
            out.append(bytes.substr(0, s.length));
        else
            out.append(kReplacement);
        bytes.remove_prefix(s.length);
    }
    return out;
}
