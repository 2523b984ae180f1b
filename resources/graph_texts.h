#pragma once
// The fixed texts of the graph reports of 過去の情報２ (continuity, same digits, odd
// digits, line graphs): data only.

#include <array>
#include <string_view>

inline constexpr std::string_view kGraphSummary = "合計表示";
inline constexpr std::string_view kGraphShown = "グラフ表示";
inline constexpr std::string_view kGraphDrawCounts = "回数";
inline constexpr std::string_view kGraphPercent = "％";

// Continuity and odd digits: the row of m > 0 is the prefix, m in full width, "個" and
// kCountRowTail; the graph labels are kCountNone and m in full width with "個".
inline constexpr std::string_view kCountPieces = "個";
inline constexpr std::string_view kCountRowTail = "あった回数  ";
inline constexpr std::string_view kCountNone = "なし";
inline constexpr std::string_view kContinuityTitle =
    "前回当選番号と比較して何個同一数字があったかの統計情報を表示します。";
inline constexpr std::string_view kContinuityNoneRow = "前回と同一数字がなかった回数　　";
inline constexpr std::string_view kContinuityRowHead = "前回と同一数字が";
inline constexpr std::string_view kOddTitle = "奇数の出現率を表示します。";
inline constexpr std::string_view kOddNoneRow = "奇数がなかった回数　　";
inline constexpr std::string_view kOddRowHead = "奇数が";

// Same digits: the rows of classes 0 to 4 and the label above the repeated digits.
inline constexpr std::string_view kSameTitle = "各当選番号内の同一数字出現の統計を表示します。";
inline constexpr std::array<std::string_view, 5> kSameRows{
    "同一数字がなかった回数　　　　　", "同一数字が２個あった回数　　　　",
    "同一数字が３個あった回数　　　　", "同一数字が２個ずつあった回数　　",
    "同一数字が４個あった回数　　　　"};
inline constexpr std::array<std::string_view, 5> kSameLabels{"なし", "２個", "３個", "２個ずつ",
                                                             "４個"};
inline constexpr std::string_view kSameDigitLabel = "出目";

// Line graphs: the title, the legend names of positions 1 to 4, and what follows each
// digit of the vertical axis.
inline constexpr std::string_view kLineGraphTitle = "当選番号の推移を折れ線グラフで表示します。";
inline constexpr std::array<std::string_view, 4> kLineGraphPositions{"１桁目", "２桁目", "３桁目",
                                                                     "４桁目"};
inline constexpr std::string_view kLineGraphDigitTail = "：";
