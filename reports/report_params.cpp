/*
 * Holds the parameter globals and moves their values between the globals, a window's ReportParams
 * and the command line. One table, kParamGlobals, drives each of these: forEachParamGlobal visits
 * its rows, and a row takes part when its copy bit is in the caller's copies. fromGlobals takes
 * the snapshot and restore writes it back, so the same bits must select both ways. A new parameter
 * needs a row here and, if windows keep it, a member in ReportParams.
 */
#include "reports/report_params.h"

#include <charconv>
#include <limits>
#include <optional>
#include <type_traits>

#include "data/numinfo.h"
#include "reports/batch_print.h"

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
char moneyPlay = 0;

namespace {

using P = ReportParams;

// T is deduced from the global's address alone; type_identity_t keeps batch out of the deduction,
// so a braced list of addresses can be passed for the text parameters.
template <typename T>
constexpr ParamRow row(std::string_view name, uint16_t copy, T* global, T P::*member = nullptr,
                       std::type_identity_t<std::array<T*, kBatchSlots>> batch = {},
                       std::string_view alias = {}) {
    return ParamGlobal<T>{name, copy, global, member, batch, alias};
}

// The slots of a global whose four copies are one array.
template <typename T> constexpr std::array<T*, kBatchSlots> slotsOf(T (&copies)[kBatchSlots]) {
    return {&copies[0], &copies[1], &copies[2], &copies[3]};
}

constexpr ParamRow kParamGlobals[] = {
    row("numsyuksu", kCopyNumsyuksu, &numsyuksu, &P::numsyuksu, slotsOf(ikinumsyuksu)),
    row("dlg13useslt", kCopyDlg13useslt, &dlg13useslt, &P::dlg13useslt, slotsOf(ikidlg13useslt)),
    row("dlg11kijun", kCopyDlg11kijun, &dlg11kijun, &P::dlg11kijun,
        {&ikidlg11kijun0, &ikidlg11kijun1, &ikidlg11kijun2, &ikidlg11kijun3}),
    row("youselnum", kCopyYouselnum, &youselnum, &P::youselnum,
        {&ikiyouselnum0, &ikiyouselnum1, &ikiyouselnum2, &ikiyouselnum3}),
    row("dlg7useslt", kCopyDlg7, &dlg7useslt, &P::dlg7useslt, slotsOf(ikidlg7useslt)),
    row("dlg7useslt2", kCopyDlg7, &dlg7useslt2, &P::dlg7useslt2, slotsOf(ikidlg7useslt2)),
    row("dlg7sltfrm", kCopyDlg7, &dlg7sltfrm, &P::dlg7sltfrm, slotsOf(ikidlg7sltfrm)),
    row("dlg7sltto", kCopyDlg7, &dlg7sltto, &P::dlg7sltto, slotsOf(ikidlg7sltto)),
    row("dlg8useslt", kCopyDlg8useslt, &dlg8useslt, &P::dlg8useslt, slotsOf(ikidlg8useslt)),
    row("dlg8torf", kCopyDlg8torf, &dlg8torf, &P::dlg8torf, slotsOf(ikidlg8torf)),
    row("dlg14kakkai", kCopySlide, &dlg14kakkai),
    row("dlg14selmax", kCopySlide, &dlg14selmax),
    row("dlg15kijun", kCopyDlg15kijun, &dlg15kijun, &P::dlg15kijun, slotsOf(ikidlg15kijun)),
    row("dlg15useslt", kCopyDlg15useslt, &dlg15useslt, &P::dlg15useslt, slotsOf(ikidlg15useslt)),
    row("moneyPlay", kCopyMoneyPlay, &moneyPlay, &P::moneyPlay, slotsOf(batchMoneyPlay), "btplay"),
};

std::optional<unsigned> decimal(std::string_view value, unsigned max) {
    unsigned n = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(value.data(), end, n);
    // The whole text must be digits: "12a" stops before the end, "-1" is refused by from_chars for
    // an unsigned type, and 256 exceeds the 255 of a flag byte.
    if (value.empty() || error != std::errc() || ptr != end || n > max)
        return std::nullopt;
    return n;
}

// Sets a number or a flag byte from its decimal value, a text from its characters.
template <typename T> bool setFromText(T& global, std::string_view value) {
    if constexpr (std::is_array_v<T>) {
        // Equal length is refused too, since a byte must remain for the closing zero: youselnum,
        // of 6 bytes, takes at most 5 characters.
        if (value.size() >= sizeof global || value.find('\0') != std::string_view::npos)
            return false;
        // Clears the whole array first, so that a shorter text leaves no characters of the old one
        // behind it.
        std::memset(global, 0, sizeof global);
        std::memcpy(global, value.data(), value.size());
        return true;
    } else {
        const std::optional<unsigned> n =
            decimal(value, std::numeric_limits<std::make_unsigned_t<T>>::max());
        if (n)
            global = static_cast<T>(*n);
        return n.has_value();
    }
}

} // namespace

std::span<const ParamRow> paramGlobals() {
    return kParamGlobals;
}

ReportParams ReportParams::fromGlobals(uint16_t copies) {
    ReportParams p;
    p.copies = copies;
    forEachParamGlobal([&](const auto& g) {
        if ((copies & g.copy) && g.member)
            copyParam(p.*g.member, *g.global);
    });
    // Kept as an index into the table, not as an address, so restore can apply it to wherever
    // pnuminfotop points then.
    if ((copies & kCopySelected) && pnuminfoslt && pnuminfotop)
        p.selected = static_cast<int16_t>(pnuminfoslt - pnuminfotop);
    return p;
}

void ReportParams::restore() const {
    forEachParamGlobal([this](const auto& g) {
        if ((copies & g.copy) && g.member)
            copyParam(*g.global, this->*g.member);
    });
    // If fewer draws are loaded now than when the copy was taken, the index may lie past tkaisu;
    // pnuminfoslt then stays as it is.
    if ((copies & kCopySelected) && selected >= 0 && selected < tkaisu && pnuminfotop)
        pnuminfoslt = pnuminfotop + selected;
}

bool setParamGlobal(std::string_view name, std::string_view value, uint16_t copies) {
    bool taken = false;
    forEachParamGlobal([&](const auto& g) {
        // The member is not tested here, so the slide's two globals can be set although windows
        // hold no copy of them.
        if ((g.name == name || (!g.alias.empty() && g.alias == name)) && (copies & g.copy))
            taken = setFromText(*g.global, value);
    });
    return taken;
}
