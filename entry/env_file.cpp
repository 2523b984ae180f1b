#include "entry/env_file.h"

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

// The field of a location line, or -1 for any other line.
int fieldOf(std::string_view line) {
    for (size_t i = 0; i < kEnvFields.size(); ++i)
        if (line.starts_with(kEnvFields[i].key))
            return static_cast<int>(i);
    return -1;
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
        const std::string_view line = *text;
        if (fieldOf(line) < 0)
            continue;
        const size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            SubMsgBox(2, 0);
            return EnvRead::Malformed;
        }
        locations.push_back({line[0], std::string(line.substr(1, comma - 1))});
    }
    if (read == FileRead::Failed) {
        SubMsgBox(6, 0);
        return EnvRead::Failed;
    }
    return EnvRead::Ok;
}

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
        m_known[field] = true;
    }
    for (size_t i = 0; i < kEnvFields.size(); ++i) {
        m_shown[i] = fromCp932(m_read[i]).value_or("");
        controls->setText(kEnvFields[i].id, m_shown[i]);
    }
}

void NumDatSetDlg::Command(int id) {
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
    std::array<bool, 4> keepLines{};
    for (size_t i = 0; i < kEnvFields.size(); ++i) {
        const std::string text = controls->getText(kEnvFields[i].id);
        const bool untouched = text == m_shown[i];
        keepLines[i] = untouched && !m_known[i];
        std::optional<std::string> bytes = untouched ? m_read[i] : toCp932(text);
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
            bool ok = true;
            while (const std::optional<std::string_view> text = file.nextText()) {
                const std::string_view line = *text;
                // A location line becomes its key, the field's value and a comma; every
                // other line, and one the dialog never got to read, stays as it was.
                const int field = fieldOf(line);
                const bool replace = field >= 0 && !keepLines[field];
                ok = replace ? out.write(line.substr(0, 1)) && out.write(values[field]) &&
                                   out.write(",\r\n")
                             : out.write(line) && out.write(rewrittenLineEnd(line));
                if (!ok)
                    break;
            }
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
