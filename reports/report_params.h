#pragma once
// The parameter globals the report methods read, the copies of them that each report
// window keeps so that it repaints with its own parameters, and the one table of them
// that the copies, the restore, the batch slots and the command line's --set go by.

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <variant>

// The batch buffer's slots, one per collected screen (reports/batch_print.h).
inline constexpr int kBatchSlots = 4;

extern uint16_t numsyuksu;   // latest draws a report covers (range dialog)
extern char dlg13useslt;     // order of the appearance rates: 1 by rate, 2 by digit
extern char dlg11kijun[5];   // base number of the one-digit-drop rates, 2 or 3 characters
extern char youselnum[6];    // the user's chosen number, 2 to 4 digits as typed
extern char dlg7useslt;      // manual fortune elements: 1 prize amounts, 2 rates, 4 last number
extern uint16_t dlg7useslt2; // manual fortune: latest draws of the prize amount element
extern uint16_t dlg7sltfrm;  // manual fortune: first draw of the appearance rate element
extern uint16_t dlg7sltto;   // manual fortune: last draw of the appearance rate element
extern char dlg8useslt;      // other-digit rates: position flag (high four bits) and digit
extern char dlg8torf;        // other-digit rates: the game, 3 or 4, set before the dialog
extern uint16_t dlg14kakkai; // slide display: the draw of its first frame
extern uint16_t dlg14selmax; // slide display: the range asked for, the limit of its growth
extern uint16_t dlg15kijun;  // rate of rates: draws before each draw that form its ranking
extern char dlg15useslt;     // order of the rate of rates: 1 by rate, 2 by rank
extern char moneyPlay;       // money simulation: the way of play, 1 straight, 2 box, 3 set, 4 mini

// Which globals a display kind copies (bits of ReportParams::copies).
enum CopyBits : uint16_t {
    kCopyNumsyuksu = 1 << 0,
    kCopyDlg13useslt = 1 << 1,
    kCopyDlg11kijun = 1 << 2,
    kCopyYouselnum = 1 << 3,
    kCopyDlg7 = 1 << 4, // dlg7useslt, dlg7useslt2, dlg7sltfrm, dlg7sltto
    kCopyDlg8useslt = 1 << 5,
    kCopyDlg8torf = 1 << 6,
    kCopyDlg15kijun = 1 << 7,
    kCopyDlg15useslt = 1 << 8,
    kCopySelected = 1 << 9, // the position of the chosen draw record, pnuminfoslt
    // dlg14kakkai and dlg14selmax, taken by the slide window as its own sldkakkai and
    // sldselmax; the slide advances them, so they are never written back.
    kCopySlide = 1 << 10,
    kCopyMoneyPlay = 1 << 11,
};

struct ReportParams {
    uint16_t copies = 0; // CopyBits of the values held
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
    uint16_t dlg15kijun = 0;
    char dlg15useslt = 0;
    char moneyPlay = 0;
    // Not a global: the position of the record pnuminfoslt pointed at, -1 for none.
    int16_t selected = -1;

    // Copies the globals named by copies.
    static ReportParams fromGlobals(uint16_t copies);
    // Writes the held copies back into their globals, and nothing else.
    void restore() const;
};

// One parameter global: its name on the command line, the copy bit of the kinds that read
// it, the global, the window's copy of it and the batch slots that hold that copy. The
// slide's two have no copy and no slots: its window keeps them as its running state
// (sldkakkai, sldselmax), which the window and the batch handle themselves.
template <typename T> struct ParamGlobal {
    std::string_view name;
    uint16_t copy;
    T* global;
    T ReportParams::*member;
    std::array<T*, kBatchSlots> batch;
    // An old spelling of the name that the command line still takes, so that scripts
    // written before the rename keep working; empty for most.
    std::string_view alias;
};

// A number, a flag byte, or a text of one of the two lengths.
using ParamRow = std::variant<ParamGlobal<uint16_t>, ParamGlobal<char>, ParamGlobal<char[5]>,
                              ParamGlobal<char[6]>>;

// The table: every parameter global, one row each.
std::span<const ParamRow> paramGlobals();

// Calls f with every row of the table as its ParamGlobal<T>.
template <typename F> void forEachParamGlobal(F&& f) {
    for (const ParamRow& row : paramGlobals())
        std::visit(f, row);
}

// Copies one value of a parameter, a number or a text, whole.
template <typename T> void copyParam(T& to, const T& from) {
    std::memcpy(&to, &from, sizeof(T));
}

// Sets the parameter global of that name (or its alias) from text, as a command line gives it: a
// decimal integer for the numbers and the flags (a flag's byte by its unsigned value, 0 to 255),
// the characters themselves for the texts. False, with nothing set, for a name the kinds
// with these copies do not read, or a value the global cannot hold.
bool setParamGlobal(std::string_view name, std::string_view value, uint16_t copies);
