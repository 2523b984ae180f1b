/*
 * Finds a month's result page in a browser's cache, cuts the draws out of its HTML and merges
 * them. importMonth leads the way: it catches up with the data file, checks year and month, asks
 * for the browser's location, lets findPage choose a file and gives that to SubBroScr. Pages are
 * matched and scanned as raw CP932 bytes, so the keys are byte strings too. PageScan only moves
 * forward, so its reads have to follow the order of the page.
 */
#include "entry/cache_import.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "data/text_file.h"
#include "host/today.h"
#include "surface/msgbox.h"

namespace {

// "<TITLE>ナンバーズ抽せん結果(平成" in CP932.
constexpr std::string_view kTitleKey = "<TITLE>\x83\x69\x83\x93\x83\x6f\x81\x5b\x83\x59\x92\x8a"
                                       "\x82\xb9\x82\xf1\x8c\x8b\x89\xca(\x95\xbd\x90\xac";
constexpr std::string_view kYear = "\x94"
                                   "N"; // 年

// How much of a candidate file the title search reads, and where the title may start.
constexpr size_t kTitleText = 2000;
constexpr size_t kTitleLastStart = 179;

constexpr std::string_view kDrawKey = "<A NAME =";
constexpr std::string_view kNumberKeyEarlier = "<H1>";
constexpr std::string_view kNumberKeyLater = "size=+3>";
constexpr std::string_view kAmountKey = "align=right>";
// The last draw of the earlier page layout.
constexpr unsigned long kLastEarlierDraw = 162;

// A number below 10 as a blank and its digit.
std::string twoCharacters(unsigned n) {
    return n < 10 ? " " + std::to_string(n) : std::to_string(n);
}

// The first chars characters of the file read as text (carriage returns dropped, a
// Ctrl-Z ending it), fewer when it is shorter; nullopt when it cannot be read.
std::optional<std::string> textPrefix(const std::string& name, size_t chars) {
    // Dropped carriage returns make the text shorter than the bytes read, so the read starts at
    // twice the wanted length and doubles until enough is left. For 2000 characters it asks for
    // 4000 bytes, then 8000.
    for (size_t limit = chars * 2;; limit = std::min(limit * 2, kMaxTextFile)) {
        std::string bytes;
        if (readFilePrefix(name.c_str(), limit, bytes) != FileRead::Ok)
            return std::nullopt;
        // Taken before the trimming below, which would make a full read look like the end of the
        // file. At kMaxTextFile the search for more text stops as well.
        const bool whole = bytes.size() < limit || limit == kMaxTextFile;
        // Without a Ctrl-Z find gives npos, and the smaller value, the size itself, leaves the
        // text whole.
        bytes.resize(std::min(bytes.find('\x1a'), bytes.size()));
        std::erase(bytes, '\r');
        if (bytes.size() >= chars || whole) {
            bytes.resize(std::min(bytes.size(), chars));
            return bytes;
        }
    }
}

// Walks the scan window key by key.
class PageScan {
  public:
    // Keeps a view and no copy, so the page text must outlive the scan.
    explicit PageScan(std::string_view window) : m_window(window) {}

    std::vector<ImportedDraw> draws() {
        std::vector<ImportedDraw> out;
        // One d serves all rounds although it is moved from: readDraw assigns its fields anew
        // before it returns true. The first draw that cannot be read in full ends the list.
        for (ImportedDraw d; readDraw(d);)
            out.push_back(std::move(d));
        return out;
    }

  private:
    // The position after the next key, from which the walk goes on.
    bool pass(std::string_view key) {
        // A miss leaves m_pos where it was; a hit puts it just behind the key, so it never goes
        // beyond the window here.
        const size_t at = m_window.find(key, m_pos);
        if (at == std::string_view::npos)
            return false;
        m_pos = at + key.size();
        return true;
    }

