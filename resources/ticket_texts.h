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

// 購入番号の成績 (kind 53).
inline constexpr std::string_view kTicketsTitle = "購入番号の当選金額と収支を表示します。";
// kDrawPrefix + the latest draw + kTicketsThrough.
inline constexpr std::string_view kTicketsThrough = "回までの抽選結果で計算しています。";
inline constexpr std::string_view kTicketsPrice =
    "購入金額は１口１回２００円、ゾロ目のボックス・セットはストレートとして計算しています。";
inline constexpr std::string_view kTicketsNone =
    "購入番号がありません。ファイルの「購入番号の管理」で登録してください。";
inline constexpr std::string_view kTicketsNotDrawn = "購入番号の対象回はまだ抽選されていません。";
// The totals: a row each for all the tickets and for each game, under their headings.
inline constexpr std::array<std::string_view, 3> kTicketsSumRows{"全体　　　　", "ナンバーズ３",
                                                                 "ナンバーズ４"};
inline constexpr std::array<std::string_view, 5> kTicketsSumHeadings{"購入回数", "購入金額",
                                                                     "当選金額", "収支", "回収率"};
// The list of tickets: a row each, its memo and its wins on the lines under it.
inline constexpr std::array<std::string_view, 9> kTicketsListHeadings{
    "ゲーム", "番号", "購入方法", "口数", "対象回", "抽選済", "購入金額", "当選金額", "収支"};
inline constexpr std::string_view kTicketsWin = "当選";
inline constexpr std::string_view kTicketsGraph = "収支の推移";
inline constexpr std::string_view kTicketsDraws = "回数";
inline constexpr std::string_view kTicketsPercent = "％";
