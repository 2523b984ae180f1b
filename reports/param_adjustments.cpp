/*
 * Presets and clamps the parameter globals that the report commands use.
 */
#include "reports/param_adjustments.h"

#include <algorithm>

#include "reports/report_params.h"

void setDlg8torf3() {
    dlg8torf = 3;
}

void setDlg8torf4() {
    dlg8torf = 4;
}

void adjustSlideRange() {
    // Kept first, because the next line may lower numsyuksu.
    dlg14selmax = numsyuksu;
    numsyuksu = firstFrameRange(numsyuksu, dlg14kakkai);
}

uint16_t firstFrameRange(uint16_t range, uint16_t start) {
    return std::min(range, start);
}
