/*
 * Checks --base, loads and evaluates the history, then streams one JSON object to standard output.
 * A message box backend installed during the load and evaluation collects message numbers for the
 * "load" member. The top-level keys are the same whether or not the load worked; null stands for
 * what is not available. Draws, tables and counters are read from shared globals, so the records
 * are freed only after the last member is written.
 */
#include "app/dump.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/auto_groups.h"
#include "fortune/fortune.h"
#include "surface/msgbox.h"
#include "surface/utf8.h"

using Json = nlohmann::ordered_json;

namespace {

// Shows messages on standard error as the renderer does and keeps their numbers.
class DumpMessages : public StderrMessageBox {
  public:
    MsgAnswer show(int number, int kind, std::string_view text) override {
        numbers.push_back(number);
        return StderrMessageBox::show(number, kind, text);
    }
    std::vector<int> numbers;
};

// A record's text field, as valid UTF-8 for the JSON.
std::string text(const char* field, size_t size) {
    // The length is bounded because a field may fill its array without a terminating zero.
    return toValidUtf8({field, strnlen(field, size)});
}

template <size_t N, size_t S> Json predictions(const char (&ura)[N][S]) {
    Json list = Json::array();
    for (const auto& prediction : ura)
        list.push_back(text(prediction, S));
    return list;
}

Json grades(const uint8_t (&atr)[8]) {
    // Outputs the first seven of the eight bytes, widened to int so that they print as numbers.
    return Json(std::vector<int>(atr, atr + 7));
}

// A JSON object written member by member, as a compact dump of it reads: the keys are
// ours and need no escaping, the values are serialised by the library.
class ObjectStream {
  public:
    explicit ObjectStream(std::ostream& out) : m_out(out) {}
    // Begins the next member; its value follows on the stream returned.
    std::ostream& key(std::string_view name) {
        // The first member opens the object and later ones begin with a comma: {"kaisu": and then
        // ,"num4":. The caller must write exactly one value before the next key.
        m_out << (m_members++ ? ",\"" : "{\"") << name << "\":";
        return m_out;
    }
    void member(std::string_view name, const Json& value) { key(name) << value; }
    // Without members no brace has been opened yet, so both are written here.
    void end() { m_out << (m_members ? "}" : "{}"); }

