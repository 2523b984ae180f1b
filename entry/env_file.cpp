#include "entry/env_file.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string_view>

#include "data/text_file.h"
#include "entry/replace_file.h"
#include "surface/cp932.h"
#include "surface/msgbox.h"

namespace {

constexpr const char* kEnvTempName = "NUMTEMP.TP2";
// A stored location keeps at most this many characters.
constexpr size_t kLocationLength = 127;

// The keys in the order of the dialog's fields.
struct EnvField {
    char key;
    int id;
};
constexpr std::array<EnvField, 4> kEnvFields{{
    {'E', IDC_DLG18_IE2},
    {'F', IDC_DLG18_IE3},
    {'N', IDC_DLG18_NAV},
    {'L', IDC_DLG18_LOG},
}};

// The field of a line that starts with a key letter, or -1 for any other line.
int fieldOf(std::string_view line) {
    for (size_t i = 0; i < kEnvFields.size(); ++i)
        if (line.starts_with(kEnvFields[i].key))
            return static_cast<int>(i);
    return -1;
}

// A line as the reader takes it, in the pieces TextLines gives (the tail of a line longer
// than 254 bytes is a line of its own): the reader and the rewrite decide on the same
// pieces, so that the rewrite replaces exactly the locations the reader would read.
struct EnvLine {
    int field;                                // -1: no key letter, read by nobody
    std::optional<std::string_view> location; // up to the first comma; none without one
};
EnvLine envLine(std::string_view line) {
    const int field = fieldOf(line);
    const size_t comma = line.find(',');
    if (field < 0 || comma == std::string_view::npos)
        return {field, std::nullopt};
    return {field, line.substr(1, comma - 1)};
}

// readEnvLocations, but for running out of memory.
EnvRead readLocations(std::vector<EnvLocation>& locations) {
    locations.clear();
    std::string bytes;
    const FileRead read = readWholeFile(kEnvName, bytes);
    if (read == FileRead::Missing) {
        SubMsgBox(1, 0);
        return EnvRead::Missing;
    }
    TextLines file(std::move(bytes));
    while (const std::optional<std::string_view> text = file.nextText()) {
        const EnvLine line = envLine(*text);
        if (line.field < 0)
            continue;
        if (!line.location) {
            SubMsgBox(2, 0);
            return EnvRead::Malformed;
        }
        locations.push_back({(*text)[0], std::string(*line.location)});
    }
    if (read == FileRead::Failed) {
        SubMsgBox(6, 0);
        return EnvRead::Failed;
    }
    return EnvRead::Ok;
}

// A typed location that would not read back as itself: a comma ends it, and a line break
// or another control character (Ctrl-Z ends the file) would break the file's lines.
bool storable(std::string_view utf8) {
    return std::ranges::none_of(
        utf8, [](char c) { return c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// What storing the fields makes of the file's lines, one piece at a time, and the lines
// it adds at the end.
class EnvStore {
  public:
    EnvStore(const std::array<std::string, 4>& values, const std::array<bool, 4>& typed)
        : m_values(values), m_typed(typed) {}

    // A location line becomes its key, the field's value and a comma. The reading stops at
    // a key letter without a comma, so the location lines from there on were never shown:
    // they change only when their field was typed. Every other line stays as it was.
    std::string rewritten(std::string_view line) {
        const EnvLine env = envLine(line);
        if (env.field >= 0 && !env.location)
            m_reached = false;
        if (env.location)
            m_hasLine[env.field] = true;
        m_open = false;
        if (env.location && (m_reached || m_typed[env.field]))
            return locationLine(env.field);
        m_open = line.size() == kLineBuffer - 1;
        return std::string(line).append(rewrittenLineEnd(line));
    }

    // A line for each key that had none, so that its location is not lost; it starts a
    // line of its own after a last line without a line end.
    std::string added() const {
        std::string out;
        for (size_t i = 0; i < kEnvFields.size(); ++i)
            if (!m_hasLine[i] && !m_values[i].empty())
                out += locationLine(i);
        return out.empty() || !m_open ? out : "\r\n" + out;
    }

  private:
    std::string locationLine(size_t field) const {
        return kEnvFields[field].key + m_values[field] + ",\r\n";
    }

    const std::array<std::string, 4>& m_values;
    const std::array<bool, 4>& m_typed;
    std::array<bool, 4> m_hasLine{};
    bool m_reached = true;
    bool m_open = false; // the last line written has no line end
};

} // namespace

EnvRead readEnvLocations(std::vector<EnvLocation>& locations) {
    try {
        return readLocations(locations);
    } catch (const std::bad_alloc&) {
        locations.clear();
        SubMsgBox(5, 0);
        return EnvRead::Failed;
    }
}

void NumDatSetDlg::SetupWindow() {
    std::vector<EnvLocation> locations;
    readEnvLocations(locations);
    // A later line of a key overwrites the field.
    for (const EnvLocation& l : locations) {
        const int field = fieldOf({&l.key, 1});
        m_read[field] = l.location;
    }
    for (size_t i = 0; i < kEnvFields.size(); ++i) {
        m_shown[i] = fromCp932(m_read[i]).value_or("");
        controls->setText(kEnvFields[i].id, m_shown[i]);
    }
}

void NumDatSetDlg::command(int id) {
    if (id == IDC_DLG18_OK)
        IDDDLG18Ok();
    else if (id == IDC_DLG18_CANCEL)
        IDDDLG18Can();
}

void NumDatSetDlg::EvClose() {
    IDDDLG18Can();
}

void NumDatSetDlg::IDDDLG18Ok() {
    std::array<std::string, 4> values;
    std::array<bool, 4> typed{};
    for (size_t i = 0; i < kEnvFields.size(); ++i) {
        const std::string text = controls->getText(kEnvFields[i].id);
        typed[i] = text != m_shown[i];
        if (typed[i] && !storable(text)) {
            SubMsgBox(22, 0);
            controls->setFocus(kEnvFields[i].id);
            return;
        }
        std::optional<std::string> bytes = typed[i] ? toCp932(text) : m_read[i];
        // A character the file's code page lacks cannot be stored.
        if (!bytes) {
            showInvalidInput(*this, kEnvFields[i].id);
            return;
        }
        values[i] = cp932BytePrefix(*bytes, kLocationLength);
    }

    // Shown once the rewrite has released the writers' lock.
    int message = 0;
    std::string obstacle;
    try {
        // The file is read under the lock, so that the lines written back are its own.
        ReplaceFile out(kEnvName, kEnvTempName);
        std::string bytes;
        const FileRead read = out.locked() ? readWholeFile(kEnvName, bytes) : FileRead::Failed;
        if (read == FileRead::Missing) {
            message = 1;
        } else if (read == FileRead::Failed || !out.open()) {
            message = 6;
        } else {
            TextLines file(std::move(bytes));
            EnvStore store(values, typed);
            bool ok = true;
            while (const std::optional<std::string_view> text = file.nextText()) {
                ok = out.write(store.rewritten(*text));
                if (!ok)
                    break;
            }
            ok = ok && out.write(store.added());
            if (!ok || out.commit() != ReplaceFile::Commit::Replaced)
                message = 6;
        }
        obstacle = out.obstacle();
    } catch (const std::bad_alloc&) {
        message = 5;
    }
    if (message == 6)
        showRewriteFailure(obstacle);
    else if (message != 0)
        SubMsgBox(message, 0);
    controls->endDialog(kDialogEnded);
}

void NumDatSetDlg::IDDDLG18Can() {
    controls->endDialog(kDialogEnded);
}
