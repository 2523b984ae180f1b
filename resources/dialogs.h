/*
 * Describes the program's dialogs as compile-time tables: a template gives a name, a title, a size
 * and a span over an array of controls, and a control gives its kind, id, text and rectangle. A
 * dialog asks for its template by name through findDialogTemplate, which searches
 * kDialogTemplates, and then reaches single controls by their ids. The order of an array matters,
 * since it sets the tab order and the radio groups. Ids are shared where two templates are built
 * from the same controls or offer the same choices, and a compile-time check keeps the names
 * apart.
 */
#pragma once
// The dialog templates: data only. Positions and sizes are in dialog units (a quarter
// of the dialog font's average character width, an eighth of its height), so that a
// dialog keeps its proportions in any font.

#include <array>
#include <span>
#include <string_view>

// RadioFirst starts a group of radio buttons; the Radio controls after it join that group.
// A GroupBox is a frame drawn behind the controls it surrounds. An Icon shows the
// program's icon.
// The text of a ListBox or CheckList, when it has one, is shown in place of the list
// while it has no lines.
enum class ControlKind {
    Static,
    // Used for numbers filled in at run time, in a field 40 units wide. Right alignment keeps the
    // last digit next to the label that follows, whether the count has one digit or four.
    StaticRight,
    Edit,
    // The button that Enter presses. Give a template one of these and make its other buttons plain
    // Button, as the templates below do with ＯＫ.
    DefaultButton,
    Button,
    CheckBox,
    // A new RadioFirst also ends the group before it. The ticket dialog relies on this to hold the
    // game and the way of play as two independent choices in one array.
    RadioFirst,
    Radio,
    ListBox,
    CheckList, // a list box whose lines the user ticks
    // Has no part in the grouping of radio buttons, which goes by RadioFirst alone. The templates
    // list the frame just before the buttons it surrounds.
    GroupBox,
    // Its text is a resource name, "ICON_1" in the about box, and not a caption to be shown.
    Icon,
};

// One control of a dialog. The tables fill it by position, so the order of these members is part
// of every entry: adding or moving one means changing all the arrays. A control that the program
// reads or fills needs an id of its own within its template; plain labels, frames and the icon
// carry -1 and cannot be told apart by id.
struct DialogControl {
    ControlKind kind;
    int id; // -1 for a label
    // Empty for edit fields and for labels whose content is known only at run time. A "{}" marks
    // where a count is put in, and "&" before a letter marks the access key, so "(&S)" answers to
    // Alt+S. The view does not own its characters; here they are string literals, which live as
    // long as the program.
    std::string_view text;
    // Left and top corner, then width and height. With a font 8 pixels wide on average and 16
    // high, one unit is 2 pixels both ways, so an edit field of 40 by 13 becomes 80 by 26 pixels.
    int x, y, cx, cy;
};

// One dialog as a whole. The name is the lookup key and must differ from that of every other
// listed template, while titles may repeat: two of the dialogs are both called 範囲指定.
struct DialogTemplate {
    std::string_view name;
    std::string_view title;
    // Nothing derives the size from the controls, so it has to be changed by hand when a row is
    // added or removed. Most templates leave 9 units under the buttons: in DIALOG_4 they end at 90
    // + 15 = 105 and the height is 114.
    int cx, cy;
    // A view into the control array, which must outlive the template; the arrays are therefore
    // named constants at namespace scope. The span also hides the length of the array, so
    // templates with different numbers of controls have one type and can stand in one list.
    std::span<const DialogControl> controls;
};

// The old program's dialogs keep its names (DIALOG_4, IDC_DLG4_OK); the program's own are
// named for what they ask (kDialogCsvImport, "csvImport", kCsvImportDlgOk).

// DIALOG_4: the range dialog.
inline constexpr int IDC_DLG4_RANGE = 213;
// A label with an id, because its text is set at run time: the number of draws held, shown in the
// middle of the sentence that the labels on both sides form.
inline constexpr int IDC_DLG4_COUNT = 214;
inline constexpr int IDC_DLG4_OK = 211;
inline constexpr int IDC_DLG4_CANCEL = 212;

// Sentences are laid out as pieces in a row: 過去 covers x 10 to 30, the field 30 to 70, and 回分
// starts at 74. A label beside a field stands 2 units lower than the field (68 against 66), so
// that its text lines up with the typed text inside the border. The other dialogs place their
// labels and edit fields by the same offset.
inline constexpr std::array kDialog4Controls{
    DialogControl{ControlKind::Static, -1, "過去何回までの情報を表示するか", 10, 8, 170, 10},
    DialogControl{ControlKind::Static, -1, "入力してください。", 10, 20, 170, 10},
    DialogControl{ControlKind::Static, -1, "空入力の場合は全回数とします。", 10, 32, 170, 10},
    DialogControl{ControlKind::Static, -1, "現在", 10, 50, 20, 10},
    DialogControl{ControlKind::StaticRight, IDC_DLG4_COUNT, "", 30, 50, 40, 10},
    DialogControl{ControlKind::Static, -1, "回分のデータがあります。", 74, 50, 110, 10},
    DialogControl{ControlKind::Static, -1, "過去", 10, 68, 20, 10},
    DialogControl{ControlKind::Edit, IDC_DLG4_RANGE, "", 30, 66, 40, 13},
    DialogControl{ControlKind::Static, -1, "回分", 74, 68, 24, 10},
    DialogControl{ControlKind::DefaultButton, IDC_DLG4_OK, "ＯＫ", 46, 90, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG4_CANCEL, "ｷｬﾝｾﾙ", 100, 90, 44, 15},
};
// The two buttons span x 46 to 144, whose middle, 95, is half the width of 190. A change of width
// therefore asks for moving them too.
inline constexpr DialogTemplate kDialog4{"DIALOG_4", "範囲指定", 190, 114, kDialog4Controls};

// DIALOG_5: direct entry of one draw. The fields stand in their tab order.
inline constexpr int IDC_DLG5_KAISU = 501;
// The ids run down the Numbers 3 column (number, then amount) before the Numbers 4 column, which
// is also the order of the fields in the array.
inline constexpr int IDC_DLG5_NUM3 = 502;
inline constexpr int IDC_DLG5_KGK3 = 503;
inline constexpr int IDC_DLG5_NUM4 = 504;
inline constexpr int IDC_DLG5_KGK4 = 505;
inline constexpr int IDC_DLG5_OK = 506;
inline constexpr int IDC_DLG5_CANCEL = 507;

// The two games form columns at x 92 and 162, with the numbers at y 74 and the amounts at y 92.
// The entries go down one column and then the other, so Tab moves from the draw to the Numbers 3
// number and amount, then to those of Numbers 4. Sorting the array by rows would change that path.
inline constexpr std::array kDialog5Controls{
    DialogControl{ControlKind::Static, -1, "各データを入力してください。", 10, 8, 224, 10},
    DialogControl{ControlKind::Static, -1, "なお、数字は半角で入力し、カンマはつけないでください。",
                  10, 20, 224, 10},
    DialogControl{ControlKind::Static, -1, "回数", 10, 40, 24, 10},
    DialogControl{ControlKind::Edit, IDC_DLG5_KAISU, "", 36, 38, 40, 13},
    DialogControl{ControlKind::Static, -1, "回", 80, 40, 12, 10},
    DialogControl{ControlKind::Static, -1, "ナンバーズ３", 92, 60, 64, 10},
    DialogControl{ControlKind::Static, -1, "ナンバーズ４", 162, 60, 64, 10},
    DialogControl{ControlKind::Static, -1, "当選番号", 10, 76, 80, 10},
    DialogControl{ControlKind::Static, -1, "ストレート当選金額", 10, 94, 80, 10},
    DialogControl{ControlKind::Edit, IDC_DLG5_NUM3, "", 92, 74, 64, 13},
    DialogControl{ControlKind::Edit, IDC_DLG5_KGK3, "", 92, 92, 64, 13},
    DialogControl{ControlKind::Edit, IDC_DLG5_NUM4, "", 162, 74, 64, 13},
    DialogControl{ControlKind::Edit, IDC_DLG5_KGK4, "", 162, 92, 64, 13},
    DialogControl{ControlKind::DefaultButton, IDC_DLG5_OK, "ＯＫ", 66, 118, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG5_CANCEL, "ｷｬﾝｾﾙ", 126, 118, 44, 15},
};
inline constexpr DialogTemplate kDialog5{"DIALOG_5", "当選データ入力", 240, 142, kDialog5Controls};

