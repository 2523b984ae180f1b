/*
 * Runs report windows and dialogs without a screen by keeping their state in plain members that a
 * test can read. A report window hands its child a recording surface to draw on and passes timer
 * periods on only when tick() is called. A dialog runs to its end inside execute(): the controls
 * are filled from the template, SetupWindow runs, then the script, and the result left by
 * endDialog is returned.
 */
#include "platform/headless/headless_mdi.h"

#include <tuple>

#include "host/dialog.h"

void HeadlessReportWindow::setScroller(int ux, int uy, int rx, int ry) {
    unitX = ux;
    unitY = uy;
    rangeX = rx;
    rangeY = ry;
}

void HeadlessReportWindow::scrollTo(int x, int y) {
    scrollX = x;
    scrollY = y;
}

void HeadlessReportWindow::drawOnClient(const LogFont&,
                                        const std::function<void(ReportSurface&)>& draw) {
    created = RecordingSurface();
    draw(created);
}

// One timer is kept: a second start replaces the first. timerStarts is not reset by a stop. An id
// of 0 would look to tick() like no timer.
void HeadlessReportWindow::startTimer(int id, int periodMs) {
    timerId = id;
    timerPeriod = periodMs;
    ++timerStarts;
}

void HeadlessReportWindow::stopTimer(int id) {
    if (id == timerId)
        timerId = timerPeriod = 0;
}

// A fresh surface each time, so ticked holds one drawing and not a pile of them.
void HeadlessReportWindow::drawNow(const std::function<void(ReportSurface&)>& draw) {
    ticked = RecordingSurface();
    draw(ticked);
}

bool HeadlessReportWindow::tick() {
    if (timerId == 0)
        return false;
    child.EvTimer();
    return true;
}

RecordingSurface HeadlessReportWindow::paint() {
    RecordingSurface surface;
    child.Paint(surface);
    return surface;
}

// The window joins the list before EvCreate runs, so activeChild() already returns it during
// creation.
void HeadlessMdi::createChild() {
    windows.push_back(std::make_unique<HeadlessReportWindow>());
    windows.back()->child.EvCreate();
}

TNumbersMDIChild* HeadlessMdi::activeChild() {
    return windows.empty() ? nullptr : &windows.back()->child;
}

int ScriptedDialogHost::execute(TDialog& dialog) {
    const DialogTemplate* resource = findDialogTemplate(dialog.templateName);
    if (!resource) {
        // Nothing to show: the dialog ends as cancelled before it opens.
        dlgokflg = 0;
        return 0;
    }
    return execute(*resource, dialog);
}

int ScriptedDialogHost::execute(const DialogTemplate& resource, TDialog& dialog) {
    // A dialog opened from a dialog gives the controls back to its caller when it ends.
    if (open) {
        // Copies the caller's state; clearing open then sends the inner call down the ordinary
        // path below. runs and lastTitle are left out, so they go on to reflect the inner dialog.
        // The same script also runs for the inner dialog.
        auto caller = std::make_tuple(texts, checks, items, selections, itemChecks, disabled, focus,
                                      m_resource, m_result);
        open = false;
        const int result = execute(resource, dialog);
        // The order must match make_tuple above: focus and m_result are both int, so swapping them
        // would still compile.
        std::tie(texts, checks, items, selections, itemChecks, disabled, focus, m_resource,
                 m_result) = std::move(caller);
        open = true;
        return result;
    }
    ++runs;
    texts.clear();
    checks.clear();
    items.clear();
    itemChecks.clear();
    selections.clear();
    disabled.clear();
    m_resource = &resource;
    for (const DialogControl& c : resource.controls)
        if (c.id >= 0)
            texts[c.id] = c.text;
    lastTitle = resource.title;
    focus = 0;
    open = true;
    // Reset before SetupWindow, so that an endDialog called there keeps its result.
    m_result = 0;
    dialog.controls = this;
    dialog.SetupWindow();
    if (script)
        script(dialog, *this);
    // A script that leaves the dialog open ends it with the close box.
    if (open)
        dialog.EvClose();
    dialog.controls = nullptr;
    m_resource = nullptr;
    return m_result;
}

void ScriptedDialogHost::setChecked(int id, bool checked) {
    if (checked && m_resource) {
        // The radio buttons of id's group: from the RadioFirst before it to the last Radio.
        const auto& controls = m_resource->controls;
        size_t first = controls.size();
        for (size_t i = 0; i < controls.size(); ++i) {
            // first is the start of the group at i, or controls.size() outside one. With
            // RadioFirst 10, Radio 11, Radio 12 and another kind 13, checking 11 clears 10 to 12,
            // and the last line then sets 11.
            if (controls[i].kind == ControlKind::RadioFirst)
                first = i;
            else if (controls[i].kind != ControlKind::Radio)
                first = controls.size();
            if (controls[i].id == id && first < controls.size()) {
                for (size_t j = first;
                     j < controls.size() && (j == first || controls[j].kind == ControlKind::Radio);
                     ++j)
                    checks[controls[j].id] = false;
                break;
            }
        }
    }
    checks[id] = checked;
}

// Only records the end; execute() returns the result once the script has returned.
void ScriptedDialogHost::endDialog(int result) {
    open = false;
    m_result = result;
}
