/*
 * Brings draw results from CSV files into NUMBERS.DAT, first as a preview and then as a merge.
 * parsePublished decodes a file and finds its columns by header name, Reader checks the rows into
 * one map a game, and previewOf compares both maps with the stored draws. CsvImportDlg lists the
 * outcome, and on OK its ticks decide which draws applyImport hands to SubDatUpd. A preview holds
 * only for the history it was compared with, so the dialog keeps the bytes of the files and builds
 * a new one when the history has been reloaded.
 */
#include "entry/csv_import.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <span>

#include "data/csv_reader.h"
#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "data/text_file.h"
#include "entry/amount_check.h"
#include "entry/dat_update.h"
#include "entry/data_dialog.h"
#include "host/file_chooser.h"
#include "host/wait_cursor.h"
#include "resources/dialogs.h"
#include "surface/cp932.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"
#include "surface/utf8.h"

namespace {

// The values index the position table in parsePublished and kColumns gives its size, so it must
// stay last.
enum Column { Draw, Winning, Digit3, Digit4, Straight, Box, SetStraight, SetBox, Mini, kColumns };

struct HeaderName {
    std::string_view name;
    Column column;
};
constexpr HeaderName kHeaderNames[] = {
    {"draw_no", Draw},
    {"回号", Draw},
    {"winning_number", Winning},
    {"当せん番号", Winning},
    {"digit3", Digit3},
    {"digit4", Digit4},
    {"straight_payout", Straight},
    {"ストレート", Straight},
    {"box_payout", Box},
    {"ボックス", Box},
    {"set_straight_payout", SetStraight},
    {"セットストレート", SetStraight},
    {"set_box_payout", SetBox},
    {"セットボックス", SetBox},
    {"mini_payout", Mini},
    {"ミニ", Mini},
};

// UTF-8 when the file says so with its BOM, its broken sequences shown as U+FFFD (the
// lines that hold them are refused); else UTF-8 when all of it is, else CP932.
std::optional<std::string> decode(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kBom))
        return toValidUtf8(bytes.substr(kBom.size()));
    // UTF-8 is tried before CP932 because its byte pattern is strict and Japanese CP932 text
    // rarely fits it. Plain ASCII passes here and reads the same either way.
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return fromCp932(bytes);
}

// False for an empty text and for full-width digits. The callers rely on it to keep stoul and
// stoull from throwing.
bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "第N回" is N.
std::string_view drawDigits(std::string_view text) {
    constexpr std::string_view kDai = "第", kKai = "回";
    // Sizes are in bytes. "第1976回" gives "1976"; "第回", with nothing between, comes back unchanged
    // and fails the digit test of drawNumber.
    if (text.starts_with(kDai) && text.ends_with(kKai) && text.size() > kDai.size() + kKai.size())
        return text.substr(kDai.size(), text.size() - kDai.size() - kKai.size());
    return text;
}

std::optional<uint16_t> drawNumber(std::string_view text) {
    text = drawDigits(text);
    // Four digits at most keep the value within uint16_t. "0012" is draw 12, while "00012" is
    // refused for its length and "0000" for being zero.
    if (!allDigits(text) || text.size() > 4)
        return std::nullopt;
    const auto n = static_cast<uint16_t>(std::stoul(std::string(text)));
    return n == 0 ? std::nullopt : std::optional(n);
}

// An empty amount is 0. Commas are thousands separators, each before a group of three
// digits: "1,234,500" and "1234500" are read, "1,2" and "12,34" are not.
std::optional<uint32_t> amount(std::string_view text) {
    if (text.empty())
        return 0;
    const size_t lead = std::min(text.find(','), text.size()); // the digits before a separator
    // A comma at the very start, or more than three digits before the first one, is refused.
    // Without a comma lead is the whole length and the loop below does not run.
    if (lead == 0 || (lead > 3 && lead < text.size()))
        return std::nullopt;
    std::string digits(text.substr(0, lead));
    // Each step takes a comma and three characters: in "1,234,500" lead is 1, then "234" is taken
    // at 1 and "500" at 5, which gives "1234500".
    for (size_t at = lead; at < text.size(); at += 4) {
        if (text[at] != ',' || text.size() - at < 4)
            return std::nullopt;
        digits += text.substr(at + 1, 3);
    }
    // The groups were copied unchecked, so letters are caught here. Ten digits cannot overflow
    // stoull; the last test then lets 4294967295 through and refuses 4294967296.
    if (!allDigits(digits) || digits.size() > 10)
        return std::nullopt;
    const unsigned long long value = std::stoull(digits);
    return value <= UINT32_MAX ? std::optional(static_cast<uint32_t>(value)) : std::nullopt;
}