    bool readDraw(ImportedDraw& d) {
        if (!pass(kDrawKey))
            return false;
        // A blank and the opening quote, then the number up to the closing one.
        const size_t start = m_pos + 2;
        const size_t quote = m_window.find('"', start);
        if (start > m_window.size() || quote == std::string_view::npos)
            return false;
        d.number = m_window.substr(start, quote - start);
        // This may land behind the end of the window. The next find then gives npos and the draw
        // is dropped as incomplete.
        m_pos = quote + 15;
        unsigned long number = 0;
        const auto [end, error] =
            std::from_chars(d.number.data(), d.number.data() + d.number.size(), number);
        // The whole text must be a number for the later layout: "163" takes it, while "162" and a
        // text such as "163a" take the earlier one.
        const bool later = error == std::errc() && end == d.number.data() + d.number.size() &&
                           number > kLastEarlierDraw;
        const std::string_view numberKey = later ? kNumberKeyLater : kNumberKeyEarlier;
        // In the later layout the wanted amount follows the second key after the number, in the
        // earlier one the first. The four reads below run in page order and stop at the first that
        // fails.
        const int amountCell = later ? 2 : 1;
        return readNumber(numberKey, 3, d.num3) && readAmount(amountCell, d.kgk3) &&
               readNumber(numberKey, 4, d.num4) && readAmount(amountCell, d.kgk4);
    }

    bool readNumber(std::string_view key, size_t length, std::string& value) {
        // pass comes first: after a hit m_pos is at most the window's size, so the subtraction
        // cannot wrap.
        if (!pass(key) || m_window.size() - m_pos < length)
            return false;
        value = m_window.substr(m_pos, length);
        m_pos += length;
        return true;
    }

    // The digits and commas after the cell-th amount key, without the commas.
    bool readAmount(int cell, std::string& value) {
        for (int i = 0; i < cell; ++i)
            if (!pass(kAmountKey))
                return false;
        value.clear();
        // "1,234,500" followed by any other character gives "1234500". With no digit behind the
        // key the value stays empty and still counts as read.
        for (; m_pos < m_window.size(); ++m_pos) {
            const char c = m_window[m_pos];
            if (c >= '0' && c <= '9')
                value += c;
            else if (c != ',')
                break;
        }
        return true;
    }

    std::string_view m_window;
    size_t m_pos = 0;
};

bool readYearMonth(TDialog& dialog, const YearMonthIds& ids, std::string& yearText, unsigned& year,
                   unsigned& month) {
    yearText = dialog.controls->getText(ids.year);
    const std::optional<uint32_t> y = parseWholeNumber(yearText);
    // Exactly two characters are asked for, since findPage puts the text as typed into a folder
    // name. The month may have one or two, so "7" passes and "007" does not.
    if (!y || yearText.size() != 2) {
        showInvalidInput(dialog, ids.year);
        return false;
    }
    const std::string monthText = dialog.controls->getText(ids.month);
    const std::optional<uint32_t> m = parseWholeNumber(monthText);
    if (!m || *m < 1 || *m > 12 || monthText.size() > 2) {
        showInvalidInput(dialog, ids.month);
        return false;
    }
    year = *y;
    month = *m;
    return true;
}

} // namespace

std::string titleSuffix(unsigned year2, unsigned month) {
    // Two-digit years from 95 up belong to the 1900s, the others to the 2000s: 97 gives 97 - 88 =
    // 9 and 5 gives 5 + 12 = 17. October 1997 thus ends in " 9年10", the blank included.
    const unsigned heisei = year2 < 95 ? year2 + 12 : year2 - 88;
    return twoCharacters(heisei) + std::string(kYear) + twoCharacters(month);
}

bool SubSrcPat(const std::string& folder, std::string_view suffix, std::string& page) {
    const std::string key = std::string(kTitleKey) + std::string(suffix);
    for (const std::string& file : htmFiles(folder)) {
        const std::optional<std::string> text = textPrefix(file, kTitleText);
        if (!text) {
            SubMsgBox(14, 0);
            return false;
        }
        // A file with less text than this is passed over before its title is looked at, even if
        // the title would match.
        if (text->size() < kTitleText)
            continue;
        const size_t at = text->find(key);
        // npos is larger than the limit, so a missing key fails this same test.
        if (at <= kTitleLastStart) {
            page = file;
            return true;
        }
    }
    return false;
}

std::vector<ImportedDraw> scanCachePage(std::string_view window) {
    // substr takes what there is when the page is shorter than the window, so callers need not cut
    // or pad it.
    return PageScan(window.substr(0, kScanWindow)).draws();
}

