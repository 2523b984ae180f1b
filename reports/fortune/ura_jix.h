#pragma once
// The per-method hit record (kinds 29 to 34): how the predictions of chosen fortune
// methods were graded over the latest numsyuksu draws, counted and drawn as a graph of
// one column per draw. The six reports differ in the game and the methods.

#include <cstdint>
#include <vector>

#include "surface/report_surface.h"

class TNumbersMDIChild;

// The report of game 3 or 4 for the methods given (two or three, in their colours blue,
// green, red), with "グラフ表示" at graphCells w + 1. A nonzero page width (single
// printing) breaks pages sideways. With fewer than seven draws dspsts becomes 0 and
// nothing is drawn.
void drawUraJix(TNumbersMDIChild& window, ReportSurface& surface, int32_t pageWidth, int mode,
                int game, const std::vector<int>& methods, int graphCells);