// One game's side of a draw, checked.
struct GameResult {
    std::string winning;
    std::array<uint32_t, 5> amounts{};
    std::string file;
    size_t record = 0;
    bool conflict = false;
    // File, record and conflict are left out on purpose: the same result from two files must
    // compare equal.
    bool operator==(const GameResult& o) const {
        return winning == o.winning && amounts == o.amounts;
    }
};

// Gathers the rows of all files. games[0] holds Numbers3 and games[1] Numbers4, by draw number,
// and refusals go straight into the preview it refers to, which must outlive it.
struct Reader {
    ImportPreview& preview;
    std::map<uint16_t, GameResult> games[2];

    void refuse(const std::string& file, size_t record, std::string draw, Refusal reason) {
        preview.refused.push_back({file, record, std::move(draw), reason});
    }

    void read(const ResultFile& result) {
        const std::string& path = result.name;
        // Record 0 and an empty draw mark a refusal of the whole file; the dialog then shows the
        // file name alone.
        if (!result.bytes)
            return refuse(path, 0, "", Refusal::File);
        const PublishedFile file = parsePublished(*result.bytes);
        if (file.layout != CsvLayout::Ok)
            return refuse(path, 0, "", Refusal::File);
        const size_t digits = file.game == Game::Numbers4 ? 4 : 3;
        auto& byNumber = games[file.game == Game::Numbers4];
        for (const PublishedRow& row : file.rows) {
            // The checks run in order and the first that fails gives the row its one refusal. A
            // row refused by them never enters the map, so its draw counts as not given by that
            // row.
            if (!row.complete) {
                refuse(path, row.record, row.draw, Refusal::Columns);
                continue;
            }
            const std::optional<uint16_t> n = drawNumber(row.draw);
            if (!n) {
                refuse(path, row.record, row.draw, Refusal::DrawNumber);
                continue;
            }
            GameResult result{row.winning, {}, path, row.record};
            if (result.winning.size() != digits || !allDigits(result.winning)) {
                refuse(path, row.record, row.draw, Refusal::WinningNumber);
                continue;
            }
            bool amountsOk = true;
            // A Numbers4 file without a mini column has an empty fifth field, which amount reads
            // as 0, so one loop serves both games.
            for (size_t k = 0; k < 5; ++k) {
                const std::optional<uint32_t> value = amount(row.amounts[k]);
                amountsOk = amountsOk && value;
                result.amounts[k] = value.value_or(0);
            }
            if (!amountsOk) {
                refuse(path, row.record, row.draw, Refusal::Amount);
                continue;
            }
            // The first reading stays in the map and later ones are compared with it. A conflict
            // once set is not cleared by a further row that agrees, and previewOf then drops the
            // draw for both games.
            const auto [it, inserted] = byNumber.try_emplace(*n, result);
            // The same draw twice alike (a file chosen twice) is one draw; given
            // differently, neither is trusted.
            if (!inserted && !(it->second == result)) {
                it->second.conflict = true;
                refuse(path, row.record, row.draw, Refusal::Conflict);
            }
        }
    }
};

// The amounts of a game that are compared with the stored ones: a compact NUMBERS.DAT
// keeps only the straight amount.
std::span<const uint32_t> compared(std::span<const uint32_t> kgk) {
    return kgk.first(usefilfmt == 1 ? 1 : kgk.size());
}

// With the compact format two games are alike when their first amounts are, whatever the others
// hold; otherwise the number of amounts has to match as well.
bool sameAmounts(std::span<const uint32_t> a, std::span<const uint32_t> b) {
    return std::ranges::equal(compared(a), compared(b));
}