// DIALOG_12: the base draw change.
inline constexpr int IDC_DLG12_KIJUN = 1201;
// Filled in at run time like the base draw above it: the draws the file holds, which can be more
// than the draws now in use when an earlier draw is the base.
inline constexpr int IDC_DLG12_FILE = 1202;
inline constexpr int IDC_DLG12_DRAW = 1203;
inline constexpr int IDC_DLG12_OK = 1204;
inline constexpr int IDC_DLG12_CANCEL = 1205;

// Two sentences carry a number each, in right-aligned fields that end at 58 + 40 = 98, just before
// the text at 100. Only the third number, the new base draw, is an edit field.
inline constexpr std::array kDialog12Controls{
    DialogControl{ControlKind::Static, -1, "データの基準となる回数を変更します。", 10, 8, 210, 10},
    DialogControl{ControlKind::Static, -1, "現在の基準は", 10, 24, 48, 10},
    DialogControl{ControlKind::StaticRight, IDC_DLG12_KIJUN, "", 58, 24, 40, 10},
    DialogControl{ControlKind::Static, -1, "回を最新データとして各情報を", 100, 24, 120, 10},
    DialogControl{ControlKind::Static, -1, "表示しています。", 10, 36, 210, 10},
    DialogControl{ControlKind::Static, -1, "ファイルには", 10, 52, 48, 10},
    DialogControl{ControlKind::StaticRight, IDC_DLG12_FILE, "", 58, 52, 40, 10},
    DialogControl{ControlKind::Static, -1, "回分のデータがあります。", 100, 52, 120, 10},
    DialogControl{ControlKind::Static, -1, "第何回を最新として処理するかを入力してください。", 10,
                  68, 210, 10},
    DialogControl{ControlKind::Static, -1, "第", 10, 88, 10, 10},
    DialogControl{ControlKind::Edit, IDC_DLG12_DRAW, "", 22, 86, 40, 13},
    DialogControl{ControlKind::Static, -1, "回を最新データとする。", 66, 88, 120, 10},
    DialogControl{ControlKind::DefaultButton, IDC_DLG12_OK, "ＯＫ", 60, 110, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG12_CANCEL, "ｷｬﾝｾﾙ", 120, 110, 44, 15},
};
inline constexpr DialogTemplate kDialog12{"DIALOG_12", "基準回数変更", 230, 134, kDialog12Controls};

// DIALOG_18: the import locations of NUMBERS.ENV.
inline constexpr int IDC_DLG18_IE2 = 1801;
inline constexpr int IDC_DLG18_IE3 = 1802;
inline constexpr int IDC_DLG18_NAV = 1803;
inline constexpr int IDC_DLG18_LOG = 1804;
inline constexpr int IDC_DLG18_OK = 1805;
inline constexpr int IDC_DLG18_CANCEL = 1806;

// Four pairs of a label and a full-width field, 30 units apart: labels at y 8, 38, 68 and 98, each
// field 11 lower. A fifth pair would stand at 128 and 139, and would push the buttons from 132 to
// 162 and the height from 156 to 186.
inline constexpr std::array kDialog18Controls{
    DialogControl{ControlKind::Static, -1, "インターネットエクスプローラー（Ｖ２．０）", 10, 8, 260,
                  10},
    DialogControl{ControlKind::Edit, IDC_DLG18_IE2, "", 10, 19, 260, 13},
    DialogControl{ControlKind::Static, -1, "インターネットエクスプローラー（Ｖ３．０）", 10, 38,
                  260, 10},
    DialogControl{ControlKind::Edit, IDC_DLG18_IE3, "", 10, 49, 260, 13},
    DialogControl{ControlKind::Static, -1, "Ｎｅｔｓｃａｐｅ  Ｎａｖｉｇａｔｏｒ", 10, 68, 260, 10},
    DialogControl{ControlKind::Edit, IDC_DLG18_NAV, "", 10, 79, 260, 13},
    DialogControl{ControlKind::Static, -1, "ＮＩＦＴＹのログファイル", 10, 98, 260, 10},
    DialogControl{ControlKind::Edit, IDC_DLG18_LOG, "", 10, 109, 260, 13},
    DialogControl{ControlKind::DefaultButton, IDC_DLG18_OK, "ＯＫ", 86, 132, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG18_CANCEL, "ｷｬﾝｾﾙ", 150, 132, 44, 15},
};
inline constexpr DialogTemplate kDialog18{"DIALOG_18", "パスの設定", 280, 156, kDialog18Controls};

// DIALOG_1: the draw whose result is shown.
inline constexpr int IDC_DLG1_LIST = 201;
inline constexpr int IDC_DLG1_OK = 202;
inline constexpr int IDC_DLG1_CANCEL = 203;

// The list has no replacement text, so it simply stays blank while it has no lines. It ends at 22
// + 100 = 122, 8 units above the buttons.
inline constexpr std::array kDialog1Controls{
    DialogControl{ControlKind::Static, -1, "第何回の結果を表示しますか", 10, 8, 120, 10},
    DialogControl{ControlKind::ListBox, IDC_DLG1_LIST, "", 10, 22, 120, 100},
    DialogControl{ControlKind::DefaultButton, IDC_DLG1_OK, "ＯＫ", 18, 130, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG1_CANCEL, "ｷｬﾝｾﾙ", 78, 130, 44, 15},
};
inline constexpr DialogTemplate kDialog1{"DIALOG_1", "表示選択", 140, 154, kDialog1Controls};

// DIALOG_6: the user's own number.
inline constexpr int IDC_DLG6_NUMBER = 601;
inline constexpr int IDC_DLG6_OK = 602;
inline constexpr int IDC_DLG6_CANCEL = 603;

// The text promises that the length decides the game: four digits for Numbers 4, three for Numbers
// 3, two for the Mini. The template puts no limit on the field itself, so what the dialog accepts
// and these sentences have to be changed together.
inline constexpr std::array kDialog6Controls{
    DialogControl{ControlKind::Static, -1, "あなたが選んだ数字を半角で入力してください。", 10, 8,
                  200, 10},
    DialogControl{ControlKind::Static, -1, "過去の各種情報を表示します。", 10, 20, 200, 10},
    DialogControl{ControlKind::Static, -1, "なお、４桁の場合はナンバーズ４、３桁の場合は", 10, 32,
                  200, 10},
    DialogControl{ControlKind::Static, -1, "ナンバーズ３、２桁の場合はミニとして処理します。", 10,
                  44, 200, 10},
    DialogControl{ControlKind::Static, -1, "あなたが選んだ数字", 10, 64, 80, 10},
    DialogControl{ControlKind::Edit, IDC_DLG6_NUMBER, "", 92, 62, 40, 13},
    DialogControl{ControlKind::DefaultButton, IDC_DLG6_OK, "ＯＫ", 56, 86, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG6_CANCEL, "ｷｬﾝｾﾙ", 116, 86, 44, 15},
};
inline constexpr DialogTemplate kDialog6{"DIALOG_6", "数字入力", 216, 110, kDialog6Controls};

