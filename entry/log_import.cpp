#include "entry/log_import.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include "data/text_file.h"
#include "entry/import_common.h"
#include "host/file_chooser.h"
#include "surface/cp932.h"
#include "surface/msgbox.h"

namespace {

// The lines the import relies on, in CP932.
constexpr std::string_view kSection3 = "\x81\x9f\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x82\x52";
constexpr std::string_view kSection4 = "\x81\x9e\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x82\x53";
constexpr std::string_view kSectionEnd = "\x95\x5c\x8e\xa6\x8f\x49\x97\xb9"; // 表示終了

// A full-width digit is 0x82 and the ASCII digit plus 0x1F; 0x81 leads a full-width sign
// or blank, a draw without a result yet.
constexpr unsigned char kDigitLead = 0x82;
constexpr unsigned char kSignLead = 0x81;
constexpr unsigned char kDigitOffset = 0x1f;

// The block key keeps at most this many characters of the field.
constexpr size_t kKeyLength = 8;

constexpr std::array<FileFilter, 2> kLogFilters{{
    {"ﾛｸﾞ ﾌｧｲﾙ(*.LOG)", "*.LOG"},
    {"すべてのファイル", "*.*"},
}};

bool isLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc);
}

// The record of a draw line of a section of a game of digits digits, or nullopt for a
// draw without a result and a line that is no draw line.
std::optional<LogRecord> readRecord(std::string_view line, size_t digits) {
    const size_t close = line.find(')');
    if (close == std::string_view::npos)
        return std::nullopt;
    LogRecord record{std::string(line.substr(1, close - 1)), {}, {}};
    size_t pos = close;
    // Character by character, so that a second byte is never taken for a first one.
    while (pos < line.size()) {
        const auto c = static_cast<unsigned char>(line[pos]);
        if (c == kSignLead)
            return std::nullopt;
        if (c == kDigitLead)
            break;
        pos += isLeadByte(c) ? 2 : 1;
    }
    if (pos >= line.size())
        return std::nullopt;
    // A winning number that is not full-width digits, or is cut short, becomes text the
    // merge refuses.
    for (size_t i = 0;
         i < digits && pos + 1 < line.size() && static_cast<unsigned char>(line[pos]) == kDigitLead;
         ++i, pos += 2)
        record.digits +=
            static_cast<char>(static_cast<unsigned char>(line[pos + 1]) - kDigitOffset);
    while (pos < line.size() && !(line[pos] >= '0' && line[pos] <= '9'))
        pos += isLeadByte(static_cast<unsigned char>(line[pos])) ? 2 : 1;
    for (; pos < line.size() && ((line[pos] >= '0' && line[pos] <= '9') || line[pos] == ','); ++pos)
        if (line[pos] != ',')
            record.amount += line[pos];
    return record;
}

// The first record of list whose draw is not in other, or null.
const LogRecord* unmatched(const std::vector<LogRecord>& list,
                           const std::vector<LogRecord>& other) {
    for (const LogRecord& r : list)
        if (std::ranges::find(other, r.number, &LogRecord::number) == other.end())
            return &r;
    return nullptr;
}

} // namespace

LogLists scanLog(std::string bytes, std::string_view key) {
    LogLists lists;
    std::vector<LogRecord>* section = nullptr;
    size_t digits = 0;
    TextLines log(std::move(bytes));
    while (const std::optional<std::string_view> text = log.nextText()) {
        const std::string_view line = *text;
        if (!section) {
            if (line.starts_with(kSection3) && lists.num3.empty())
                section = &lists.num3, digits = 3;
            else if (line.starts_with(kSection4) && lists.num4.empty())
                section = &lists.num4, digits = 4;
            continue;
        }
        if (line.starts_with(kSectionEnd)) {
            // A section without the key's draw is another block: a later one is read afresh.
            if (std::ranges::find(*section, key, &LogRecord::number) == section->end())
                section->clear();
            section = nullptr;
        } else if (line.starts_with('(')) {
            if (std::optional<LogRecord> record = readRecord(line, digits))
                section->push_back(std::move(*record));
        }
    }
    return lists;
}