bool sameAsStored(const PublishedDraw& d, const NumInfo& stored) {
    return d.num4 == stored.num4 && d.num3 == stored.num3 &&
           sameAmounts(d.kgk4, amounts(stored, 4)) && sameAmounts(d.kgk3, amounts(stored, 3));
}

// A game of draw n as it will be once merged: the files' when they give it, else the
// stored one; none before draw 1.
std::optional<GameAmounts> mergedGame(const std::map<uint16_t, GameResult>& given, int game,
                                      uint16_t n) {
    // A draw in conflict is treated as not given, so the stored one, if there is one, takes its
    // place.
    if (const auto it = given.find(n); it != given.end() && !it->second.conflict)
        return GameAmounts{it->second.winning,
                           {it->second.amounts, static_cast<size_t>(game == 3 ? 5 : 4)}};
    if (const NumInfo* stored = findDraw(n))
        return GameAmounts{winningNumber(*stored, game), amounts(*stored, game), usefilfmt == 1};
    return std::nullopt;
}

// The rules a game of draw n that the files give breaks.
void checkGiven(const std::map<uint16_t, GameResult>& given, int game, uint16_t n,
                std::vector<AmountFinding>& suspect) {
    // Callers pass only a game that the files give without conflict, so draw holds a value. The
    // draw before may be absent, and the rules then get a null pointer for it.
    const std::optional<GameAmounts> draw = mergedGame(given, game, n);
    const std::optional<GameAmounts> previous = mergedGame(given, game, n - 1);
    for (const AmountRule rule : brokenRules(*draw, previous ? &*previous : nullptr))
        suspect.push_back({n, game, rule, std::string(draw->number), draw->amounts});
}

} // namespace

PublishedFile parsePublished(std::string_view bytes) {
    PublishedFile file;
    const std::optional<std::string> text = decode(bytes);
    std::optional<std::vector<CsvRecord>> records;
    if (text)
        records = readCsv(*text);
    // Text that cannot be decoded, is not CSV or has no record at all ends here, so
    // records->front() below has something to give.
    if (!records || records->empty()) {
        file.layout = CsvLayout::NotCsv;
        return file;
    }
    // Where each known column stands in the header. If two headers name the same one, such as
    // draw_no and 回号, the leftmost counts.
    std::array<std::optional<size_t>, kColumns> at;
    const CsvRecord& header = records->front();
    for (size_t i = 0; i < header.size(); ++i)
        for (const HeaderName& h : kHeaderNames)
            if (header[i] == h.name && !at[h.column])
                at[h.column] = i;
    // A digit4 column alone decides the game; a mini column is then demanded only of Numbers3. The
    // digit columns serve to recognise the file, and their values are not read.
    file.game = at[Digit4] ? Game::Numbers4 : Game::Numbers3;
    const bool hasAll = at[Draw] && at[Winning] && at[Digit3] && at[Straight] && at[Box] &&
                        at[SetStraight] && at[SetBox] && (file.game == Game::Numbers4 || at[Mini]);
    if (!hasAll) {
        file.layout = CsvLayout::NoColumns;
        return file;
    }
    file.layout = CsvLayout::Ok;
    for (size_t r = 1; r < records->size(); ++r) {
        const CsvRecord& fields = (*records)[r];
        const auto field = [&](Column c) {
            return at[c] && *at[c] < fields.size() ? fields[*at[c]] : std::string();
        };
        // Records count from 1 with the header, so the first row of data is 2. A row shorter than
        // the header is kept but marked incomplete, its absent fields empty; extra fields do not
        // matter.
        PublishedRow row{r + 1, fields.size() >= header.size(), field(Draw), field(Winning), {}};
        // The same order as in GameResult and in the lines written. Mini comes last so that
        // Numbers4 can use the first four.
        const Column amounts[5] = {Straight, Box, SetStraight, SetBox, Mini};
        for (size_t k = 0; k < 5; ++k)
            row.amounts[k] = field(amounts[k]);
        file.rows.push_back(std::move(row));
    }
    return file;
}