// DIALOG_7: the data elements of the manual fortune. The controls stand in their tab order.
inline constexpr int IDC_DLG7_OK = 241;
inline constexpr int IDC_DLG7_CANCEL = 242;
inline constexpr int IDC_DLG7_AMOUNT = 243;
inline constexpr int IDC_DLG7_RATE = 244;
inline constexpr int IDC_DLG7_LAST = 245;
inline constexpr int IDC_DLG7_FROM = 246;
inline constexpr int IDC_DLG7_TO = 247;
// The highest id of the dialog, yet its field is the second stop of the Tab key, right after the
// amount check box it belongs to. Ids say nothing about position; the array does.
inline constexpr int IDC_DLG7_DRAWS = 248;

// Fields that belong to a check box follow it and are indented, at x 24 against 10: the count of
// draws under the amounts, the first and last draw under the rate. The last check box has no
// field. The boxes are independent of each other, unlike radio buttons, so several elements can be
// ticked together.
inline constexpr std::array kDialog7Controls{
    DialogControl{ControlKind::Static, -1, "占いの際に参考とするデータを選択してください。", 10, 8,
                  200, 10},
    DialogControl{ControlKind::CheckBox, IDC_DLG7_AMOUNT, "当選金額（空入力で全回数とします）", 10,
                  24, 190, 12},
    DialogControl{ControlKind::Static, -1, "過去", 24, 42, 20, 10},
    DialogControl{ControlKind::Edit, IDC_DLG7_DRAWS, "", 46, 40, 40, 13},
    DialogControl{ControlKind::Static, -1, "回まで", 90, 42, 30, 10},
    DialogControl{ControlKind::CheckBox, IDC_DLG7_RATE, "出現率", 10, 60, 190, 12},
    DialogControl{ControlKind::Edit, IDC_DLG7_FROM, "", 24, 76, 40, 13},
    DialogControl{ControlKind::Static, -1, "回から", 68, 78, 30, 10},
    DialogControl{ControlKind::Edit, IDC_DLG7_TO, "", 100, 76, 40, 13},
    DialogControl{ControlKind::Static, -1, "回まで", 144, 78, 30, 10},
    DialogControl{ControlKind::CheckBox, IDC_DLG7_LAST, "前回の当選番号", 10, 96, 190, 12},
    DialogControl{ControlKind::DefaultButton, IDC_DLG7_OK, "ＯＫ", 56, 118, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG7_CANCEL, "ｷｬﾝｾﾙ", 116, 118, 44, 15},
};
inline constexpr DialogTemplate kDialog7{"DIALOG_7", "データ要素の選択", 216, 142,
                                         kDialog7Controls};

// DIALOG_13: range and order of the appearance rates.
inline constexpr int IDC_DLG13_OK = 271;
inline constexpr int IDC_DLG13_CANCEL = 272;
inline constexpr int IDC_DLG13_RANGE = 273;
inline constexpr int IDC_DLG13_COUNT = 274;
inline constexpr int IDC_DLG13_BYRATE = 275;
inline constexpr int IDC_DLG13_BYDIGIT = 276;

// The range part repeats the layout of DIALOG_4, with the order choice below it. The frame covers
// x 14 to 182 and y 97 to 118; the radio buttons reach from 20 to 176 and from 102 to 114, so they
// stay inside it. Moving the buttons means moving the frame by the same amount, since nothing ties
// the two together but their coordinates.
inline constexpr std::array kDialog13Controls{
    DialogControl{ControlKind::Static, -1, "過去何回までの情報を表示するか", 10, 8, 170, 10},
    DialogControl{ControlKind::Static, -1, "入力してください。", 10, 20, 170, 10},
    DialogControl{ControlKind::Static, -1, "空入力の場合は、全回数とします。", 10, 32, 170, 10},
    DialogControl{ControlKind::Static, -1, "現在", 10, 50, 20, 10},
    DialogControl{ControlKind::StaticRight, IDC_DLG13_COUNT, "", 30, 50, 40, 10},
    DialogControl{ControlKind::Static, -1, "回分のデータがあります。", 74, 50, 110, 10},
    DialogControl{ControlKind::Static, -1, "過去", 10, 68, 20, 10},
    DialogControl{ControlKind::Edit, IDC_DLG13_RANGE, "", 30, 66, 40, 13},
    DialogControl{ControlKind::Static, -1, "回分", 74, 68, 24, 10},
    DialogControl{ControlKind::Static, -1, "表示する順序を選択してください。", 10, 88, 170, 10},
    DialogControl{ControlKind::GroupBox, -1, "", 14, 97, 168, 21},
    DialogControl{ControlKind::RadioFirst, IDC_DLG13_BYRATE, "出現率順", 20, 102, 70, 12},
    DialogControl{ControlKind::Radio, IDC_DLG13_BYDIGIT, "数字の昇順", 96, 102, 80, 12},
    DialogControl{ControlKind::DefaultButton, IDC_DLG13_OK, "ＯＫ", 46, 124, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG13_CANCEL, "ｷｬﾝｾﾙ", 100, 124, 44, 15},
};
inline constexpr DialogTemplate kDialog13{"DIALOG_13", "範囲指定", 190, 148, kDialog13Controls};

// DIALOG_14: range and first draw of the slide display.
inline constexpr int IDC_DLG14_OK = 277;
inline constexpr int IDC_DLG14_CANCEL = 278;
inline constexpr int IDC_DLG14_RANGE = 279;
inline constexpr int IDC_DLG14_START = 280;
inline constexpr int IDC_DLG14_COUNT = 281;

// Asks for two numbers, the range first and the starting draw second, and Tab follows that order.
// The count of draws held stands between them, next to the starting draw, for which it is the
// upper bound the user needs to see.
inline constexpr std::array kDialog14Controls{
    DialogControl{ControlKind::Static, -1, "過去何回分の情報を表示するか", 10, 8, 190, 10},
    DialogControl{ControlKind::Static, -1, "入力してください。", 10, 20, 190, 10},
    DialogControl{ControlKind::Static, -1, "空入力の場合は、全回数とします。", 10, 32, 190, 10},
    DialogControl{ControlKind::Static, -1, "過去", 10, 50, 20, 10},
    DialogControl{ControlKind::Edit, IDC_DLG14_RANGE, "", 30, 48, 40, 13},
    DialogControl{ControlKind::Static, -1, "回分を表示する。", 74, 50, 100, 10},
    DialogControl{ControlKind::Static, -1, "第何回から表示を開始するか入力してください。", 10, 72,
                  190, 10},
    DialogControl{ControlKind::Static, -1, "現在", 10, 86, 20, 10},
    DialogControl{ControlKind::StaticRight, IDC_DLG14_COUNT, "", 30, 86, 40, 10},
    DialogControl{ControlKind::Static, -1, "回分のデータがあります。", 74, 86, 110, 10},
    DialogControl{ControlKind::Static, -1, "第", 10, 104, 20, 10},
    DialogControl{ControlKind::Edit, IDC_DLG14_START, "", 30, 102, 40, 13},
    DialogControl{ControlKind::Static, -1, "回から表示を開始する。", 74, 104, 110, 10},
    DialogControl{ControlKind::DefaultButton, IDC_DLG14_OK, "ＯＫ", 56, 126, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG14_CANCEL, "ｷｬﾝｾﾙ", 110, 126, 44, 15},
};
inline constexpr DialogTemplate kDialog14{"DIALOG_14", "範囲及び開始回数指定", 210, 150,
                                          kDialog14Controls};

