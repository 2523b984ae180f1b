/*
 * Carries out the menu commands of the main window. command() lets commandEnable() decide whether
 * an id may run, then looks it up in the same order: kCommands, kChildCommands, the report
 * commands. A report command goes through its dialogs and opens a report window, and the commands
 * that change the draw data go through runDataDialog(), which can close the reports and reload the
 * history. The parts share globals: glmnuenbf greys commands, dlgokflg tells how a dialog ended,
 * dspsts names the report kind and gllogfont is the report font.
 */
#include "shell/numbers_window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/numinfo.h"
#include "entry/amount_check.h"
#include "entry/base_change.h"
#include "entry/cache_import.h"
#include "entry/csv_import.h"
#include "entry/data_dialog.h"
#include "entry/direct_entry.h"
#include "entry/download.h"
#include "entry/env_file.h"
#include "entry/log_import.h"
#include "entry/ticket_dialog.h"
#include "host/dialog_host.h"
#include "host/font_chooser.h"
#include "host/help_viewer.h"
#include "host/mdi_host.h"
#include "host/process_starter.h"
#include "host/settings.h"
#include "reports/display_kinds.h"
#include "reports/report_window.h"
#include "resources/menu.h"
#include "shell/about_dialog.h"
#include "shell/browser.h"
#include "shell/font_file.h"
#include "shell/report_dialogs.h"

// Set by EvCreate(), so it is still null while the constructor of the first window loads the
// history.
NumbersWindow* hWindow = nullptr;

