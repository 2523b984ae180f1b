#pragma once
// The report commands' own work on the parameter globals around their dialogs, which the
// rows of the display-kind table name.

#include <cstdint>

// The other-digit rates commands set the game before their dialog.
void setDlg8torf3();
void setDlg8torf4();
// After the slide dialog: the range asked for becomes the limit, and the first frame's
// range never reaches before the first draw.
void adjustSlideRange();
// The range of the slide's first frame from start: range, but never before the first draw.
uint16_t firstFrameRange(uint16_t range, uint16_t start);
