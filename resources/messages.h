#pragma once
// The resources folder: the program's data only — the menu MENU_1, the dialog templates,
// the numbered messages and the report label texts. It includes nothing of the project.
//
// The numbered messages of SubMsgBox.

#include <array>
#include <cstddef>
#include <string_view>

struct MessageText {
    int number;
    std::string_view text;
};

inline constexpr std::array<MessageText, 32> kMessages{{
    {1, "データファイルが存在しません。"},
    {2, "データファイルのフォーマット不正です。"},
    {4, "入力値が不正です。再入力してください。"},
    {5, "メモリの確保に失敗しました。"},
    {6, "データファイルの更新に失敗しました。原因を調査して再実行してください。"},
    {7, "入力した回のデータはすでに存在します。修正しますか？"},
    {10,
     "最高４画面を改ページせずに印刷します。印刷したい画面をアクティブにして本メニューを再度選択"
     "してください。（現在の画面もバッファにためこみます。）なお、１ページを越えるデータ量の場合"
     "でも改ページされませんのでご注意ください。"},
    {11,
     "現在アクティブな画面も含めて印刷を開始する場合は、はいを選択してください。現在の画面をバッ"
     "ファにためこむ場合は、いいえを選択してください。"},
    {12, "すでに４画面目ですので印刷を開始します。"},
    {13, "指定回数のナンバーズ３とナンバーズ４のデータが、取り込まれていません。再度ログの取り込み"
         "を行ってください。"},
    {14, "指定年月のキャッシュファイルをみつけることができませんでした。原因を調査して再実行してく"
         "ださい。"},
    {15, "指定されたログファイルをみつけることができませんでした。原因を調査して再実行してください"
         "。"},
    // An imported draw the reader would not take back, or one that leaves a gap; {} is
    // its draw number.
    {16, "第{}回のデータは、回数・当選番号・金額が不正か、回数が最新回から続いていないため、"
         "取り込みませんでした。データファイルは変更していません。"},
    {17, "第{}回のナンバーズ３とナンバーズ４のデータがそろっていないため、取り込みませんでした。"
         "データファイルは変更していません。"},
    // A path copied from another system: {} is the path.
    {18, "「{}」はドライブ名で始まるため、このシステムでは開けません。このシステムでのフォルダ名"
         "を指定してください。"},
    // A typed draw number that is neither stored nor the next draw: {} is the next draw.
    {19, "回数が最新回から続いていません。第{}回を入力してください。"},
    // After the CSV import: the draws added and the stored draws replaced.
    {20, "{}回を追加し、{}回を置き換えました。"},
    // A long print, asked before it starts: {} is its number of pages.
    {21, "印刷は全{}ページになります。印刷を始めますか？"},
    // A typed import location that the settings file cannot hold as one line.
    {22, "フォルダ名に、カンマと改行などの制御文字は使えません。再入力してください。"},
    // A line under message 2 for a draw line out of place: {} is its draw number.
    {23, "第{}回のデータの位置が不正です。データは第1回から回数の順に並べてください。"},
    // NUMBERS.DAT was rewritten by another program while this one held its draws.
    {24, "データファイルがほかのプログラムで変更されていたため、読み込み直しました。開いていた表"
         "示画面は閉じました。"},
    // A name a rewrite needs is taken by a folder or the like: {} is that name.
    {25, "「{}」があるため、データファイルを更新できませんでした。この名前のフォルダなどを取り除"
         "いてから再実行してください。"},
    // An output file of kazuyomi-report that could not be written: {} is its path.
    {26, "「{}」の書き込みに失敗しました。原因を調査して再実行してください。"},
    // A download that failed: {} is a line for each address that failed, with why.
    {27, "最新データを取得できませんでした。データファイルは変更していません。\n{}"},
    // A download address that is not one.
    {28, "アドレスは http:// か https:// で始めてください。再入力してください。"},
    // A tickets file with a line that is no ticket: {} its name, {} the line's number.
    {40, "「{}」の{}行目が不正なため、購入番号を読み込めませんでした。ファイルは変更していません"
         "。"},
    // After new draws were merged: {} is a line for each ticket that won, with its prize.
    {41, "新しい抽選結果で、購入番号が当選しました。\n{}"},
    // After new draws were merged, none of the tickets for them won: {} names the draws.
    {42, "{}の抽選結果で、当選した購入番号はありませんでした。"},
    // NUMBERS.TKT was rewritten by another program while the list was open.
    {43, "購入番号のファイルがほかのプログラムで変更されていたため、読み込み直しました。変更をや"
         "り直してください。"},
    {44, "購入番号のファイルの更新に失敗しました。原因を調査して再実行してください。"},
    // A tickets file that cannot be read: {} is its name.
    {45, "「{}」を読み込めませんでした。原因を調査して再実行してください。"},
    // The list of tickets closed with changes not saved.
    {46, "変更した購入番号は保存されません。閉じてよろしいですか？"},
}};

// A number given twice would hide the second text behind the first.
constexpr bool messageNumbersAreUnique() {
    for (size_t i = 0; i < kMessages.size(); ++i)
        for (size_t j = i + 1; j < kMessages.size(); ++j)
            if (kMessages[i].number == kMessages[j].number)
                return false;
    return true;
}
static_assert(messageNumbersAreUnique());

// The text of a message number; empty for a number not in the table.
constexpr std::string_view messageText(int number) {
    for (const MessageText& m : kMessages)
        if (m.number == number)
            return m.text;
    return {};
}