// DIALOG_15: range, base and order of the rate of rates.
inline constexpr int IDC_DLG15_OK = 282;
inline constexpr int IDC_DLG15_CANCEL = 283;
inline constexpr int IDC_DLG15_RANGE = 284;
inline constexpr int IDC_DLG15_BASE = 285;
inline constexpr int IDC_DLG15_COUNT = 286;
inline constexpr int IDC_DLG15_BYRATE = 287;
inline constexpr int IDC_DLG15_BYRANK = 288;

// An empty range means something else here than in the other range dialogs: the label promises all
// draws less the base. With 1,000 draws held and a base of 100, that is 900, because each ranked
// draw needs its base draws before it. The frame at y 133 to 154 encloses the radio buttons at 138
// to 150.
inline constexpr std::array kDialog15Controls{
    DialogControl{ControlKind::Static, -1, "過去何回分の情報を表示するか入力してください。", 10, 8,
                  200, 10},
    DialogControl{ControlKind::Static, -1, "空入力の場合は、全回数から基準回数を", 10, 20, 200, 10},
    DialogControl{ControlKind::Static, -1, "ひいた回数とします。", 10, 32, 200, 10},
    DialogControl{ControlKind::Static, -1, "現在", 10, 50, 20, 10},
    DialogControl{ControlKind::StaticRight, IDC_DLG15_COUNT, "", 30, 50, 40, 10},
    DialogControl{ControlKind::Static, -1, "回分のデータがあります。", 74, 50, 110, 10},
    DialogControl{ControlKind::Static, -1, "過去", 10, 68, 20, 10},
    DialogControl{ControlKind::Edit, IDC_DLG15_RANGE, "", 30, 66, 40, 13},
    DialogControl{ControlKind::Static, -1, "回分を表示する。", 74, 68, 100, 10},
    DialogControl{ControlKind::Static, -1, "何回分の出現率を基準とするか入力してください。", 10, 88,
                  200, 10},
    DialogControl{ControlKind::Static, -1, "過去", 10, 104, 20, 10},
    DialogControl{ControlKind::Edit, IDC_DLG15_BASE, "", 30, 102, 40, 13},
    DialogControl{ControlKind::Static, -1, "回分を基準とする。", 74, 104, 100, 10},
    DialogControl{ControlKind::Static, -1, "表示する順序を選択してください。", 10, 124, 200, 10},
    DialogControl{ControlKind::GroupBox, -1, "", 14, 133, 168, 21},
    DialogControl{ControlKind::RadioFirst, IDC_DLG15_BYRATE, "出現率順", 20, 138, 70, 12},
    DialogControl{ControlKind::Radio, IDC_DLG15_BYRANK, "順位の昇順", 96, 138, 80, 12},
    DialogControl{ControlKind::DefaultButton, IDC_DLG15_OK, "ＯＫ", 56, 160, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG15_CANCEL, "ｷｬﾝｾﾙ", 110, 160, 44, 15},
};
inline constexpr DialogTemplate kDialog15{"DIALOG_15", "基準回数及び範囲指定", 220, 184,
                                          kDialog15Controls};

// DIALOG_8: base position and digit of the other-digit rates, and the range.
inline constexpr int IDC_DLG8_POS1 = 251;
inline constexpr int IDC_DLG8_POS2 = 252;
inline constexpr int IDC_DLG8_POS3 = 253;
inline constexpr int IDC_DLG8_POS4 = 254;
// Narrower than the other fields, 20 units against 40, since it takes a single digit.
inline constexpr int IDC_DLG8_DIGIT = 255;
inline constexpr int IDC_DLG8_RANGE = 256;
inline constexpr int IDC_DLG8_OK = 257;
inline constexpr int IDC_DLG8_CANCEL = 258;
inline constexpr int IDC_DLG8_COUNT = 259;

// The four positions form one radio group laid out two by two, at x 20 and 116 and y 22 and 36.
// The array lists them row by row, so the group runs 1, 2, 3, 4. The frame covers 14 to 212 and 17
// to 52, around buttons that end at 206 and 48. The digit field and the label after it then read
// as one sentence.
inline constexpr std::array kDialog8Controls{
    DialogControl{ControlKind::Static, -1, "基準にする桁を選択してください。", 10, 8, 200, 10},
    DialogControl{ControlKind::GroupBox, -1, "", 14, 17, 198, 35},
    DialogControl{ControlKind::RadioFirst, IDC_DLG8_POS1, "１桁目を基準にする", 20, 22, 90, 12},
    DialogControl{ControlKind::Radio, IDC_DLG8_POS2, "２桁目を基準にする", 116, 22, 90, 12},
    DialogControl{ControlKind::Radio, IDC_DLG8_POS3, "３桁目を基準にする", 20, 36, 90, 12},
    DialogControl{ControlKind::Radio, IDC_DLG8_POS4, "４桁目を基準にする", 116, 36, 90, 12},
    DialogControl{ControlKind::Static, -1, "基準にする数値を半角で入力してください。", 10, 56, 200,
                  10},
    DialogControl{ControlKind::Edit, IDC_DLG8_DIGIT, "", 10, 70, 20, 13},
    DialogControl{ControlKind::Static, -1, "がでた場合の他の桁の出現率", 34, 72, 170, 10},
    DialogControl{ControlKind::Static, -1, "過去何回までの情報を表示するかを半角で入力して", 10, 92,
                  200, 10},
    DialogControl{ControlKind::Static, -1, "ください。", 10, 104, 200, 10},
    DialogControl{ControlKind::Static, -1, "空入力の場合は全回数とします。", 10, 116, 200, 10},
    DialogControl{ControlKind::Static, -1, "現在", 10, 132, 20, 10},
    DialogControl{ControlKind::StaticRight, IDC_DLG8_COUNT, "", 30, 132, 40, 10},
    DialogControl{ControlKind::Static, -1, "回分のデータがあります。", 74, 132, 110, 10},
    DialogControl{ControlKind::Static, -1, "過去", 10, 150, 20, 10},
    DialogControl{ControlKind::Edit, IDC_DLG8_RANGE, "", 30, 148, 40, 13},
    DialogControl{ControlKind::Static, -1, "回分", 74, 150, 24, 10},
    DialogControl{ControlKind::DefaultButton, IDC_DLG8_OK, "ＯＫ", 56, 172, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG8_CANCEL, "ｷｬﾝｾﾙ", 110, 172, 44, 15},
};
inline constexpr DialogTemplate kDialog8{"DIALOG_8", "基準桁・数値選択", 220, 196,
                                         kDialog8Controls};

// DIALOG_11: base number and range of the one-digit-drop rates.
inline constexpr int IDC_DLG11_OK = 261;
inline constexpr int IDC_DLG11_CANCEL = 262;
inline constexpr int IDC_DLG11_BASE = 263;
inline constexpr int IDC_DLG11_RANGE = 264;
inline constexpr int IDC_DLG11_COUNT = 265;

