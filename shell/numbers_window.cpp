#include "shell/numbers_window.h"

#include <array>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "platform/dialog_host.h"
#include "platform/mdi_host.h"
#include "platform/wait_cursor.h"
#include "shell/range_dialog.h"
#include "shell/report_window.h"

NumbersWindow* hWindow = nullptr;
LogFont gllogfont{};

namespace {

using W = NumbersWindow;

// MENU_1's commands whose features exist; every other item is greyed.
constexpr std::array<Command, 8> kCommands{{
    {105, &W::IDMNum3ato, &W::CeIDMNum3ato},
    {106, &W::IDMNum4ato, &W::CeIDMNum4ato},
    {117, &W::IDMNumend, nullptr},
    {120, &W::IDMNumchuysu, &W::CeIDMNumchuysu},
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
    WaitCursor wait;
    if (InitRtn() == 1)
        InitTblMak();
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

void NumbersWindow::EnableWithData(TCommandEnabler& ce) {
    ce.Enable(!(glmnuenbf & kMnuNoData));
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
