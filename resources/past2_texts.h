#pragma once
// The fixed texts of the rate tables of 過去の情報２: data only.

#include <array>
#include <string_view>

// The headings of the per-position columns, positions 1 to 3 or 4.
inline constexpr std::array<std::string_view, 3> kRatePositions3{
    "１桁目（１００の位）", "２桁目（１０の位）", "３桁目（１の位）"};
inline constexpr std::array<std::string_view, 4> kRatePositions4{
    "１桁目（１０００の位）", "２桁目（１００の位）", "３桁目（１０の位）", "４桁目（１の位）"};

// All digits and the digits by position.
inline constexpr std::string_view kRatesTitle =
    "各数字の出現回数および出現率（数値および棒グラフ）を表示します。";
// What followed the latest number: kNextRatesHead + the number in full width + kNextRatesTail.
inline constexpr std::string_view kNextRatesHead = "過去に出た前回の当選番号（";
inline constexpr std::string_view kNextRatesTail = "）を桁別に次の抽選の出現率を表示します。";
// The other positions: the position and the digit in full width, with these behind each.
inline constexpr std::string_view kOtherRatesPosition = "桁目に";
inline constexpr std::string_view kOtherRatesTail = "が出た場合の他の桁の出現率を表示します。";

// One digit dropped: kOneOffHead + the base in full width + kOneOffTitleTail; line 1 is
// the range's lead + kOneOffIn + M + kOneOffRate + the rate + kOneOffRateTail.
inline constexpr std::string_view kOneOffHead = "当選番号に";
inline constexpr std::string_view kOneOffTitleTail =
    "が含まれていた場合の他の１桁の出現率を表示します。";
inline constexpr std::string_view kOneOffIn = "回で";
inline constexpr std::string_view kOneOffRate = "回出現し、全体に対する出現率は";
inline constexpr std::string_view kOneOffRateTail = "％です。";
inline constexpr std::string_view kOneOffColumn = "残りの１桁の出現率";

// The rate of rates: kRankTitleHead + K + kRankTitleTail, then kDrawPrefix + the first
// draw + kRankFrom + the latest + kRankTail.
inline constexpr std::string_view kRankTitleHead = "過去";
inline constexpr std::string_view kRankTitleTail =
    "回分の出現率で何位の数字が何回でているか及び出現率を表示します。";
inline constexpr std::string_view kRankFrom = "回から第";
inline constexpr std::string_view kRankTail = "回までの情報です。";
