#pragma once
// The texts of the shell's own windows and files beyond the menu, the dialog templates
// and the numbered messages.

#include <string_view>

// The comment the sample generator puts first in a synthetic NUMBERS.DAT. The loader
// takes a history whose comment line begins with it for the fictitious sample: a real
// history and a file of the old program never hold it, and a rewrite copies it through.
inline constexpr std::string_view kSampleComment =
    "合成サンプルデータ：実際の抽せん結果ではありません。";

// The report font dialog: its title, the labels of its lists and of its sample, and the
// sample, which mixes half-width and full-width characters as the reports do.
inline constexpr std::string_view kFontDialogTitle = "フォント";
inline constexpr std::string_view kFontFamilyLabel = "フォント名(&F)";
inline constexpr std::string_view kFontStyleLabel = "スタイル(&Y)";
inline constexpr std::string_view kFontSizeLabel = "サイズ(&S)";
inline constexpr std::string_view kFontSampleLabel = "見本";
inline constexpr std::string_view kFontSample = "第7,054回　ナンバーズ３　当選番号 123　456,700円";

// The print preview's title; {} is the job's number of pages.
inline constexpr std::string_view kPreviewTitle = "印刷プレビュー（全{}ページ）";
