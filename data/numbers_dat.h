#pragma once
// NUMBERS.DAT, the draw history file: the loaders and the field readers of its lines.

#include <cstdint>
#include <string_view>

struct NumInfo;

// The draw history, by bare name in the working directory.
inline constexpr const char* kDatName = "NUMBERS.DAT";

// Loads the whole of NUMBERS.DAT in the working directory into a new draw array, and
// sets sampleHistory from its comment lines. Returns 1 on success. On failure returns 0
// and sets kMnuNoData in glmnuenbf, after message 1 (no file), 2 (format, also for a name
// that is no regular file or one larger than kMaxTextFile; with a line naming the draw for
// a draw line that is not the draw of its position, draws 1, 2, 3 … in order) or 5 (no
// memory); a failure before the end is followed by the count check's own message 2, as a
// reload with no file is.
int InitRtn();

// Loads only draws 1 to L of NUMBERS.DAT (the analysis base), under the wait cursor;
// tkaisu becomes L, chgtkaisu is kept. Returns 1 on success; on failure 0 with
// kMnuNoData set after message 1, 2 (as for InitRtn, also for the lines it reads, and
// when the file lacks any of draws 1 to L) or 5.
short SubRedfil(uint16_t L);

// Whether bytes are what NUMBERS.DAT held when the draws in memory were last read from it
// (InitRtn, SubRedfil); false when none are. The writers compare the file they read under
// their lock, so that nothing decided on the draws in memory is merged into a file another
// program has changed since.
bool isLoadedHistory(std::string_view bytes);

// The box, set and Mini amounts of a compact-form draw, from its numbers and straight
// amounts by the prize rules (derivedAmounts).
void deriveCompactAmounts(NumInfo& draw);

// The loaded record (of the first tkaisu) whose draw number is number, or null.
const NumInfo* findDraw(uint16_t number);

// Field readers of one comma-terminated field of decimal digits at text. Each returns
// the position after the comma, or nullptr when the field fails (a non-digit before
// the comma, no comma, too many digits, a value out of range); then value is not written.
//
// SubAtos: at most 16 digits and a value up to 65,535. Overwrites the comma with a NUL,
// put back when restore is 1.
char* SubAtos(char* text, uint16_t& value, short restore);
// SubAtol: at most 16 digits and a value up to 4,294,967,295. The comma stays a NUL.
char* SubAtol(char* text, uint32_t& value);
// SubAtoa: copies at most maxDigits digits to dest and ends them with a NUL; text is
// left unchanged. On failure dest may hold the digits copied so far, without a NUL.
char* SubAtoa(char* text, char* dest, uint16_t maxDigits);
