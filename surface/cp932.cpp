#include "surface/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

#include "surface/utf8.h"

namespace {

struct Char {
    size_t length; // bytes taken from the text
    int cells;
};

// The character at the front of a non-empty text. A byte that does not start a valid
// UTF-8 sequence stands alone as one cell, so a broken text still lays out.
Char frontChar(std::string_view s) {
    const Utf8Sequence c = utf8Front(s);
    if (!c.valid)
        return {1, 1};
    // ASCII and half-width katakana are single bytes in CP932.
    const bool single = c.length == 1 || (c.codePoint >= 0xFF61 && c.codePoint <= 0xFF9F);
    return {c.length, single ? 1 : 2};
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
    // The text is checked here, not left to iconv, whose UTF-8 is not the program's.
    if (!isValidUtf8(utf8))
        return std::nullopt;
    return convert("CP932", "UTF-8", utf8);
}

std::optional<std::string> fromCp932(std::string_view bytes) {
    return convert("UTF-8", "CP932", bytes);
}
