#pragma once
// The dialog templates: data only. Positions and sizes are in dialog units (a quarter
// of the dialog font's average character width, an eighth of its height), so that a
// dialog keeps its proportions in any font.

#include <array>
#include <span>
#include <string_view>

// RadioFirst starts a group of radio buttons; the Radio controls after it join that group.
enum class ControlKind {
    Static,
    StaticRight,
    Edit,
    DefaultButton,
    Button,
    CheckBox,
    RadioFirst,
    Radio,
    ListBox,
};

struct DialogControl {
    ControlKind kind;
    int id; // -1 for a label
    std::string_view text;
    int x, y, cx, cy;
};

struct DialogTemplate {
    std::string_view name;
    std::string_view title;
    int cx, cy;
    std::span<const DialogControl> controls;
};

// DIALOG_4: the range dialog.
inline constexpr int IDC_DLG4_RANGE = 213;
inline constexpr int IDC_DLG4_COUNT = 214;
inline constexpr int IDC_DLG4_OK = 211;
inline constexpr int IDC_DLG4_CANCEL = 212;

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
inline constexpr DialogTemplate kDialog4{"DIALOG_4", "範囲指定", 190, 114, kDialog4Controls};

// DIALOG_5: direct entry of one draw. The fields stand in their tab order.
inline constexpr int IDC_DLG5_KAISU = 501;
inline constexpr int IDC_DLG5_NUM3 = 502;
inline constexpr int IDC_DLG5_KGK3 = 503;
inline constexpr int IDC_DLG5_NUM4 = 504;
inline constexpr int IDC_DLG5_KGK4 = 505;
inline constexpr int IDC_DLG5_OK = 506;
inline constexpr int IDC_DLG5_CANCEL = 507;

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
inline constexpr int IDC_DLG12_FILE = 1202;
inline constexpr int IDC_DLG12_DRAW = 1203;
inline constexpr int IDC_DLG12_OK = 1204;
inline constexpr int IDC_DLG12_CANCEL = 1205;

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
inline constexpr int IDC_DLG7_DRAWS = 248;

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
