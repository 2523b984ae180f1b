/*
 * Holds the fixed properties of the report kinds 1 to 36 in one constant table and finds a row by
 * its kind or by its menu command. The kind doubles as the position in the table, while command
 * ids follow no order and are searched for. Rows of extent Width have 0 as their range x, and rows
 * of extent Height have 0 as their range y. Both lookups return a pointer into the table, which
 * lives as long as the program, or null when no row fits.
 */
#include "shell/display_kinds.h"

#include <array>

#include "shell/report_window.h"

namespace {

using D = ReportDialog;
using E = PageExtent;
using C = TNumbersMDIChild;
// The copies column is a set of bits. These short names stand for the sets that several rows
// share, and a row joins further bits with |, as kind 8 does with N | kCopyDlg11kijun.
constexpr uint16_t N = kCopyNumsyuksu;
constexpr uint16_t kDlg7 = kCopyDlg7;
// This set and kDlg13 already contain the bit of N, so their rows do not name N again.
constexpr uint16_t kDlg8 = kCopyNumsyuksu | kCopyDlg8useslt | kCopyDlg8torf;
constexpr uint16_t kDlg13 = kCopyNumsyuksu | kCopyDlg13useslt;

// kind, command, title, dialog, copies, range x, range y, lines, extent, method
constexpr std::array<DisplayKind, 36> kDisplayKinds{{
    {1, 103, "平均値", D::None, 0, 33, 22, 18, E::None, nullptr, nullptr},
    {2, 102, "期待値", D::Range, N, 33, 22, 17, E::None, nullptr, nullptr},
    {3, 137, "ミニの金額一覧", D::None, 0, 33, 23, 26, E::None, nullptr, nullptr},
    {4, 101, "抽選結果", D::Dialog1, kCopySelected, 33, 22, 20, E::None, nullptr, nullptr},
    {5, 113, "全桁の出現率", D::Dialog13, kDlg13, 33, 22, 16, E::None, nullptr, nullptr},
    {6, 105, "オート占い３", D::None, 0, 35, 22, 20, E::None, &C::DspNum3ato, nullptr},
    {7, 106, "オート占い４", D::None, 0, 35, 22, 20, E::None, &C::DspNum4ato, nullptr},
    {8, 138, "１落とし", D::Dialog11, N | kCopyDlg11kijun, 0, 22, 17, E::None, nullptr, nullptr},
    {9, 119, "抽選結果一覧", D::Range, N, 33, 0, 0, E::Height, nullptr, nullptr},
    {10, 120, "占い結果一覧", D::Range, N, 33, 0, 0, E::Height, nullptr, &C::DspNumchuysu},
    {11, 121, "あなたが選んだ数字", D::Dialog6, kCopyYouselnum, 33, 22, 0, E::None, nullptr, nullptr},
    {12, 122, "ミニの当選番号一覧", D::None, 0, 33, 23, 26, E::None, nullptr, nullptr},
    {13, 123, "マニュアル占い３", D::Dialog7, kDlg7, 35, 22, 8, E::None, nullptr, nullptr},
    {14, 124, "マニュアル占い４", D::Dialog7, kDlg7, 35, 22, 8, E::None, nullptr, nullptr},
    {15, 131, "他の桁の出現率３", D::Dialog8, kDlg8, 33, 22, 17, E::None, nullptr, nullptr},
    {16, 132, "他の桁の出現率４", D::Dialog8, kDlg8, 33, 22, 17, E::None, nullptr, nullptr},
    {17, 125, "桁別の出現率３", D::Dialog13, kDlg13, 33, 22, 17, E::None, nullptr, nullptr},
    {18, 126, "桁別の出現率４", D::Dialog13, kDlg13, 33, 22, 17, E::None, nullptr, nullptr},
    {19, 133, "次回の出現率３", D::Range, N, 33, 22, 17, E::None, nullptr, nullptr},
    {20, 134, "次回の出現率４", D::Range, N, 33, 22, 17, E::None, nullptr, nullptr},
    {21, 127, "連続性の統計３", D::Range, N, 0, 22, 20, E::Width, nullptr, nullptr},
    {22, 128, "連続性の統計４", D::Range, N, 0, 22, 22, E::Width, nullptr, nullptr},
    {23, 135, "同一数字出現の統計３", D::Range, N, 0, 22, 20, E::Width, nullptr, nullptr},
    {24, 136, "同一数字出現の統計４", D::Range, N, 0, 22, 24, E::Width, nullptr, nullptr},
    {25, 140, "折れ線グラフ３", D::Range, N, 0, 22, 21, E::Width, nullptr, nullptr},
    {26, 141, "折れ線グラフ４", D::Range, N, 0, 22, 21, E::Width, nullptr, nullptr},
    {27, 143, "スライド表示", D::Dialog14, N, 33, 22, 16, E::None, nullptr, nullptr},
    {28, 144, "出現率の出現率", D::Dialog15, N | kCopyDlg15kijun | kCopyDlg15useslt, 33, 22, 16,
     E::None, nullptr, nullptr},
    {29, 195, "３の占い別実績２５", D::Range, N, 0, 22, 20, E::Width, nullptr, nullptr},
    {30, 193, "３の占い別実績３６", D::Range, N, 0, 22, 20, E::Width, nullptr, nullptr},
    {31, 196, "３の占い別実績１４７", D::Range, N, 0, 22, 20, E::Width, nullptr, nullptr},
    {32, 153, "４の占い別実績２５", D::Range, N, 0, 22, 20, E::Width, nullptr, nullptr},
    {33, 154, "４の占い別実績３６", D::Range, N, 0, 22, 20, E::Width, nullptr, nullptr},
    {34, 155, "４の占い別実績１４７", D::Range, N, 0, 22, 20, E::Width, nullptr, nullptr},
    {35, 166, "奇数の出現率３", D::Range, N, 0, 22, 20, E::Width, nullptr, nullptr},
    {36, 167, "奇数の出現率４", D::Range, N, 0, 22, 22, E::Width, nullptr, nullptr},
}};

} // namespace

const DisplayKind* displayKind(uint16_t kind) {
    // Kind 28 is read from index 27, so the rows must stay in ascending order of kind without a
    // gap; a row put in between would shift the ones behind it. Kind 0 and kinds above 36 give
    // null, and the test for 0 comes before the subtraction.
    return kind >= 1 && kind <= kDisplayKinds.size() ? &kDisplayKinds[kind - 1] : nullptr;
}

// Goes through the rows from the first and stops at the first match: command 140 gives the row of
// kind 25. A command id used twice would hide the later row.
const DisplayKind* displayKindOfCommand(uint16_t id) {
    for (const DisplayKind& row : kDisplayKinds)
        if (row.commandId == id)
            return &row;
    return nullptr;
}
