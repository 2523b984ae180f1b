#include "surface/cp932.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace {

struct Char {
    size_t length; // bytes taken from the text
    int cells;
};

// The character at the front of a non-empty text. A byte that does not start a valid
// UTF-8 sequence stands alone as one cell, so a broken text still lays out.
Char frontChar(std::string_view s) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80)
        return {1, 1};
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || s.size() < length)
        return {1, 1};
    uint32_t cp = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {1, 1};
        cp = cp << 6 | (byte(i) & 0x3F);
    }
    // Overlong forms and surrogates are as broken as a stray byte.
    constexpr uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {1, 1};
    // Half-width katakana are single bytes in CP932.
    return {length, cp >= 0xFF61 && cp <= 0xFF9F ? 1 : 2};
}

std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char buffer[256];
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr);
        // EILSEQ: no counterpart or a broken sequence; EINVAL: the text ends inside one.
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    return out;
}

} // namespace

int cp932Cells(std::string_view utf8) {
    int cells = 0;
    while (!utf8.empty()) {
        const Char c = frontChar(utf8);
        cells += c.cells;
        utf8.remove_prefix(c.length);
    }
    return cells;
}

std::string_view cp932Prefix(std::string_view utf8, int cells) {
    size_t end = 0;
    while (end < utf8.size()) {
        const Char c = frontChar(utf8.substr(end));
        if (c.cells > cells)
            break;
        cells -= c.cells;
        end += c.length;
    }
    return utf8.substr(0, end);
}

std::string_view cp932BytePrefix(std::string_view bytes, size_t length) {
    size_t end = 0;
    while (end < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[end]);
        const size_t size =
            (lead >= 0x81 && lead <= 0x9f) || (lead >= 0xe0 && lead <= 0xfc) ? 2 : 1;
        if (end + size > length)
            break;
        end += size;
    }
    return bytes.substr(0, std::min(end, bytes.size()));
}

std::optional<std::string> toCp932(std::string_view utf8) {
    return convert("CP932", "UTF-8", utf8);
}

std::optional<std::string> fromCp932(std::string_view bytes) {
    return convert("UTF-8", "CP932", bytes);
}