namespace {

ImportPreview previewOf(std::span<const ResultFile> files) {
    ImportPreview preview;
    Reader reader{preview, {}};
    for (const ResultFile& file : files)
        reader.read(file);
    // References, not a structured binding: Clang 14 cannot capture one in a lambda.
    auto& games3 = reader.games[0];
    auto& games4 = reader.games[1];

    // The draws of both games, each once and ascending. The counters next and missingFrom depend
    // on that order.
    std::vector<uint16_t> numbers;
    for (const auto& byNumber : reader.games)
        for (const auto& entry : byNumber)
            numbers.push_back(entry.first);
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    // A conflict in one game takes the whole draw out. contains is asked before operator[], which
    // would otherwise add an empty entry.
    std::erase_if(numbers, [&](uint16_t n) {
        return (games3.contains(n) && games3[n].conflict) ||
               (games4.contains(n) && games4[n].conflict);
    });

    // New draws must follow the latest stored one without a break. With 1976 stored, 1977 is taken
    // and next becomes 1978; if the files go on with 1979, that and all later ones are refused as
    // Gap.
    uint32_t next = latestStoredDraw() + 1;
    // The first stored draw the files have not yet covered. With ten draws stored and 3 and 4 in
    // the files, draw 3 adds the range 1 to 2, and the check after the loop adds 5 to 10.
    uint16_t missingFrom = 1;
    for (const uint16_t n : numbers) {
        const NumInfo* stored = findDraw(n);
        const GameResult* g3 = games3.contains(n) ? &games3[n] : nullptr;
        const GameResult* g4 = games4.contains(n) ? &games4[n] : nullptr;
        // Each number came from at least one of the maps, so one of the two pointers is set. It
        // names the file and record for a refusal.
        const GameResult& given = g3 ? *g3 : *g4;
        // A stored draw may be given for one game only, the other being filled in from the store.
        // A new draw has nothing to fill it in from and needs both.
        if (!stored && (!g3 || !g4)) {
            reader.refuse(given.file, given.record, std::to_string(n), Refusal::OtherGame);
            continue;
        }
        if (!stored && n != next) {
            reader.refuse(given.file, given.record, std::to_string(n), Refusal::Gap);
            continue;
        }
        PublishedDraw d{n, {}, {}, {}, {}};
        if (g4) {
            d.num4 = g4->winning;
            std::copy_n(g4->amounts.begin(), 4, d.kgk4.begin());
        } else {
            // stored is set here, since a new draw without both games has been refused above.
            d.num4 = stored->num4;
            std::ranges::copy(amounts(*stored, 4), d.kgk4.begin());
        }
        if (g3) {
            d.num3 = g3->winning;
            d.kgk3 = g3->amounts;
        } else {
            d.num3 = stored->num3;
            d.kgk3 = amounts(*stored, 3).yen;
        }
        // Only a draw that would change the data is tested against the prize rules. One equal to
        // the stored draw appears neither as suspect nor as differing.
        if (!stored || !sameAsStored(d, *stored)) {
            if (g3)
                checkGiven(games3, 3, n, preview.suspect);
            if (g4)
                checkGiven(games4, 4, n, preview.suspect);
        }
        if (!stored) {
            preview.fresh.push_back(std::move(d));
            ++next;
            continue;
        }
        if (n > missingFrom)
            preview.missing.emplace_back(missingFrom, n - 1);
        missingFrom = n + 1;
        if (!sameAsStored(d, *stored))
            preview.differing.push_back(std::move(d));
    }
    if (missingFrom <= latestStoredDraw())
        preview.missing.emplace_back(missingFrom, static_cast<uint16_t>(latestStoredDraw()));
    return preview;
}

} // namespace

