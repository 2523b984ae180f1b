// libFuzzer target: any bytes as NUMBERS.DAT must load or fail cleanly, and a history
// that loads must evaluate, whole and from a base draw, without reading out of bounds.
// Direct entry of the next draw must leave a file that loads with one draw more.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/dat_update.h"
#include "fortune/fortune.h"
#include "host/message_box.h"

namespace {

class QuietMessageBox : public MessageBoxBackend {
  public:
    MsgAnswer show(int, int, std::string_view) override { return MsgAnswer::Ok; }
};

QuietMessageBox quiet;

bool enterScratchDirectory() {
    char pattern[] = "/tmp/kazuyomi-fuzz-XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0)
        std::abort();
    setMessageBoxBackend(&quiet);
    return true;
}

// Every line the merge writes is one the reader takes.
void enterNextDraw() {
    unsigned long latest = 0;
    for (uint16_t i = 0; i < tkaisu; ++i)
        latest = std::max(latest, std::strtoul(pnuminfotop[i].kaisu, nullptr, 10));
    if (latest >= 9999)
        return;
    const uint16_t next = static_cast<uint16_t>(latest + 1);
    const DrawLine line{next, "D" + std::to_string(next) + ",1234,800000,123,90000,"};
    const uint16_t before = tkaisu;
    if (SubDatUpd({&line, 1}, kDirectEntryMerge) != DatUpdResult::Updated)
        std::abort();
    freeNumInfo();
    if (InitRtn() != 1 || tkaisu != before + 1)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = enterScratchDirectory();
    (void)ready;
    std::FILE* file = std::fopen("NUMBERS.DAT", "wb");
    if (!file)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    freeNumInfo();
    tkaisu = chgtkaisu = 0;
    usefilfmt = 0;
    glmnuenbf = 0;
    if (InitRtn() == 1) {
        InitTblMak();
        enterNextDraw();
        if (chgtkaisu > 0 && SubRedfil(static_cast<uint16_t>(chgtkaisu / 2 + 1)) == 1)
            InitTblMak();
    }
    freeNumInfo();
    return 0;
}