namespace {

using W = NumbersWindow;
using E = Enabling;

// MENU_1's commands that open no report and are built, in menu order.
constexpr std::array<Command, 32> kCommands{{
    {IDM_DATCHG, &W::IDMDatChg, E::DataAndBase},
    {IDM_DATEXU, &W::IDMDatexu, E::DataAndBase},
    {IDM_DATEXU2, &W::IDMDatexu2, E::DataAndBase},
    {IDM_DATNAV, &W::IDMDatNav, E::DataAndBase},
    {IDM_DATLOG, &W::IDMDatLog, E::DataAndBase},
    {kCommandCsvImport, &W::importCsv, E::DataAndBase},
    {kCommandDownload, &W::download, E::DataAndBase},
    {IDM_BRUICH, &W::IDMBruIch, E::Data},
    {IDM_BRUSAK, &W::IDMBruSak, E::Data},
    {IDM_BRUDEF, &W::IDMBruDef, E::Data},
    {IDM_DATKIJCHG, &W::IDMDatkijchg, E::Data},
    {kCommandAmountCheck, &W::checkAmounts, E::Data},
    {kCommandTickets, &W::manageTickets, E::Always},
    {IDM_NUMEND, &W::IDMNumend, E::Always},
    {IDM_DATSET, &W::IDMDatSet, E::Data},
    {kCommandDownloadAddresses, &W::editDownloadAddresses, E::Always},
    {IDM_FNTCHG, &W::IDMFntChg, E::Data},
    {CM_CASCADECHILDREN, &W::CmCascadeChildren, E::Always},
    {CM_TILECHILDREN, &W::CmTileChildren, E::Always},
    {CM_ARRANGEICONS, &W::CmArrangeIcons, E::Always},
    {CM_CLOSECHILDREN, &W::CmCloseChildren, E::Always},
    {IDM_HLPFIL, &W::IDMHlpfil, E::Always},
    {IDM_HLPURA, &W::IDMHlpura, E::Always},
    {IDM_HLPKAK1, &W::IDMHlpkak1, E::Always},
    {IDM_HLPKAK2, &W::IDMHlpkak2, E::Always},
    {kCommandHelpPast3, &W::helpPast3, E::Always},
    {IDM_HLPOPU, &W::IDMHlpopu, E::Always},
    {IDM_HLPWIN, &W::IDMHlpwin, E::Always},
    {IDM_HLPSAK, &W::IDMHlpsak, E::Always},
    {IDM_HLPFAQ, &W::IDMHlpfaq, E::Always},
    {IDM_HLPNUM, &W::IDMHlpnum, E::Always},
    {IDM_NUMABT, &W::IDMNumabt, E::Always},
}};

// The commands of the active report window, greyed while there is none.
struct ChildCommand {
    // Both members are called on the active report window, so a caller has to make sure that there
    // is one.
    uint16_t id;
    void (TNumbersMDIChild::*handler)();
    bool (TNumbersMDIChild::*enabler)() const;
};
constexpr std::array<ChildCommand, 2> kChildCommands{{
    {IDM_PRINT, &TNumbersMDIChild::IDMPrint, &TNumbersMDIChild::CeIDMPrint},
    {IDM_IKIPRINT, &TNumbersMDIChild::IDMIkiprint, &TNumbersMDIChild::CeIDMIkiprint},
}};

const ChildCommand* findChildCommand(uint16_t id) {
    for (const ChildCommand& c : kChildCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

const Command* findCommand(uint16_t id) {
    for (const Command& c : kCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

// The report command of id, when its report is built.
const DisplayKind* findReportCommand(uint16_t id) {
    // A row that is not built counts as no command at all: it is greyed and does not run.
    const DisplayKind* row = displayKindOfCommand(id);
    return row && row->built() ? row : nullptr;
}

// Data needs kMnuNoData clear, DataAndBase needs kMnuBaseMoved clear as well. With only
// kMnuBaseMoved set, the reports can still be opened while the CSV import is greyed.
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
    // A missing or unusable NUMBERS.EV2 leaves the standard font, silently.
    gllogfont = kSystemReportFont;
    // On failure this leaves its argument untouched, so the standard font has to be set before the
    // call.
    loadFontFile(gllogfont);
}

// More than a question: it frees the history and then agrees to the close, so no report can be
// drawn afterwards.
bool NumbersWindow::CanClose() {
    // No report window may repaint from the freed array.
    m_mdi.closeChildren();
    freeNumInfo();
    return true;
}

void NumbersWindow::command(uint16_t id) {
    // The state is worked out afresh for each command, so a greyed or unknown id does nothing,
    // whichever way it arrives.
    TCommandEnabler ce{id};
    commandEnable(ce);
    if (!ce.enabled)
        return;
    // The active child is used below without a null test, because commandEnable() enables a child
    // command only when there is one. Keep the two functions' lookups in step.
    if (const Command* c = findCommand(id))
        (this->*c->handler)();
    else if (const ChildCommand* c = findChildCommand(id))
        (m_mdi.activeChild()->*c->handler)();
    else if (const DisplayKind* row = findReportCommand(id))
        runReportCommand(*row);
}

// An id found in none of the tables is disabled, since findReportCommand() then gives null. Report
// commands have no enabling of their own and count as Enabling::Data.
void NumbersWindow::commandEnable(TCommandEnabler& ce) {
    if (const Command* c = findCommand(ce.id))
        ce.Enable(enabled(c->enabling));
    else if (const ChildCommand* c = findChildCommand(ce.id))
        ce.Enable(m_mdi.activeChild() && (m_mdi.activeChild()->*c->enabler)());
    else
        ce.Enable(findReportCommand(ce.id) && enabled(Enabling::Data));
}

// Runs the row's dialogs one after the other between its two optional hooks. A dialog that is
// cancelled, or one without a row, ends the command there: afterDialog is not called, dspsts keeps
// its value and no window opens. What beforeDialog did is not undone.
void NumbersWindow::runReportCommand(const DisplayKind& row) {
    if (row.beforeDialog)
        row.beforeDialog();
    // A None entry is skipped before dlgokflg is looked at, so a report without dialogs opens even
    // if the last dialog was cancelled.
    for (ReportDialog kind : row.dialogs()) {
        if (kind == ReportDialog::None)
            continue;
        const ReportDialogRow* dialogRow = reportDialog(kind);
        if (!dialogRow)
            return;
        const std::unique_ptr<TDialog> dialog = dialogRow->make();
        m_dialogs.execute(*dialog);
        if (dlgokflg != 1)
            return;
    }
    if (row.afterDialog)
        row.afterDialog();
    // createChild() is given no kind, so dspsts must hold it before the call.
    dspsts = row.kind;
    m_mdi.createChild();
}

// The common path of the dialogs that change the draw data. The dialog gets a way to close the
// report windows, and a reload it leaves pending is made here once execute() has returned. The
// caller's dialog object must therefore outlive this call.
void NumbersWindow::runDataDialog(DataDialog& dialog) {
    // Also while the dialog is open, when it finds the file changed by another program.
    dialog.setCloseReports([this] { m_mdi.closeChildren(); });
    m_dialogs.execute(dialog);
    if (dialog.reloadPending())
        dialog.reloadNow();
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
void NumbersWindow::importCsv() {
    // An empty list means there is nothing to import, so the dialog does not open.
    const std::vector<std::string> files = chooseResultFiles();
    if (files.empty())
        return;
    CsvImportDlg dialog(files);
    runDataDialog(dialog);
}
void NumbersWindow::download() {
    std::array<std::string, 2> addresses = downloadAddresses();
    // One empty address of the two is enough to ask for them first. After OK they are read again,
    // because the local copy still holds the old ones.
    if (std::ranges::count(addresses, "") > 0) {
        DownloadAddressesDlg dialog(true);
        m_dialogs.execute(dialog);
        if (dlgokflg != 1)
            return;
        addresses = downloadAddresses();
    }
    // Only a missing result stops here. A list that is present but empty still opens the dialog.
    std::optional<std::vector<ResultFile>> files = downloadResultFiles(addresses);
    if (!files)
        return;
    CsvImportDlg dialog(std::move(*files), kDialogDownload);
    runDataDialog(dialog);
}
void NumbersWindow::IDMDatkijchg() {
    NumDatKijChgDlg dialog;
    runDataDialog(dialog);
}
// Runs outside runDataDialog(), so the dialog is given no way to close the reports and no reload
// follows.
void NumbersWindow::checkAmounts() {
    AmountCheckDlg dialog;
    m_dialogs.execute(dialog);
}
void NumbersWindow::manageTickets() {
    TicketsDlg dialog(m_dialogs);
    m_dialogs.execute(dialog);
}
void NumbersWindow::IDMDatSet() {
    NumDatSetDlg dialog;
    m_dialogs.execute(dialog);
}
void NumbersWindow::editDownloadAddresses() {
    DownloadAddressesDlg dialog;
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
void NumbersWindow::IDMFntChg() {
    // The chooser works on a copy, so a cancelled choice cannot reach the font in use.
    LogFont chosen = gllogfont;
    if (fontChooser().choose(chosen))
        gllogfont = chosen;
    // Written after a cancel too, so that the file always holds the font in use.
    saveFontFile(gllogfont);
}
void NumbersWindow::IDMHlpfil() {
    helpViewer().showTopic("ファイル");
}
void NumbersWindow::IDMHlpura() {
    helpViewer().showTopic("占う");
}
void NumbersWindow::IDMHlpkak1() {
    helpViewer().showTopic("過去の情報１");
}
void NumbersWindow::IDMHlpkak2() {
    helpViewer().showTopic("過去の情報２");
}
void NumbersWindow::helpPast3() {
    helpViewer().showTopic("過去の情報３");
}
void NumbersWindow::IDMHlpopu() {
    helpViewer().showTopic("オプション");
}
void NumbersWindow::IDMHlpwin() {
    helpViewer().showTopic("ウィンドウ");
}
void NumbersWindow::IDMHlpsak() {
    helpViewer().showTopic("作者から一言");
}
void NumbersWindow::IDMHlpfaq() {
    helpViewer().showTopic("よくある質問ＦＡＱ");
}
void NumbersWindow::IDMHlpnum() {
    helpViewer().showTopic("ナンバーズとは");
}
void NumbersWindow::IDMNumabt() {
    NumAbtDlg dialog;
    m_dialogs.execute(dialog);
}
void NumbersWindow::IDMBruIch() {
    startBrowser(settings().value(kLotteryPageKey, kLotteryPageDefault));
}
void NumbersWindow::IDMBruSak() {
    // A page that is not set and one set to nothing both arrive as "" and lead to the questions
    // and answers of the help.
    const std::string page = settings().value(kSupportPageKey, "");
    if (page.empty())
        IDMHlpfaq();
    else
        startBrowser(page);
}
void NumbersWindow::IDMBruDef() {
    // Starts the browser without a page.
    startBrowser("");
}

// The address may be empty. The desktop entry's command is tried before BROWSER, and of BROWSER
// only the part before the first colon counts: "web %s:text" gives web and the address as two
// arguments.
void NumbersWindow::startBrowser(std::string_view address) {
    ProcessStarter& starter = processStarter();
    const std::vector<std::string> argv =
        browserCommand(starter.browserEntryCommand(), starter.browserVariable(), address);
    // The list is empty when there is no address and neither source names a program; then nothing
    // is started.
    if (!argv.empty())
        starter.startDetached(argv);
}
