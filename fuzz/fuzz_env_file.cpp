// libFuzzer target: any bytes as NUMBERS.ENV must read or fail cleanly, and an OK of the
// locations dialog, with its fields untouched or one of them typed, must either refuse the
// typed text and leave the file as it was, or leave a file that reads back with the same
// location lines, each holding what its field showed or was typed, and one line more for
// a typed key the file had none for.
//
// The input is the file; after its last 0xFF byte, if it has one, come the field typed
// (a byte: E, F, N or L by its value modulo 4) and the UTF-8 text typed.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "entry/env_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless_mdi.h"
#include "surface/cp932.h"

namespace {

// A stored location keeps at most this many bytes.
constexpr size_t kLocationLength = 127;

constexpr std::array<int, 4> kFieldIds{IDC_DLG18_IE2, IDC_DLG18_IE3, IDC_DLG18_NAV, IDC_DLG18_LOG};
constexpr char kKeys[] = "EFNL";

// What each key's field shows: its last line's location, cut to what is stored.
std::map<char, std::string> storedValues(const std::vector<EnvLocation>& locations) {
    std::map<char, std::string> values;
    for (const EnvLocation& l : locations)
        values[l.key] = l.location;
    for (auto& [key, value] : values)
        value = cp932BytePrefix(value, kLocationLength);
    return values;
}

// The bytes a typed text is stored as, or nullopt when the dialog refuses it.
std::optional<std::string> typedBytes(const std::string& utf8) {
    for (char c : utf8)
        if (c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return std::nullopt;
    const std::optional<std::string> bytes = toCp932(utf8);
    if (!bytes)
        return std::nullopt;
    return std::string(cp932BytePrefix(*bytes, kLocationLength));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string file = fuzz::bytesOf(data, size);
    std::optional<size_t> field;
    std::string typed;
    if (const size_t mark = file.rfind('\xff'); mark != std::string::npos && mark + 1 < size) {
        field = static_cast<unsigned char>(file[mark + 1]) % kFieldIds.size();
        typed = file.substr(mark + 2);
        file.resize(mark);
    }

    MemoryFiles& folder = fuzz::freshFolder();
    folder.files[kEnvName] = file;
    std::vector<EnvLocation> before;
    if (readEnvLocations(before) != EnvRead::Ok)
        return 0;
    ScriptedDialogHost host;
    bool open = false;
    std::string shown;
    host.script = [&](TDialog& dialog, ScriptedDialogHost& h) {
        if (field) {
            shown = h.getText(kFieldIds[*field]);
            h.setText(kFieldIds[*field], typed);
        }
        dialog.command(IDC_DLG18_OK);
        open = h.open;
        if (open)
            dialog.command(IDC_DLG18_CANCEL);
    };
    NumDatSetDlg dialog;
    host.execute(dialog);

    std::map<char, std::string> stored = storedValues(before);
    std::optional<char> typedKey;
    if (field && typed != shown) {
        const std::optional<std::string> bytes = typedBytes(typed);
        fuzz::check(open == !bytes);
        if (!bytes) {
            fuzz::check(folder.files[kEnvName] == file);
            return 0;
        }
        typedKey = kKeys[*field];
        stored[*typedKey] = *bytes;
    }
    fuzz::check(!open);
    std::vector<EnvLocation> after;
    fuzz::check(readEnvLocations(after) == EnvRead::Ok);
    // A typed key without a line, and with something to store, gets one at the end.
    const bool added = typedKey && !stored[*typedKey].empty() &&
                       std::ranges::find(before, *typedKey, &EnvLocation::key) == before.end();
    fuzz::check(after.size() == before.size() + (added ? 1 : 0));
    for (size_t i = 0; i < before.size(); ++i)
        fuzz::check(after[i].key == before[i].key && after[i].location == stored[after[i].key]);
    if (added)
        fuzz::check(after.back().key == *typedKey && after.back().location == stored[*typedKey]);
    return 0;
}
