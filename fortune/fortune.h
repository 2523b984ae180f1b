#pragma once
// The fortune folder: the evaluation only — the digit tables and the seven methods'
// predictions and hit grades on every draw, and the candidate numbers they put forward.
// The reports that show them are in reports/fortune/.
//
// The digit tables of both games and the evaluation of the seven fortune methods on
// every draw, rebuilt from the draw array after each load.

#include <cstdint>

#include "surface/helpers.h"

class ReportSurface;

// NumUra: the statistics of one digit of one game.
struct NumUra {
    uint8_t num;     // the digit 0 to 9
    uint32_t kgk;    // 金額: average straight prize per appearance (yen)
    uint16_t syuall; // 出現: appearances in all draws, a repeated digit counted each time
    uint16_t syusai; // appearances in the recent window (12 draws for Numbers 3, 7 for Numbers 4)
    uint16_t junkgk; // rank by kgk, 0 first
    uint16_t junall; // rank by syuall
    uint16_t junsai; // rank by syusai
};

extern NumUra numura3[10];
extern NumUra numura4[10];
extern uint32_t num3strkgkave; // mean Numbers 3 straight prize over the draws in use
extern uint32_t num4strkgkave;
// Method 7 (carry-over) digits for the next draw, as characters; NUL until evaluated.
extern char urazennum3;
extern char urazennum41;
extern char urazennum42;
// Method 4 candidate digits for the next draw, as characters; empty until evaluated.
extern char glura43bgu[5];
extern char glura44bgu[6];

// Hit grades.
inline constexpr uint8_t kAtrHit = 3;       // 的中
inline constexpr uint8_t kAtrNeighbour = 2; // １桁１違い
inline constexpr uint8_t kAtrOneOff = 1;    // １桁違い
inline constexpr uint8_t kAtrMiss = 0;      // ２桁以上違い

// Rebuilds the tables and every draw's predictions and grades from pnuminfotop and
// tkaisu; the spare record receives the predictions for the next draw. Cannot fail.
// Long histories are evaluated in parts on threads of their own; it returns when all
// are done.
void InitTblMak();
// Compares two k-digit strings, order ignored: 8 all match; 4 all but one, the two
// left over neighbours (9 and 0 too); 2 all but one otherwise; 0 else.
int SubAtrHan(const char* candidate, const char* winning, int game);
// Grades the candidate set of 4 (Numbers 3) or 5 (Numbers 4) digit characters.
uint8_t SubAtrHan3(const char* candidates, const char* winning);
uint8_t SubAtrHan4(const char* candidates, const char* winning);
// The all-draws appearance counts of the digits of game 3 or 4 (numura3, numura4), the
// tie-break that SubSorts takes.
DigitCounts allDrawsCounts(int game);
// Text colour for a stored prediction: blue when all digits match, green when all but one.
void SubClrHan(const char* winning, const char* prediction, int game, ReportSurface& surface);
