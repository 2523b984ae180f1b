#include "data/numbers_dat.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "data/numinfo.h"
#include "data/prize_rules.h"
#include "data/text_file.h"
#include "host/wait_cursor.h"
#include "resources/shell_texts.h"
#include "surface/cp932.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

NumInfo* pnuminfotop = nullptr;
NumInfo* pnuminfoslt = nullptr;
uint16_t tkaisu = 0;
uint16_t chgtkaisu = 0;
char usefilfmt = 0;
uint8_t glmnuenbf = 0;
bool sampleHistory = false;

namespace {

// What NUMBERS.DAT held when the draws in memory were read from it.
struct Fingerprint {
    size_t size;
    size_t hash;
    bool operator==(const Fingerprint&) const = default;
};
std::optional<Fingerprint> loadedFile;

Fingerprint fingerprintOf(std::string_view bytes) {
    return {bytes.size(), std::hash<std::string_view>{}(bytes)};
}

} // namespace

void freeNumInfo() {
    std::free(pnuminfotop);
    pnuminfotop = nullptr;
    pnuminfoslt = nullptr;
    loadedFile.reset();
}

bool isLoadedHistory(std::string_view bytes) {
    return loadedFile && *loadedFile == fingerprintOf(bytes);
}

namespace {

constexpr size_t kMaxNumberDigits = 16;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a field of at most 16 digits ended by a comma. Returns the position of the comma,
// or nullptr; value is written only on success. 16 digits always fit in 64 bits.
char* readNumber(char* text, uint64_t& value) {
    uint64_t number = 0;
    char* p = text;
    for (; isDigit(*p); ++p) {
        if (static_cast<size_t>(p - text) == kMaxNumberDigits)
            return nullptr;
        number = number * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (*p != ',')
        return nullptr;
    value = number;
    return p;
}

// What one reading of the file has seen so far. InitRtn and SubRedfil share the line
// rules and differ only at the count line and in how many draw lines they take.
struct Reading {
    bool limited; // SubRedfil: draws 1 to base only
    uint16_t base;
    bool countRead = false;
    // Wider than tkaisu so that a draw line after 65,535 others cannot wrap it to 0.
    unsigned counter = 0;
    unsigned stored = 0;
    // A line failed without a message of its own; the end of the load shows one.
    bool unreported = false;
};

enum class Step { Next, Done, Fail };

Step formatError() {
    SubMsgBox(2, 0);
    return Step::Fail;
}

// A draw line that is not the draw of its position: message 2 with a line naming it.
Step drawOutOfPlace(uint32_t number) {
    msgBoxWithNote(2, 0, 23, SubLtoa(number));
    return Step::Fail;
}

// A text field of minDigits to maxDigits digits: the reports index tables by every digit
// of a winning number, so a short one is a format error.
char* readDigits(char* text, char* dest, uint16_t minDigits, uint16_t maxDigits) {
    char* next = SubAtoa(text, dest, maxDigits);
    if (!next || next - 1 - text < minDigits)
        return nullptr;
    return next;
}

Step readCount(char* text, Reading& reading) {
    if (reading.countRead)
        return formatError();
    if (reading.limited) {
        tkaisu = reading.base;
    } else {
        if (!SubAtos(text, tkaisu, 0))
            return formatError();
        chgtkaisu = tkaisu;
    }
    freeNumInfo();
    pnuminfotop = static_cast<NumInfo*>(std::calloc(size_t{tkaisu} + 1, sizeof(NumInfo)));
    if (!pnuminfotop) {
        SubMsgBox(5, 0);
        return Step::Fail;
    }
    pnuminfoslt = pnuminfotop;
    reading.countRead = true;
    return Step::Next;
}

Step readDraw(char* text, Reading& reading) {
    ++reading.counter;
    // SubRedfil meets draw base + 1 before it knows it is done.
    unsigned limit = reading.limited ? reading.base + 1u : tkaisu;
    if (!reading.countRead || reading.counter > limit)
        return formatError();

    // The draw number is read aside: the line that ends SubRedfil is not stored, and its
    // record is the spare one.
    char kaisu[sizeof NumInfo::kaisu] = {};
    char* p = readDigits(text, kaisu, 1, 4);
    if (!p)
        return formatError();
    // Every report takes the record at position i for draw i + 1, so the draw lines must
    // hold draws 1, 2, 3 … in order, as every file the writer made does.
    const uint32_t number = std::strtoul(kaisu, nullptr, 10);
    if (number != reading.counter)
        return drawOutOfPlace(number);
    if (reading.limited && number > reading.base)
        return Step::Done;

    NumInfo& draw = *pnuminfoslt;
    std::memcpy(draw.kaisu, kaisu, sizeof kaisu);
    bool compact = usefilfmt == 1;
    int num4Amounts = compact ? 1 : 4;
    int num3Amounts = compact ? 1 : 5;
    // Amounts go through a local: the packed fields are not aligned for a reference.
    uint32_t amount = 0;
    p = readDigits(p, draw.num4, 4, 4);
    for (int i = 0; p && i < num4Amounts; ++i) {
        p = SubAtol(p, amount);
        draw.num4kgk[i] = amount;
    }
    if (p)
        p = readDigits(p, draw.num3, 3, 3);
    for (int i = 0; p && i < num3Amounts; ++i) {
        p = SubAtol(p, amount);
        draw.num3kgk[i] = amount;
    }
    if (!p)
        return formatError();
    if (compact)
        deriveCompactAmounts(draw);
    ++pnuminfoslt;
    ++reading.stored;
    return Step::Next;
}

// The comment's text (after "//") begins the way the sample generator's does.
bool isSampleComment(std::string_view text) {
    static const std::string marker = toCp932(kSampleComment).value_or("");
    return text.starts_with(marker);
}

Step readLine(char* line, Reading& reading) {
    switch (line[0]) {
    case '/':
        if (line[1] == '/') {
            sampleHistory = sampleHistory || isSampleComment(line + 2);
            return Step::Next;
        }
        reading.unreported = true;
        return Step::Fail;
    case 'E':
        if (line[1] != '1')
            return formatError();
        usefilfmt = 1;
        return Step::Next;
    case 'V':
        return readCount(line + 1, reading);
    case 'D':
        return readDraw(line + 1, reading);
    default:
        return formatError();
    }
}

// Reads the lines of an open file until the end, a line that ends the reading, or a line
// that fails. Returns false when a line failed.
bool readLines(TextLines& file, Reading& reading) {
    // The form is the file's own: a reload after a rewrite must not inherit the last one.
    usefilfmt = 0;
    sampleHistory = false;
    char line[kLineBuffer];
    while (file.nextLine(line)) {
        Step step = readLine(line, reading);
        if (step == Step::Fail)
            return false;
        if (step == Step::Done)
            return true;
    }
    return true;
}

} // namespace

void deriveCompactAmounts(NumInfo& draw) {
    // Field by field: the packed fields are not aligned for a pointer.
    const Amounts four = derivedAmounts(winningNumber(draw, 4), draw.num4kgk[0]);
    for (size_t i = 0; i < four.size(); ++i)
        draw.num4kgk[i] = four[i];
    const Amounts three = derivedAmounts(winningNumber(draw, 3), draw.num3kgk[0]);
    for (size_t i = 0; i < three.size(); ++i)
        draw.num3kgk[i] = three[i];
}

int InitRtn() {
    Reading reading{false, 0};
    bool ok = true;
    std::optional<Fingerprint> fingerprint;
    try {
        std::string bytes;
        // A read error ends the text where it happened; what is not a data file is no
        // text at all, which the count check reports.
        if (readWholeFile(kDatName, bytes) == FileRead::Missing) {
            SubMsgBox(1, 0);
            ok = false;
        } else {
            fingerprint = fingerprintOf(bytes);
            TextLines file(std::move(bytes));
            ok = readLines(file, reading);
        }
    } catch (const std::bad_alloc&) {
        SubMsgBox(5, 0);
        ok = false;
    }
    // The count check runs whatever happened before, so an earlier failure or a missing
    // file can show message 2 once more. A file without a count line would otherwise load
    // "successfully" with no array at all, and a lone slash fail without a word.
    if (reading.counter != tkaisu || (ok && !reading.countRead) || reading.unreported) {
        SubMsgBox(2, 0);
        ok = false;
    }
    if (!ok)
        glmnuenbf |= kMnuNoData;
    // Set last: the count line frees the previous array, and with it what it was read from.
    loadedFile = fingerprint;
    return ok ? 1 : 0;
}

short SubRedfil(uint16_t L) {
    WaitCursor wait;
    Reading reading{true, L};
    bool ok = false;
    std::optional<Fingerprint> fingerprint;
    try {
        std::string bytes;
        if (readWholeFile(kDatName, bytes) == FileRead::Missing) {
            SubMsgBox(1, 0);
        } else {
            fingerprint = fingerprintOf(bytes);
            TextLines file(std::move(bytes));
            const bool read = readLines(file, reading);
            // The reports read every record up to L: a file that ends before draw L would
            // leave some of them unfilled.
            ok = read && reading.countRead && reading.stored == L;
            // A line that failed has shown its message, unless it had none of its own.
            if (!ok && (read || reading.unreported))
                SubMsgBox(2, 0);
        }
    } catch (const std::bad_alloc&) {
        SubMsgBox(5, 0);
    }
    if (!ok)
        glmnuenbf |= kMnuNoData;
    loadedFile = fingerprint;
    return ok ? 1 : 0;
}

const NumInfo* findDraw(uint16_t number) {
    for (uint16_t i = 0; pnuminfotop && i < tkaisu; ++i)
        if (std::strtoul(pnuminfotop[i].kaisu, nullptr, 10) == number)
            return &pnuminfotop[i];
    return nullptr;
}

char* SubAtos(char* text, uint16_t& value, short restore) {
    uint64_t number = 0;
    char* comma = readNumber(text, number);
    if (!comma || number > UINT16_MAX)
        return nullptr;
    value = static_cast<uint16_t>(number);
    if (restore != 1)
        *comma = '\0';
    return comma + 1;
}

char* SubAtol(char* text, uint32_t& value) {
    uint64_t number = 0;
    char* comma = readNumber(text, number);
    if (!comma || number > UINT32_MAX)
        return nullptr;
    value = static_cast<uint32_t>(number);
    *comma = '\0';
    return comma + 1;
}

char* SubAtoa(char* text, char* dest, uint16_t maxDigits) {
    char* p = text;
    while (*p != ',') {
        if (!isDigit(*p) || p - text == maxDigits)
            return nullptr;
        *dest++ = *p++;
    }
    *dest = '\0';
    return p + 1;
}
