/*
 * Text, measuring and drawing helpers for reports, with the two sorts that rank ten digits.
 * Numbers become text first, then fields measured in cells place that text, so columns line up
 * whatever the digits drawn. SubDspGrp puts these together into one row of label, count,
 * percentage and bar, and the widening and reach functions give callers the same widths it uses.
 */
#include "surface/helpers.h"

#include <algorithm>

#include "surface/cp932.h"

int32_t juninashif = 0;

namespace {

// Both sorts are ten passes of a bubble sort that swaps neighbours only when the first
// key is smaller: a stable sort, larger keys first. The place of entry i is then the
// number of keys that beat it, counted without a branch.
int sortPlace(const std::array<uint32_t, 10>& keys, int i) {
    const uint32_t key = keys[i];
    // Keys 5, 9, 5 and then zeros give places 1, 0, 2. No two entries share a place, so the sort
    // fills the whole table.
    int place = 0;
    for (int j = 0; j < 10; ++j)
        place += static_cast<int>(keys[j] > key) + static_cast<int>((keys[j] == key) & (j < i));
    return place;
}

// Writes each entry to its place.
template <typename Entry>
void sortByKeys(std::array<Entry, 10>& table, const std::array<uint32_t, 10>& keys) {
    // Entries are read from a copy, because writing one to its place may overwrite another not yet
    // moved.
    const std::array<Entry, 10> input = table;
    for (int i = 0; i < 10; ++i) {
        const int place = sortPlace(keys, i);
        table[place] = input[i];
        table[place].place = static_cast<int16_t>(place);
    }
}

} // namespace

