// libFuzzer target: any bytes as published result files (the input up to its first NUL
// and the rest, when there is one, under a CP932 name) must parse or be refused cleanly,
// the preview must make the import command's JSON (every text valid UTF-8, or the dump
// throws), and merging every draw the preview offers must leave a NUMBERS.DAT that loads
// with the new draws added.
// The merge goes into an empty, a compact or a full-form history, by the input's length,
// so that mutations try each.

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/import_command.h"
#include "entry/csv_import.h"
#include "fuzz/fuzz_support.h"

namespace {

// "テスト.CSV": a file name that is no UTF-8.
const std::string kCp932Name = "\x83\x65\x83\x58\x83\x67.CSV";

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
        paths.push_back(kCp932Name);
        folder.files[kCp932Name] = input.substr(nul + 1);
    }
    fuzz::check(InitRtn() == 1);
    const uint16_t before = tkaisu;
    const ImportPreview preview = previewImport(paths);
    // The command's JSON: the dump throws, which ends the run as a finding, on any text
    // that is no UTF-8.
    (void)previewJson(preview).dump();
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
