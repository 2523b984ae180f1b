// libFuzzer target: any bytes as NUMBERS.DAT must load or fail cleanly, and a history
// that loads must evaluate, whole and from a base draw, without reading out of bounds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "platform/message_box.h"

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
        if (chgtkaisu > 0 && SubRedfil(static_cast<uint16_t>(chgtkaisu / 2 + 1)) == 1)
            InitTblMak();
    }
    freeNumInfo();
    return 0;
}
