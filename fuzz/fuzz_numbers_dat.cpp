// libFuzzer target: any bytes as NUMBERS.DAT must load or fail cleanly, and a history
// that loads must evaluate, whole and from a base draw, without reading out of bounds.

#include <cstdint>

#include "fortune/fortune.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFiles& folder = fuzz::freshFolder();
    folder.files[kDatName] = fuzz::bytesOf(data, size);
    if (InitRtn() == 1) {
        InitTblMak();
        if (chgtkaisu > 0 && SubRedfil(static_cast<uint16_t>(chgtkaisu / 2 + 1)) == 1)
            InitTblMak();
    }
    freeNumInfo();
    return 0;
}
