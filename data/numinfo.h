#pragma once
// The data folder: the draw history — the draw record, the globals that hold the draws
// in memory, NUMBERS.DAT's loaders and field readers, and the text file reader.
//
// The draw record and the globals that hold the draw history in memory.

#include <cstdint>

#pragma pack(push, 1)
// NumInfo: one past draw. The loaders fill kaisu .. num3kgk; the fortune pass fills the rest.
struct NumInfo {
    char kaisu[6];       // 回数: draw number, decimal digits, NUL-terminated
    char num4[5];        // Numbers 4 winning number, thousands digit first
    uint32_t num4kgk[4]; // 金額 in yen: straight, box, set-straight, set-box
    char num3[4];        // Numbers 3 winning number, hundreds digit first
    uint32_t num3kgk[5]; // straight, box, set-straight, set-box, mini
    int16_t idx;         // position in the array
    char num3ura[6][4];  // 占い: Numbers 3 predictions of methods 1 to 6
    char num4ura[6][5];  // Numbers 4 predictions of methods 1 to 6
    uint8_t num3atr[8];  // 当たり: hit grades of methods 1 to 7, then a spare byte
    uint8_t num4atr[8];
};
#pragma pack(pop)
static_assert(sizeof(NumInfo) == 123, "NumInfo is a byte-packed 123-byte record");

// glmnuenbf bits tested by the command enablers.
inline constexpr uint8_t kMnuNoData = 0x04;    // no valid draw data for the rest of the run
inline constexpr uint8_t kMnuBaseMoved = 0x08; // analysis base lies before the file's last draw

extern NumInfo* pnuminfotop; // the draw array: tkaisu records and one spare record
extern NumInfo* pnuminfoslt; // shared record cursor
extern uint16_t tkaisu;      // draws in use, also the number of the latest draw in use
extern uint16_t chgtkaisu;   // draws the file holds
extern char usefilfmt;       // 1 once a compact-form marker line has been read
extern uint8_t glmnuenbf;    // state flags, kMnuNoData and kMnuBaseMoved
extern bool sampleHistory;   // the file loaded last is the fictitious sample (kSampleComment)

// Frees the draw array; pnuminfotop and pnuminfoslt become null, and no file is loaded
// (isLoadedHistory).
void freeNumInfo();
