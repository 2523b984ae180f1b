#pragma once
// The fixed texts of the fortune reports: data only.

#include <array>
#include <string_view>

// Automatic fortune: row 0 is "第" + the next draw number + kAutoHeadTail.
inline constexpr std::string_view kAutoHeadTail = "回の占い結果一覧を表示します。";
// The heading of each method's digit row, methods 1 to 7.
inline constexpr std::array<std::string_view, 7> kAutoMethodTexts{
    "過去全回数の当選金額からみた場合、この数字をおすすめします。　　（占い１）",
    "過去全回数の出現率からみた場合、この数字をおすすめします。　　　（占い２）",
    "最近の出現率からみた場合、この数字をおすすめします。　　　　　　（占い３）",
    "出現率の出現率からみた場合、この数字をおすすめします。　　　　　（占い４）",
    "過去全回数の出現率平均化からみた場合、この数字をおすすめします。（占い５）",
    "最近の出現率平均化からみた場合、この数字をおすすめします。　　　（占い６）",
    "当選番号の引継から狙いたい場合、この数字をおすすめします。　　　（占い７）",
};
inline constexpr std::string_view kAutoBoxAdvice =
    "当選番号の順番は考慮していませんのでボックス（セット）をおすすめします。";
inline constexpr std::string_view kAutoGoodLuck = "それでは、ご幸運をお祈りします。";

// Winning numbers and fortune results list.
inline constexpr std::string_view kListTitle = "過去の当選番号および占いの結果を表示します。";
inline constexpr std::string_view kListNumbers3 = "ナンバーズ３";
inline constexpr std::string_view kListNumbers4 = "ナンバーズ４";
inline constexpr std::string_view kListDraw = "回数";
inline constexpr std::string_view kListWinning = "当選番号";
inline constexpr std::array<std::string_view, 6> kListMethods{"占1", "占2", "占3",
                                                              "占4", "占5", "占6"};
