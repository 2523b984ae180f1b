#pragma once
// The fixed texts of the reports of 過去の情報１: data only.

#include <string_view>

inline constexpr std::string_view kPastYen = "円";

// The rows of a game's prize amounts.
inline constexpr std::string_view kPastWinning = "当選番号　　：";
inline constexpr std::string_view kPastStraight = "ストレート　：";
inline constexpr std::string_view kPastBox = "ボックス　　：";
inline constexpr std::string_view kPastSet = "セット";
inline constexpr std::string_view kPastMini = "ミニ　　　　：";

// Draw result by draw number: row 0 is "第" + the draw number + kKakInfHeadTail.
inline constexpr std::string_view kKakInfHeadTail = "回  数字選択式全国自治宝くじ（ナンバーズ）";
inline constexpr std::string_view kKakInfLead = "抽選結果を表示します。";

// Winning numbers and prizes list.
inline constexpr std::string_view kChuichTitle =
    "過去の当選番号およびストレートの当選金額一覧を表示します。";
inline constexpr std::string_view kChuichDraw = "回数";
inline constexpr std::string_view kChuichWinning = "当選番号";
inline constexpr std::string_view kChuichAmount = "当選金額";

// The Mini room.
inline constexpr std::string_view kMinkinTitle = "ミニの当選金額の当選番号別平均値を表示します。";
inline constexpr std::string_view kMintouTitle = "ミニの当選番号の出現一覧を表示します。";

// Averages and expected values.
inline constexpr std::string_view kAveTitle = "各当選金額の平均値を表示します。";
inline constexpr std::string_view kAveGameLead = "        "; // eight half-width blanks
inline constexpr std::string_view kKitTitle = "各数字に対して期待できる当選金額を表示します。";
inline constexpr std::string_view kKitNote = "なお、当選金額はストレ－トの場合の金額です。";

// Your chosen number.
inline constexpr std::string_view kYouSelHead = "あなたが選んだ数字";
inline constexpr std::string_view kYouSelHeadTail = "についての情報を表示します。";
inline constexpr std::string_view kYouSelByAmount = "当選金額からみた順位";
inline constexpr std::string_view kYouSelByAll = "過去全回数の出現率からみた順位";
inline constexpr std::string_view kYouSelByRecent = "過去７回の出現率からみた順位";
inline constexpr std::string_view kYouSelExpected = "期待できる当選金額";
inline constexpr std::string_view kYouSelRecord = "過去の当選実績";
inline constexpr std::string_view kYouSelColumns = "　回数　　　　当選種別　　　　　当選金額";
inline constexpr std::string_view kYouSelNone = "なし";
inline constexpr std::string_view kYouSelPlace = "位";
inline constexpr std::string_view kYouSelStraight = "ストレート";
inline constexpr std::string_view kYouSelBox = "ボックス";
inline constexpr std::string_view kYouSelMini = "ミニ";
