#include "entry/dat_update.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos;
         start = comma + 1, comma = line.find(',', start))
        out.push_back(line.substr(start, comma - start));
    return out;
}

constexpr size_t kFullFields = 12;

// A compact line in the full form: its straight amounts as given, the others derived as
// the reader derives them.
std::string fullLine(std::string_view line) {
    const std::vector<std::string_view> f = fields(line);
    if (f.size() >= kFullFields || f.size() < 5)
        return std::string(line);
    NumInfo draw{};
    f[1].copy(draw.num4, sizeof draw.num4 - 1);
    f[3].copy(draw.num3, sizeof draw.num3 - 1);
    draw.num4kgk[0] = static_cast<uint32_t>(std::strtoull(std::string(f[2]).c_str(), nullptr, 10));
    draw.num3kgk[0] = static_cast<uint32_t>(std::strtoull(std::string(f[4]).c_str(), nullptr, 10));
    deriveCompactAmounts(draw);
    std::string out;
    for (size_t i = 0; i < 3; ++i)
        out.append(f[i]).append(",");
    out += fullAmountFields(draw, 4);
    out.append(f[3]).append(",").append(f[4]).append(",");
    return out + fullAmountFields(draw, 3);
}

// What the merge takes from NUMBERS.DAT as read under the lock, by the loader's line
// rules, never from the draws in memory.
struct FileDraws {
    bool compact = false; // a compact-form marker line
    size_t count = 0;     // draw lines
    std::vector<bool> stored = std::vector<bool>(kPastEveryDraw);
};

FileDraws fileDraws(std::span<const std::string_view> text) {
    FileDraws draws;
    for (const std::string_view line : text) {
        if (line.starts_with("E1"))
            draws.compact = true;
        if (line.starts_with('D')) {
            draws.stored[drawNumber(line)] = true;
            ++draws.count;
        }
    }
    return draws;
}

class Merge {
  public:
    Merge(ReplaceFile& out, std::span<const DrawLine> lines, const MergeUse& use)
        : m_out(out), m_lines(lines), m_use(use) {}

    DatUpdResult run() {
        std::string bytes;
        if (!m_out.locked() || readWholeFile(kDatName, bytes) != FileRead::Ok)
            return DatUpdResult::Failed;
        // The lines were decided on the draws in memory: they are not merged into a file
        // another program has changed since.
        if (!isLoadedHistory(bytes))
            return DatUpdResult::Changed;
        if (!m_out.open())
            return DatUpdResult::Failed;
        TextLines file(std::move(bytes));
        std::vector<std::string_view> text;
        while (const std::optional<std::string_view> line = file.nextText())
            text.push_back(*line);
        const FileDraws draws = fileDraws(text);
        // The published amounts are kept: a full-form file stays full-form, and a file
        // without draws takes the form of lines given in full.
        m_full = !draws.compact || (draws.count == 0 && !m_lines.empty() &&
                                    std::ranges::all_of(m_lines, [](const DrawLine& l) {
                                        return fields(l.text).size() >= kFullFields;
                                    }));
        size_t newDraws = 0;
        for (const DrawLine& l : m_lines)
            newDraws += !draws.stored[l.number];

        for (const std::string_view line : text) {
            bool ok = true;
            if (line.starts_with('V'))
                ok = writeCount(line, draws.count + newDraws, newDraws > 0);
            else if (line.starts_with('D'))
                ok = writeDraw(line);
            else if (m_full && line.starts_with("E1"))
                continue;
            else
                ok = copy(line);
            if (!ok)
                return DatUpdResult::Failed;
        }
        if (!writeNewBelow(kPastEveryDraw) || (m_use.endMark && !m_out.write("\x1a")))
            return DatUpdResult::Failed;
        switch (m_out.commit()) {
        case ReplaceFile::Commit::Replaced:
            return DatUpdResult::Updated;
        case ReplaceFile::Commit::Unflushed:
            return DatUpdResult::Unflushed;
        case ReplaceFile::Commit::Failed:
            break;
        }
        return DatUpdResult::Failed;
    }

  private:
    // A line written anew ends with CR LF.
    bool put(std::string_view line) { return m_out.write(line) && m_out.write(kLineEnd); }
    bool putNew(const DrawLine& l) {
        if (m_full)
            return put(fullLine(l.text));
        return put(fields(l.text).size() >= kFullFields ? compactLine(l.text) : l.text);
    }
    // A line of the file as it was, also a last line that had no line end, ends with CR LF;
    // the pieces of a longer line are written back to back, so that it stays whole.
    bool copy(std::string_view line) {
        return m_out.write(line) && m_out.write(rewrittenLineEnd(line));
    }

    // The count of the draw lines written, which the reader checks the lines against.
    bool writeCount(std::string_view line, size_t count, bool anyNew) {
        if (m_use.copyCountWithoutNew && !anyNew)
            return copy(line);
        return put("V" + std::to_string(count) + ",");
    }

    // The remaining new lines numbered below limit, in order.
    bool writeNewBelow(uint32_t limit) {
        for (; m_next < m_lines.size() && m_lines[m_next].number < limit; ++m_next)
            if (!putNew(m_lines[m_next]))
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
                return putNew(replacement);
        }
        return copy(line);
    }

    ReplaceFile& m_out;
    std::span<const DrawLine> m_lines;
    const MergeUse& m_use;
    bool m_full = false;
    size_t m_next = 0;
};

} // namespace

std::string fullAmountFields(const NumInfo& draw, int game) {
    std::string fields;
    const Amounts kgk = amounts(draw, game);
    for (size_t k = 1; k < kgk.size(); ++k)
        fields += std::to_string(kgk[k]) + ",";
    return fields;
}

DatUpdResult SubDatUpd(std::span<const DrawLine> lines, const MergeUse& use) {
    DatUpdResult result;
    std::string obstacle;
    try {
        ReplaceFile out(kDatName, kTempName);
        result = Merge(out, lines, use).run();
        obstacle = out.obstacle();
    } catch (const std::bad_alloc&) {
        SubMsgBox(5, 0);
        return DatUpdResult::NoMemory;
    }
    // The lock is released by now: a message box keeps no other writer waiting.
    if (result == DatUpdResult::Failed || result == DatUpdResult::Unflushed)
        showRewriteFailure(obstacle);
    return result;
}
