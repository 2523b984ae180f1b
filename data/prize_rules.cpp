/*
 * Works out what a ticket wins in a draw, derives a draw's other amounts from its straight prize,
 * and tests stored amounts for consistency. Any-order matches compare sorted-digit keys, looked up
 * in tables that are built on first use. The set prize helpers serve both derivedAmounts and
 * brokenRules, so a change in their rounding moves the derived amounts and the check together.
 * checkAmounts walks the draws in order and hands brokenRules each game with the same game of the
 * draw before.
 */
#include "data/prize_rules.h"

#include <algorithm>
#include <array>

#include "resources/check_texts.h"

namespace {

int modulusOf(int digits) {
    return digits == 3 ? 1000 : 10000;
}

std::vector<uint16_t> makeKeys(int digits) {
    const int modulus = modulusOf(digits);
    std::vector<uint16_t> keys(modulus);
    for (int v = 0; v < modulus; ++v) {
        // Digits come off the low end and leading zeros count: with three digits, 201 and 12 both
        // sort to 0, 1, 2 and share the key 12.
        int d[4] = {};
        for (int i = 0, x = v; i < digits; ++i, x /= 10)
            d[i] = x % 10;
        std::sort(d, d + digits);
        int key = 0;
        for (int i = 0; i < digits; ++i)
            key = key * 10 + d[i];
        keys[v] = static_cast<uint16_t>(key);
    }
    return keys;
}

// The keys of every value, made once: the money simulation asks for millions of them.
const std::vector<uint16_t>& digitKeys(int digits) {
    static const std::vector<uint16_t> keys3 = makeKeys(3);
    static const std::vector<uint16_t> keys4 = makeKeys(4);
    return digits == 3 ? keys3 : keys4;
}

bool allSame(std::string_view number) {
    return number.find_first_not_of(number.front()) == std::string_view::npos;
}

// Whether a game's prize at index (straight, box, set-straight, set-box, Mini) exists for a
// number: straight and Mini always, the others unless its digits are all equal.
bool prizeExists(size_t index, bool allEqual) {
    return index == 0 || index == 4 || !allEqual;
}

} // namespace

uint32_t ordersOf(std::string_view number) {
    // A digit character's value is its low four bits. Each step is exact: the orders of
    // the first i digits are a whole number.
    std::array<uint32_t, 16> times{};
    uint32_t orders = 1;
    for (size_t i = 0; i < number.size(); ++i) {
        orders *= static_cast<uint32_t>(i + 1);
        // For 1122 orders goes 1, 1, 3, 6: multiplied by 1, 2, 3, 4 and divided by 1, 2, 1, 2.
        orders /= ++times[number[i] & 0x0F];
    }
    return orders;
}

uint16_t boxKey(int value, int digits) {
    // value indexes the table directly, so it must lie in 0 to 999 or 0 to 9999.
    return digitKeys(digits)[value];
}

// 111 or 1111 divides exactly the values whose digits are all equal.
bool allDigitsEqual(int value, int digits) {
    return value % (modulusOf(digits) / 9) == 0;
}

int64_t ticketWinnings(int ticket, int winning, const uint32_t* kgk, int digits, int play) {
    // Mini comes before the test for equal digits: a Mini ticket 111 wins on 211, which an exact
    // match would refuse.
    if (play == kPlayMini)
        return ticket % 100 == winning % 100 ? kgk[4] : 0;
    if (play == kPlayStraight || allDigitsEqual(ticket, digits))
        return ticket == winning ? kgk[0] : 0;
    if (boxKey(ticket, digits) != boxKey(winning, digits))
        return 0;
    if (play == kPlayBox)
        return kgk[1];
    return ticket == winning ? kgk[2] : kgk[3];
}

// The sum is taken in 64 bits so that a straight prize near the 32-bit limit does not wrap.
uint32_t setStraightPrize(uint32_t straight, uint32_t box) {
    // Dividing by 200 halves and drops the part below 100 in one step, once for the sum: 100,100
    // and 16,700 give 584 and so 58,400.
    return static_cast<uint32_t>((uint64_t{straight} + box) / 200 * 100);
}

uint32_t setBoxPrize(uint32_t box) {
    return box / 200 * 100;
}

Amounts derivedAmounts(std::string_view number, uint32_t straight) {
    Amounts a;
    a.count = number.size() == 3 ? 5 : 4;
    a.yen[0] = straight;
    const uint32_t orders = ordersOf(number);
    if (orders > 1) {
        // The box amount comes first because both set amounts build on it: 100,000 on 123 gives
        // 16,600, then 58,300 and 8,300. With a single order all three stay 0.
        a.yen[1] = straight / (orders * 100) * 100;
        a.yen[2] = setStraightPrize(straight, a.yen[1]);
        a.yen[3] = setBoxPrize(a.yen[1]);
    }
    if (a.count == 5)
        a.yen[4] = straight / 1000 * 100;
    return a;
}

// The enum's value is the row index below, so the rows must follow the enum's order, and
// SameAsPrevious must stay last for this count to hold.
static_assert(kAmountRuleNames.size() == static_cast<size_t>(AmountRule::SameAsPrevious) + 1,
              "every rule has its key and text");

std::string_view ruleKey(AmountRule rule) {
    return kAmountRuleNames[static_cast<size_t>(rule)].key;
}

std::string_view ruleText(AmountRule rule) {
    return kAmountRuleNames[static_cast<size_t>(rule)].text;
}

std::vector<AmountRule> brokenRules(const GameAmounts& draw, const GameAmounts* previous) {
    std::vector<AmountRule> broken;
    const Amounts& a = draw.amounts;
    const bool allEqual = allSame(draw.number);
    if (!draw.onlyStraight) {
        if (allEqual) {
            // The set formulas are not applied to equal digits: they would expect half the
            // straight prize where 0 is right.
            if (a[1] != 0 || a[2] != 0 || a[3] != 0)
                broken.push_back(AmountRule::TripleHasBox);
        } else {
            if (a[2] != setStraightPrize(a[0], a[1]))
                broken.push_back(AmountRule::SetStraight);
            if (a[3] != setBoxPrize(a[1]))
                broken.push_back(AmountRule::SetBox);
        }
    }
    const size_t stored = draw.onlyStraight ? 1 : a.size();
    for (size_t i = 0; i < stored; ++i) {
        // One finding covers the game, however many of its amounts are 0.
        if (a[i] == 0 && prizeExists(i, allEqual)) {
            broken.push_back(AmountRule::ZeroPrize);
            break;
        }
    }
    if (previous && !draw.onlyStraight && !previous->onlyStraight &&
        std::ranges::equal(a, previous->amounts))
        broken.push_back(AmountRule::SameAsPrevious);
    return broken;
}

std::vector<AmountFinding> checkAmounts(const NumInfo* draws, size_t count, bool compact) {
    std::vector<AmountFinding> findings;
    const auto gameOf = [&](size_t i, int game) {
        return GameAmounts{winningNumber(draws[i], game), amounts(draws[i], game), compact};
    };
    for (size_t i = 0; i < count; ++i) {
        for (const int game : {3, 4}) {
            const GameAmounts draw = gameOf(i, game);
            // previous needs a value even for the first draw; the null pointer below keeps it from
            // being compared.
            const GameAmounts previous = i > 0 ? gameOf(i - 1, game) : draw;
            for (const AmountRule rule : brokenRules(draw, i > 0 ? &previous : nullptr))
                findings.push_back({static_cast<uint16_t>(i + 1), game, rule,
                                    std::string(draw.number), draw.amounts});
        }
    }
    return findings;
}
