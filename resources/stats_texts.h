#pragma once
// The fixed texts of the statistics of 過去の情報３: data only.

#include <array>
#include <string_view>

// Short headings of the positions, positions 1 to 4.
inline constexpr std::array<std::string_view, 4> kStatsPositions{"１桁目", "２桁目", "３桁目",
                                                                 "４桁目"};
inline constexpr std::string_view kStatsDigit = "数字";
inline constexpr std::string_view kStatsExpected = "期待値";
inline constexpr std::string_view kStatsDraws = "回";
inline constexpr std::string_view kStatsNone = "－";
// A list's place ("1位").
inline constexpr std::string_view kStatsPlace = "位";

// A test's line: its name, then kStatsStatistic + the statistic + kStatsDf + df +
// kStatsP + p + kStatsPTail + the verdict; kStatsNone in place of all that without a test.
inline constexpr std::string_view kStatsStatistic = "カイ二乗値 ";
inline constexpr std::string_view kStatsDf = "（自由度 ";
inline constexpr std::string_view kStatsP = "）、ｐ値 ";
inline constexpr std::string_view kStatsPTail = "：";
// The verdicts: p of 0.01 and more, then below it.
inline constexpr std::string_view kStatsByChance = "偶然でも起こる程度の偏りです。";
inline constexpr std::string_view kStatsNotByChance = "偶然では起こりにくい偏りです。";

// 出現回号数 (kinds 39 and 40).
inline constexpr std::string_view kAppearanceTitle =
    "各数字が出た回数を、公平な抽せんで期待される回数と並べて表示します。";
inline constexpr std::string_view kAppearanceSlots = "枠数";
inline constexpr std::string_view kAppearanceDraws = "回号数";
inline constexpr std::string_view kAppearancePositionTest = "桁別の偏りの検定：";
inline constexpr std::string_view kAppearanceSlotsTest = "枠数の偏りの検定：";
inline constexpr std::string_view kAppearanceLegend =
    "赤は期待値より多く、青は少ない回数です（標準化残差が＋２以上、－２以下）。棒の縦線は期待値です"
    "。";

// ブランク (kinds 41 and 42).
inline constexpr std::string_view kBlankTitle =
    "各数字が何回出ていないか（ブランク）を、公平な抽せんの確率と並べて表示します。";
inline constexpr std::string_view kBlankAnyPosition = "いずれかの桁（当選番号のどこかに出た回）";
inline constexpr std::array<std::string_view, 5> kBlankRows{
    "現在のブランク", "公平な確率", "最長ブランク", "出現回数", "平均ブランク"};
// Behind a current blank of a digit the range never held.
inline constexpr std::string_view kBlankAtLeast = "回以上";
inline constexpr std::string_view kBlankBelow = "未満";
inline constexpr std::string_view kBlankLegend =
    "赤は、公平な抽せんで今のブランク以上になる確率が１％未満の数字です。";

// 遷移表 (kinds 43 and 44).
inline constexpr std::string_view kTransitionTitle =
    "前回の数字から次の回の数字への移り変わり（遷移表）を桁別に表示します。";
inline constexpr std::string_view kTransitionCorner = "前＼次";
inline constexpr std::string_view kTransitionTotal = "計";
inline constexpr std::string_view kTransitionLatest = "←前回の数字";
inline constexpr std::string_view kTransitionTest = "独立性の検定：";
// The heat map's legend: kHeatFewer, the shades of residuals -3 to +3 under their values,
// kHeatMore, then the rule.
inline constexpr std::string_view kHeatFewer = "少ない";
inline constexpr std::string_view kHeatMore = "多い";
inline constexpr std::array<std::string_view, 7> kHeatSteps{"-3", "-2", "-1", "0",
                                                            "+1", "+2", "+3"};
inline constexpr std::string_view kHeatRule =
    "色は標準化残差（回数－期待値）÷√期待値、期待値は行の計÷１０です。";

// 金額ランキング (kinds 49 and 50).
inline constexpr std::string_view kRankingTitle =
    "当選金額の高い回と低い回を、賞ごとに２０回ずつ表示します。";
// The prizes' headings: straight, box, Mini.
inline constexpr std::array<std::string_view, 3> kRankingPrizes{"ストレート", "ボックス", "ミニ"};
inline constexpr std::string_view kRankingTop = "高い順";
inline constexpr std::string_view kRankingBottom = "低い順";
// The average line: kRankingAverage + the amount + kRankingOver + draws + kRankingOverTail.
inline constexpr std::string_view kRankingAverage = "平均 ";
inline constexpr std::string_view kRankingOver = "（";
inline constexpr std::string_view kRankingOverTail = "回の平均）";
inline constexpr std::string_view kRankingLegend =
    "ボックスはゾロ目（ボックスのない回）を除き、金額のない回はどの賞でも除きます。";

// 出ていない番号 (kinds 51 and 52).
inline constexpr std::string_view kNotDrawnTitle =
    "出ていない番号の数、長く出ていない番号、よく出た番号を表示します。";
// The tables' headings: kNotDrawnTables[k] + how many outcomes + kNotDrawnOutcomesTail.
inline constexpr std::array<std::string_view, 2> kNotDrawnTables{"ストレート（",
                                                                 "ボックス（組み合わせ"};
inline constexpr std::string_view kNotDrawnOutcomesTail = "通り）";
// The count line: kNotDrawnCount + count + kNotDrawnExpected + the fair figure + kNotDrawnTail.
inline constexpr std::string_view kNotDrawnCount = "出ていない番号 ";
inline constexpr std::string_view kNotDrawnExpected = "個（期待値 ";
inline constexpr std::string_view kNotDrawnTail = "個）";
inline constexpr std::string_view kNotDrawnLongest = "出ていない回数の長い順";
inline constexpr std::string_view kNotDrawnMost = "出た回数の多い順";
// The legend's lines under the lists.
inline constexpr std::array<std::string_view, 3> kNotDrawnLegend{
    "出ていない回数は、最後に出た回より後の回数です。",
    "範囲の中で一度も出ていない番号は「範囲の回数＋回以上」です。",
    "期待値は、公平な抽せんで出る回数の平均です。"};