std::vector<ResultFile> readResultFiles(const std::vector<std::string>& paths) {
    std::vector<ResultFile> files;
    for (const std::string& path : paths) {
        // Each path gets its entry even when reading fails. The reset bytes then become a File
        // refusal in Reader, so the user sees which file it was.
        ResultFile& file = files.emplace_back(ResultFile{path, std::string()});
        try {
            if (readWholeFile(path.c_str(), *file.bytes) != FileRead::Ok)
                file.bytes.reset();
        } catch (const std::bad_alloc&) {
            // Too large for the memory there is: refused as a file that cannot be read.
            file.bytes.reset();
        }
    }
    return files;
}

ImportPreview previewImport(std::span<const ResultFile> files) {
    try {
        return previewOf(files);
    } catch (const std::bad_alloc&) {
        // The empty preview leaves nothing to merge, so applyImport answers NothingToDo for it.
        SubMsgBox(5, 0);
        return {};
    }
}

ImportPreview previewImport(const std::vector<std::string>& paths) {
    return previewImport(readResultFiles(paths));
}

void leaveOut(ImportPreview& preview, const std::set<uint16_t>& left) {
    std::erase_if(preview.differing,
                  [&](const PublishedDraw& d) { return left.contains(d.number); });
    // Leaving out one new draw takes the later ones with it, as they would no longer follow the
    // stored ones: of 1977, 1978 and 1979, leaving out 1978 keeps 1977 alone. This needs fresh in
    // ascending order.
    const auto first = std::ranges::find_if(
        preview.fresh, [&](const PublishedDraw& d) { return left.contains(d.number); });
    preview.fresh.erase(first, preview.fresh.end());
}

ImportApply applyImport(const ImportPreview& preview, const std::vector<bool>& replace) {
    std::vector<DrawLine> lines;
    const auto add = [&](const PublishedDraw& d) {
        // Numbers4 comes first with its four amounts, then Numbers3 with its five, and a comma
        // ends the line: "D1977,0123,1000,200,600,100,555,90000,15000,52500,7500,9000,".
        std::string text = "D" + std::to_string(d.number) + "," + d.num4 + ",";
        for (uint32_t k : d.kgk4)
            text += std::to_string(k) + ",";
        text += d.num3 + ",";
        for (uint32_t k : d.kgk3)
            text += std::to_string(k) + ",";
        lines.push_back({d.number, std::move(text)});
    };
    // replace runs parallel to differing by position. A place beyond its end counts as not chosen,
    // so the stored draw stays.
    for (size_t i = 0; i < preview.differing.size(); ++i)
        if (i < replace.size() && replace[i])
            add(preview.differing[i]);
    for (const PublishedDraw& d : preview.fresh)
        add(d);
    if (lines.empty())
        return ImportApply::NothingToDo;
    // Stored draws come before every new one, both in order.
    std::ranges::sort(lines, {}, &DrawLine::number);
    WaitCursor wait;
    // Changed is kept apart from the failures because the caller can catch up and try again.
    switch (SubDatUpd(lines, kCsvImportMerge)) {
    case DatUpdResult::Updated:
        return ImportApply::Updated;
    case DatUpdResult::Changed:
        return ImportApply::Changed;
    case DatUpdResult::Failed:
    case DatUpdResult::Unflushed:
    case DatUpdResult::NoMemory:
        break;
    }
    return ImportApply::Failed;
}