int SubBroScr(const std::string& page) {
    std::string window;
    if (readFilePrefix(page.c_str(), kScanWindow, window) != FileRead::Ok) {
        SubMsgBox(14, 0);
        return 1;
    }
    switch (mergeImported(scanCachePage(window))) {
    case ImportMerge::Refused:
        return 1;
    case ImportMerge::Changed:
        return 2;
    case ImportMerge::Merged:
        break;
    }
    return 0;
}

void CacheImportDlg::SetupWindow() {
    const YearMonth today = currentYearMonth();
    const int year2 = today.year % 100;
    // The leading zero is kept, as readYearMonth refuses a year of one character: 2005 is shown as
    // "05".
    controls->setText(m_ids.year, std::string{char('0' + year2 / 10), char('0' + year2 % 10)});
    controls->setText(m_ids.month, std::to_string(today.month));
}

bool CacheImportDlg::findPage(const std::string& location, std::string_view yearText, unsigned year,
                              unsigned month, std::string& page) {
    const std::string suffix = titleSuffix(year, month);
    switch (m_browser) {
    // July 1997 is looked for in "CACHE\NB9707". The first page in that folder is taken by its
    // place alone; unlike in the other two cases its title is not compared.
    case CacheBrowser::Ie2: {
        const std::string name =
            "NB" + std::string(yearText) + (month < 10 ? "0" : "") + std::to_string(month);
        const std::optional<std::string> cache = childIgnoringCase(location, "CACHE");
        const std::optional<std::string> folder =
            cache ? childIgnoringCase(*cache, name) : std::nullopt;
        const std::vector<std::string> files =
            folder ? htmFiles(*folder) : std::vector<std::string>{};
        if (!files.empty()) {
            page = files.front();
            return true;
        }
        break;
    }
    case CacheBrowser::Ie3:
        // The folders are tried in this order and the first match wins; one that is absent is
        // skipped.
        for (const char* name : {"CACHE1", "CACHE2", "CACHE3", "CACHE4"}) {
            const std::optional<std::string> folder = childIgnoringCase(location, name);
            if (folder && SubSrcPat(*folder, suffix, page))
                return true;
        }
        break;
    case CacheBrowser::Navigator:
        if (SubSrcPat(location, suffix, page))
            return true;
        break;
    }
    SubMsgBox(14, 0);
    return false;
}

void CacheImportDlg::importMonth() {
    // Done before any input is used, so nothing worked out below can be older than the history. If
    // it was reloaded the import simply goes on.
    if (catchUp() == CatchUp::Unusable)
        return;
    std::string yearText;
    unsigned year = 0, month = 0;
    if (!readYearMonth(*this, m_ids, yearText, year, month))
        return;
    // Indexed by CacheBrowser, so the letters must stay in the order of its values.
    constexpr char kKeys[] = {'E', 'F', 'N'};
    std::string location;
    switch (importLocation(kKeys[static_cast<int>(m_browser)], location)) {
    case LocationRead::NoFile:
    case LocationRead::ForeignPath:
        controls->endDialog(kDialogEnded);
        return;
    case LocationRead::Malformed:
        endAndReload();
        return;
    case LocationRead::NotFound:
        SubMsgBox(14, 0);
        controls->endDialog(kDialogEnded);
        return;
    case LocationRead::Found:
        break;
    }
    std::string page;
    if (!findPage(location, yearText, year, month, page)) {
        controls->endDialog(kDialogEnded);
        return;
    }
    // 1 closes the dialog without a reload. 2 starts over while the dialog is still open, so year
    // and month can be read from it again. 0 ends in a reload.
    switch (SubBroScr(page)) {
    case 1:
        controls->endDialog(kDialogEnded);
        return;
    case 2:
        // Rewritten by another program meanwhile: caught up with and imported again.
        importMonth();
        return;
    default:
        endAndReload();
    }
}

// The ids come from the set the constructor bound to m_ids; other ids are ignored.
void NumDatExuDlg::command(int id) {
    if (id == m_ids.ok)
        IDDDLG16Ok();
    else if (id == m_ids.cancel)
        IDDDLG16Can();
}

void NumDatExuDlg2::command(int id) {
    if (id == m_ids.ok)
        IDDDLG19Ok();
    else if (id == m_ids.cancel)
        IDDDLG19Can();
}

void NumDatNavDlg::command(int id) {
    if (id == m_ids.ok)
        IDDDLG20Ok();
    else if (id == m_ids.cancel)
        IDDDLG20Can();
}
