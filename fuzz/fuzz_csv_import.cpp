// libFuzzer target: any bytes as published result files (the input up to its first NUL
// and the rest, when there is one) must parse or be refused cleanly, and merging every
// draw the preview offers must leave a NUMBERS.DAT that loads with the new draws added.
// The merge goes into an empty, a compact or a full-form history, by the input's length,
// so that mutations try each.

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "entry/csv_import.h"
#include "fuzz/fuzz_support.h"

namespace {

const std::string kHistories[] = {
    "E1,\r\nV0,\r\n",
    fuzz::compactHistory(3),
    "V3,\r\nD1,1234,900,0,400,0,123,900,100,500,0,0,\r\n"
    "D2,1234,900,0,400,0,123,900,100,500,0,0,\r\n"
    "D3,1234,900,0,400,0,123,900,100,500,0,0,\r\n",
};

void importInto(const std::string& history, std::string_view input) {
    MemoryFiles& folder = fuzz::freshFolder();
    folder.files[kDatName] = history;
    const size_t nul = input.find('\0');
    std::vector<std::string> paths{"A.CSV"};
    folder.files["A.CSV"] = input.substr(0, nul);
    if (nul != std::string_view::npos) {
        paths.push_back("B.CSV");
        folder.files["B.CSV"] = input.substr(nul + 1);
    }
    fuzz::check(InitRtn() == 1);
    const uint16_t before = tkaisu;
    const ImportPreview preview = previewImport(paths);
    const ImportApply applied =
        applyImport(preview, std::vector<bool>(preview.differing.size(), true));
    fuzz::check(applied != ImportApply::Failed);
    if (applied == ImportApply::NothingToDo) {
        fuzz::check(folder.files[kDatName] == history);
        return;
    }
    freeNumInfo();
    fuzz::check(InitRtn() == 1 && tkaisu == before + preview.fresh.size());
    for (const PublishedDraw& d : preview.fresh) {
        const NumInfo* stored = findDraw(d.number);
        fuzz::check(stored && d.num3 == stored->num3 && d.num4 == stored->num4);
    }
    freeNumInfo();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    importInto(kHistories[size % std::size(kHistories)], fuzz::bytesOf(data, size));
    return 0;
}