void NumDatLogDlg::command(int id) {
    if (id == IDC_DLG17_BROWSE)
        IDDDLG17Sa();
    else if (id == IDC_DLG17_OK)
        IDDDLG17Ok();
    else if (id == IDC_DLG17_CANCEL)
        IDDDLG17Can();
}

void NumDatLogDlg::IDDDLG17Sa() {
    std::string folder;
    switch (importLocation('L', folder)) {
    case LocationRead::NoFile:
    case LocationRead::Malformed:
        return;
    case LocationRead::NotFound:
    case LocationRead::ForeignPath:
        folder.clear();
        break;
    case LocationRead::Found:
        if (folder.ends_with('/') && folder.size() > 1)
            folder.pop_back();
        break;
    }
    if (const std::optional<std::string> file = fileChooser().chooseOpenFile(folder, kLogFilters))
        controls->setText(IDC_DLG17_FILE, *file);
}

void NumDatLogDlg::IDDDLG17Ok() {
    if (catchUp() == CatchUp::Unusable)
        return;
    const std::string keyText = controls->getText(IDC_DLG17_BLOCK);
    if (!parseWholeNumber(keyText)) {
        showInvalidInput(*this, IDC_DLG17_BLOCK);
        return;
    }
    const std::string key = keyText.substr(0, kKeyLength);
    const std::optional<std::string> name = hostPath(controls->getText(IDC_DLG17_FILE));
    if (!name) {
        controls->endDialog(kDialogEnded);
        return;
    }
    try {
        std::string bytes;
        const FileRead read = readWholeFile(name->c_str(), bytes);
        if (read == FileRead::Missing) {
            SubMsgBox(15, 0);
            controls->endDialog(kDialogEnded);
            return;
        }
        if (read == FileRead::Failed) {
            SubMsgBox(6, 0);
            endAndReload();
            return;
        }
        const LogLists lists = scanLog(std::move(bytes), key);
        if (lists.num4.empty() || lists.num3.empty() ||
            lists.num4.front().number != lists.num3.front().number) {
            SubMsgBox(13, 0);
            controls->endDialog(kDialogEnded);
            return;
        }
        // Joined by draw number, never by position: a draw missing from one game must not
        // take another draw's numbers.
        const LogRecord* alone = unmatched(lists.num4, lists.num3);
        if (!alone)
            alone = unmatched(lists.num3, lists.num4);
        if (alone) {
            SubMsgBox(17, 0, fromCp932(cp932BytePrefix(alone->number, 16)).value_or("?"));
            controls->endDialog(kDialogEnded);
            return;
        }
        // Every record of either game makes a draw with the first record of its draw in the
        // other game, so that a draw a section lists twice, differently, reaches the merge as
        // two draws that differ, and one listed twice alike as the same draw twice.
        std::vector<ImportedDraw> draws;
        for (const LogRecord& n4 : lists.num4) {
            const LogRecord& n3 = *std::ranges::find(lists.num3, n4.number, &LogRecord::number);
            draws.push_back({n4.number, n4.digits, n4.amount, n3.digits, n3.amount});
        }
        for (const LogRecord& n3 : lists.num3) {
            const LogRecord& n4 = *std::ranges::find(lists.num4, n3.number, &LogRecord::number);
            draws.push_back({n3.number, n4.digits, n4.amount, n3.digits, n3.amount});
        }
        switch (mergeImported(draws)) {
        case ImportMerge::Refused:
            controls->endDialog(kDialogEnded);
            return;
        case ImportMerge::Changed:
            // Rewritten by another program meanwhile: caught up with and imported again.
            IDDDLG17Ok();
            return;
        case ImportMerge::Merged:
            break;
        }
    } catch (const std::bad_alloc&) {
        SubMsgBox(5, 0);
    }
    endAndReload();
}

void NumDatLogDlg::IDDDLG17Can() {
    cancelData();
}
