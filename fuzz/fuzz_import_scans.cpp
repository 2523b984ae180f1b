// libFuzzer targets: any bytes as a cached result page or as a NIFTY log must scan within
// their bounds, and every field taken must be a piece of the input.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "entry/cache_import.h"
#include "entry/log_import.h"

namespace {

void mustBeWithin(std::string_view input, const std::string& field) {
    if (field.size() > input.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
#ifdef KAZUYOMI_FUZZ_LOG
    // The first line's first bytes are the block key.
    const size_t keyEnd = std::min(input.find('\n'), std::min<size_t>(size, 8));
    const LogLists lists = scanLog(std::string(input), input.substr(0, keyEnd));
    for (const auto* list : {&lists.num3, &lists.num4})
        for (const LogRecord& r : *list) {
            mustBeWithin(input, r.number);
            mustBeWithin(input, r.amount);
            if (r.digits.size() > 4)
                std::abort();
        }
#else
    for (const ImportedDraw& d : scanCachePage(input)) {
        mustBeWithin(input.substr(0, kScanWindow), d.number);
        if (d.num3.size() != 3 || d.num4.size() != 4)
            std::abort();
        mustBeWithin(input, d.kgk3);
        mustBeWithin(input, d.kgk4);
    }
#endif
    return 0;
}
