#pragma once
// The texts of the download of the published result files: why a fetch failed, as the
// line of message 27 gives it after the address, and the progress of the transfers.

#include <string_view>

// A line of message 27: the address, then why.
inline constexpr std::string_view kFetchFailureLine = "「{}」：{}";

// Why; a "{}" is the figure the reason names (a status, seconds, MiB, redirects) or, for
// a network failure, the system's own words.
inline constexpr std::string_view kFetchAddressText =
    "http:// か https:// のアドレスではありません";
inline constexpr std::string_view kFetchStatusText = "サーバーの応答が HTTP {} でした";
inline constexpr std::string_view kFetchStalledText = "{}秒間データが届きませんでした";
inline constexpr std::string_view kFetchTooLargeText = "ファイルが {} MiB を超えています";
inline constexpr std::string_view kFetchRedirectsText =
    "転送先の指示が{}回を超えました（転送の繰り返し）";
inline constexpr std::string_view kFetchRedirectedText =
    "http・https 以外か、https から http への転送は受け付けません";
inline constexpr std::string_view kFetchCutShortText = "ファイルの途中で接続が切れました";
inline constexpr std::string_view kFetchCertificateText = "サーバーの証明書を確認できませんでした";
inline constexpr std::string_view kFetchNetworkText = "接続できませんでした";
inline constexpr std::string_view kFetchNetworkDetailText = "接続できませんでした（{}）";
inline constexpr std::string_view kFetchNotResultsText = "当せん結果のCSVファイルではありません";

// The progress dialog of the transfers.
inline constexpr std::string_view kFetchProgressText = "最新データを取得しています。";
inline constexpr std::string_view kFetchCancelText = "ｷｬﾝｾﾙ";

// The settings file, as message 26 names it when the addresses cannot be stored.
inline constexpr std::string_view kSettingsFileName = "kazuyomi.conf";
