#include "entry/import_common.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "entry/dat_update.h"
#include "entry/data_dialog.h"
#include "entry/env_file.h"
#include "host/wait_cursor.h"
#include "surface/cp932.h"
#include "surface/msgbox.h"

namespace fs = std::filesystem;

namespace {

bool allDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isDigits(std::string_view text, size_t minLength, size_t maxLength) {
    return text.size() >= minLength && text.size() <= maxLength && allDigits(text);
}

// An empty amount reads as 0; the reader holds amounts in 32 bits.
bool isAmount(std::string_view text) {
    return isDigits(text, 0, 10) &&
           (text.empty() || std::strtoull(std::string(text).c_str(), nullptr, 10) <= UINT32_MAX);
}

bool readable(const ImportedDraw& d) {
    return isDigits(d.number, 1, 4) && std::strtoul(d.number.c_str(), nullptr, 10) > 0 &&
           isDigits(d.num4, 4, 4) && isDigits(d.num3, 3, 3) && isAmount(d.kgk4) && isAmount(d.kgk3);
}

// The same results: the winning numbers, and the amounts by value (an empty one is 0).
bool alike(const ImportedDraw& a, const ImportedDraw& b) {
    const auto yen = [](const std::string& text) {
        return std::strtoull(text.c_str(), nullptr, 10);
    };
    return a.num4 == b.num4 && a.num3 == b.num3 && yen(a.kgk4) == yen(b.kgk4) &&
           yen(a.kgk3) == yen(b.kgk3);
}

ImportMerge refuse(const ImportedDraw& d) {
    // The number may be any bytes of the page: shown short and as text.
    SubMsgBox(16, 0, fromCp932(cp932BytePrefix(d.number, 16)).value_or("?"));
    return ImportMerge::Refused;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

std::optional<std::string> hostPath(std::string_view utf8) {
    if (utf8.size() >= 2 && utf8[1] == ':' &&
        ((utf8[0] >= 'A' && utf8[0] <= 'Z') || (utf8[0] >= 'a' && utf8[0] <= 'z'))) {
        SubMsgBox(18, 0, utf8);
        return std::nullopt;
    }
    std::string path(utf8);
    std::ranges::replace(path, '\\', '/');
    return path;
}

LocationRead importLocation(char key, std::string& path) {
    std::vector<EnvLocation> locations;
    switch (readEnvLocations(locations)) {
    case EnvRead::Missing:
        return LocationRead::NoFile;
    case EnvRead::Malformed:
        return LocationRead::Malformed;
    case EnvRead::Failed:
        return LocationRead::NotFound;
    case EnvRead::Ok:
        break;
    }
    const auto line = std::ranges::find(locations, key, &EnvLocation::key);
    if (line == locations.end())
        return LocationRead::NotFound;
    // Converted before the backslashes are replaced: 0x5C is also the second byte of some
    // double-byte characters. Bytes that are no CP932 text are taken as they are.
    std::optional<std::string> converted =
        hostPath(fromCp932(line->location).value_or(line->location));
    if (!converted)
        return LocationRead::ForeignPath;
    path = std::move(*converted);
    return LocationRead::Found;
}

std::optional<std::string> childIgnoringCase(const std::string& folder, std::string_view name) {
    std::error_code error;
    std::optional<std::string> found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        // An exact match wins over one that differs in case, whatever the listing order.
        if (entry == name)
            return it->path().string();
        if (!found && equalIgnoringCase(entry, name))
            found = it->path().string();
    }
    return found;
}

std::vector<std::string> htmFiles(const std::string& folder) {
    constexpr std::string_view kExtension = ".htm";
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.size() >= kExtension.size() &&
            equalIgnoringCase(std::string_view(name).substr(name.size() - kExtension.size()),
                              kExtension) &&
            it->is_regular_file(typeError))
            files.push_back(it->path().string());
    }
    std::ranges::sort(files);
    return files;
}

ImportMerge mergeImported(const std::vector<ImportedDraw>& draws) {
    for (const ImportedDraw& d : draws)
        if (!readable(d))
            return refuse(d);
    // The merge takes its draws in ascending order, whatever order the source listed them
    // in. A draw listed twice alike is one draw; listed differently, neither can be trusted.
    std::vector<const ImportedDraw*> ordered;
    for (const ImportedDraw& d : draws)
        ordered.push_back(&d);
    const auto number = [](const ImportedDraw* d) {
        return static_cast<uint16_t>(std::strtoul(d->number.c_str(), nullptr, 10));
    };
    std::ranges::stable_sort(ordered, {}, number);
    for (size_t i = 1; i < ordered.size(); ++i)
        if (number(ordered[i]) == number(ordered[i - 1]) && !alike(*ordered[i], *ordered[i - 1]))
            return refuse(*ordered[i]);
    ordered.erase(std::unique(ordered.begin(), ordered.end(),
                              [&](const ImportedDraw* a, const ImportedDraw* b) {
                                  return number(a) == number(b);
                              }),
                  ordered.end());

    std::vector<DrawLine> lines;
    uint32_t next = latestStoredDraw() + 1;
    for (const ImportedDraw* d : ordered) {
        const uint16_t n = number(d);
        // Every report labels its rows by position, so a new draw must be the next one.
        if (n >= next && n != next++)
            return refuse(*d);
        lines.push_back({n, "D" + std::to_string(n) + "," + d->num4 + "," + d->kgk4 + "," +
                                d->num3 + "," + d->kgk3 + ","});
    }
    WaitCursor wait;
    return SubDatUpd(lines, kImportMerge) == DatUpdResult::Changed ? ImportMerge::Changed
                                                                   : ImportMerge::Merged;
}
