#pragma once
// What the two importers share: where their files lie, the folder listing of the caches,
// and the checked merge of the draws they found.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One draw as an importer read it, every field in the source's CP932 bytes.
struct ImportedDraw {
    std::string number;
    std::string num4, kgk4; // winning number and straight amount
    std::string num3, kgk3;
};

// A path as this system opens it: backslashes become slashes, since users bring their
// folders over from Windows. nullopt for a path that starts with a drive letter ("C:"),
// after message 18 naming it.
std::optional<std::string> hostPath(std::string_view utf8);

enum class LocationRead {
    Found,
    NoFile,      // message 1
    Malformed,   // message 2
    NotFound,    // no line of the key, or a read error (message 6)
    ForeignPath, // a drive letter (message 18)
};
// The first location line of key in NUMBERS.ENV, up to its comma, as a path of this
// system (hostPath of its UTF-8 form).
LocationRead importLocation(char key, std::string& path);

// The entry of folder whose name equals name without regard to case, or nullopt.
std::optional<std::string> childIgnoringCase(const std::string& folder, std::string_view name);
// The regular files of folder whose names end in ".HTM" without regard to case, as full
// names, in name order; none when the folder cannot be read.
std::vector<std::string> htmFiles(const std::string& folder);

enum class ImportMerge { Merged, Refused, Changed };
// Checks the draws, orders them by number and merges them into NUMBERS.DAT with the keep
// policy and no end-of-file mark. Refused, with message 16 naming the draw and nothing
// written, when a draw would make the file unreadable (a number of other than 1 to 4
// digits, winning numbers of other than 4 and 3 digits, an amount that is not digits or
// exceeds 32 bits), when a draw is listed twice with different results (listed twice
// alike, it is one draw), or when the new draws do not follow the latest stored one
// without a gap. Changed, with nothing written, when another program has rewritten the
// file since the draws were loaded (SubDatUpd). A merge failure has shown its message and
// left the file unchanged: Merged.
ImportMerge mergeImported(const std::vector<ImportedDraw>& draws);
