/*
 * Describes the whole menu tree as compile-time data: a set of numeric command ids, a small record
 * type, and one flat array that joins the ids to their labels. The nesting is not stored as
 * pointers or child counts. It follows from the order of the entries and the depth each one
 * carries, so a reader has to walk the array from front to back. The ids are the only link between
 * an entry and the code that carries out the command, so the label and position of an entry can
 * change without touching its id.
 */
#pragma once
// MENU_1, the main window's menu, in menu order: data only. A popup opens the items of
// the next depth below it; a separator has no text. There is no accelerator table:
// the mnemonics after "&" are the only shortcuts.

#include <array>
#include <cstdint>
#include <string_view>

// Command ids of MENU_1, named after their handlers (IDM_NUM3ATO: IDMNum3ato), the
// program's own commands for what they do (kCommandCsvImport); the window commands
// are the platform MDI client's.
inline constexpr uint16_t IDM_DATCHG = 197;
// The ids of the import commands do not form a range of their own. They run 145, 148, 149, 146,
// 150 in menu order, and 147 between them is IDM_DATSET, an entry of the options menu. A test such
// as "145 to 150" would therefore catch a command that imports nothing, so compare with the names.
inline constexpr uint16_t IDM_DATEXU = 145;
inline constexpr uint16_t IDM_DATEXU2 = 148;
inline constexpr uint16_t IDM_DATNAV = 149;
inline constexpr uint16_t IDM_DATLOG = 146;
inline constexpr uint16_t kCommandCsvImport = 150;
inline constexpr uint16_t kCommandDownload = 205;
inline constexpr uint16_t IDM_BRUICH = 156;
inline constexpr uint16_t IDM_BRUSAK = 157;
inline constexpr uint16_t IDM_BRUDEF = 165;
inline constexpr uint16_t IDM_DATKIJCHG = 139;
inline constexpr uint16_t kCommandAmountCheck = 207;
inline constexpr uint16_t IDM_PRINT = 118;
inline constexpr uint16_t IDM_IKIPRINT = 115;
inline constexpr uint16_t IDM_NUMEND = 117;
// Where a command exists once for each game, the Numbers 4 id is the Numbers 3 id plus one, as 105
// and 106 here or 140 and 141 for the line graphs. The IDM_URAJIX ids break this pattern.
inline constexpr uint16_t IDM_NUM3ATO = 105;
inline constexpr uint16_t IDM_NUM4ATO = 106;
inline constexpr uint16_t IDM_NUMCHUYSU = 120;
// The last digit of these six names is a group of methods, not a method: in kMenu1, 1 stands for
// methods 2 and 5, 2 for methods 3 and 6, and 3 for methods 1, 4 and 7. The Numbers 3 values 195,
// 193 and 196 are out of sequence while the Numbers 4 values run from 153 to 155, so a group
// cannot be worked out by subtracting a base id.
inline constexpr uint16_t IDM_URAJIX31 = 195;
inline constexpr uint16_t IDM_URAJIX32 = 193;
inline constexpr uint16_t IDM_URAJIX33 = 196;
inline constexpr uint16_t IDM_URAJIX41 = 153;
inline constexpr uint16_t IDM_URAJIX42 = 154;
inline constexpr uint16_t IDM_URAJIX43 = 155;
inline constexpr uint16_t kCommandMoneySimulation3 = 201;
inline constexpr uint16_t kCommandMoneySimulation4 = 202;
inline constexpr uint16_t IDM_NUM3MNU = 123;
inline constexpr uint16_t IDM_NUM4MNU = 124;
inline constexpr uint16_t IDM_NUMCHUKEK = 101;
inline constexpr uint16_t IDM_NUMYOUSEL = 121;
inline constexpr uint16_t IDM_NUMCHUICH = 119;
inline constexpr uint16_t IDM_NUMMINKIN = 137;
inline constexpr uint16_t IDM_NUMMINTOU = 122;
inline constexpr uint16_t IDM_NUMKIT = 102;
inline constexpr uint16_t IDM_NUMAVE = 103;
inline constexpr uint16_t IDM_NUMGRP3 = 140;
inline constexpr uint16_t IDM_NUMGRP4 = 141;
inline constexpr uint16_t IDM_NUMTKIZEN3 = 127;
inline constexpr uint16_t IDM_NUMTKIZEN4 = 128;
inline constexpr uint16_t IDM_NUMTKIDOU3 = 135;
inline constexpr uint16_t IDM_NUMTKIDOU4 = 136;
// The three commands for the rates of all digits have no Numbers 3 and Numbers 4 variants, so 143
// and 144 are two different reports and not a pair of games.
inline constexpr uint16_t IDM_NUMSYUSTI = 113;
inline constexpr uint16_t IDM_NUMSYUSTIGRA = 143;
inline constexpr uint16_t IDM_NUMSYUSYU = 144;
inline constexpr uint16_t IDM_SYUSTIKET3 = 125;
inline constexpr uint16_t IDM_SYUSTIKET4 = 126;
inline constexpr uint16_t IDM_TAKETSYU3 = 131;
inline constexpr uint16_t IDM_TAKETSYU4 = 132;
inline constexpr uint16_t IDM_SYUNXTKET3 = 133;
inline constexpr uint16_t IDM_SYUNXTKET4 = 134;
inline constexpr uint16_t IDM_1OTOSHI = 138;
inline constexpr uint16_t IDM_KISUSYU3 = 166;
inline constexpr uint16_t IDM_KISUSYU4 = 167;
// This block of pairs stops at 215 because 216 is taken by kCommandHelpPast3; the next pairs start
// at 220. A new command needs a number that is used nowhere in this list, since two equal ids
// could not be told apart once chosen.
inline constexpr uint16_t kCommandDigitDraws3 = 210;
inline constexpr uint16_t kCommandDigitDraws4 = 211;
inline constexpr uint16_t kCommandBlanks3 = 212;
inline constexpr uint16_t kCommandBlanks4 = 213;
inline constexpr uint16_t kCommandTransitions3 = 214;
inline constexpr uint16_t kCommandTransitions4 = 215;
inline constexpr uint16_t kCommandSums3 = 220;
inline constexpr uint16_t kCommandSums4 = 221;
inline constexpr uint16_t kCommandPairs3 = 222;
inline constexpr uint16_t kCommandPairs4 = 223;
inline constexpr uint16_t kCommandPrizeRanking3 = 224;
inline constexpr uint16_t kCommandPrizeRanking4 = 225;
inline constexpr uint16_t kCommandNotDrawn3 = 226;
inline constexpr uint16_t kCommandNotDrawn4 = 227;
// 230 and 231 are neighbours but no pair of games: the results open from the first menu of past
// information, the list of tickets from the file menu.
inline constexpr uint16_t kCommandTicketResults = 230;
inline constexpr uint16_t kCommandTickets = 231;
inline constexpr uint16_t IDM_DATSET = 147;
inline constexpr uint16_t kCommandDownloadAddresses = 206;
inline constexpr uint16_t IDM_FNTCHG = 158;
// These values must stay as they are, because the MDI client recognises its commands by number.
// They lie far above the program's own ids, which end at 231, so the two sets cannot collide.
inline constexpr uint16_t CM_CASCADECHILDREN = 24361;
inline constexpr uint16_t CM_TILECHILDREN = 24362;
inline constexpr uint16_t CM_ARRANGEICONS = 24364;
inline constexpr uint16_t CM_CLOSECHILDREN = 24365;
inline constexpr uint16_t IDM_HLPFIL = 111;
inline constexpr uint16_t IDM_HLPURA = 107;
inline constexpr uint16_t IDM_HLPKAK1 = 108;
inline constexpr uint16_t IDM_HLPKAK2 = 142;
// The help entries for the three menus of past information have the ids 108, 142 and 216, so the
// topic has to be chosen by name and not by an offset from the first.
inline constexpr uint16_t kCommandHelpPast3 = 216;
inline constexpr uint16_t IDM_HLPOPU = 161;
inline constexpr uint16_t IDM_HLPWIN = 162;
inline constexpr uint16_t IDM_HLPSAK = 163;
inline constexpr uint16_t IDM_HLPFAQ = 164;
inline constexpr uint16_t IDM_HLPNUM = 110;
inline constexpr uint16_t IDM_NUMABT = 112;

