#pragma once
// The data folder: the draw history — the draw record, the globals that hold the draws
// in memory, NUMBERS.DAT's loaders and field readers, and the text file reader.
//
// The draw record and the globals that hold the draw history in memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

// One game's fields of a record, game 3 or 4. The amounts are read by value: the packed
// fields are not aligned, so no reference or pointer to them may be taken.

// The digits of a game's winning number.
constexpr int digitCount(int game) {
    return game == 3 ? 3 : 4;
}

// A game's winning number, its digits without the NUL.
inline std::string_view winningNumber(const NumInfo& draw, int game) {
    return {game == 3 ? draw.num3 : draw.num4, static_cast<size_t>(digitCount(game))};
}

inline uint32_t straightAmount(const NumInfo& draw, int game) {
    return game == 3 ? draw.num3kgk[0] : draw.num4kgk[0];
}

// A game's amounts copied out of the record, as a range: straight, box, set-straight,
// set-box, then for Numbers 3 the Mini amount (Numbers 4 has four, and yen[4] is 0).
struct Amounts {
    std::array<uint32_t, 5> yen{};
    size_t count = 0;

    const uint32_t* begin() const { return yen.data(); }
    const uint32_t* end() const { return yen.data() + count; }
    size_t size() const { return count; }
    uint32_t operator[](size_t i) const { return yen[i]; }
};

inline Amounts amounts(const NumInfo& draw, int game) {
    if (game == 3)
        return {
            {draw.num3kgk[0], draw.num3kgk[1], draw.num3kgk[2], draw.num3kgk[3], draw.num3kgk[4]},
            5};
    return {{draw.num4kgk[0], draw.num4kgk[1], draw.num4kgk[2], draw.num4kgk[3], 0}, 4};
}

// The stored prediction of a method 1 to 6, its digits without the NUL.
inline std::string_view prediction(const NumInfo& draw, int game, int method) {
    return {game == 3 ? draw.num3ura[method - 1] : draw.num4ura[method - 1],
            static_cast<size_t>(digitCount(game))};
}

// The hit grade of a method 1 to 7, as the fortune pass stored it.
inline uint8_t grade(const NumInfo& draw, int game, int method) {
    return game == 3 ? draw.num3atr[method - 1] : draw.num4atr[method - 1];
}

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