  private:
    std::ostream& m_out;
    int m_members = 0;
};

void writeDraw(std::ostream& out, const NumInfo& record, bool evaluated) {
    ObjectStream draw(out);
    draw.member("kaisu", text(record.kaisu, sizeof record.kaisu));
    draw.member("num4", text(record.num4, sizeof record.num4));
    draw.member("num4kgk", amounts(record, 4));
    draw.member("num3", text(record.num3, sizeof record.num3));
    draw.member("num3kgk", amounts(record, 3));
    // A record that is not evaluated keeps its four evaluation keys with null values, so all draws
    // have the same shape.
    draw.member("num3ura", evaluated ? predictions(record.num3ura) : Json());
    draw.member("num4ura", evaluated ? predictions(record.num4ura) : Json());
    draw.member("num3atr", evaluated ? grades(record.num3atr) : Json());
    draw.member("num4atr", evaluated ? grades(record.num4atr) : Json());
    draw.end();
}

Json table(const NumUra (&entries)[10]) {
    Json list = Json::array();
    for (const NumUra& e : entries)
        list.push_back({{"num", e.num},
                        {"kgk", e.kgk},
                        {"syuall", e.syuall},
                        {"syusai", e.syusai},
                        {"junkgk", e.junkgk},
                        {"junall", e.junall},
                        {"junsai", e.junsai}});
    return list;
}

Json digitOrNull(char c) {
    // A zero character means no digit and becomes null. The one-character string is needed because
    // the library would write a bare char as a number.
    return c ? Json(std::string(1, c)) : Json();
}
Json digitsOrNull(const char* s) {
    return *s ? Json(std::string(s)) : Json();
}

Json autoLists(int game) {
    Json lists = Json::array();
    for (int method = 1; method <= 7; ++method)
        lists.push_back(autoGroups(game, method));
    return lists;
}

// The --base argument: a draw number the file holds, as the base-change dialog accepts.
bool parseBase(const std::string& arg, uint16_t& base) {
    unsigned value = 0;
    const char* end = arg.data() + arg.size();
    auto [ptr, ec] = std::from_chars(arg.data(), end, value);
    // The whole word must be a number: "12x" stops at the x and is refused, as are an empty word
    // and "-1". The limit of 65535 makes the cast to uint16_t exact; whether the file holds that
    // draw is checked after the load.
    if (ec != std::errc() || ptr != end || value < 1 || value > 65535)
        return false;
    base = static_cast<uint16_t>(value);
    return true;
}

int runDump(const Arguments& arguments) {
    const bool hasBase = arguments.has("--base");
    uint16_t base = 0;
    if (hasBase && !parseBase(*arguments.last("--base"), base)) {
        SubMsgBox(4, 0);
        return 2;
    }

    DumpMessages messages;
    // The backend points at a local object, so it has to be cleared before this function returns.
    setMessageBoxBackend(&messages);
    bool ok = InitRtn() == 1;
    if (ok && hasBase) {
        if (base > chgtkaisu) {
            // Cleared first, so that message 4 does not go through the collector.
            setMessageBoxBackend(nullptr);
            SubMsgBox(4, 0);
            return 2;
        }
        ok = SubRedfil(base) == 1;
    }
    // Comes after SubRedfil, so that the evaluation covers only the draws up to the base.
    if (ok)
        InitTblMak();
    setMessageBoxBackend(nullptr);

    // Written as it goes: as one tree, the draws would be hundreds of thousands of
    // values held at once. The bytes are what a compact dump of that tree reads.
    ObjectStream document(std::cout);
    document.member("load", {{"ok", ok},
                             {"messages", messages.numbers},
                             {"tkaisu", tkaisu},
                             {"chgtkaisu", chgtkaisu},
                             {"usefilfmt", usefilfmt ? 1 : 0}});
    std::ostream& draws = document.key("draws");
    // The first seven records carry no predictions. With 10 draws, indexes 7 to 9 are written with
    // theirs and the spare record at index 10 supplies "next"; with exactly 7 draws only "next"
    // has any.
    const bool evaluated = ok && tkaisu >= 7;
    if (ok) {
        draws << '[';
        for (int i = 0; i < tkaisu; ++i) {
            if (i > 0)
                draws << ',';
            writeDraw(draws, pnuminfotop[i], evaluated && i >= 7);
        }
        draws << ']';
    } else {
        draws << Json();
    }
    if (evaluated) {
        // This is the record one past the last draw, so the array must hold tkaisu + 1 entries.
        const NumInfo& spare = pnuminfotop[tkaisu];
        document.member("next", {{"num3ura", predictions(spare.num3ura)},
                                 {"num4ura", predictions(spare.num4ura)}});
    } else {
        document.member("next", nullptr);
    }
    // From here on the members depend on the load alone: a history of fewer than seven draws still
    // writes its tables, although "next" is null.
    document.member("numura3", ok ? table(numura3) : Json());
    document.member("numura4", ok ? table(numura4) : Json());
    document.member("num3strkgkave", ok ? Json(num3strkgkave) : Json());
    document.member("num4strkgkave", ok ? Json(num4strkgkave) : Json());
    document.member("urazennum3", ok ? digitOrNull(urazennum3) : Json());
    document.member("urazennum41", ok ? digitOrNull(urazennum41) : Json());
    document.member("urazennum42", ok ? digitOrNull(urazennum42) : Json());
    document.member("glura43bgu", ok ? digitsOrNull(glura43bgu) : Json());
    document.member("glura44bgu", ok ? digitsOrNull(glura44bgu) : Json());
    document.member("auto3", ok ? autoLists(3) : Json());
    document.member("auto4", ok ? autoLists(4) : Json());
    document.end();
    std::cout << '\n';
    freeNumInfo();
    return ok ? 0 : 1;
}

constexpr OptionRow kOptions[] = {
    {"--base", "", "L", {}, Repeat::Once, "only draws 1 to L, as the base draw change does"},
};

} // namespace

const Subcommand kDumpCommand{"dump", "", kOptions,
                              "the history and its evaluation as one JSON object", runDump};
