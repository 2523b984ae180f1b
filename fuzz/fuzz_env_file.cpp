// libFuzzer target: any bytes as NUMBERS.ENV must read or fail cleanly, and an OK of the
// locations dialog with its fields untouched must leave a file that reads back with the
// same location lines, each holding what its field showed.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "entry/env_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless_mdi.h"
#include "surface/cp932.h"

namespace {

// A stored location keeps at most this many bytes.
constexpr size_t kLocationLength = 127;

// What each key's field shows: its last line's location, cut to what is stored.
std::map<char, std::string> storedValues(const std::vector<EnvLocation>& locations) {
    std::map<char, std::string> values;
    for (const EnvLocation& l : locations)
        values[l.key] = l.location;
    for (auto& [key, value] : values)
        value = cp932BytePrefix(value, kLocationLength);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFiles& folder = fuzz::freshFolder();
    folder.files[kEnvName] = fuzz::bytesOf(data, size);
    std::vector<EnvLocation> before;
    if (readEnvLocations(before) != EnvRead::Ok)
        return 0;
    ScriptedDialogHost host;
    host.script = [](TDialog& dialog, ScriptedDialogHost&) { dialog.Command(IDC_DLG18_OK); };
    NumDatSetDlg dialog;
    host.execute(dialog);
    std::vector<EnvLocation> after;
    fuzz::check(readEnvLocations(after) == EnvRead::Ok && after.size() == before.size());
    std::map<char, std::string> stored = storedValues(before);
    for (size_t i = 0; i < after.size(); ++i)
        fuzz::check(after[i].key == before[i].key && after[i].location == stored[after[i].key]);
    return 0;
}