namespace {

constexpr std::array<FileFilter, 2> kCsvFilters{{
    {"CSV ファイル(*.csv)", "*.csv"},
    {"すべてのファイル", "*.*"},
}};

std::string_view reasonText(Refusal reason) {
    switch (reason) {
    case Refusal::File:
        return "当せん結果のCSVファイルとして読めません";
    case Refusal::Columns:
        return "項目が足りません";
    case Refusal::DrawNumber:
        return "回号が1から9999の数字ではありません";
    case Refusal::WinningNumber:
        return "当せん番号の桁が違います";
    case Refusal::Amount:
        return "金額が数字ではありません";
    case Refusal::Conflict:
        return "同じ回が異なる内容でもう一度あります";
    case Refusal::OtherGame:
        return "もう一方のゲームの結果がありません";
    case Refusal::Gap:
        return "保存済みの最新回に続いていません";
    }
    return {};
}

std::string drawText(const PublishedDraw& d) {
    return "３：" + d.num3 + "（" + amountsText(d.kgk3) + "）　４：" + d.num4 + "（" +
           amountsText(d.kgk4) + "）";
}

// One game of a draw, as stored or as the files give it.
struct GameValues {
    std::string_view number;
    std::span<const uint32_t> kgk;
};

// What differs in one game, stored → given: the numbers where they differ, the compared
// amounts where they differ; empty when nothing does. Only what differs is shown, so that
// the line fits the list.
std::string changeText(std::string_view game, GameValues stored, GameValues given) {
    const bool numbers = stored.number != given.number;
    const bool kgk = !sameAmounts(stored.kgk, given.kgk);
    if (!numbers && !kgk)
        return {};
    // Both sides follow the same two flags and so show the same parts: "555 → 556" when only the
    // number differs, the amounts alone when only they do, and the number with its amounts in
    // brackets when both do.
    const auto side = [&](GameValues v) {
        const std::string money = kgk ? amountsText(compared(v.kgk)) : std::string();
        if (!numbers)
            return money;
        return kgk ? std::string(v.number) + "（" + money + "）" : std::string(v.number);
    };
    return "　" + std::string(game) + "：" + side(stored) + " → " + side(given);
}

std::string drawLabel(uint32_t n) {
    return "第" + std::to_string(n) + "回";
}

std::string differingText(const PublishedDraw& d) {
    // Draws in differing had a stored counterpart when the preview was made, so the result is used
    // without a test. The preview must therefore belong to the history now loaded.
    const NumInfo& r = *findDraw(d.number);
    const Amounts kgk3 = amounts(r, 3);
    const Amounts kgk4 = amounts(r, 4);
    return drawLabel(d.number) + changeText("３", {r.num3, kgk3}, {d.num3, d.kgk3}) +
           changeText("４", {r.num4, kgk4}, {d.num4, d.kgk4});
}

size_t missingCount(const ImportPreview& p) {
    size_t count = 0;
    // Both ends belong to the range: 5 to 10 counts 6.
    for (const auto& [first, last] : p.missing)
        count += last - first + 1u;
    return count;
}

} // namespace

std::vector<std::string> chooseResultFiles() {
    return fileChooser().chooseOpenFiles(kCsvChooserTitle, "", kCsvFilters);
}

CsvImportDlg::CsvImportDlg(std::vector<ResultFile> files, const DialogTemplate& resource)
    : DataDialog(resource), m_files(std::move(files)) {
    // The files were read before this point, and m_files keeps their bytes. A later preview works
    // on the same bytes even if a file has changed on disk since.
    WaitCursor wait;
    m_preview = previewImport(m_files);
}

CsvImportDlg::CsvImportDlg(const std::vector<std::string>& paths)
    : CsvImportDlg(readResultFiles(paths)) {}

void CsvImportDlg::SetupWindow() {
    // Several findings can fall on one draw. Grouping them first makes the count in the heading
    // agree with the lines of the list.
    const std::vector<SuspectDraw> suspect = suspectDraws(m_preview.suspect);
    const struct {
        int heading;
        size_t count;
    } headings[] = {
        {kCsvImportDlgNewHead, m_preview.fresh.size()},
        {kCsvImportDlgDifferHead, m_preview.differing.size()},
        {kCsvImportDlgSuspectHead, suspect.size()},
        {kCsvImportDlgMissingHead, missingCount(m_preview)},
        {kCsvImportDlgRefusedHead, m_preview.refused.size()},
    };
    // The template's heading holds the place of its count.
    for (const auto& h : headings)
        controls->setText(h.heading, withInserts(controls->getText(h.heading),
                                                 {SubLtoa(static_cast<uint32_t>(h.count))}));
    for (const PublishedDraw& d : m_preview.fresh)
        controls->addItem(kCsvImportDlgNew, drawLabel(d.number) + "　" + drawText(d));
    for (const PublishedDraw& d : m_preview.differing)
        controls->addItem(kCsvImportDlgDiffer, differingText(d));
    // Merged as they stand unless their tick is taken off.
    for (size_t i = 0; i < suspect.size(); ++i) {
        // Line i must stay suspect[i], since ok builds the same vector again and reads the ticks
        // by position.
        controls->addItem(kCsvImportDlgSuspect, suspect[i].line);
        controls->setItemChecked(kCsvImportDlgSuspect, static_cast<int>(i), true);
    }
    for (const auto& [first, last] : m_preview.missing)
        controls->addItem(kCsvImportDlgMissing, first == last
                                                    ? drawLabel(first)
                                                    : drawLabel(first) + "～" + drawLabel(last));
    for (const RefusedLine& r : m_preview.refused) {
        // Only the file name is shown. A refused row reads like "results.csv 5行目（1976）：" and the
        // reason, a refused file like "results.csv：" and the reason.
        std::string where = std::filesystem::path(r.file).filename().string();
        if (r.record > 0)
            where += " " + std::to_string(r.record) + "行目";
        if (!r.draw.empty())
            where += "（" + r.draw + "）";
        controls->addItem(kCsvImportDlgRefused, where + "：" + std::string(reasonText(r.reason)));
    }
}