// An aggregate filled by position: the first three values are given in every entry, and the two
// flags default to false. To set windowList, popup has to be written out before it.
struct MenuItem {
    // An entry belongs to the nearest popup above it that is one level shallower. The deepest
    // level in use is 2.
    uint8_t depth;         // 0 for the menu bar
    // Views a string literal, which lives as long as the program, so copies of an entry stay
    // valid. The character after "&" differs among the entries of one popup; keep it so, or a key
    // would no longer pick a single entry.
    std::string_view text; // empty for a separator
    uint16_t id;           // command id; 0 for a popup or a separator
    // Needed because an id of 0 alone does not tell a popup from a separator. The label does not
    // tell either: two popups of the fortune menu end in "..." as commands do.
    bool popup = false;
    bool windowList = false; // a popup that lists the open report windows below its items
};

// The array's length is deduced from the entries, which is why each one spells out MenuItem. Order
// is structure here: after the popup "当選データ入力" at depth 1, the entries at depth 2 are its items,
// and "インターネットブラウザ起動", back at depth 1, ends it and opens the next. Moving a popup means moving
// the deeper entries below it as well, or they would fall under whichever popup then comes before
// them.
inline constexpr std::array kMenu1{
    MenuItem{0, "ファイル(&F)", 0, true},
    MenuItem{1, "当選データ入力(&D)", 0, true},
    MenuItem{2, "直接入力(&C)...", IDM_DATCHG},
    MenuItem{2, "", 0},
    MenuItem{2, "インターネットエクスプローラーＶ２．０(&2)...", IDM_DATEXU},
    MenuItem{2, "インターネットエクスプローラーＶ３．０(&3)...", IDM_DATEXU2},
    MenuItem{2, "Ｎｅｔｓｃａｐｅ  Ｎａｖｉｇａｔｏｒ(&N)...", IDM_DATNAV},
    MenuItem{2, "ＮＩＦＴＹナンバーズ必勝データログ(&H)...", IDM_DATLOG},
    MenuItem{2, "ＣＳＶファイル(&V)...", kCommandCsvImport},
    MenuItem{2, "最新データの取得(&G)...", kCommandDownload},
    MenuItem{1, "インターネットブラウザ起動(&B)", 0, true},
    MenuItem{2, "第一勧銀のＨＰ／宝くじコーナー(&D)", IDM_BRUICH},
    MenuItem{2, "作者のＨＰ／サポートコーナー(&S)", IDM_BRUSAK},
    MenuItem{2, "通常の起動(&T)", IDM_BRUDEF},
    MenuItem{1, "データ基準の変更(&C)...", IDM_DATKIJCHG},
    MenuItem{1, "データの点検(&K)...", kCommandAmountCheck},
    MenuItem{1, "購入番号の管理(&T)...", kCommandTickets},
    MenuItem{1, "", 0},
    MenuItem{1, "印刷(&P)...", IDM_PRINT},
    MenuItem{1, "一気印刷(&I)...", IDM_IKIPRINT},
    MenuItem{1, "", 0},
    MenuItem{1, "終了(&E)", IDM_NUMEND},

    MenuItem{0, "占う(&U)", 0, true},
    MenuItem{1, "ナンバーズ３オート(&3)", IDM_NUM3ATO},
    MenuItem{1, "ナンバーズ４オート(&4)", IDM_NUM4ATO},
    MenuItem{1, "", 0},
    MenuItem{1, "当選番号＆占い結果一覧表示(&I)", IDM_NUMCHUYSU},
    MenuItem{1, "ナンバーズ３占い別当選実績(&J)...", 0, true},
    MenuItem{2, "占い２・占い５(&W)", IDM_URAJIX31},
    MenuItem{2, "占い３・占い６(&H)", IDM_URAJIX32},
    MenuItem{2, "占い１・占い４・占い７(&O)", IDM_URAJIX33},
    MenuItem{1, "ナンバーズ４占い別当選実績(&S)...", 0, true},
    MenuItem{2, "占い２・占い５(&W)", IDM_URAJIX41},
    MenuItem{2, "占い３・占い６(&H)", IDM_URAJIX42},
    MenuItem{2, "占い１・占い４・占い７(&O)", IDM_URAJIX43},
    MenuItem{1, "ナンバーズ３損益シミュレーション(&M)...", kCommandMoneySimulation3},
    MenuItem{1, "ナンバーズ４損益シミュレーション(&N)...", kCommandMoneySimulation4},
    MenuItem{1, "", 0},
    MenuItem{1, "ナンバーズ３マニュアル(&T)...", IDM_NUM3MNU},
    MenuItem{1, "ナンバーズ４マニュアル(&F)...", IDM_NUM4MNU},

    MenuItem{0, "過去の情報１(&I)", 0, true},
    MenuItem{1, "回数別抽せん結果(&C)...", IDM_NUMCHUKEK},
    MenuItem{1, "あなたが選んだ数字(&Y)...", IDM_NUMYOUSEL},
    MenuItem{1, "当選番号＆金額一覧表示(&I)...", IDM_NUMCHUICH},
    MenuItem{1, "ミニの部屋(&M)", 0, true},
    MenuItem{2, "当選金額一覧(&K)", IDM_NUMMINKIN},
    MenuItem{2, "当選番号一覧(&N)", IDM_NUMMINTOU},
    MenuItem{1, "", 0},
    MenuItem{1, "当選金額の数字別期待値(&K)...", IDM_NUMKIT},
    MenuItem{1, "当選金額の平均値(&H)", IDM_NUMAVE},
    MenuItem{1, "購入番号の成績(&T)", kCommandTicketResults},

    MenuItem{0, "過去の情報２(&J)", 0, true},
    MenuItem{1, "当選番号折れ線グラフ表示(&T)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", IDM_NUMGRP3},
    MenuItem{2, "ナンバーズ４(&4)...", IDM_NUMGRP4},
    MenuItem{1, "当選番号の連続性の統計(&R)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", IDM_NUMTKIZEN3},
    MenuItem{2, "ナンバーズ４(&4)...", IDM_NUMTKIZEN4},
    MenuItem{1, "各当選番号内での同一数字出現の統計(&D)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", IDM_NUMTKIDOU3},
    MenuItem{2, "ナンバーズ４(&4)...", IDM_NUMTKIDOU4},
    MenuItem{1, "全桁の出現率(&Z)", 0, true},
    MenuItem{2, "最新データからの表示(&N)...", IDM_NUMSYUSTI},
    MenuItem{2, "スライド表示(&S)...", IDM_NUMSYUSTIGRA},
    MenuItem{2, "出現率からみた出現率(&G)...", IDM_NUMSYUSYU},
    MenuItem{1, "桁別の出現率(&K)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", IDM_SYUSTIKET3},
    MenuItem{2, "ナンバーズ４(&4)...", IDM_SYUSTIKET4},
    MenuItem{1, "ある桁からみた他の桁の出現率(&A)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", IDM_TAKETSYU3},
    MenuItem{2, "ナンバーズ４(&4)...", IDM_TAKETSYU4},
    MenuItem{1, "前回当選番号の次にでた数字の出現率(&N)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", IDM_SYUNXTKET3},
    MenuItem{2, "ナンバーズ４(&4)...", IDM_SYUNXTKET4},
    MenuItem{1, "当選番号１桁落としの出現率(&O)...", IDM_1OTOSHI},
    MenuItem{1, "奇数の出現率(&S)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", IDM_KISUSYU3},
    MenuItem{2, "ナンバーズ４(&4)...", IDM_KISUSYU4},

    MenuItem{0, "過去の情報３(&K)", 0, true},
    MenuItem{1, "数字の出現回号数(&K)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", kCommandDigitDraws3},
    MenuItem{2, "ナンバーズ４(&4)...", kCommandDigitDraws4},
    MenuItem{1, "数字の出現間隔（ブランク）(&B)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", kCommandBlanks3},
    MenuItem{2, "ナンバーズ４(&4)...", kCommandBlanks4},
    MenuItem{1, "前回からの遷移表(&S)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", kCommandTransitions3},
    MenuItem{2, "ナンバーズ４(&4)...", kCommandTransitions4},
    MenuItem{1, "数字の合計(&G)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", kCommandSums3},
    MenuItem{2, "ナンバーズ４(&4)...", kCommandSums4},
    MenuItem{1, "ペア数字(&P)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", kCommandPairs3},
    MenuItem{2, "ナンバーズ４(&4)...", kCommandPairs4},
    MenuItem{1, "当選金額ランキング(&R)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", kCommandPrizeRanking3},
    MenuItem{2, "ナンバーズ４(&4)...", kCommandPrizeRanking4},
    MenuItem{1, "出ていない番号(&M)", 0, true},
    MenuItem{2, "ナンバーズ３(&3)...", kCommandNotDrawn3},
    MenuItem{2, "ナンバーズ４(&4)...", kCommandNotDrawn4},

    MenuItem{0, "オプション(&O)", 0, true},
    MenuItem{1, "データ取り込みのパス設定(&P)...", IDM_DATSET},
    MenuItem{1, "最新データの取得先(&U)...", kCommandDownloadAddresses},
    MenuItem{1, "フォント(&F)...", IDM_FNTCHG},

    MenuItem{0, "ウィンドウ(&W)", 0, true, true},
    MenuItem{1, "重ねて表示(&K)", CM_CASCADECHILDREN},
    MenuItem{1, "並べて表示(&T)", CM_TILECHILDREN},
    MenuItem{1, "アイコンの整列(&A)", CM_ARRANGEICONS},
    MenuItem{1, "すべて閉じる(&C)", CM_CLOSECHILDREN},

    MenuItem{0, "ヘルプ(&H)", 0, true},
    MenuItem{1, "ファイル(&F)", IDM_HLPFIL},
    MenuItem{1, "占う(&U)", IDM_HLPURA},
    MenuItem{1, "過去の情報１(&I)", IDM_HLPKAK1},
    MenuItem{1, "過去の情報２(&J)", IDM_HLPKAK2},
    MenuItem{1, "過去の情報３(&K)", kCommandHelpPast3},
    MenuItem{1, "オプション(&O)", IDM_HLPOPU},
    MenuItem{1, "ウィンドウ(&W)", IDM_HLPWIN},
    MenuItem{1, "", 0},
    MenuItem{1, "作者から一言(&H)", IDM_HLPSAK},
    MenuItem{1, "よくある質問ＦＡＱ(&Q)", IDM_HLPFAQ},
    MenuItem{1, "ナンバーズとは(&N)", IDM_HLPNUM},
    MenuItem{1, "", 0},
    MenuItem{1, "バージョン情報(&A)...", IDM_NUMABT},
};