// As with the user's own number, the length chooses the game, but with one digit fewer: two digits
// stand for Numbers 3 and three for Numbers 4, as one digit is the one left open. The base field
// is 30 units wide for that short text.
inline constexpr std::array kDialog11Controls{
    DialogControl{ControlKind::Static, -1, "基準にする数値を半角で入力してください。", 10, 8, 210,
                  10},
    DialogControl{ControlKind::Static, -1, "２桁の場合はナンバーズ３、３桁の場合はナンバーズ４", 10,
                  20, 210, 10},
    DialogControl{ControlKind::Static, -1, "として処理します。", 10, 32, 210, 10},
    DialogControl{ControlKind::Edit, IDC_DLG11_BASE, "", 10, 46, 30, 13},
    DialogControl{ControlKind::Static, -1, "が含まれていた場合の残りの桁の出現率", 44, 48, 170, 10},
    DialogControl{ControlKind::Static, -1, "過去何回までの情報を表示するかを入力してください。", 10,
                  68, 210, 10},
    DialogControl{ControlKind::Static, -1, "空入力の場合は、全回数とします。", 10, 80, 210, 10},
    DialogControl{ControlKind::Static, -1, "現在", 10, 96, 20, 10},
    DialogControl{ControlKind::StaticRight, IDC_DLG11_COUNT, "", 30, 96, 40, 10},
    DialogControl{ControlKind::Static, -1, "回分のデータがあります。", 74, 96, 110, 10},
    DialogControl{ControlKind::Static, -1, "過去", 10, 114, 20, 10},
    DialogControl{ControlKind::Edit, IDC_DLG11_RANGE, "", 30, 112, 40, 13},
    DialogControl{ControlKind::Static, -1, "回分", 74, 114, 24, 10},
    DialogControl{ControlKind::DefaultButton, IDC_DLG11_OK, "ＯＫ", 60, 136, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG11_CANCEL, "ｷｬﾝｾﾙ", 114, 136, 44, 15},
};
inline constexpr DialogTemplate kDialog11{"DIALOG_11", "基準値入力", 230, 160, kDialog11Controls};

// DIALOG_2: the about box. Its sample line says when the history is the fictitious
// sample and is empty otherwise.
inline constexpr int IDC_DLG2_OK = 207;
// Always present in the template, with no text; the line takes up its space at y 42 even when the
// history is not the sample.
inline constexpr int IDC_DLG2_SAMPLE = 208;
// Twelve full-width characters. At two average widths each, or 8 units, they need 96 of the
// label's 104 units, so a longer sentence would need a wider label.
inline constexpr std::string_view kDialog2SampleText = "データは架空の見本です。";

// The version text starts at x 46, clear of the icon, which covers 14 to 34. With no choice to
// make there is a single button, centred: 56 to 100 in a width of 156.
inline constexpr std::array kDialog2Controls{
    DialogControl{ControlKind::Icon, -1, "ICON_1", 14, 14, 20, 20},
    DialogControl{ControlKind::Static, -1, "カズヨミ", 46, 14, 90, 10},
    DialogControl{ControlKind::Static, -1, "Ｖｅｒ５．１１", 46, 28, 90, 10},
    DialogControl{ControlKind::Static, IDC_DLG2_SAMPLE, "", 46, 42, 104, 10},
    DialogControl{ControlKind::DefaultButton, IDC_DLG2_OK, "ＯＫ", 56, 60, 44, 15},
};
inline constexpr DialogTemplate kDialog2{"DIALOG_2", "バージョン情報", 156, 86, kDialog2Controls};

// DIALOG_16, DIALOG_19, DIALOG_20: the year and month of a browser's cached result page,
// one template per browser, all laid out alike.
struct YearMonthIds {
    // The four ids in which the templates differ. They are given by position below, so swapping
    // year and month here would silently swap the two fields.
    int year, month, ok, cancel;
};
// Each browser has its own ids although the controls are alike, so the code of each dialog has to
// use the set that matches its template.
inline constexpr YearMonthIds kDialog16Ids{1601, 1602, 1603, 1604};
inline constexpr YearMonthIds kDialog19Ids{1901, 1902, 1903, 1904};
inline constexpr YearMonthIds kDialog20Ids{2001, 2002, 2003, 2004};

// Builds the control array for one set of ids, at compile time, so that the three dialogs cannot
// drift apart in text or layout. The row reads as a phrase: the year field at x 10 to 30, 年 at 32,
// the month field at 44 to 64 and the rest from 66. Both fields are 20 units wide, enough for two
// digits.
constexpr std::array<DialogControl, 8> yearMonthControls(const YearMonthIds& ids) {
    return {{
        {ControlKind::Static, -1, "取り込むデータの年月を入力してください。", 10, 8, 190, 10},
        {ControlKind::Static, -1, "年は、西暦下２桁を入力してください。", 10, 20, 190, 10},
        {ControlKind::Edit, ids.year, "", 10, 38, 20, 13},
        {ControlKind::Static, -1, "年", 32, 40, 10, 10},
        {ControlKind::Edit, ids.month, "", 44, 38, 20, 13},
        {ControlKind::Static, -1, "月分を取り込む。", 66, 40, 80, 10},
        {ControlKind::DefaultButton, ids.ok, "ＯＫ", 46, 62, 44, 15},
        {ControlKind::Button, ids.cancel, "ｷｬﾝｾﾙ", 110, 62, 44, 15},
    }};
}
// The result is kept in a named constant because a template only holds a span. Passing the call
// straight to the template would leave the span pointing into a temporary that is gone at the end
// of the statement.
inline constexpr auto kDialog16Controls = yearMonthControls(kDialog16Ids);
inline constexpr auto kDialog19Controls = yearMonthControls(kDialog19Ids);
inline constexpr auto kDialog20Controls = yearMonthControls(kDialog20Ids);
// The title is the same for the three templates; only the name tells them apart in the lookup.
inline constexpr DialogTemplate kDialog16{"DIALOG_16", "指定年月入力", 200, 86, kDialog16Controls};
inline constexpr DialogTemplate kDialog19{"DIALOG_19", "指定年月入力", 200, 86, kDialog19Controls};
inline constexpr DialogTemplate kDialog20{"DIALOG_20", "指定年月入力", 200, 86, kDialog20Controls};

// DIALOG_17: the block of a NIFTY log to import and the log file. The block field comes
// first, so the dialog opens on it and Tab goes on to the file field.
inline constexpr int IDC_DLG17_BLOCK = 1701;
inline constexpr int IDC_DLG17_FILE = 1702;
// Stands after the file field in the array, so Tab reaches it once the field has been passed, and
// before ＯＫ.
inline constexpr int IDC_DLG17_BROWSE = 1703;
inline constexpr int IDC_DLG17_OK = 1704;
inline constexpr int IDC_DLG17_CANCEL = 1705;

// The block field takes the first draw of the block, not the first draw wanted: the example in the
// labels has the user type 151 to import draws 155 to 159. The browse button stands alone at the
// left, under the file field it serves, while ＯＫ and cancel are at the right.
inline constexpr std::array kDialog17Controls{
    DialogControl{ControlKind::Static, -1, "取り込みを行うブロックの先頭回数", 10, 8, 200, 10},
    DialogControl{ControlKind::Static, -1, "を入力してください。", 10, 20, 200, 10},
    DialogControl{ControlKind::Static, -1, "例：155回から159回までを取り込む場合", 10, 32, 200, 10},
    DialogControl{ControlKind::Static, -1, "151と入力してください。", 10, 44, 200, 10},
    DialogControl{ControlKind::Edit, IDC_DLG17_BLOCK, "", 10, 60, 40, 13},
    DialogControl{ControlKind::Static, -1, "回からのデータを取り込む。", 54, 62, 150, 10},
    DialogControl{ControlKind::Static, -1, "ＬＯＧファイルのファイル名を入力してください。", 10, 82,
                  200, 10},
    DialogControl{ControlKind::Edit, IDC_DLG17_FILE, "", 10, 96, 200, 13},
    DialogControl{ControlKind::Button, IDC_DLG17_BROWSE, "参照...", 10, 118, 44, 15},
    DialogControl{ControlKind::DefaultButton, IDC_DLG17_OK, "ＯＫ", 96, 118, 44, 15},
    DialogControl{ControlKind::Button, IDC_DLG17_CANCEL, "ｷｬﾝｾﾙ", 156, 118, 44, 15},
};
inline constexpr DialogTemplate kDialog17{"DIALOG_17", "データ回数指定", 220, 142,
                                          kDialog17Controls};