void CsvImportDlg::command(int id) {
    if (id == kCsvImportDlgOk)
        ok();
    else if (id == kCsvImportDlgCancel)
        cancelData();
}

void CsvImportDlg::ok() {
    // Ticks are read by position but handed on as draw numbers, because mergeChosen may build a
    // new preview in which the positions differ.
    std::set<uint16_t> chosen;
    for (size_t i = 0; i < m_preview.differing.size(); ++i)
        if (controls->isItemChecked(kCsvImportDlgDiffer, static_cast<int>(i)))
            chosen.insert(m_preview.differing[i].number);
    std::set<uint16_t> left;
    const std::vector<SuspectDraw> suspect = suspectDraws(m_preview.suspect);
    for (size_t i = 0; i < suspect.size(); ++i)
        if (!controls->isItemChecked(kCsvImportDlgSuspect, static_cast<int>(i)))
            left.insert(suspect[i].draw);
    mergeChosen(chosen, left);
}

void CsvImportDlg::mergeChosen(const std::set<uint16_t>& chosen, const std::set<uint16_t>& left) {
    switch (catchUp()) {
    case CatchUp::Unusable:
        return;
    // The stored draws are new, so the preview is made again from the bytes kept. A draw that was
    // new before and now differs from a stored one is not in chosen, so the stored one stays.
    case CatchUp::Reloaded: {
        WaitCursor wait;
        m_preview = previewImport(m_files);
        break;
    }
    case CatchUp::Current:
        break;
    }
    // Must come before replace is filled: it erases from differing, and applyImport matches the
    // two by position.
    leaveOut(m_preview, left);
    std::vector<bool> replace;
    for (const PublishedDraw& d : m_preview.differing)
        replace.push_back(chosen.contains(d.number));
    m_replaced = static_cast<size_t>(std::ranges::count(replace, true));
    const ImportApply result = applyImport(m_preview, replace);
    // Set before endAndReload, as reload reads it to decide whether to report the merge.
    m_merged = result == ImportApply::Updated;
    switch (result) {
    case ImportApply::NothingToDo:
        // Nothing to write: the history is not read again, nor are report windows closed.
        showMerged();
        cancelData();
        break;
    case ImportApply::Changed:
        // Rewritten by another program meanwhile: caught up with and merged again.
        mergeChosen(chosen, left);
        break;
    case ImportApply::Updated:
    case ImportApply::Failed:
        endAndReload();
        break;
    }
}

void CsvImportDlg::reload() {
    // The history is read again first and the message follows. After a failed merge m_merged is
    // false, so the reload happens without the message.
    DataDialog::reload();
    if (m_merged)
        showMerged();
}

void CsvImportDlg::showMerged() const {
    // leaveOut has already shortened fresh, so the first count is of the new draws that went into
    // the merge, the second of the stored ones replaced. Both are 0 when there was nothing to do.
    SubMsgBox(20, 4,
              {SubLtoa(static_cast<uint32_t>(m_preview.fresh.size())),
               SubLtoa(static_cast<uint32_t>(m_replaced))});
}
