#include "reports/report_params.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <variant>

#include "data/numinfo.h"

uint16_t numsyuksu = 0;
char dlg13useslt = 0;
char dlg11kijun[5] = {};
char youselnum[6] = {};
char dlg7useslt = 0;
uint16_t dlg7useslt2 = 0;
uint16_t dlg7sltfrm = 0;
uint16_t dlg7sltto = 0;
char dlg8useslt = 0;
char dlg8torf = 0;
uint16_t dlg14kakkai = 0;
uint16_t dlg14selmax = 0;
uint16_t dlg15kijun = 0;
char dlg15useslt = 0;
char btplay = 0;

ReportParams ReportParams::fromGlobals(uint16_t copies) {
    ReportParams p;
    p.copies = copies;
    if (copies & kCopyNumsyuksu)
        p.numsyuksu = ::numsyuksu;
    if (copies & kCopyDlg13useslt)
        p.dlg13useslt = ::dlg13useslt;
    if (copies & kCopyDlg11kijun)
        std::memcpy(p.dlg11kijun, ::dlg11kijun, sizeof p.dlg11kijun);
    if (copies & kCopyYouselnum)
        std::memcpy(p.youselnum, ::youselnum, sizeof p.youselnum);
    if (copies & kCopyDlg7) {
        p.dlg7useslt = ::dlg7useslt;
        p.dlg7useslt2 = ::dlg7useslt2;
        p.dlg7sltfrm = ::dlg7sltfrm;
        p.dlg7sltto = ::dlg7sltto;
    }
    if (copies & kCopyDlg8useslt)
        p.dlg8useslt = ::dlg8useslt;
    if (copies & kCopyDlg8torf)
        p.dlg8torf = ::dlg8torf;
    if (copies & kCopyDlg15kijun)
        p.dlg15kijun = ::dlg15kijun;
    if (copies & kCopyDlg15useslt)
        p.dlg15useslt = ::dlg15useslt;
    if (copies & kCopyBtplay)
        p.btplay = ::btplay;
    if ((copies & kCopySelected) && pnuminfoslt && pnuminfotop)
        p.selected = static_cast<int16_t>(pnuminfoslt - pnuminfotop);
    return p;
}

void ReportParams::restore() const {
    if (copies & kCopyNumsyuksu)
        ::numsyuksu = numsyuksu;
    if (copies & kCopyDlg13useslt)
        ::dlg13useslt = dlg13useslt;
    if (copies & kCopyDlg11kijun)
        std::memcpy(::dlg11kijun, dlg11kijun, sizeof dlg11kijun);
    if (copies & kCopyYouselnum)
        std::memcpy(::youselnum, youselnum, sizeof youselnum);
    if (copies & kCopyDlg7) {
        ::dlg7useslt = dlg7useslt;
        ::dlg7useslt2 = dlg7useslt2;
        ::dlg7sltfrm = dlg7sltfrm;
        ::dlg7sltto = dlg7sltto;
    }
    if (copies & kCopyDlg8useslt)
        ::dlg8useslt = dlg8useslt;
    if (copies & kCopyDlg8torf)
        ::dlg8torf = dlg8torf;
    if (copies & kCopyDlg15kijun)
        ::dlg15kijun = dlg15kijun;
    if (copies & kCopyDlg15useslt)
        ::dlg15useslt = dlg15useslt;
    if (copies & kCopyBtplay)
        ::btplay = btplay;
    if ((copies & kCopySelected) && selected >= 0 && selected < tkaisu && pnuminfotop)
        pnuminfoslt = pnuminfotop + selected;
}

namespace {

// A text global: its array and the array's size, the NUL included.
struct TextGlobal {
    char* text;
    size_t size;
};

// A global by its name, with the copy that holds it and where it lives.
struct ParamGlobal {
    std::string_view name;
    uint16_t copy;
    std::variant<uint16_t*, char*, TextGlobal> where; // a number, a flag byte or a text
};

const ParamGlobal kParamGlobals[] = {
    {"numsyuksu", kCopyNumsyuksu, &numsyuksu},
    {"dlg13useslt", kCopyDlg13useslt, &dlg13useslt},
    {"dlg11kijun", kCopyDlg11kijun, TextGlobal{dlg11kijun, sizeof dlg11kijun}},
    {"youselnum", kCopyYouselnum, TextGlobal{youselnum, sizeof youselnum}},
    {"dlg7useslt", kCopyDlg7, &dlg7useslt},
    {"dlg7useslt2", kCopyDlg7, &dlg7useslt2},
    {"dlg7sltfrm", kCopyDlg7, &dlg7sltfrm},
    {"dlg7sltto", kCopyDlg7, &dlg7sltto},
    {"dlg8useslt", kCopyDlg8useslt, &dlg8useslt},
    {"dlg8torf", kCopyDlg8torf, &dlg8torf},
    {"dlg14kakkai", kCopySlide, &dlg14kakkai},
    {"dlg14selmax", kCopySlide, &dlg14selmax},
    {"dlg15kijun", kCopyDlg15kijun, &dlg15kijun},
    {"dlg15useslt", kCopyDlg15useslt, &dlg15useslt},
    {"btplay", kCopyBtplay, &btplay},
};

std::optional<unsigned> decimal(std::string_view value, unsigned max) {
    unsigned n = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(value.data(), end, n);
    if (value.empty() || error != std::errc() || ptr != end || n > max)
        return std::nullopt;
    return n;
}

} // namespace

bool setParamGlobal(std::string_view name, std::string_view value, uint16_t copies) {
    for (const ParamGlobal& g : kParamGlobals) {
        if (g.name != name || !(copies & g.copy))
            continue;
        if (const auto* number = std::get_if<uint16_t*>(&g.where)) {
            const std::optional<unsigned> n = decimal(value, UINT16_MAX);
            if (n)
                **number = static_cast<uint16_t>(*n);
            return n.has_value();
        }
        if (const auto* flag = std::get_if<char*>(&g.where)) {
            const std::optional<unsigned> n = decimal(value, UINT8_MAX);
            if (n)
                **flag = static_cast<char>(*n);
            return n.has_value();
        }
        const TextGlobal text = std::get<TextGlobal>(g.where);
        if (value.size() >= text.size || value.find('\0') != std::string_view::npos)
            return false;
        std::memset(text.text, 0, text.size);
        std::memcpy(text.text, value.data(), value.size());
        return true;
    }
    return false;
}