// The CSV import's preview: what importing the chosen CSV files of published results would change.
// Each heading's "{}" is its list's count; a list with no lines shows its text instead.
inline constexpr int kCsvImportDlgNew = 3101;
// A list with ticks, since the user decides draw by draw: a ticked draw is replaced by what the
// file says, an unticked one keeps the stored data.
inline constexpr int kCsvImportDlgDiffer = 3102;
inline constexpr int kCsvImportDlgMissing = 3103;
inline constexpr int kCsvImportDlgRefused = 3104;
inline constexpr int kCsvImportDlgOk = 3105;
inline constexpr int kCsvImportDlgCancel = 3106;
inline constexpr int kCsvImportDlgNewHead = 3107;
inline constexpr int kCsvImportDlgDifferHead = 3108;
inline constexpr int kCsvImportDlgMissingHead = 3109;
inline constexpr int kCsvImportDlgRefusedHead = 3110;
// The suspect pair has the highest ids but is shown third, between the differing and the missing
// draws. Take the order on the screen from the array, not from these numbers.
inline constexpr int kCsvImportDlgSuspect = 3111;
inline constexpr int kCsvImportDlgSuspectHead = 3112;

// Five sections, each a heading with its list 12 units below. Most lists are 44 high, so their
// sections step by 62 units (headings at 8, 70, 132 and 194). The list of missing draws is only 30
// high, which brings the last heading to 242 instead of 256. The lists with ticks ask for a
// decision and the others only inform. Unticking a suspect draw also holds back the new draws
// after it, as its heading says.
inline constexpr std::array kDialogCsvImportControls{
    DialogControl{ControlKind::Static, kCsvImportDlgNewHead, "新しく加わる回：{}回", 10, 8, 400,
                  10},
    DialogControl{ControlKind::ListBox, kCsvImportDlgNew, "新しく加わる回はありません。", 10, 20,
                  400, 44},
    DialogControl{ControlKind::Static, kCsvImportDlgDifferHead,
                  "保存と異なる回：{}回（保存 → ファイルの内容。チェックした回を置き換えます）", 10,
                  70, 400, 10},
    DialogControl{ControlKind::CheckList, kCsvImportDlgDiffer,
                  "保存済みの回と異なる回はありません。", 10, 82, 400, 44},
    DialogControl{
        ControlKind::Static, kCsvImportDlgSuspectHead,
        "金額の確認が必要：{}回（チェックを外した回と、その後の新しい回は取り込みません）", 10, 132,
        400, 10},
    DialogControl{ControlKind::CheckList, kCsvImportDlgSuspect,
                  "金額の確認が必要な回はありません。", 10, 144, 400, 44},
    DialogControl{ControlKind::Static, kCsvImportDlgMissingHead, "ファイルにない保存済みの回：{}回",
                  10, 194, 400, 10},
    DialogControl{ControlKind::ListBox, kCsvImportDlgMissing,
                  "ファイルにない保存済みの回はありません。", 10, 206, 400, 30},
    DialogControl{ControlKind::Static, kCsvImportDlgRefusedHead, "取り込まない行：{}行", 10, 242,
                  400, 10},
    DialogControl{ControlKind::ListBox, kCsvImportDlgRefused, "取り込まない行はありません。", 10,
                  254, 400, 44},
    DialogControl{ControlKind::DefaultButton, kCsvImportDlgOk, "ＯＫ", 306, 306, 44, 15},
    DialogControl{ControlKind::Button, kCsvImportDlgCancel, "ｷｬﾝｾﾙ", 366, 306, 44, 15},
};
// The download's template takes its width, height and controls from this one, so a change here
// shows in both dialogs, and code written for these ids works with either. It has to stay above
// that template, which reads its members.
inline constexpr DialogTemplate kDialogCsvImport{"csvImport", "ＣＳＶファイルの取り込み", 420, 330,
                                                 kDialogCsvImportControls};
// The same preview of the files the download fetched.
inline constexpr DialogTemplate kDialogDownload{"download", "最新データの取得", kDialogCsvImport.cx,
                                                kDialogCsvImport.cy, kDialogCsvImportControls};
// The title of the file chooser that opens the import: both games' files at once.
inline constexpr std::string_view kCsvChooserTitle =
    "ナンバーズ３とナンバーズ４の結果ファイルを選んでください（２つまとめて選択）";

// The amount check: the draws in use whose amounts break a prize rule, one line a draw.
// The heading's "{}"s are the count of such draws and the latest draw checked; the form
// line says, for a compact NUMBERS.DAT, that only its straight amounts are stored to check.
inline constexpr int kAmountCheckDlgHead = 3401;
// Nothing can be ticked here, unlike in the import's preview: the dialog reports on stored draws
// and has ＯＫ as its only button.
inline constexpr int kAmountCheckDlgList = 3402;
inline constexpr int kAmountCheckDlgOk = 3403;
// Empty in the template, so the line stays blank unless the dialog puts the note about the compact
// form into it.
inline constexpr int kAmountCheckDlgForm = 3404;

// The heading has two places to fill, and their order matters: the count of draws found comes
// first, the latest draw checked second. The form line shares the bottom row with the button; it
// ends at x 350 and the button starts at 366, so the two do not meet.
inline constexpr std::array kDialogAmountCheckControls{
    DialogControl{ControlKind::Static, kAmountCheckDlgHead,
                  "金額の確認が必要な回：{}回（第1回～第{}回を点検しました）", 10, 8, 400, 10},
    DialogControl{ControlKind::ListBox, kAmountCheckDlgList, "金額の確認が必要な回はありません。",
                  10, 20, 400, 120},
    DialogControl{ControlKind::Static, kAmountCheckDlgForm, "", 10, 151, 340, 10},
    DialogControl{ControlKind::DefaultButton, kAmountCheckDlgOk, "ＯＫ", 366, 148, 44, 15},
};
// Thirty-four full-width characters, about 272 units at 8 each, which fits the 340 units of the
// form line on one row.
inline constexpr std::string_view kAmountCheckCompactText =
    "簡易形式のデータファイルのため、ストレートの金額だけを点検しました。";
inline constexpr DialogTemplate kDialogAmountCheck{"amountCheck", "データの点検", 420, 172,
                                                   kDialogAmountCheckControls};

// The addresses the download fetches the two games' result files from. The note says why
// the dialog opened.
inline constexpr int kDownloadAddressesDlgNote = 3601;
inline constexpr int kDownloadAddressesDlgNumbers3 = 3602;
inline constexpr int kDownloadAddressesDlgNumbers4 = 3603;
inline constexpr int kDownloadAddressesDlgOk = 3604;
inline constexpr int kDownloadAddressesDlgCancel = 3605;
// The note when the download found an address missing.
inline constexpr std::string_view kDownloadAddressesMissingNote =
    "取得先が設定されていません。２つのアドレスを入力してください。";

