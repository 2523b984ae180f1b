#include "entry/dat_update.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "data/text_file.h"
#include "entry/replace_file.h"
#include "surface/msgbox.h"

namespace {

constexpr const char* kTempName = "NUMTEMP.TMP";
constexpr std::string_view kLineEnd = "\r\n";
constexpr uint32_t kPastEveryDraw = 65536;

// The digits between the D and the first comma, as the 16-bit draw number.
uint16_t drawNumber(std::string_view line) {
    unsigned long number = 0;
    for (char c : line.substr(1)) {
        if (c < '0' || c > '9')
            break;
        number = std::min(number * 10 + static_cast<unsigned long>(c - '0'), 65535ul);
    }
    return static_cast<uint16_t>(number);
}

// A full-form draw line cut to the compact form: its first three comma-terminated
// fields, then its seventh and eighth.
std::string compactLine(std::string_view line) {
    std::string out;
    int field = 0;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos;
         start = comma + 1, comma = line.find(',', start)) {
        ++field;
        if (field <= 3 || field == 7 || field == 8)
            out += line.substr(start, comma + 1 - start);
    }
    return out;
}

class Merge {
  public:
    Merge(std::span<const DrawLine> lines, const MergeUse& use) : m_lines(lines), m_use(use) {}

    ReplaceFile::Commit run() {
        std::string bytes;
        if (readWholeFile(kDatName, bytes) != FileRead::Ok || !m_out.open())
            return ReplaceFile::Commit::Failed;
        size_t newDraws = 0;
        for (const DrawLine& l : m_lines)
            newDraws += findDraw(l.number) == nullptr;

        TextLines file(std::move(bytes));
        while (const std::optional<std::string_view> text = file.nextText()) {
            const std::string_view line = *text;
            bool ok = true;
            if (line.starts_with('V'))
                ok = writeCount(line, newDraws);
            else if (line.starts_with('D'))
                ok = writeDraw(line);
            else
                ok = copy(line);
            if (!ok)
                return ReplaceFile::Commit::Failed;
        }
        if (!writeNewBelow(kPastEveryDraw))
            return ReplaceFile::Commit::Failed;
        if (m_use.endMark && !m_out.write("\x1a"))
            return ReplaceFile::Commit::Failed;
        return m_out.commit();
    }

  private:
    // A line written anew ends with CR LF.
    bool put(std::string_view line) { return m_out.write(line) && m_out.write(kLineEnd); }
    // A line of the file as it was, also a last line that had no line end, ends with CR LF;
    // the pieces of a longer line are written back to back, so that it stays whole.
    bool copy(std::string_view line) {
        return m_out.write(line) && m_out.write(rewrittenLineEnd(line));
    }

    bool writeCount(std::string_view line, size_t newDraws) {
        if (usefilfmt != 1 && !put("E1,"))
            return false;
        if (m_use.copyCountWithoutNew && newDraws == 0)
            return copy(line);
        return put("V" + std::to_string(tkaisu + newDraws) + ",");
    }

    // The remaining new lines numbered below limit, in order.
    bool writeNewBelow(uint32_t limit) {
        for (; m_next < m_lines.size() && m_lines[m_next].number < limit; ++m_next)
            if (!put(m_lines[m_next].text))
                return false;
        return true;
    }

    bool writeDraw(std::string_view line) {
        const uint16_t n = drawNumber(line);
        if (!writeNewBelow(n))
            return false;
        if (m_next < m_lines.size() && m_lines[m_next].number == n) {
            const DrawLine& replacement = m_lines[m_next++];
            if (m_use.policy == DuplicatePolicy::Replace)
                return put(replacement.text);
        }
        // In a compact file, which the merge always writes, a kept draw is compact too.
        return usefilfmt == 1 ? copy(line) : put(compactLine(line));
    }

    std::span<const DrawLine> m_lines;
    const MergeUse& m_use;
    ReplaceFile m_out{kDatName, kTempName};
    size_t m_next = 0;
};

} // namespace

DatUpdResult SubDatUpd(std::span<const DrawLine> lines, const MergeUse& use) {
    ReplaceFile::Commit commit;
    try {
        commit = Merge(lines, use).run();
    } catch (const std::bad_alloc&) {
        SubMsgBox(5, 0);
        return DatUpdResult::NoMemory;
    }
    if (commit == ReplaceFile::Commit::Replaced)
        return DatUpdResult::Updated;
    SubMsgBox(6, 0);
    return commit == ReplaceFile::Commit::Failed ? DatUpdResult::Failed : DatUpdResult::Unflushed;
}
