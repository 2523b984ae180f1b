// libFuzzer target: any bytes as NUMBERS.EV2 must read or be refused cleanly, and a
// record read must be stored back as the file's own form and read back the same.

#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "shell/font_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFiles& folder = fuzz::freshFolder();
    folder.files[kFontFileName] = fuzz::bytesOf(data, size);
    LogFont font{};
    if (!loadFontFile(font))
        return 0;
    fuzz::check(saveFontFile(font) && folder.files[kFontFileName] == fontFileBytes(font));
    LogFont again{};
    fuzz::check(loadFontFile(again) && std::memcmp(&again, &font, sizeof font) == 0);
    return 0;
}