// Two pairs of label and field, 30 units apart, Numbers 3 first. The fields use the full 280 units
// because addresses are long, and the rule on how an address must begin is only told to the user
// here; a template cannot enforce it.
inline constexpr std::array kDialogDownloadAddressesControls{
    DialogControl{ControlKind::Static, kDownloadAddressesDlgNote,
                  "最新データの取得に使う結果ファイルのアドレスを設定します。", 10, 8, 280, 10},
    DialogControl{ControlKind::Static, -1, "ナンバーズ３の当せん結果ファイル（CSV）のアドレス", 10,
                  24, 280, 10},
    DialogControl{ControlKind::Edit, kDownloadAddressesDlgNumbers3, "", 10, 35, 280, 13},
    DialogControl{ControlKind::Static, -1, "ナンバーズ４の当せん結果ファイル（CSV）のアドレス", 10,
                  54, 280, 10},
    DialogControl{ControlKind::Edit, kDownloadAddressesDlgNumbers4, "", 10, 65, 280, 13},
    DialogControl{ControlKind::Static, -1, "どちらも http:// か https:// で始まるアドレスです。",
                  10, 84, 280, 10},
    DialogControl{ControlKind::DefaultButton, kDownloadAddressesDlgOk, "ＯＫ", 186, 102, 44, 15},
    DialogControl{ControlKind::Button, kDownloadAddressesDlgCancel, "ｷｬﾝｾﾙ", 246, 102, 44, 15},
};
// The buttons are set to the right: cancel ends at 246 + 44 = 290, 10 units from the edge, in line
// with the right end of the fields.
inline constexpr DialogTemplate kDialogDownloadAddresses{
    "downloadAddresses", "最新データの取得先", 300, 126, kDialogDownloadAddressesControls};

// The first start: the history a new data folder starts with, and where it is kept.
inline constexpr int kFirstStartDlgSample = 3201;
inline constexpr int kFirstStartDlgEmpty = 3202;
inline constexpr int kFirstStartDlgOk = 3203;
inline constexpr int kFirstStartDlgCancel = 3204;
// A label, not a field: the folder is shown and cannot be changed in this dialog. Its text is set
// at run time.
inline constexpr int kFirstStartDlgFolder = 3205;

// The two kinds of history form one radio group. Cancel is a third outcome and not a way back,
// since the program then starts with no data, as the last label tells the user. The folder label
// is 250 units wide, room for about 62 characters of average width, so a longer path would not fit
// on its line.
inline constexpr std::array kDialogFirstStartControls{
    DialogControl{ControlKind::Static, -1, "はじめに使うデータを選んでください。", 10, 8, 260, 10},
    DialogControl{ControlKind::RadioFirst, kFirstStartDlgSample, "見本のデータ（架空の抽せん結果）",
                  20, 24, 240, 12},
    DialogControl{ControlKind::Radio, kFirstStartDlgEmpty, "空のデータ", 20, 40, 240, 12},
    DialogControl{ControlKind::Static, -1,
                  "公開の結果は「当選データ入力」の「ＣＳＶファイル」で取り込めます。", 10, 60, 260,
                  10},
    DialogControl{ControlKind::Static, -1, "データは次のフォルダに保存します。", 10, 78, 260, 10},
    DialogControl{ControlKind::Static, kFirstStartDlgFolder, "", 20, 90, 250, 10},
    DialogControl{ControlKind::Static, -1, "キャンセルした場合は、データなしで起動します。", 10,
                  106, 260, 10},
    DialogControl{ControlKind::DefaultButton, kFirstStartDlgOk, "ＯＫ", 166, 124, 44, 15},
    DialogControl{ControlKind::Button, kFirstStartDlgCancel, "ｷｬﾝｾﾙ", 226, 124, 44, 15},
};
inline constexpr DialogTemplate kDialogFirstStart{"firstStart", "はじめての起動", 280, 148,
                                                  kDialogFirstStartControls};

// The way of play of the money simulation; the Mini
// prize is Numbers 3's alone.
inline constexpr int kMoneyPlayDlgStraight = 3301;
inline constexpr int kMoneyPlayDlgBox = 3302;
inline constexpr int kMoneyPlayDlgSet = 3303;
// Used by the Numbers 3 template alone. The other ids are common to both templates, so code
// serving both must not count on finding this control.
inline constexpr int kMoneyPlayDlgMini = 3304;
inline constexpr int kMoneyPlayDlgOk = 3305;
inline constexpr int kMoneyPlayDlgCancel = 3306;

// Rows of radio buttons 14 units apart, from y 10 to 52, in the order of the values 1 to 4 that
// moneyPlay uses. The access keys must differ within a dialog: S goes to ストレート, so セット takes E.
inline constexpr std::array kDialogMoneyPlay3Controls{
    DialogControl{ControlKind::RadioFirst, kMoneyPlayDlgStraight, "ストレート(&S)", 20, 10, 100,
                  12},
    DialogControl{ControlKind::Radio, kMoneyPlayDlgBox, "ボックス(&B)", 20, 24, 100, 12},
    DialogControl{ControlKind::Radio, kMoneyPlayDlgSet, "セット(&E)", 20, 38, 100, 12},
    DialogControl{ControlKind::Radio, kMoneyPlayDlgMini, "ミニ(&M)", 20, 52, 100, 12},
    DialogControl{ControlKind::DefaultButton, kMoneyPlayDlgOk, "ＯＫ", 20, 72, 44, 15},
    DialogControl{ControlKind::Button, kMoneyPlayDlgCancel, "ｷｬﾝｾﾙ", 76, 72, 44, 15},
};
inline constexpr DialogTemplate kDialogMoneyPlay3{"moneyPlay3", "購入方法の選択", 140, 96,
                                                  kDialogMoneyPlay3Controls};

// The same dialog without ミニ. With that row of 14 units gone, the buttons move up from 72 to 58
// and the height shrinks from 96 to 82, which keeps the gap under the last choice. A change to the
// shared rows has to be made in both arrays.
inline constexpr std::array kDialogMoneyPlay4Controls{
    DialogControl{ControlKind::RadioFirst, kMoneyPlayDlgStraight, "ストレート(&S)", 20, 10, 100,
                  12},
    DialogControl{ControlKind::Radio, kMoneyPlayDlgBox, "ボックス(&B)", 20, 24, 100, 12},
    DialogControl{ControlKind::Radio, kMoneyPlayDlgSet, "セット(&E)", 20, 38, 100, 12},
    DialogControl{ControlKind::DefaultButton, kMoneyPlayDlgOk, "ＯＫ", 20, 58, 44, 15},
    DialogControl{ControlKind::Button, kMoneyPlayDlgCancel, "ｷｬﾝｾﾙ", 76, 58, 44, 15},
};
inline constexpr DialogTemplate kDialogMoneyPlay4{"moneyPlay4", "購入方法の選択", 140, 82,
                                                  kDialogMoneyPlay4Controls};

// The player's tickets: the list, and one ticket added or edited.
inline constexpr int kTicketsDlgList = 2301;
inline constexpr int kTicketsDlgAdd = 2302;
inline constexpr int kTicketsDlgEdit = 2303;
inline constexpr int kTicketsDlgDelete = 2304;
inline constexpr int kTicketsDlgImport = 2305;
inline constexpr int kTicketsDlgExport = 2306;
inline constexpr int kTicketsDlgOk = 2307;
inline constexpr int kTicketsDlgCancel = 2308;
// The heading is a label with an id because its count has to follow each ticket added, deleted or
// imported.
inline constexpr int kTicketsDlgHead = 2309;

