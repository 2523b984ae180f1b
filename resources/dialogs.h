#pragma once
// The dialog templates: data only. Positions and sizes are in dialog units (a quarter
// of the dialog font's average character width, an eighth of its height), so that a
// dialog keeps its proportions in any font.

#include <array>
#include <span>
#include <string_view>

enum class ControlKind { Static, StaticRight, Edit, DefaultButton, Button };

struct DialogControl {
    ControlKind kind;
    int id;  // -1 for a label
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
