// libFuzzer target: any bytes as NUMBERS.ENV must read or fail cleanly, and an OK of the
// locations dialog with its fields untouched must leave a file that reads back with the
// same location lines, each holding what its field showed.

#include <cstdint>
#include <vector>

#include "entry/env_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless_mdi.h"
#include "surface/cp932.h"

namespace {

// A stored location keeps at most this many bytes.
constexpr size_t kLocationLength = 127;

// The value a key's field shows: its last line's location.
std::string shownValue(const std::vector<EnvLocation>& locations, char key) {
    std::string value;
    for (const EnvLocation& l : locations)
        if (l.key == key)
            value = l.location;
    return value;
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
    for (size_t i = 0; i < after.size(); ++i)
        fuzz::check(after[i].key == before[i].key &&
                    after[i].location ==
                        cp932BytePrefix(shownValue(before, before[i].key), kLocationLength));
    return 0;
}