// The heading's "{}" is the count of tickets.
inline constexpr std::array kDialogTicketsControls{
    DialogControl{ControlKind::Static, kTicketsDlgHead,
                  "購入番号：{}件（新しい回のデータを取り込むたびに照合します）", 10, 8, 380, 10},
    DialogControl{ControlKind::ListBox, kTicketsDlgList, "", 10, 20, 380, 160},
    DialogControl{ControlKind::Button, kTicketsDlgAdd, "追加(&A)...", 400, 20, 64, 15},
    DialogControl{ControlKind::Button, kTicketsDlgEdit, "編集(&E)...", 400, 40, 64, 15},
    DialogControl{ControlKind::Button, kTicketsDlgDelete, "削除(&D)", 400, 60, 64, 15},
    DialogControl{ControlKind::Button, kTicketsDlgImport, "取り込み(&I)...", 400, 90, 64, 15},
    DialogControl{ControlKind::Button, kTicketsDlgExport, "書き出し(&X)...", 400, 110, 64, 15},
    DialogControl{ControlKind::DefaultButton, kTicketsDlgOk, "ＯＫ", 400, 145, 64, 15},
    DialogControl{ControlKind::Button, kTicketsDlgCancel, "ｷｬﾝｾﾙ", 400, 165, 64, 15},
};
// The list covers x 10 to 390 and the buttons 400 to 464, which leaves 10 units at the edge of
// 474. Gaps sort the buttons into groups: editing at y 20 to 75, files at 90 to 125, closing from
// 145. The last button ends at 180, level with the list. Export answers to X because E already
// belongs to the edit button.
inline constexpr DialogTemplate kDialogTickets{"tickets", "購入番号の管理", 474, 190,
                                               kDialogTicketsControls};
// The file chooser's title of the list's export, and the name it proposes.
inline constexpr std::string_view kTicketsExportTitle = "購入番号の書き出し先";
inline constexpr std::string_view kTicketsExportName = "tickets.csv";

// These ids follow those of the list dialog without overlapping them, so the two dialogs, which
// belong together, never use one number for two controls.
inline constexpr int kTicketDlgGame3 = 2311;
inline constexpr int kTicketDlgGame4 = 2312;
inline constexpr int kTicketDlgNumber = 2313;
inline constexpr int kTicketDlgStraight = 2314;
inline constexpr int kTicketDlgBox = 2315;
inline constexpr int kTicketDlgSet = 2316;
// This template offers ミニ whichever game is chosen, as both games share it; the money simulation
// has a template for each game instead.
inline constexpr int kTicketDlgMini = 2317;
// The label beside the field gives the range as 1 to 99, and the field is 24 units wide for those
// two digits.
inline constexpr int kTicketDlgUnits = 2318;
inline constexpr int kTicketDlgFirst = 2319;
inline constexpr int kTicketDlgLast = 2320;
inline constexpr int kTicketDlgMemo = 2321;
inline constexpr int kTicketDlgOk = 2322;
inline constexpr int kTicketDlgCancel = 2323;

// Two radio groups stand in one array, so the second must open with RadioFirst: as a plain Radio,
// ストレート would join the game's group, and choosing it would clear the game. Rows are 18 units
// apart, with labels at y 10 to 100. The draw range is again a sentence in pieces, the first draw
// at x 72 to 104 and the last at 140 to 172. The memo field, the ミニ button and cancel all end at x
// 332, 10 units inside the width of 342.
inline constexpr std::array kDialogTicketControls{
    DialogControl{ControlKind::Static, -1, "ゲーム", 10, 10, 44, 10},
    DialogControl{ControlKind::RadioFirst, kTicketDlgGame3, "ナンバーズ３(&3)", 60, 9, 90, 12},
    DialogControl{ControlKind::Radio, kTicketDlgGame4, "ナンバーズ４(&4)", 156, 9, 90, 12},
    DialogControl{ControlKind::Static, -1, "番号", 10, 28, 44, 10},
    DialogControl{ControlKind::Edit, kTicketDlgNumber, "", 60, 26, 40, 12},
    DialogControl{ControlKind::Static, -1, "購入方法", 10, 46, 44, 10},
    DialogControl{ControlKind::RadioFirst, kTicketDlgStraight, "ストレート(&S)", 60, 45, 80, 12},
    DialogControl{ControlKind::Radio, kTicketDlgBox, "ボックス(&B)", 144, 45, 70, 12},
    DialogControl{ControlKind::Radio, kTicketDlgSet, "セット(&E)", 218, 45, 60, 12},
    DialogControl{ControlKind::Radio, kTicketDlgMini, "ミニ(&M)", 282, 45, 50, 12},
    DialogControl{ControlKind::Static, -1, "口数", 10, 64, 44, 10},
    DialogControl{ControlKind::Edit, kTicketDlgUnits, "", 60, 62, 24, 12},
    DialogControl{ControlKind::Static, -1, "口（1～99）", 88, 64, 60, 10},
    DialogControl{ControlKind::Static, -1, "対象回", 10, 82, 44, 10},
    DialogControl{ControlKind::Static, -1, "第", 60, 82, 10, 10},
    DialogControl{ControlKind::Edit, kTicketDlgFirst, "", 72, 80, 32, 12},
    DialogControl{ControlKind::Static, -1, "回～第", 108, 82, 30, 10},
    DialogControl{ControlKind::Edit, kTicketDlgLast, "", 140, 80, 32, 12},
    DialogControl{ControlKind::Static, -1, "回", 176, 82, 10, 10},
    DialogControl{ControlKind::Static, -1, "メモ", 10, 100, 44, 10},
    DialogControl{ControlKind::Edit, kTicketDlgMemo, "", 60, 98, 272, 12},
    DialogControl{ControlKind::DefaultButton, kTicketDlgOk, "ＯＫ", 228, 122, 48, 15},
    DialogControl{ControlKind::Button, kTicketDlgCancel, "ｷｬﾝｾﾙ", 284, 122, 48, 15},
};
// Its name differs from "tickets" by one letter; the lookup compares whole names, so the two do
// not clash, but a slip in typing one opens the other.
inline constexpr DialogTemplate kDialogTicket{"ticket", "購入番号", 342, 146,
                                              kDialogTicketControls};

// Every template by its name, which a dialog gives to have it shown.
inline constexpr std::array kDialogTemplates{
    &kDialog1,           &kDialog2,          &kDialog4,          &kDialog5,
    &kDialog6,           &kDialog7,          &kDialog8,          &kDialog11,
    &kDialog12,          &kDialog13,         &kDialog14,         &kDialog15,
    &kDialog16,          &kDialog17,         &kDialog18,         &kDialog19,
    &kDialog20,          &kDialogCsvImport,  &kDialogDownload,   &kDialogDownloadAddresses,
    &kDialogAmountCheck, &kDialogFirstStart, &kDialogMoneyPlay3, &kDialogMoneyPlay4,
    &kDialogTickets,     &kDialogTicket,
};

// The template of that name; null for none.
constexpr const DialogTemplate* findDialogTemplate(std::string_view name) {
    // Names are compared in full and with case, and the first match wins. Only the listed
    // templates can be found, so a new one has to be added to kDialogTemplates as well as defined.
    for (const DialogTemplate* t : kDialogTemplates)
        if (t->name == name)
            return t;
    // A misspelt name is not caught at compile time when it is only known at run time, so the
    // caller has to test for null before reading the template.
    return nullptr;
}

// Runs at compile time, which is possible because the templates and the lookup are constexpr.
// Without it, a copied template with its old name would compile and the lookup would quietly
// return the other dialog.
static_assert(
    [] {
        // Looks up each template by its own name and expects to get the same address back. If
        // entries 3 and 7 were both named "DIALOG_5", the search for entry 7 would stop at entry
        // 3, the addresses would differ and the build would fail.
        for (size_t i = 0; i < kDialogTemplates.size(); ++i)
            if (findDialogTemplate(kDialogTemplates[i]->name) != kDialogTemplates[i])
                return false;
        return true;
    }(),
    "each dialog template has a name of its own");
