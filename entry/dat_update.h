#pragma once
// SubDatUpd: the one routine that rewrites NUMBERS.DAT, merging new draw lines into it in
// draw-number order.

#include <cstdint>
#include <span>
#include <string>

// One new draw: its number and its line in the compact or the full form, without the line
// end.
struct DrawLine {
    uint16_t number;
    std::string text;
};

enum class DuplicatePolicy {
    Replace, // the new line takes the place of the stored draw with the same number
    Keep,    // the stored draw stays and the new line is dropped
};

// How a caller merges.
struct MergeUse {
    DuplicatePolicy policy;
    bool copyCountWithoutNew; // no new draw: the count line is copied as it was
    bool endMark;             // one Ctrl-Z after the last line
};
inline constexpr MergeUse kDirectEntryMerge{DuplicatePolicy::Replace, true, true};
inline constexpr MergeUse kImportMerge{DuplicatePolicy::Keep, false, false};
// The published files: only the stored draws the user chose to replace are handed in.
inline constexpr MergeUse kCsvImportMerge{DuplicatePolicy::Replace, false, false};

enum class DatUpdResult { Updated, Failed, Unflushed, NoMemory, Changed };

// Merges lines (ascending, numbers distinct) into NUMBERS.DAT under the writers' lock. The
// count, the form and which draws are stored come from the file as read under the lock. A
// full-form file stays full-form, so that its published amounts are kept: its lines are
// copied unchanged and a compact new line gets the derived amounts. A file without draws
// becomes full-form when every line is given in full; a compact file takes compact lines.
// Changed, with no message, when the file is no longer the one the draws in memory were
// loaded from (another program rewrote it), which the lines were decided on: the caller
// reloads and decides again. On Changed, Failed (message 6, or 21 naming a folder in the
// way; also when another writer held the lock all the wait) and NoMemory (message 5)
// NUMBERS.DAT is unchanged. On Unflushed (message 6) it is the new file, but its folder
// could not be flushed, so a power cut may bring the old one back.
DatUpdResult SubDatUpd(std::span<const DrawLine> lines, const MergeUse& use);

struct NumInfo;
// The full form's fields of a game's amounts after the straight one (box, set-straight,
// set-box and, for Numbers 3, Mini), each ending in a comma.
std::string fullAmountFields(const NumInfo& draw, int game);
