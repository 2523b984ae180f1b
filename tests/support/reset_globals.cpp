/*
 * Puts the shared state of the core back to zero, null or its default. The draw array goes first,
 * through freeNumInfo, before the counters and flags are cleared; the lock wait ends at kLockWait.
 */
#include "tests/support/reset_globals.h"

#include <cstring>

#include "data/numinfo.h"
#include "entry/data_dialog.h"
#include "entry/direct_entry.h"
#include "entry/file_lock.h"
#include "fortune/fortune.h"
#include "host/dialog.h"
#include "reports/batch_print.h"
#include "reports/report_params.h"
#include "reports/report_window.h"
#include "shell/numbers_window.h"
#include "surface/helpers.h"

void resetGlobals() {
    freeNumInfo();
    tkaisu = 0;
    chgtkaisu = 0;
    usefilfmt = 0;
    glmnuenbf = 0;
    sampleHistory = false;
    std::memset(numura3, 0, sizeof numura3);
    std::memset(numura4, 0, sizeof numura4);
    num3strkgkave = 0;
    num4strkgkave = 0;
    urazennum3 = urazennum41 = urazennum42 = 0;
    std::memset(glura43bgu, 0, sizeof glura43bgu);
    std::memset(glura44bgu, 0, sizeof glura44bgu);
    juninashif = 0;
    dspsts = 0;
    emptyBatch();
    ikiprthdc = nullptr;
    dlgokflg = 0;
    glusesentru = 0;
    dlg5reflg = 0;
    hWindow = nullptr;
    gllogfont = LogFont{};
    // The size is that of the object pointed at, not of the pointer, so a parameter global is
    // cleared whole whatever its type.
    forEachParamGlobal([](const auto& g) { std::memset(g.global, 0, sizeof *g.global); });
    setLockWait(kLockWait);
}
