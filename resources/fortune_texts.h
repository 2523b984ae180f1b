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
// The automatic and manual fortunes on a history without draws, in place of the digits.
inline constexpr std::string_view kFortuneNoDraws =
    "当選データがないため、占いの結果は表示できません。";

// Winning numbers and fortune results list.
inline constexpr std::string_view kListTitle = "過去の当選番号および占いの結果を表示します。";
inline constexpr std::string_view kListDraw = "回数";
inline constexpr std::string_view kListWinning = "当選番号";
inline constexpr std::array<std::string_view, 6> kListMethods{"占1", "占2", "占3",
                                                              "占4", "占5", "占6"};

// Manual fortune: the labels of the chosen data elements on row 0, then rows 1, 4, 5.
inline constexpr std::string_view kMnuPast = "過去";
inline constexpr std::string_view kMnuAmountTail = "回の当選金額";
inline constexpr std::string_view kMnuRateFrom = "回から";
inline constexpr std::string_view kMnuRateTail = "回までの出現率";
inline constexpr std::string_view kMnuLastNumber = "前回の当選番号";
inline constexpr std::string_view kMnuRecommend = "からみた場合、この数字をお薦めします。";

// Per-method hit record.
inline constexpr std::array<std::string_view, 7> kJixMethodLabels{
    "占い１ ", "占い２ ", "占い３ ", "占い４ ", "占い５ ", "占い６ ", "占い７ "};
inline constexpr std::string_view kJixTitleTail =
    "の当選番号に対する的中率および的中の推移を表示します。";
// The grade labels by grade code 0 to 3.
inline constexpr std::array<std::string_view, 4> kJixGrades{"２桁以上違い", "１桁違い　　",
                                                            "１桁１違い　", "的中　　　　"};
inline constexpr std::string_view kJixCountTail = "の回数";
inline constexpr std::string_view kJixGraph = "グラフ表示";
inline constexpr std::string_view kJixDraws = "回数";

// Money simulation. Every row label is 16 cells wide, so the figures start together.
inline constexpr std::string_view kMoneyTitle =
    "占いの数字を毎回１枚ずつ購入した場合の損益を表示します。";
inline constexpr std::string_view kMoneyPlayHead = "購入方法は";
inline constexpr std::array<std::string_view, 4> kMoneyPlays{"ストレート", "ボックス", "セット",
                                                             "ミニ"};
inline constexpr std::string_view kMoneyPlayTail = "です。";
inline constexpr std::array<std::string_view, 10> kMoneyRows{
    "占い１　　　　　", "占い２　　　　　", "占い３　　　　　", "占い４　　　　　",
    "占い５　　　　　", "占い６　　　　　", "占い７　　　　　", "ランダム平均　　",
    "ランダム５％　　", "ランダム９５％　"};
inline constexpr std::array<std::string_view, 7> kMoneyHeadings{
    "購入数", "支払額", "当選額", "損益", "回収率", "当選回数", "最長不当選"};
inline constexpr std::string_view kMoneyTickets = "枚";
inline constexpr std::string_view kMoneyYen = "円";
inline constexpr std::string_view kMoneyDraws = "回";
inline constexpr std::string_view kMoneyNotes =
    "※ゾロ目はストレートで購入したものとして計算しています。";
inline constexpr std::string_view kMoneyNoDraws =
    "予想のある回が範囲にないため、損益は表示できません。";
