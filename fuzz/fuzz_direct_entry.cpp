// libFuzzer target: direct entry of the next draw into any NUMBERS.DAT that loads must
// succeed, and the file must then load with exactly one draw more, the one entered.

#include <cstdint>
#include <cstring>
#include <string>

#include "entry/direct_entry.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless_mdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFiles& folder = fuzz::freshFolder();
    folder.files[kDatName] = fuzz::bytesOf(data, size);
    if (InitRtn() != 1)
        return 0;
    const uint32_t next = latestStoredDraw() + 1;
    // Draw numbers have at most four digits: the file is full.
    if (next > 9999) {
        freeNumInfo();
        return 0;
    }
    const uint16_t before = tkaisu;
    ScriptedDialogHost host;
    host.script = [next](TDialog& dialog, ScriptedDialogHost& h) {
        h.setText(IDC_DLG5_KAISU, std::to_string(next));
        h.setText(IDC_DLG5_NUM3, "123");
        h.setText(IDC_DLG5_KGK3, "90000");
        h.setText(IDC_DLG5_NUM4, "1234");
        h.setText(IDC_DLG5_KGK4, "800000");
        dialog.command(IDC_DLG5_OK);
    };
    NumDatChgDlg dialog;
    host.execute(dialog);
    fuzz::check(dialog.reloadPending());
    freeNumInfo();
    fuzz::check(InitRtn() == 1 && tkaisu == before + 1);
    const NumInfo* entered = findDraw(static_cast<uint16_t>(next));
    fuzz::check(entered && std::strcmp(entered->num3, "123") == 0 &&
                std::strcmp(entered->num4, "1234") == 0 && entered->num4kgk[0] == 800000 &&
                entered->num3kgk[0] == 90000);
    freeNumInfo();
    return 0;
}
