#pragma once
// The texts of the player's tickets: the ways of play, the check after new draws, the
// report of what the tickets cost and won (kind 53). Data only.

#include <array>
#include <string_view>

// The ways of play, straight first, as the list, the check and the report name them.
inline constexpr std::array<std::string_view, 4> kTicketPlays{"ストレート", "ボックス", "セット",
                                                              "ミニ"};
inline constexpr std::string_view kTicketUnits = "口";
inline constexpr std::string_view kTicketYenUnit = "円";
// Between the fields of a win's line and of a list line.
inline constexpr std::string_view kTicketGap = "　";
// The draws of a check: one draw, or first to last.
inline constexpr std::string_view kTicketDrawsTo = "～";
