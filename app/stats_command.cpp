/*
 * Writes the figures of one statistics kind as a single JSON object on one line. The operand is
 * checked before the draws are loaded, the range after, and the figures are computed while the
 * records are still held. A visitor passed to the figures' own fields methods collects keys and
 * values, converting nested ones recursively.
 */
#include "app/stats_command.h"

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "reports/display_kinds.h"
#include "shell/range_dialog.h"
#include "surface/msgbox.h"

using Json = nlohmann::ordered_json;

namespace {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// A figure as JSON: a number, a string, null for an empty optional, an object for a struct
// that lists its fields, an array for the rest.
template <class T> Json toJson(const T& value);

// Writes into the caller's object by reference, so that object must outlive it; a key given twice
// keeps the later value.
struct JsonFields {
    Json& object;
    template <class T> void operator()(std::string_view key, const T& value) {
        object[std::string(key)] = toJson(value);
    }
};

template <class T> Json toJson(const T& value) {
    // Strings are taken here because they can also be iterated: the last branch would turn "12"
    // into an array of two character codes.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        return value ? toJson(*value) : Json(nullptr);
    } else if constexpr (requires(JsonFields & f) { value.fields(f); }) {
        Json object = Json::object();
        JsonFields fields{object};
        value.fields(fields);
        return object;
    } else {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(toJson(element));
        return array;
    }
}

int invalid() {
    SubMsgBox(4, 0);
    return 2;
}

// The statistics kind the operand names, or null.
const DisplayKind* statisticsKind(const std::string& text) {
    unsigned kind = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, kind);
    // Empty text, a sign or trailing characters fail. The upper bound comes before the cast, which
    // would otherwise wrap 65575 to 39 and accept it as that kind.
    if (error != std::errc() || ptr != end || kind > UINT16_MAX)
        return nullptr;
    const DisplayKind* row = displayKind(static_cast<uint16_t>(kind));
    return row && row->statistics.any() ? row : nullptr;
}

int runStatsCommand(const Arguments& arguments) {
    const DisplayKind* row =
        arguments.operands.size() == 1 ? statisticsKind(arguments.operands[0]) : nullptr;
    if (!row)
        return invalid();
    if (InitRtn() != 1)
        return 1;
    // Without --range all loaded draws count; tkaisu is read only after InitRtn has succeeded.
    uint16_t range = tkaisu;
    if (const std::optional<std::string> text = arguments.last("--range")) {
        const std::optional<uint16_t> parsed = parseRange(*text);
        if (!parsed) {
            freeNumInfo();
            return invalid();
        }
        range = *parsed;
    }
    const Statistics& statistics = row->statistics;
    // Computed before freeNumInfo, since latestDraws works from the loaded records at pnuminfotop.
    const StatsFigures figures =
        statistics.figures(latestDraws(pnuminfotop, tkaisu, range, statistics.game));
    freeNumInfo();

    // Json keeps insertion order, so kind comes first and the figures' fields follow in the same
    // object, not nested.
    Json document = {{"kind", row->kind}};
    std::visit(
        [&document](const auto& f) {
            JsonFields fields{document};
            f.fields(fields);
        },
        figures);
    std::cout << document.dump() << '\n';
    return 0;
}

constexpr OptionRow kOptions[] = {kRangeOption};

} // namespace

const Subcommand kStatsCommand{"stats", "KIND", kOptions,
                               "the figures of statistics kind KIND (39 on) as JSON",
                               runStatsCommand};
