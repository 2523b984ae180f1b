#include "app/import_command.h"

#include "app/check_command.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/csv_import.h"
#include "entry/download.h"
#include "entry/file_lock.h"
#include "entry/replace_file.h"
#include "surface/msgbox.h"
#include "surface/utf8.h"

using Json = nlohmann::ordered_json;

namespace {

const char* reasonName(Refusal reason) {
    switch (reason) {
    case Refusal::File:
        return "file";
    case Refusal::Columns:
        return "columns";
    case Refusal::DrawNumber:
        return "draw_number";
    case Refusal::WinningNumber:
        return "winning_number";
    case Refusal::Amount:
        return "amount";
    case Refusal::Conflict:
        return "conflict";
    case Refusal::OtherGame:
        return "other_game";
    case Refusal::Gap:
        return "gap";
    }
    return "";
}

// Member by member: a braced list would build each member twice, and a preview may hold
// thousands of draws.
Json draw(const PublishedDraw& d) {
    Json object(Json::value_t::object);
    object["draw"] = d.number;
    object["num4"] = d.num4;
    object["num4kgk"] = d.kgk4;
    object["num3"] = d.num3;
    object["num3kgk"] = d.kgk3;
    return object;
}

Json stored(const NumInfo& r) {
    Json object(Json::value_t::object);
    object["num4"] = std::string(r.num4);
    object["num4kgk"] = amounts(r, 4);
    object["num3"] = std::string(r.num3);
    object["num3kgk"] = amounts(r, 3);
    return object;
}

} // namespace

Json previewJson(const ImportPreview& p) {
    Json fresh = Json::array(), differing = Json::array(), missing = Json::array(),
         refused = Json::array();
    for (const PublishedDraw& d : p.fresh)
        fresh.push_back(draw(d));
    for (const PublishedDraw& d : p.differing) {
        Json item = draw(d);
        item["stored"] = stored(*findDraw(d.number));
        differing.push_back(std::move(item));
    }
    for (const auto& [first, last] : p.missing)
        missing.push_back({first, last});
    for (const RefusedLine& r : p.refused) {
        Json line(Json::value_t::object);
        // A file name need not be UTF-8 (a CP932 name, say): its broken bytes show as U+FFFD.
        line["file"] = toValidUtf8(r.file);
        line["line"] = r.record;
        line["draw"] = toValidUtf8(r.draw);
        line["reason"] = reasonName(r.reason);
        refused.push_back(std::move(line));
    }
    return {{"new", std::move(fresh)},
            {"differing", std::move(differing)},
            {"missing", std::move(missing)},
            {"refused", std::move(refused)},
            {"suspect", findingsJson(p.suspect)}};
}

namespace {

// The sources in order: each address fetched (all at once), each file read. nullopt when
// a fetch failed, which message 27 has said.
std::optional<std::vector<ResultFile>> readSources(const std::vector<std::string>& sources) {
    std::vector<std::string> addresses;
    std::ranges::copy_if(sources, std::back_inserter(addresses), isWebAddress);
    std::vector<ResultFile> fetched;
    if (!addresses.empty()) {
        std::optional<std::vector<ResultFile>> files = downloadResultFiles(addresses);
        if (!files)
            return std::nullopt;
        fetched = std::move(*files);
    }
    std::vector<ResultFile> files;
    size_t next = 0;
    for (const std::string& source : sources)
        files.push_back(isWebAddress(source) ? std::move(fetched[next++])
                                             : std::move(readResultFiles({source}).front()));
    return files;
}

int runImport(const Arguments& arguments) {
    const bool apply = arguments.has("--apply");
    const bool replace = arguments.has("--replace");
    // Fetched before the lock is taken, so that a slow server keeps no other writer waiting.
    const std::optional<std::vector<ResultFile>> files = readSources(arguments.operands);
    if (!files)
        return 1;
    // Held from the load to the merge, so that what is merged is decided on the file as it
    // is: another writer waits, and so does this one for it, at most the lock wait.
    std::optional<FileLock> lock;
    if (apply) {
        lock.emplace(kDatName);
        if (!lock->held()) {
            showRewriteFailure(lock->obstacle());
            return 1;
        }
    }
    if (InitRtn() != 1) {
        freeNumInfo();
        return 1;
    }
    const ImportPreview preview = previewImport(*files);
    Json document = previewJson(preview);
    bool failed = false;
    if (apply) {
        const ImportApply result =
            applyImport(preview, std::vector<bool>(preview.differing.size(), replace));
        // Changed only by a writer that ignores the lock: nothing was written.
        if (result == ImportApply::Changed)
            SubMsgBox(6, 0);
        failed = result == ImportApply::Failed || result == ImportApply::Changed;
        document["applied"] = result == ImportApply::Updated;
    }
    lock.reset();
    std::cout << document.dump() << '\n';
    freeNumInfo();
    return preview.refused.empty() && !failed ? 0 : 1;
}

constexpr OptionRow kOptions[] = {
    {"--apply", "", "", {}, Repeat::Once, "and the merge into NUMBERS.DAT"},
    {"--replace", "", "", {}, Repeat::Once, "with --apply: also replace draws that differ"},
};

} // namespace

const Subcommand kImportCommand{
    "import", "SOURCE...", kOptions,
    "a preview of merging published CSV files (paths or http(s) addresses), as JSON", runImport};
