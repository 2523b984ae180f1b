#include "app/import_command.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/csv_import.h"
#include "entry/file_lock.h"
#include "entry/replace_file.h"
#include "surface/msgbox.h"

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

Json draw(const PublishedDraw& d) {
    return {{"draw", d.number},
            {"num4", d.num4},
            {"num4kgk", d.kgk4},
            {"num3", d.num3},
            {"num3kgk", d.kgk3}};
}

Json stored(const NumInfo& r) {
    return {{"num4", std::string(r.num4)},
            {"num4kgk", amounts(r, 4)},
            {"num3", std::string(r.num3)},
            {"num3kgk", amounts(r, 3)}};
}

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
    for (const RefusedLine& r : p.refused)
        refused.push_back({{"file", r.file},
                           {"line", r.record},
                           {"draw", r.draw},
                           {"reason", reasonName(r.reason)}});
    return {{"new", fresh}, {"differing", differing}, {"missing", missing}, {"refused", refused}};
}

} // namespace

int runImport(const std::vector<std::string>& args) {
    bool apply = false, replace = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--apply" && !apply) {
            apply = true;
        } else if (arg == "--replace" && !replace) {
            replace = true;
        } else if (!arg.empty() && arg[0] != '-') {
            files.push_back(arg);
        } else {
            SubMsgBox(4, 0);
            return 2;
        }
    }
    if (files.empty()) {
        SubMsgBox(4, 0);
        return 2;
    }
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
    const ImportPreview preview = previewImport(files);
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
