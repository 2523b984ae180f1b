/*
 * Ties each report kind to its menu command, title, dialogs, parameter copies, paging and draw
 * method in one constant table, and looks rows up in it. A command id is found by a linear scan, a
 * kind number by a binary search that depends on the rows being sorted. Compile-time checks keep
 * that order and hold the highest kind in step with the header. The lookups hand out pointers into
 * the static table, so a row stays valid for the whole run and needs no freeing.
 */
#include "reports/display_kinds.h"

#include <algorithm>

#include "reports/param_adjustments.h"
#include "reports/report_window.h"
#include "resources/menu.h"

namespace {

using D = ReportDialog;
using E = PageExtent;
using C = TNumbersMDIChild;
// Rows are filled by position, so one that sets its orientation must first spell out the defaults
// before it: two null adjustments and D::None. Kinds 18, 20, 41 and 42 use this value.
constexpr PageOrientation kLandscape = PageOrientation::Landscape;
// A row's copies field is a bit mask of the parameters its window keeps for itself. Batch printing
// loads the mask into the screen's params before restore(), so a new parameter of a report needs
// its bit here as well as its dialog.
constexpr uint16_t N = kCopyNumsyuksu;
// Unlike the other dialog masks here, this one leaves out kCopyNumsyuksu.
constexpr uint16_t kDlg7 = kCopyDlg7;
// Kinds 15 and 16 also run an adjustment after the dialog, setDlg8torf3 or setDlg8torf4, which is
// how two rows with the same dialog and mask still differ by game.
constexpr uint16_t kDlg8 = kCopyNumsyuksu | kCopyDlg8useslt | kCopyDlg8torf;
constexpr uint16_t kDlg13 = kCopyNumsyuksu | kCopyDlg13useslt;

// Kinds 37 and 38 run two dialogs, Range and then the way of play, so their mask joins one bit for
// each.
constexpr uint16_t kMoneyCopies = N | kCopyMoneyPlay;
// Portrait is already the default; it is named because the statistics field follows the
// orientation and cannot be reached by position without it.
constexpr PageOrientation kPortrait = PageOrientation::Portrait;

// Each pair wraps the same figures function for game 3 and game 4. All of them have one type, so a
// row given the wrong one still compiles and would report the other game's figures: kind 39 takes
// kAppearance3, kind 40 kAppearance4, and so on up to kind 52.
constexpr Statistics kAppearance3{3, &statsFiguresOf<&appearanceFigures>};
constexpr Statistics kAppearance4{4, &statsFiguresOf<&appearanceFigures>};
constexpr Statistics kBlanks3{3, &statsFiguresOf<&blankFigures>};
constexpr Statistics kBlanks4{4, &statsFiguresOf<&blankFigures>};
constexpr Statistics kTransitions3{3, &statsFiguresOf<&transitionFigures>};
constexpr Statistics kTransitions4{4, &statsFiguresOf<&transitionFigures>};
constexpr Statistics kSums3{3, &statsFiguresOf<&sumFigures>};
constexpr Statistics kSums4{4, &statsFiguresOf<&sumFigures>};
constexpr Statistics kPairs3{3, &statsFiguresOf<&pairFigures>};
constexpr Statistics kPairs4{4, &statsFiguresOf<&pairFigures>};
constexpr Statistics kRankings3{3, &statsFiguresOf<&rankingFigures>};
constexpr Statistics kRankings4{4, &statsFiguresOf<&rankingFigures>};
constexpr Statistics kNotDrawn3{3, &statsFiguresOf<&notDrawnFigures>};
constexpr Statistics kNotDrawn4{4, &statsFiguresOf<&notDrawnFigures>};

// kind, command, title, dialog, copies, lines, extent, method, and the adjustments
// before and after the dialog, a second dialog, the paper's orientation and the
// statistics where a kind has them
constexpr DisplayKind kDisplayKinds[] = {
    {1, IDM_NUMAVE, "平均値", D::None, 0, 18, E::None, &C::DspNumave, nullptr},
    {2, IDM_NUMKIT, "期待値", D::Range, N, 17, E::None, &C::DspNumkit, nullptr},
    {3, IDM_NUMMINKIN, "ミニの金額一覧", D::None, 0, 26, E::None, &C::DspNumminkin, nullptr},
    {4, IDM_NUMCHUKEK, "抽選結果", D::Dialog1, kCopySelected, 20, E::None, &C::DspNumKakInf,
     nullptr},
    {5, IDM_NUMSYUSTI, "全桁の出現率", D::Dialog13, kDlg13, 16, E::None, &C::DspNumSyuKsu, nullptr},
    {6, IDM_NUM3ATO, "オート占い３", D::None, 0, 20, E::None, &C::DspNum3ato, nullptr},
    {7, IDM_NUM4ATO, "オート占い４", D::None, 0, 20, E::None, &C::DspNum4ato, nullptr},
    {8, IDM_1OTOSHI, "１落とし", D::Dialog11, N | kCopyDlg11kijun, 17, E::None, &C::Dsp1Otoshi,
     nullptr},
    {9, IDM_NUMCHUICH, "抽選結果一覧", D::Range, N, 0, E::Height, nullptr, &C::DspNumchuich},
    {10, IDM_NUMCHUYSU, "占い結果一覧", D::Range, N, 0, E::Height, nullptr, &C::DspNumchuysu},
    {11, IDM_NUMYOUSEL, "あなたが選んだ数字", D::Dialog6, kCopyYouselnum, 0, E::Height, nullptr,
     &C::DspNumYouSel},
    {12, IDM_NUMMINTOU, "ミニの当選番号一覧", D::None, 0, 26, E::None, &C::DspNummintou, nullptr},
    {13, IDM_NUM3MNU, "マニュアル占い３", D::Dialog7, kDlg7, 8, E::None, &C::DspNum3mnu, nullptr},
    {14, IDM_NUM4MNU, "マニュアル占い４", D::Dialog7, kDlg7, 8, E::None, &C::DspNum4mnu, nullptr},
    {15, IDM_TAKETSYU3, "他の桁の出現率３", D::Dialog8, kDlg8, 17, E::None, &C::DspTaketsyu3,
     nullptr, &setDlg8torf3},
    {16, IDM_TAKETSYU4, "他の桁の出現率４", D::Dialog8, kDlg8, 17, E::None, &C::DspTaketsyu4,
     nullptr, &setDlg8torf4},
    {17, IDM_SYUSTIKET3, "桁別の出現率３", D::Dialog13, kDlg13, 17, E::None, &C::DspSyustiket3,
     nullptr},
    {18, IDM_SYUSTIKET4, "桁別の出現率４", D::Dialog13, kDlg13, 17, E::None, &C::DspSyustiket4,
     nullptr, nullptr, nullptr, D::None, kLandscape},
    {19, IDM_SYUNXTKET3, "次回の出現率３", D::Range, N, 17, E::None, &C::DspSyunxtket3, nullptr},
    {20, IDM_SYUNXTKET4, "次回の出現率４", D::Range, N, 17, E::None, &C::DspSyunxtket4, nullptr,
     nullptr, nullptr, D::None, kLandscape},
    {21, IDM_NUMTKIZEN3, "連続性の統計３", D::Range, N, 20, E::Width, nullptr, &C::DspNumtkizen3},
    {22, IDM_NUMTKIZEN4, "連続性の統計４", D::Range, N, 22, E::Width, nullptr, &C::DspNumtkizen4},
    {23, IDM_NUMTKIDOU3, "同一数字出現の統計３", D::Range, N, 20, E::Width, nullptr,
     &C::DspNumtkidou3},
    {24, IDM_NUMTKIDOU4, "同一数字出現の統計４", D::Range, N, 24, E::Width, nullptr,
     &C::DspNumtkidou4},
    {25, IDM_NUMGRP3, "折れ線グラフ３", D::Range, N, 21, E::Width, nullptr, &C::DspNumgrp3},
    {26, IDM_NUMGRP4, "折れ線グラフ４", D::Range, N, 21, E::Width, nullptr, &C::DspNumgrp4},
    {27, IDM_NUMSYUSTIGRA, "スライド表示", D::Dialog14, N | kCopySlide, 16, E::None,
     &C::DspNumsyustigra, nullptr, nullptr, &adjustSlideRange},
    {28, IDM_NUMSYUSYU, "出現率の出現率", D::Dialog15, N | kCopyDlg15kijun | kCopyDlg15useslt, 16,
     E::None, &C::DspNumsyusyu, nullptr},
    {29, IDM_URAJIX31, "３の占い別実績２５", D::Range, N, 20, E::Width, nullptr, &C::DspUraJix31},
    {30, IDM_URAJIX32, "３の占い別実績３６", D::Range, N, 20, E::Width, nullptr, &C::DspUraJix32},
    {31, IDM_URAJIX33, "３の占い別実績１４７", D::Range, N, 20, E::Width, nullptr, &C::DspUraJix33},
    {32, IDM_URAJIX41, "４の占い別実績２５", D::Range, N, 20, E::Width, nullptr, &C::DspUraJix41},
    {33, IDM_URAJIX42, "４の占い別実績３６", D::Range, N, 20, E::Width, nullptr, &C::DspUraJix42},
    {34, IDM_URAJIX43, "４の占い別実績１４７", D::Range, N, 20, E::Width, nullptr, &C::DspUraJix43},
    {35, IDM_KISUSYU3, "奇数の出現率３", D::Range, N, 20, E::Width, nullptr, &C::DspKisuSyu3},
    {36, IDM_KISUSYU4, "奇数の出現率４", D::Range, N, 22, E::Width, nullptr, &C::DspKisuSyu4},
    {37, kCommandMoneySimulation3, "損益シミュレーション３", D::Range, kMoneyCopies, 31, E::Width,
     nullptr, &C::drawMoneySimulation, nullptr, nullptr, D::MoneyPlay3},
    {38, kCommandMoneySimulation4, "損益シミュレーション４", D::Range, kMoneyCopies, 31, E::Width,
     nullptr, &C::drawMoneySimulation, nullptr, nullptr, D::MoneyPlay4},
    {39, kCommandDigitDraws3, "出現回号数３", D::Range, N, 20, E::None, &C::drawDigitDraws, nullptr,
     nullptr, nullptr, D::None, kPortrait, kAppearance3},
    {40, kCommandDigitDraws4, "出現回号数４", D::Range, N, 20, E::None, &C::drawDigitDraws, nullptr,
     nullptr, nullptr, D::None, kPortrait, kAppearance4},
    {41, kCommandBlanks3, "ブランク３", D::Range, N, 37, E::None, &C::drawBlanks, nullptr, nullptr,
     nullptr, D::None, kLandscape, kBlanks3},
    {42, kCommandBlanks4, "ブランク４", D::Range, N, 45, E::None, &C::drawBlanks, nullptr, nullptr,
     nullptr, D::None, kLandscape, kBlanks4},
    {43, kCommandTransitions3, "遷移表３", D::Range, N, 48, E::None, &C::drawTransitions, nullptr,
     nullptr, nullptr, D::None, kPortrait, kTransitions3},
    {44, kCommandTransitions4, "遷移表４", D::Range, N, 62, E::None, &C::drawTransitions, nullptr,
     nullptr, nullptr, D::None, kPortrait, kTransitions4},
    {45, kCommandSums3, "数字の合計３", D::Range, N, 39, E::None, &C::drawSums, nullptr, nullptr,
     nullptr, D::None, kPortrait, kSums3},
    {46, kCommandSums4, "数字の合計４", D::Range, N, 48, E::None, &C::drawSums, nullptr, nullptr,
     nullptr, D::None, kPortrait, kSums4},
    {47, kCommandPairs3, "ペア数字３", D::Range, N, 22, E::None, &C::drawPairs, nullptr, nullptr,
     nullptr, D::None, kPortrait, kPairs3},
    {48, kCommandPairs4, "ペア数字４", D::Range, N, 22, E::None, &C::drawPairs, nullptr, nullptr,
     nullptr, D::None, kPortrait, kPairs4},
    {49, kCommandPrizeRanking3, "金額ランキング３", D::Range, N, 51, E::None, &C::drawRankings,
     nullptr, nullptr, nullptr, D::None, kPortrait, kRankings3},
    {50, kCommandPrizeRanking4, "金額ランキング４", D::Range, N, 51, E::None, &C::drawRankings,
     nullptr, nullptr, nullptr, D::None, kPortrait, kRankings4},
    {51, kCommandNotDrawn3, "出ていない番号３", D::Range, N, 54, E::None, &C::drawNotDrawn, nullptr,
     nullptr, nullptr, D::None, kPortrait, kNotDrawn3},
    {52, kCommandNotDrawn4, "出ていない番号４", D::Range, N, 54, E::None, &C::drawNotDrawn, nullptr,
     nullptr, nullptr, D::None, kPortrait, kNotDrawn4},
    {53, kCommandTicketResults, "購入番号の成績", D::None, 0, 0, E::Width, nullptr,
     &C::drawTickets},
};

// A kind is found by its number, so the table needs no row for a kind not built here.
constexpr bool ascendingKinds() {
    // Starts at 1 because each row is compared with the one before it. The >= turns down
    // duplicates as well as descents: 12 followed by 14 passes, 14 followed by 14 does not.
    for (size_t i = 1; i < std::size(kDisplayKinds); ++i)
        if (kDisplayKinds[i - 1].kind >= kDisplayKinds[i].kind)
            return false;
    return true;
}
// displayKind's binary search would miss rows in an unsorted table, so a misplaced row stops the
// build instead.
static_assert(ascendingKinds(), "the rows are in ascending order of kind");
// As the rows ascend, the last one holds the highest kind. Appending a row for kind 54 therefore
// means raising kLastDisplayKind to 54 too.
static_assert(std::size(kDisplayKinds) > 0 &&
                  kDisplayKinds[std::size(kDisplayKinds) - 1].kind == kLastDisplayKind,
              "kLastDisplayKind is the last row's kind");

} // namespace

