#pragma once
// The platform/headless folder: the host interfaces without a screen, for the tests and
// the command-line renderer — report windows in a list, scripted dialogs and message
// boxes, and the recording surface.
//
// The headless MDI client and dialog host: report windows kept in a list with their
// drawings recorded, dialogs driven by a test script through their control ids.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/dialog_host.h"
#include "host/mdi_host.h"
#include "platform/headless/recording_surface.h"
#include "reports/report_window.h"
#include "resources/dialogs.h"

class HeadlessReportWindow : public ReportWindowHost {
  public:
    HeadlessReportWindow() : child(*this) {}

    // The window timer, recorded; declared before child, whose destruction stops it.
    int timerId = 0;     // 0 while no timer runs
    int timerPeriod = 0; // in milliseconds
    int timerStarts = 0;

    void setTitle(std::string_view text) override { title = text; }
    void setScroller(int ux, int uy, int rx, int ry) override;
    void scrollTo(int x, int y) override;
    void drawOnClient(const LogFont& font,
                      const std::function<void(ReportSurface&)>& draw) override;
    void startTimer(int id, int periodMs) override;
    void stopTimer(int id) override;
    void drawNow(const std::function<void(ReportSurface&)>& draw) override;

    // A repaint, recorded.
    RecordingSurface paint();
    // One period of the timer as the test decides it: the tick reaches the window only
    // while its timer runs. False when it did not; the tick's drawing is in ticked.
    bool tick();

    TNumbersMDIChild child;
    std::string title;
    int unitX = 0, unitY = 0, rangeX = 0, rangeY = 0, scrollX = -1, scrollY = -1;
    RecordingSurface created; // the drawing at creation
    RecordingSurface ticked;  // the drawing of the last tick
};

class HeadlessMdi : public MdiHost {
  public:
    void createChild() override;
    TNumbersMDIChild* activeChild() override;
    void closeChildren() override { windows.clear(); }
    void cascadeChildren() override { ++cascades; }
    void tileChildren() override { ++tiles; }
    void arrangeIcons() override { ++arranges; }
    void closeFrame() override { frameClosed = true; }

    std::vector<std::unique_ptr<HeadlessReportWindow>> windows; // the last one is active
    int cascades = 0, tiles = 0, arranges = 0;
    bool frameClosed = false;
};

class ScriptedDialogHost : public DialogHost, public DialogControls {
  public:
    // Runs with the dialog open and set up; it sets texts and presses buttons.
    using Script = std::function<void(TDialog&, ScriptedDialogHost&)>;

    // Runs the template the dialog names.
    int execute(TDialog& dialog) override;
    // Runs resource, any template, for the dialog.
    int execute(const DialogTemplate& resource, TDialog& dialog);
    std::string getText(int id) override { return texts[id]; }
    void setText(int id, std::string_view text) override { texts[id] = text; }
    void setFocus(int id) override { focus = id; }
    void setEnabled(int id, bool enabled) override {
        if (enabled)
            disabled.erase(id);
        else
            disabled.insert(id);
    }
    bool isChecked(int id) override { return checks[id]; }
    void setChecked(int id, bool checked) override;
    void addItem(int id, std::string_view text) override { items[id].emplace_back(text); }
    void clearItems(int id) override {
        items[id].clear();
        selections.erase(id);
        itemChecks.erase(id);
    }
    int selectedItem(int id) override { return selections.count(id) ? selections[id] : -1; }
    void selectItem(int id, int index) override { selections[id] = index; }
    bool isItemChecked(int id, int index) override { return itemChecks[id].contains(index); }
    void setItemChecked(int id, int index, bool checked) override {
        if (checked)
            itemChecks[id].insert(index);
        else
            itemChecks[id].erase(index);
    }
    void endDialog(int result) override;

    Script script;
    std::map<int, std::string> texts;
    std::map<int, bool> checks;
    std::map<int, std::vector<std::string>> items;
    std::map<int, int> selections;
    std::map<int, std::set<int>> itemChecks;
    std::set<int> disabled;
    int focus = 0;
    bool open = false;
    int runs = 0;
    std::string lastTitle;

  private:
    int m_result = 0;
    const DialogTemplate* m_resource = nullptr;
};
