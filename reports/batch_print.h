#pragma once
// The batch buffer of 一気印刷: up to four report screens collected one after the other,
// each with its kind, its base count and its parameter copies, kept across commands
// until they are printed together on one page or the user cancels. A collected screen
// is independent of its window: it is printed from its slot.

#include <cstdint>

#include "reports/report_params.h"

class ReportSurface;
class TNumbersMDIChild;

extern uint16_t ikiuchidsp;                // screens collected, 0 to 4
extern ReportSurface* ikiprthdc;           // the page of the batch being printed; null otherwise
extern uint16_t ikidspsts[kBatchSlots];    // display kind of each screen
extern uint16_t ikitkaisu[kBatchSlots];    // base count: tkaisu when its window was opened
extern uint16_t ikinumsyuksu[kBatchSlots]; // the copies of the parameter globals …
extern int16_t ikilstboxidx[kBatchSlots];  // … the chosen record's position (kind 4) …
extern char ikidlg13useslt[kBatchSlots];
extern char ikidlg11kijun0[5], ikidlg11kijun1[5], ikidlg11kijun2[5], ikidlg11kijun3[5];
extern char ikiyouselnum0[6], ikiyouselnum1[6], ikiyouselnum2[6], ikiyouselnum3[6];
extern char ikidlg7useslt[kBatchSlots];
extern uint16_t ikidlg7useslt2[kBatchSlots], ikidlg7sltfrm[kBatchSlots], ikidlg7sltto[kBatchSlots];
extern char ikidlg8useslt[kBatchSlots], ikidlg8torf[kBatchSlots];
extern uint16_t ikidlg14kakkai[kBatchSlots], ikidlg14selmax[kBatchSlots]; // … the slide's state
extern uint16_t ikidlg15kijun[kBatchSlots];
extern char ikidlg15useslt[kBatchSlots];
extern char batchMoneyPlay[kBatchSlots];

// Empties the buffer.
void emptyBatch();
// Copies the window's kind, base count and parameter copies into the next slot. Nothing
// when all four are taken.
void collectScreen(const TNumbersMDIChild& window);
// Asks for the printer and prints the collected screens on one page, one below the
// other, each at its own base, the page landscape when a screen's kind prints on
// landscape; then empties the buffer, printed or cancelled. A screen whose base cannot
// be loaded ends the page there with message 2. Afterwards the draws in use are those
// of before.
void printBatch();
