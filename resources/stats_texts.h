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

// 数字の合計 (kinds 45 and 46).
inline constexpr std::string_view kSumTitle =
    "当選番号の各桁の数字の合計が出た回数を、公平な抽せんで期待される回数と並べて表示します。";
// The mean's line: kSumMean + the mean + kSumExpectedMean + 4.5 g + kSumLatest + the
// latest draw's sum.
inline constexpr std::string_view kSumMean = "合計の平均：";
inline constexpr std::string_view kSumExpectedMean = "（期待値 ";
inline constexpr std::string_view kSumLatest = "）　最新回の合計：";
inline constexpr std::array<std::string_view, 4> kSumColumns{"合計", "回数", "期待値",
                                                             "検定の区分"};
// Between the first and the last sum of a cell.
inline constexpr std::string_view kSumThrough = "～";
inline constexpr std::string_view kSumLatestMark = "←最新回";
inline constexpr std::string_view kSumTest = "合計の分布の検定：";
inline constexpr std::string_view kSumLegend = "赤は期待値より多く、青は少ない回数です（標準化残差"
                                               "が＋２以上、－２以下）。折れ線は期待値です。";
inline constexpr std::string_view kSumCellsLegend =
    "検定の区分：期待値が５回以上になるまで、小さい合計から順にまとめたものです。";

// ペア数字 (kinds 47 and 48).
inline constexpr std::string_view kPairTitle =
    "２つの数字が同じ回に出た回数（ペア数字）を、公平な抽せんで期待される回数と並べて表示します。";
// The chances' line: kPairChance + a pair's chance + kPairChanceDouble + a double's chance.
inline constexpr std::string_view kPairChance = "公平な抽せんで１回にペアが出る確率：異なる２数字 ";
inline constexpr std::string_view kPairChanceDouble = "、同じ数字２つ以上 ";
inline constexpr std::string_view kPairMapTitle = "ペアの色分け（ｚ）";
inline constexpr std::string_view kPairCorner = "小＼大";
inline constexpr std::string_view kPairMost = "多く出たペア（上位１０）";
inline constexpr std::string_view kPairLeast = "少なく出たペア（下位１０）";
inline constexpr std::array<std::string_view, 4> kPairColumns{"ペア", "回数", "期待値", "ｚ"};
// Between the two digits of a pair ("1-3").
inline constexpr std::string_view kPairJoin = "-";
// Behind a pair whose z is +3 or more, or -3 or less.
inline constexpr std::string_view kPairMark = "※";
inline constexpr std::string_view kPairRule =
    "色はｚ＝（回数－期待値）÷√（Ｎ×確率×（１－確率））、Ｎは範囲の回数です。";
inline constexpr std::string_view kPairMarkRule = "黒枠と※は、ｚが＋３以上か－３以下のペアです。";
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
