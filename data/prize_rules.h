#pragma once
// The prize rules of Numbers 3 and Numbers 4 in one place: what a ticket of each way of
// play wins in a draw, the amounts the compact form derives from the straight prize, and
// what the stored amounts of a draw must satisfy.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/numinfo.h"

// Ways of play, as moneyPlay holds them.
inline constexpr int kPlayStraight = 1;
inline constexpr int kPlayBox = 2;
inline constexpr int kPlaySet = 3;
inline constexpr int kPlayMini = 4; // Numbers 3 only

// The different orders of the number's digits: 6 for 123, 3 for 112, 24 for 1234, 12 for
// 1123, 6 for 1122, 4 for 1112, 1 when all are equal.
uint32_t ordersOf(std::string_view number);
// The price of one ticket (a unit) for one draw, in every way of play.
inline constexpr int64_t kTicketYen = 200;

// The digits of value (digits of them, leading zeros included) in ascending order, as a
// value: a ticket matches a draw in some order exactly when their keys are equal.
uint16_t boxKey(int value, int digits);
// Whether every digit of value (a triple 111, a quad 0000) is the same: such a number
// has only one order, so no box or set prize.
bool allDigitsEqual(int value, int digits);

// The yen one ticket wins: ticket and winning are k-digit values (k = 3 or 4), kgk the
// draw's amounts. Straight wins kgk[0] on an exact match; box kgk[1] on a match in any
// order; set kgk[2] on an exact match and kgk[3] on another order; mini kgk[4] when the
// last two digits are the same in order. A triple played as box or set is bought, and
// wins, as straight.
int64_t ticketWinnings(int ticket, int winning, const uint32_t* kgk, int digits, int play);

// The set prizes: half a straight and half a box bet, each half rounded down to 100 yen.
uint32_t setStraightPrize(uint32_t straight, uint32_t box);
uint32_t setBoxPrize(uint32_t box);

// A game's amounts as the compact form derives them from the winning number (its digits)
// and the straight prize: box = straight over the number's orders, set-straight and set-box
// as above, Mini = straight / 10 (Numbers 3), each rounded down to 100 yen; a number whose
// digits are all equal has no box or set prize (0).
Amounts derivedAmounts(std::string_view number, uint32_t straight);

// The rules the stored amounts of a draw must satisfy, in the order they are checked.
enum class AmountRule {
    SetStraight,    // set-straight = (straight + box) / 2 rounded down to 100 yen
    SetBox,         // set-box = box / 2 rounded down to 100 yen
    TripleHasBox,   // a triple (quad) has no box or set amount
    ZeroPrize,      // no prize that exists is 0
    SameAsPrevious, // the amounts do not all equal the previous draw's
};
// The rule's short key, as JSON names it ("setStraight"), and its sentence for the window.
std::string_view ruleKey(AmountRule rule);
std::string_view ruleText(AmountRule rule);

// One game's amounts of a draw, as stored or as published.
struct GameAmounts {
    std::string_view number;   // the winning number's digits, 3 or 4 of them
    Amounts amounts;           // straight, box, set-straight, set-box (, Mini)
    bool onlyStraight = false; // the compact form: the others are derived, not stored
};

// The rules the amounts break, in rule order. Derived amounts are not checked: they hold
// the rules by construction. previous is the same game of the draw before, null when there
// is none; the amounts are compared with it only when both are stored whole.
std::vector<AmountRule> brokenRules(const GameAmounts& draw, const GameAmounts* previous);

// A rule broken by a game of a draw, with that game's winning number and amounts.
struct AmountFinding {
    uint16_t draw;
    int game;
    AmountRule rule;
    std::string number;
    Amounts amounts;
};

// Every rule broken by the count draws from draws (draw i + 1 at position i), by draw,
// Numbers 3 before Numbers 4, in rule order; compact: the file is in the compact form
// (usefilfmt), whose draws hold only their straight amounts.
std::vector<AmountFinding> checkAmounts(const NumInfo* draws, size_t count, bool compact);
