#pragma once
// The fixed texts that the reports of every menu share: data only.

#include <array>
#include <string_view>

// Before a draw's number.
inline constexpr std::string_view kDrawPrefix = "第";
// The range a report covers: kDrawPrefix + the latest draw + kRangeFrom + N + kRangeTail.
inline constexpr std::string_view kRangeFrom = "回から過去";
inline constexpr std::string_view kRangeTail = "回分の情報です。";

// The games' names, Numbers 3 first, and the line that names a report's game.
inline constexpr std::array<std::string_view, 2> kGameNames{"ナンバーズ３", "ナンバーズ４"};
inline constexpr std::string_view kGameLineTail = "の情報です。";

// Behind a draw count, and under the digits of one written downwards.
inline constexpr std::string_view kDrawUnit = "回";
