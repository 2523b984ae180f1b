#pragma once
// The display kinds of the report windows: one row per report, data only. A report
// command is its row: the menu command opens the kind, after its dialog where it has one.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/printer.h"
#include "stats/figures.h"
#include "surface/report_surface.h"

class TNumbersMDIChild;

// The parameter dialog a report command runs before opening its window.
enum class ReportDialog {
    None,
    Range,
    Dialog1,
    Dialog6,
    Dialog7,
    Dialog8,
    Dialog11,
    Dialog13,
    Dialog14,
    Dialog15,
    MoneyPlay3,
    MoneyPlay4
};
// The page extent a report takes in single printing: the lists page by height, the
// reports that draw one column per draw by width.
enum class PageExtent { None, Height, Width };

using ReportMethod = void (TNumbersMDIChild::*)(ReportSurface&, int mode);
using PagedReportMethod = void (TNumbersMDIChild::*)(ReportSurface&, int32_t extent, int mode);
// A command's own work on the parameter globals before or after its dialog.
using ParamAdjustment = void (*)();

struct DisplayKind {
    uint16_t kind;
    uint16_t commandId;
    std::string_view title;
    ReportDialog dialog;
    uint16_t copies; // CopyBits
    uint8_t lines;   // height when batch-printed; 0 where the report sets it
    PageExtent extent;
    // The report method (one of the two, by extent); null until the report is built.
    ReportMethod method;
    PagedReportMethod pagedMethod;
    // Run by the command before its dialog and after the dialog ended with OK; null for
    // most kinds.
    ParamAdjustment beforeDialog = nullptr;
    ParamAdjustment afterDialog = nullptr;
    // A second dialog, run once the first ended with OK; None for most kinds.
    ReportDialog thenDialog = ReportDialog::None;
    // The paper its prints start on: landscape for the reports wider than a portrait A4
    // page in the printer's font, which are not paged by width.
    PageOrientation orientation = PageOrientation::Portrait;
    // A statistics kind's game and figures, which kazuyomi-report stats prints; none for
    // the other kinds.
    Statistics statistics{};

    bool built() const { return method != nullptr || pagedMethod != nullptr; }
    // The command's dialogs in the order they run; None where there is none.
    std::array<ReportDialog, 2> dialogs() const { return {dialog, thenDialog}; }
};

// The highest kind of the table.
inline constexpr uint16_t kLastDisplayKind = 53;

// The rows in ascending order of kind.
std::span<const DisplayKind> displayKinds();
// The row of kind, or null for a kind not in the table.
const DisplayKind* displayKind(uint16_t kind);
// The paper a print of kind starts on (its row's orientation); portrait for a kind not in
// the table.
PageOrientation pageOrientation(uint16_t kind);
// The row whose report command is id, or null.
const DisplayKind* displayKindOfCommand(uint16_t id);
