#pragma once
// NumbersWindow: the MDI client of the main frame. It owns the draw array's lifetime,
// handles the menu commands through the command table and opens the report windows.

#include <cstdint>
#include <span>

#include "shell/log_font.h"

class DataDialog;
class DialogHost;
class MdiHost;
class NumbersWindow;

extern NumbersWindow* hWindow;  // owner of the message boxes; null before the window exists
extern LogFont gllogfont;       // the report font description

// The platform's enabler of one menu item while its menu opens.
struct TCommandEnabler {
    uint16_t id;
    bool enabled = true;
    void Enable(bool enable) { enabled = enable; }
};

class NumbersWindow {
  public:
    // Loads the draws (InitMain) before any window exists.
    NumbersWindow(MdiHost& mdi, DialogHost& dialogs);

    void InitMain();
    void EvCreate();
    void SetupWindow();
    // Closes the report windows, frees the draw array and allows the close.
    bool CanClose();

    // Runs the handler of command id; nothing when the command is greyed.
    void Command(uint16_t id);
    // Runs the item's enabler; a command without a handler yet is always greyed.
    void CommandEnable(TCommandEnabler& ce);

    // Handlers.
    void IDMNum3ato();
    void IDMNum4ato();
    void IDMNumchuysu();
    void IDMNumend();
    void IDMDatChg();
    void IDMDatkijchg();
    void IDMDatSet();
    void CmCascadeChildren();
    void CmTileChildren();
    void CmArrangeIcons();
    void CmCloseChildren();

    // Enablers.
    void CeIDMNum3ato(TCommandEnabler& ce);
    void CeIDMNum4ato(TCommandEnabler& ce);
    void CeIDMNumchuysu(TCommandEnabler& ce);
    void CeIDMDatChg(TCommandEnabler& ce);
    void CeIDMDatkijchg(TCommandEnabler& ce);
    void CeIDMDatSet(TCommandEnabler& ce);

  private:
    // dspsts = kind and a new report window.
    void OpenReport(uint16_t kind);
    // The range dialog; the report opens only when it ended with OK.
    void OpenRangeReport(uint16_t kind);
    // Runs a data dialog; when it changed the draws, the report windows resting on the old
    // ones close before the draws are replaced.
    void RunDataDialog(DataDialog& dialog);
    // The rules of the enabler column: data, and data and base.
    static void EnableWithData(TCommandEnabler& ce);
    static void EnableWithDataAndBase(TCommandEnabler& ce);

    MdiHost& m_mdi;
    DialogHost& m_dialogs;
};

// One row of the command table; a menu item without a row is greyed.
struct Command {
    uint16_t id;
    void (NumbersWindow::*handler)();
    void (NumbersWindow::*enabler)(TCommandEnabler&);  // null: never greyed
};
std::span<const Command> commandTable();
