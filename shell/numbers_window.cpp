#include "shell/numbers_window.h"

#include <array>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/base_change.h"
#include "entry/data_dialog.h"
#include "entry/direct_entry.h"
#include "entry/env_file.h"
#include "platform/dialog_host.h"
#include "platform/mdi_host.h"
#include "shell/range_dialog.h"
#include "shell/report_window.h"

NumbersWindow* hWindow = nullptr;
LogFont gllogfont{};

namespace {

using W = NumbersWindow;

// MENU_1's commands whose features exist, in menu order; every other item is greyed.
constexpr std::array<Command, 11> kCommands{{
    {197, &W::IDMDatChg, &W::CeIDMDatChg},
    {139, &W::IDMDatkijchg, &W::CeIDMDatkijchg},
    {117, &W::IDMNumend, nullptr},
    {105, &W::IDMNum3ato, &W::CeIDMNum3ato},
    {106, &W::IDMNum4ato, &W::CeIDMNum4ato},
    {120, &W::IDMNumchuysu, &W::CeIDMNumchuysu},
    {147, &W::IDMDatSet, &W::CeIDMDatSet},
    {24361, &W::CmCascadeChildren, nullptr},
    {24362, &W::CmTileChildren, nullptr},
    {24364, &W::CmArrangeIcons, nullptr},
    {24365, &W::CmCloseChildren, nullptr},
}};

const Command* findCommand(uint16_t id) {
    for (const Command& c : kCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

} // namespace

std::span<const Command> commandTable() {
    return kCommands;
}

NumbersWindow::NumbersWindow(MdiHost& mdi, DialogHost& dialogs) : m_mdi(mdi), m_dialogs(dialogs) {
    InitMain();
}

void NumbersWindow::InitMain() {
    LoadHistory();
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
    if (const ::Command* c = findCommand(id); c && ce.enabled)
        (this->*c->handler)();
}

void NumbersWindow::CommandEnable(TCommandEnabler& ce) {
    const ::Command* c = findCommand(ce.id);
    if (!c)
        ce.Enable(false);
    else if (c->enabler)
        (this->*c->enabler)(ce);
    else
        ce.Enable(true);
}

void NumbersWindow::OpenReport(uint16_t kind) {
    dspsts = kind;
    m_mdi.createChild();
}

void NumbersWindow::OpenRangeReport(uint16_t kind) {
    NumSyuEntDlg dialog;
    m_dialogs.execute(dialog);
    if (dlgokflg == 1)
        OpenReport(kind);
}

void NumbersWindow::RunDataDialog(DataDialog& dialog) {
    m_dialogs.execute(dialog);
    if (!dialog.reloadPending())
        return;
    m_mdi.closeChildren();
    dialog.Reload();
}

void NumbersWindow::EnableWithData(TCommandEnabler& ce) {
    ce.Enable(!(glmnuenbf & kMnuNoData));
}

void NumbersWindow::EnableWithDataAndBase(TCommandEnabler& ce) {
    ce.Enable(!(glmnuenbf & (kMnuNoData | kMnuBaseMoved)));
}

void NumbersWindow::IDMNum3ato() {
    OpenReport(6);
}
void NumbersWindow::IDMNum4ato() {
    OpenReport(7);
}
void NumbersWindow::IDMNumchuysu() {
    OpenRangeReport(10);
}
void NumbersWindow::IDMNumend() {
    m_mdi.closeFrame();
}
void NumbersWindow::IDMDatChg() {
    NumDatChgDlg dialog;
    RunDataDialog(dialog);
}
void NumbersWindow::IDMDatkijchg() {
    NumDatKijChgDlg dialog;
    RunDataDialog(dialog);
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

void NumbersWindow::CeIDMNum3ato(TCommandEnabler& ce) {
    EnableWithData(ce);
}
void NumbersWindow::CeIDMNum4ato(TCommandEnabler& ce) {
    EnableWithData(ce);
}
void NumbersWindow::CeIDMNumchuysu(TCommandEnabler& ce) {
    EnableWithData(ce);
}
void NumbersWindow::CeIDMDatChg(TCommandEnabler& ce) {
    EnableWithDataAndBase(ce);
}
void NumbersWindow::CeIDMDatkijchg(TCommandEnabler& ce) {
    EnableWithData(ce);
}
void NumbersWindow::CeIDMDatSet(TCommandEnabler& ce) {
    EnableWithData(ce);
}