std::string SubLtoa(uint32_t value) {
    const std::string digits = SubLtoa2(value);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string SubLtoa2(uint32_t value) {
    return std::to_string(value);
}

std::string amountText(int64_t value) {
    // Negating as unsigned also holds for the smallest int64_t, whose positive counterpart does
    // not fit the signed type.
    uint64_t v = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
    std::string tail;
    // Groups of three are split off until the rest fits SubLtoa: 5000000007 leaves 5000000 and the
    // tail ",007", the zeros restored by padding.
    for (; v > UINT32_MAX; v /= 1000) {
        const std::string low = SubLtoa2(static_cast<uint32_t>(v % 1000));
        tail = "," + std::string(3 - low.size(), '0') + low + tail;
    }
    return (value < 0 ? "-" : "") + SubLtoa(static_cast<uint32_t>(v)) + tail;
}

std::string SubStrcat3(std::string_view first, std::string_view second, std::string_view third) {
    std::string text;
    text.reserve(first.size() + second.size() + third.size());
    text.append(first).append(second).append(third);
    return text;
}

// Takes ASCII digits, as only the low four bits of each byte are used: '7' becomes EF BC 97.
std::string SubAtoja(std::string_view digits) {
    std::string text;
    text.reserve(digits.size() * 3);
    for (char c : digits) {
        // U+FF10 + v in UTF-8.
        const int v = c & 0x0F;
        text += '\xEF';
        text += '\xBC';
        text += static_cast<char>(0x90 + v);
    }
    return text;
}

// length counts cells, not bytes. The height goes in the upper 16 bits and the width in the lower,
// masked so that neither spills into the other.
uint32_t GetTextExtent(ReportSurface& surface, std::string_view text, int length) {
    const TextExtent extent = surface.textExtent(cp932Prefix(text, length));
    return static_cast<uint32_t>(extent.cy & 0xFFFF) << 16 |
           static_cast<uint32_t>(extent.cx & 0xFFFF);
}

void MoveTo(ReportSurface& surface, int x, int y) {
    surface.moveTo(x, y);
}

// The offset that sets the text flush right in a field of n cells; negative when the text is wider
// than the field.
int SubDspsei2(std::string_view text, int n, ReportSurface& surface) {
    return fieldWidth(surface, n) - surface.textExtent(text).cx;
}

// Aligns by padding the text itself with spaces, where SubDspsei2 leaves it alone and returns an
// offset.
int SubDspsei(std::string& text, int n, ReportSurface& surface) {
    const int cells = cp932Cells(text);
    if (cells < n)
        text.insert(0, static_cast<size_t>(n - cells), ' ');
    return fieldWidth(surface, n);
}

int SubTxtyok(ReportSurface& surface, std::string_view text, int x) {
    return x + fieldWidth(surface, cp932Cells(text));
}

int fieldWidth(ReportSurface& surface, int cells) {
    return surface.textExtent(std::string(static_cast<size_t>(std::max(cells, 0)), '8')).cx;
}

// Returns the field's right edge, not the text's, so that the next field can start there whatever
// was drawn.
int drawRight(ReportSurface& surface, int x, int y, std::string_view text, int cells) {
    surface.textOut(x + SubDspsei2(text, cells, surface), y, text);
    return x + fieldWidth(surface, cells);
}

// For a largest count of 2218, "2,218回" takes 7 cells and a margin of 2 makes 9.
int countFieldCells(int cells, uint32_t largest, int margin) {
    return std::max(cells, cp932Cells(SubLtoa(largest) + "回") + margin);
}

int64_t wholePercent(int64_t count, int64_t total) {
    if (count == 0 || total == 0)
        return 0;
    // One extra decimal is kept for rounding half up: 1 of 8 gives 125, hence 13.
    const int64_t perMille = count * 1000 / total;
    return perMille / 10 + (perMille % 10 >= 5 ? 1 : 0);
}

void Subclrset(uint32_t expected, uint32_t value, ReportSurface& surface) {
    if (expected == 0) {
        surface.setTextColor(Colour::Black);
        return;
    }
    // 64 bits: yen amounts times 1000 overflow 32.
    const uint64_t ratio = uint64_t{value} * 1000 / expected;
    Rgb colour = Colour::Grey;
    if (ratio >= 1300)
        colour = Colour::Blue;
    else if (ratio >= 1100)
        colour = Colour::Green;
    else if (ratio >= 900)
        colour = Colour::Black;
    else if (ratio >= 700)
        colour = Colour::Red;
    surface.setTextColor(colour);
}

namespace {

// A count of four digits ("2,218回") would fill the whole 7-cell column and cover the
// label, so the column keeps two blank cells before the total's count text.
int countCells(uint32_t total) {
    return countFieldCells(7, total, 2);
}

} // namespace

// Zero up to a total of 999, whose text and margin just fill 7 cells; from 1,000 on the column
// grows.
int dspGrpWidening(ReportSurface& surface, uint32_t total) {
    return fieldWidth(surface, countCells(total)) - fieldWidth(surface, 7);
}

int SubDspGrp(ReportSurface& surface, int x, uint32_t count, uint32_t total, int y, int number,
              int placeFlag) {
    const TextExtent place = surface.textExtent("位");
    const int w1 = place.cx;
    const int h1 = place.cy;
    const int w10 = surface.textExtent("10").cx;

    const int64_t rate = wholePercent(count, total);

    int countLeft = x;
    if (placeFlag == 0) {
        surface.textOut(x, y, std::to_string(number) + ":");
    } else {
        // The count starts one and a half widths of 位 in, whether the place has one digit or two.
        countLeft = x + w1 + w1 / 2;
        if (number < 10) {
            const std::string head = " " + std::to_string(number);
            // A single digit ends where "10" would, which keeps 位 in line down the rows.
            surface.textOut(x + (w10 - surface.textExtent(head).cx), y, head + "位:");
        } else {
            surface.textOut(x, y, std::to_string(number) + "位:");
        }
    }

    // The width follows the total, not this row's count, so rows sharing a total line up.
    const int rateLeft = drawRight(surface, countLeft, y, SubLtoa(count) + "回", countCells(total));
    const int barLeft =
        drawRight(surface, rateLeft, y, SubLtoa(static_cast<uint32_t>(rate)) + "％", 5);
    // The bar stops at 30 percent, so a rate of 45 draws 150 screen pixels; the printed percentage
    // is not capped.
    const int capped = static_cast<int>(std::min<int64_t>(rate, 30));
    if (capped > 0) {
        const Rgb colour = capped > 20   ? Colour::Blue
                           : capped > 10 ? Colour::BrightGreen
                                         : Colour::Red;
        // A screen pixel clear of the rows above and below, so that bars stay apart.
        const int inset = surface.fromScreen(1);
        surface.fillRect(barLeft, y + inset, barLeft + surface.fromScreen(capped * 5),
                         y + h1 - inset, colour);
    }
    return barLeft + dspGrpBarReach(surface, w1);
}

// 150 screen pixels is the longest bar, 30 times 5, so whatever starts at this reach clears it.
int dspGrpBarReach(const ReportSurface& surface, int w) {
    return std::max(5 * w, surface.fromScreen(150));
}

void SubSortl(std::array<AmountEntry, 10>& table) {
    std::array<uint32_t, 10> keys;
    for (size_t i = 0; i < 10; ++i)
        keys[i] = table[i].value;
    sortByKeys(table, keys);
}

void SubSorts(std::array<CountEntry, 10>& table, const DigitCounts& syuall) {
    std::array<uint32_t, 10> keys;
    // A num of 10 or more is not looked up in syuall and counts as 0.
    for (size_t i = 0; i < 10; ++i)
        keys[i] = sortsKey(table[i].value, table[i].num < 10 ? syuall[table[i].num] : 0);
    sortByKeys(table, keys);
}
