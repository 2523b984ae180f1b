#pragma once
// MENU_1, the main window's menu, in menu order: data only. A popup opens the items of
// the next depth below it; a separator has no text. There is no accelerator table:
// the mnemonics after "&" are the only shortcuts.

#include <array>
#include <cstdint>
#include <string_view>

struct MenuItem {
    uint8_t depth;          // 0 for the menu bar
    std::string_view text;  // empty for a separator
    uint16_t id;            // command id; 0 for a popup or a separator
    bool popup = false;
};

inline constexpr std::array kMenu1{
    MenuItem{0, "ファイル(&F)", 0, true},
    MenuItem{1, "当選データ入力(&D)", 0, true},
    MenuItem{2, "直接入力(&C)...", 197},
    MenuItem{2, "", 0},
    MenuItem{2, "インターネットエクスプローラーＶ２．０(&2)...", 145},
    MenuItem{2, "インターネットエクスプローラーＶ３．０(&3)...", 148},
    MenuItem{2, "Ｎｅｔｓｃａｐｅ  Ｎａｖｉｇａｔｏｒ(&N)...", 149},
    MenuItem{2, "ＮＩＦＴＹナンバーズ必勝データログ(&H)...", 146},
    MenuItem{1, "インターネットブラウザ起動(&B)", 0, true},
    MenuItem{2, "第一勧銀のＨＰ／宝くじコーナー(&D)", 156},
    MenuItem{2, "作者のＨＰ／サポートコーナー(&S)", 157},
    MenuItem{2, "通常の起動(&T)", 165},
    MenuItem{1, "データ基準の変更(&C)...", 139},
    MenuItem{1, "", 0},
    MenuItem{1, "印刷(&P)...", 118},
    MenuItem{1, "一気印刷(&I)...", 115},
    MenuItem{1, "", 0},
    MenuItem{1, "終了(&E)", 117},

    MenuItem{0, "占う(&U)", 0, true},
    MenuItem{1, "ナンバーズ３オート(&3)", 105},
    MenuItem{1, "ナンバーズ４オート(&4)", 106},
    MenuItem{1, "", 0},
    MenuItem{1, "当選番号＆占い結果一覧表示(&I)", 120},
    MenuItem{1, "ナンバーズ３占い別当選実績(&J)...", 0, true},
    MenuItem{2, "占い２・占い５(&W)", 195},
    MenuItem{2, "占い３・占い６(&H)", 193},
    MenuItem{2, "占い１・占い４・占い７(&O)", 196},
    MenuItem{1, "ナンバーズ４占い別当選実績(&S)...", 0, true},
    MenuItem{2, "占い２・占い５(&W)", 153},
    MenuItem{2, "占い３・占い６(&H)", 154},
    MenuItem{2, "占い１・占い４・占い７(&O)", 155},
    MenuItem{1, "", 0},
    MenuItem{1, "ナンバーズ３マニュアル(&T)...", 123},
    MenuItem{1, "ナンバーズ４マニュアル(&F)...", 124},

    MenuItem{0, "過去の情報１(&I)", 0, true},
    MenuItem{1, "回数別抽せん結果(&C)...", 101},
    MenuItem{1, "あなたが選んだ数字(&Y)...", 121},
    MenuItem{1, "当選番号＆金額一覧表示(&I)...", 119},
    MenuItem{1, "ミニの部屋(&M)", 0, true},
    MenuItem{2, "当選金額一覧(&K)", 137},
    MenuItem{2, "当選番号一覧(&N)", 122},
    MenuItem{1, "", 0},
    MenuItem{1, "当選金額の数字別期待値(&K)...", 102},
    MenuItem{1, "当選金額の平均値(&H)", 103},

    MenuItem{0, "過去の情報２(&J)", 0, true},
    MenuItem{1, "当選番号折れ線グラフ表示(&T)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", 140},
    MenuItem{2, "ナンバーズ４(&4)...", 141},
    MenuItem{1, "当選番号の連続性の統計(&R)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", 127},
    MenuItem{2, "ナンバーズ４(&4)...", 128},
    MenuItem{1, "各当選番号内での同一数字出現の統計(&D)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", 135},
    MenuItem{2, "ナンバーズ４(&4)...", 136},
    MenuItem{1, "全桁の出現率(&Z)", 0, true},
    MenuItem{2, "最新データからの表示(&N)...", 113},
    MenuItem{2, "スライド表示(&S)...", 143},
    MenuItem{2, "出現率からみた出現率(&G)...", 144},
    MenuItem{1, "桁別の出現率(&K)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", 125},
    MenuItem{2, "ナンバーズ４(&4)...", 126},
    MenuItem{1, "ある桁からみた他の桁の出現率(&A)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", 131},
    MenuItem{2, "ナンバーズ４(&4)...", 132},
    MenuItem{1, "前回当選番号の次にでた数字の出現率(&N)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", 133},
    MenuItem{2, "ナンバーズ４(&4)...", 134},
    MenuItem{1, "当選番号１桁落としの出現率(&O)...", 138},
    MenuItem{1, "奇数の出現率(&S)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", 166},
    MenuItem{2, "ナンバーズ４(&4)...", 167},

    MenuItem{0, "オプション(&O)", 0, true},
    MenuItem{1, "データ取り込みのパス設定(&P)...", 147},
    MenuItem{1, "フォント(&F)...", 158},

    MenuItem{0, "ウィンドウ(&W)", 0, true},
    MenuItem{1, "重ねて表示(&K)", 24361},
    MenuItem{1, "並べて表示(&T)", 24362},
    MenuItem{1, "アイコンの整列(&A)", 24364},
    MenuItem{1, "すべて閉じる(&C)", 24365},

    MenuItem{0, "ヘルプ(&H)", 0, true},
    MenuItem{1, "ファイル(&F)", 111},
    MenuItem{1, "占う(&U)", 107},
    MenuItem{1, "過去の情報１(&I)", 108},
    MenuItem{1, "過去の情報２(&J)", 142},
    MenuItem{1, "オプション(&O)", 161},
    MenuItem{1, "ウィンドウ(&W)", 162},
    MenuItem{1, "", 0},
    MenuItem{1, "作者から一言(&H)", 163},
    MenuItem{1, "よくある質問ＦＡＱ(&Q)", 164},
    MenuItem{1, "ナンバーズとは(&N)", 110},
    MenuItem{1, "", 0},
    MenuItem{1, "バージョン情報(&A)...", 112},
};
