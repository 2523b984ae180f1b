#pragma once
// The texts of the amount check: each prize rule's key, as the JSON of the import and
// check commands names it, and its sentence for the windows; data only.

#include <array>
#include <string_view>

struct AmountRuleName {
    std::string_view key;
    std::string_view text;
};

// In the order of AmountRule (data/prize_rules.h).
inline constexpr std::array<AmountRuleName, 5> kAmountRuleNames{{
    {"setStraight", "セットストレートが（ストレート＋ボックス）÷２と合いません"},
    {"setBox", "セットボックスがボックス÷２と合いません"},
    {"tripleHasBox", "ゾロ目なのにボックスかセットの金額があります"},
    {"zeroPrize", "０円の賞があります"},
    {"sameAsPrevious", "金額がすべて前回と同じです"},
}};
