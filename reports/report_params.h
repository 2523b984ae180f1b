#pragma once
// The parameter globals the report methods read, and the copies of them that each
// report window keeps so that it repaints with its own parameters.

#include <cstdint>

extern uint16_t numsyuksu;    // latest draws a report covers (range dialog)
extern char dlg13useslt;
extern char dlg11kijun[4];    // at most 3 digits
extern char youselnum[5];     // at most 4 digits
extern char dlg7useslt;
extern uint16_t dlg7useslt2;
extern uint16_t dlg7sltfrm;
extern uint16_t dlg7sltto;
extern char dlg8useslt;
extern char dlg8torf;
extern uint16_t dlg15kijun;
extern char dlg15useslt;

// Which globals a display kind copies (bits of ReportParams::copies).
enum CopyBits : uint16_t {
    kCopyNumsyuksu = 1 << 0,
    kCopyDlg13useslt = 1 << 1,
    kCopyDlg11kijun = 1 << 2,
    kCopyYouselnum = 1 << 3,
    kCopyDlg7 = 1 << 4,  // dlg7useslt, dlg7useslt2, dlg7sltfrm, dlg7sltto
    kCopyDlg8useslt = 1 << 5,
    kCopyDlg8torf = 1 << 6,
    kCopyDlg15kijun = 1 << 7,
    kCopyDlg15useslt = 1 << 8,
    kCopySelected = 1 << 9,  // the position of the chosen draw record, pnuminfoslt
};

struct ReportParams {
    uint16_t copies = 0;  // CopyBits of the values held
    uint16_t numsyuksu = 0;
    char dlg13useslt = 0;
    char dlg11kijun[4] = {};
    char youselnum[5] = {};
    char dlg7useslt = 0;
    uint16_t dlg7useslt2 = 0;
    uint16_t dlg7sltfrm = 0;
    uint16_t dlg7sltto = 0;
    char dlg8useslt = 0;
    char dlg8torf = 0;
    uint16_t dlg15kijun = 0;
    char dlg15useslt = 0;
    int16_t selected = -1;

    // Copies the globals named by copies.
    static ReportParams fromGlobals(uint16_t copies);
    // Writes the held copies back into their globals, and nothing else.
    void restore() const;
};
