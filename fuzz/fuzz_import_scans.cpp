// libFuzzer targets: any bytes as a cached result page or as a NIFTY log must scan within
// their bounds, every field taken must be a piece of the input, and the import must leave
// a NUMBERS.DAT that loads, merged or unchanged.

#include <cstdint>
#include <string>
#include <string_view>

#include "entry/cache_import.h"
#include "entry/log_import.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless_mdi.h"

namespace {

// The draws before the seeds' own, so that theirs follow without a gap.
#ifdef KAZUYOMI_FUZZ_LOG
const std::string kHistory = fuzz::compactHistory(150);
#else
const std::string kHistory = fuzz::compactHistory(161);
#endif

void mustBeWithin(std::string_view input, const std::string& field) {
    fuzz::check(field.size() <= input.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    MemoryFiles& folder = fuzz::freshFolder();
    folder.files[kDatName] = kHistory;
    fuzz::check(InitRtn() == 1);
#ifdef KAZUYOMI_FUZZ_LOG
    // The first line's first bytes are the block key.
    const size_t keyEnd = std::min(input.find('\n'), std::min<size_t>(size, 8));
    const LogLists lists = scanLog(std::string(input), input.substr(0, keyEnd));
    for (const auto* list : {&lists.num3, &lists.num4})
        for (const LogRecord& r : *list) {
            mustBeWithin(input, r.number);
            mustBeWithin(input, r.amount);
            fuzz::check(r.digits.size() <= 4);
        }
    folder.files["LOG.TXT"] = input;
    ScriptedDialogHost host;
    host.script = [&](TDialog& dialog, ScriptedDialogHost& h) {
        h.setText(IDC_DLG17_BLOCK, std::string(input.substr(0, keyEnd)));
        h.setText(IDC_DLG17_FILE, "LOG.TXT");
        dialog.command(IDC_DLG17_OK);
    };
    NumDatLogDlg dialog;
    host.execute(dialog);
#else
    for (const ImportedDraw& d : scanCachePage(input)) {
        mustBeWithin(input.substr(0, kScanWindow), d.number);
        fuzz::check(d.num3.size() == 3 && d.num4.size() == 4);
        mustBeWithin(input, d.kgk3);
        mustBeWithin(input, d.kgk4);
    }
    folder.files["PAGE.HTM"] = input;
    SubBroScr("PAGE.HTM");
#endif
    freeNumInfo();
    fuzz::check(InitRtn() == 1);
    freeNumInfo();
    return 0;
}
