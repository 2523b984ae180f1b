#pragma once
// The manual fortune of either game (kinds 13 and 14): digits for the next draw scored
// from the data elements chosen in DIALOG_7. The two reports differ only in the game.

#include "reports/layout.h"

// Rows 0 to 5 of the report of game 3 or 4 from dlg7useslt, dlg7useslt2, dlg7sltfrm and
// dlg7sltto, or rows 0 and 1 saying there is no draw data when there is none; the batch
// height is the table's.
void drawManualFortune(const ReportLayout& layout, int game);
