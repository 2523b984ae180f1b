#include "shell/numbers_window.h"

#include <array>

#include "data/numinfo.h"
#include "entry/base_change.h"
#include "entry/cache_import.h"
#include "entry/data_dialog.h"
#include "entry/direct_entry.h"
#include "entry/env_file.h"
#include "entry/log_import.h"
#include "host/dialog_host.h"
#include "host/mdi_host.h"
#include "reports/display_kinds.h"
#include "reports/report_window.h"
#include "resources/menu.h"
#include "shell/report_dialogs.h"

NumbersWindow* hWindow = nullptr;

namespace {

using W = NumbersWindow;
using E = Enabling;

// MENU_1's commands that open no report and are built, in menu order.
constexpr std::array<Command, 12> kCommands{{
    {IDM_DATCHG, &W::IDMDatChg, E::DataAndBase},
    {IDM_DATEXU, &W::IDMDatexu, E::DataAndBase},
    {IDM_DATEXU2, &W::IDMDatexu2, E::DataAndBase},
    {IDM_DATNAV, &W::IDMDatNav, E::DataAndBase},
    {IDM_DATLOG, &W::IDMDatLog, E::DataAndBase},
    {IDM_DATKIJCHG, &W::IDMDatkijchg, E::Data},
    {IDM_NUMEND, &W::IDMNumend, E::Always},
    {IDM_DATSET, &W::IDMDatSet, E::Data},
    {CM_CASCADECHILDREN, &W::CmCascadeChildren, E::Always},
    {CM_TILECHILDREN, &W::CmTileChildren, E::Always},
    {CM_ARRANGEICONS, &W::CmArrangeIcons, E::Always},
    {CM_CLOSECHILDREN, &W::CmCloseChildren, E::Always},
}};

const Command* findCommand(uint16_t id) {
    for (const Command& c : kCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

// The report command of id, when its report is built.
const DisplayKind* findReportCommand(uint16_t id) {
    const DisplayKind* row = displayKindOfCommand(id);
    return row && row->built() ? row : nullptr;
}

bool enabled(Enabling enabling) {
    switch (enabling) {
    case Enabling::Data:
        return !(glmnuenbf & kMnuNoData);
    case Enabling::DataAndBase:
        return !(glmnuenbf & (kMnuNoData | kMnuBaseMoved));
    case Enabling::Always:
        break;
    }
    return true;
}

} // namespace

std::span<const Command> commandTable() {
    return kCommands;
}

NumbersWindow::NumbersWindow(MdiHost& mdi, DialogHost& dialogs) : m_mdi(mdi), m_dialogs(dialogs) {
    InitMain();
}

void NumbersWindow::InitMain() {
    loadHistory();
}

void NumbersWindow::EvCreate() {
    hWindow = this;
}

void NumbersWindow::SetupWindow() {
    gllogfont = kSystemReportFont;
}

bool NumbersWindow::CanClose() {
    // No report window may repaint from the freed array.
    m_mdi.closeChildren();
    freeNumInfo();
    return true;
}

void NumbersWindow::Command(uint16_t id) {
    TCommandEnabler ce{id};
    CommandEnable(ce);
    if (!ce.enabled)
        return;
    if (const ::Command* c = findCommand(id))
        (this->*c->handler)();
    else if (const DisplayKind* row = findReportCommand(id))
        runReportCommand(*row);
}

void NumbersWindow::CommandEnable(TCommandEnabler& ce) {
    if (const ::Command* c = findCommand(ce.id))
        ce.Enable(enabled(c->enabling));
    else
        ce.Enable(findReportCommand(ce.id) && enabled(Enabling::Data));
}

void NumbersWindow::runReportCommand(const DisplayKind& row) {
    if (row.beforeDialog)
        row.beforeDialog();
    if (row.dialog != ReportDialog::None) {
        const ReportDialogRow* dialogRow = reportDialog(row.dialog);
        if (!dialogRow)
            return;
        const std::unique_ptr<TDialog> dialog = dialogRow->make();
        m_dialogs.execute(*dialog);
        if (dlgokflg != 1)
            return;
    }
    if (row.afterDialog)
        row.afterDialog();
    dspsts = row.kind;
    m_mdi.createChild();
}

void NumbersWindow::runDataDialog(DataDialog& dialog) {
    m_dialogs.execute(dialog);
    if (!dialog.reloadPending())
        return;
    m_mdi.closeChildren();
    dialog.Reload();
}

void NumbersWindow::IDMNumend() {
    m_mdi.closeFrame();
}
void NumbersWindow::IDMDatChg() {
    NumDatChgDlg dialog;
    runDataDialog(dialog);
}
void NumbersWindow::IDMDatexu() {
    NumDatExuDlg dialog;
    runDataDialog(dialog);
}
void NumbersWindow::IDMDatexu2() {
    NumDatExuDlg2 dialog;
    runDataDialog(dialog);
}
void NumbersWindow::IDMDatNav() {
    NumDatNavDlg dialog;
    runDataDialog(dialog);
}
void NumbersWindow::IDMDatLog() {
    NumDatLogDlg dialog;
    runDataDialog(dialog);
}
void NumbersWindow::IDMDatkijchg() {
    NumDatKijChgDlg dialog;
    runDataDialog(dialog);
}
void NumbersWindow::IDMDatSet() {
    NumDatSetDlg dialog;
    m_dialogs.execute(dialog);
}
void NumbersWindow::CmCascadeChildren() {
    m_mdi.cascadeChildren();
}
void NumbersWindow::CmTileChildren() {
    m_mdi.tileChildren();
}
void NumbersWindow::CmArrangeIcons() {
    m_mdi.arrangeIcons();
}
void NumbersWindow::CmCloseChildren() {
    m_mdi.closeChildren();
}