std::span<const DisplayKind> displayKinds() {
    return kDisplayKinds;
}

// Callers must be ready for null; drawSlot, for one, then uses an empty copy mask.
const DisplayKind* displayKind(uint16_t kind) {
    // Finds the first row whose kind is not below the one asked for, which need not be an exact
    // match when the number is missing from the table.
    const auto row = std::lower_bound(std::begin(kDisplayKinds), std::end(kDisplayKinds), kind,
                                      [](const DisplayKind& r, uint16_t k) { return r.kind < k; });
    // The end test must come first, since the end position cannot be read. Kind 54 lands on the
    // end and gives null; kind 0 lands on the row of kind 1, fails the comparison and gives null
    // too.
    return row != std::end(kDisplayKinds) && row->kind == kind ? row : nullptr;
}

// One landscape answer turns the whole batch page: collected kinds 17 and 18 give portrait and
// landscape, so both print on landscape.
PageOrientation pageOrientation(uint16_t kind) {
    const DisplayKind* row = displayKind(kind);
    return row ? row->orientation : PageOrientation::Portrait;
}

const DisplayKind* displayKindOfCommand(uint16_t id) {
    // The table is sorted by kind, not by command id, so this walks it from the top and the first
    // match wins; each row needs an id of its own. Iterating by reference matters: the address
    // returned is the table row's, not that of a loop copy.
    for (const DisplayKind& row : kDisplayKinds)
        if (row.commandId == id)
            return &row;
    return nullptr;
}
