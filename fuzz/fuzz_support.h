#pragma once
// What every target shares: the files in memory, no message boxes, the globals put back
// between inputs, and a trap where a promise is broken.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "host/message_box.h"
#include "tests/support/memory_files.h"
#include "tests/support/reset_globals.h"

namespace fuzz {

class QuietMessageBox : public MessageBoxBackend {
  public:
    MsgAnswer show(int, int, std::string_view) override { return MsgAnswer::Ok; }
};

// The folder of the run, emptied, with no history loaded and every global of the core
// at its start value.
inline MemoryFiles& freshFolder() {
    static QuietMessageBox quiet;
    static MemoryFiles files;
    static const bool installed = [] {
        setMessageBoxBackend(&quiet);
        setFileCalls(&files);
        return true;
    }();
    (void)installed;
    files.clear();
    resetGlobals();
    return files;
}

inline std::string bytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A promise the code under test makes is broken: the input is a finding.
[[noreturn]] inline void broken() {
    __builtin_trap();
}

inline void check(bool promise) {
    if (!promise)
        broken();
}

// A compact-form history of the draws 1 to last, all 123 / 1234, for the importers and
// dialogs to work on.
inline std::string compactHistory(unsigned last) {
    std::string out = "E1,\r\nV" + std::to_string(last) + ",\r\n";
    for (unsigned i = 1; i <= last; ++i)
        out += "D" + std::to_string(i) + ",1234,800000,123,90000,\r\n";
    return out;
}

} // namespace fuzz
