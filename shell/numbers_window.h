#pragma once
// The shell folder: the program's start-up and its main window — NumbersWindow with the
// command table, the enablers and the commands that open report windows or run the data
// dialogs — and the range dialog the report commands share.
//
// NumbersWindow: the MDI client of the main frame. It owns the draw array's lifetime,
// handles the menu commands through the command table and opens the report windows.

#include <cstdint>
#include <span>
#include <string_view>

class DataDialog;
class DialogHost;
class MdiHost;
class NumbersWindow;
struct DisplayKind;

extern NumbersWindow* hWindow; // owner of the message boxes; null before the window exists

// The platform's enabler of one menu item while its menu opens.
struct TCommandEnabler {
    uint16_t id;
    bool enabled = true;
    void Enable(bool enable) { enabled = enable; }
};

// When a command is greyed: never, while there is no valid draw data (glmnuenbf bit
// 0x04), or then and while the analysis base lies before the file's last draw (0x08).
enum class Enabling { Always, Data, DataAndBase };

class NumbersWindow {
  public:
    // Loads the draws (InitMain) before any window exists.
    NumbersWindow(MdiHost& mdi, DialogHost& dialogs);

    void InitMain();
    void EvCreate();
    void SetupWindow();
    // Closes the report windows, frees the draw array and allows the close.
    bool CanClose();

    // Runs the command of id; nothing when it is greyed. A report command runs its
    // row of the display-kind table: the adjustment before its dialog, the dialog, and
    // after OK the adjustment after it and the report window of its kind.
    void command(uint16_t id);
    // Runs the item's enabler; a command that is not built yet is always greyed.
    void commandEnable(TCommandEnabler& ce);

    // Handlers of the commands that open no report.
    void IDMNumend();
    void IDMDatChg();
    void IDMDatexu();
    void IDMDatexu2();
    void IDMDatNav();
    void IDMDatLog();
    void importCsv();
    // The two result files fetched from the addresses of the settings (asked for first
    // when one is missing), then the import's preview of them.
    void download();
    void IDMDatkijchg();
    void checkAmounts();
    // ファイル > 購入番号の管理: the list of the player's tickets (TicketsDlg).
    void manageTickets();
    void IDMDatSet();
    void editDownloadAddresses();
    void CmCascadeChildren();
    void CmTileChildren();
    void CmArrangeIcons();
    void CmCloseChildren();
    void IDMFntChg();
    void IDMHlpfil();
    void IDMHlpura();
    void IDMHlpkak1();
    void IDMHlpkak2();
    void helpPast3();
    void IDMHlpopu();
    void IDMHlpwin();
    void IDMHlpsak();
    void IDMHlpfaq();
    void IDMHlpnum();
    void IDMNumabt();
    void IDMBruIch();
    void IDMBruSak();
    void IDMBruDef();

  private:
    void runReportCommand(const DisplayKind& row);
    // Runs a data dialog; when it changed the draws, the report windows resting on the old
    // ones close before the draws are replaced.
    void runDataDialog(DataDialog& dialog);
    // Starts the web browser on the address, or on no page for "".
    void startBrowser(std::string_view address);

    MdiHost& m_mdi;
    DialogHost& m_dialogs;
};

// One row of the command table of the commands that open no report; the report
// commands are the rows of the display-kind table. A menu item without a row is greyed.
struct Command {
    uint16_t id;
    void (NumbersWindow::*handler)();
    Enabling enabling;
};
std::span<const Command> commandTable();
