#include <gtest/gtest.h>

#include "surface/cp932.h"

namespace {

TEST(Cp932Cells, OneByteCharactersAreOneCellEverythingElseTwo) {
    struct Case {
        const char* text;
        int cells;
    } cases[] = {
        {"", 0},
        {"8", 1},
        {"第", 2},
        {"ｷｬﾝｾﾙ", 5},
        {"第7,101回", 9},
        {"１２", 4},
        {"13％", 4},
        {"\uFF61", 1},     // first half-width katakana
        {"\uFF9F", 1},     // last
        {"\uFF60", 2},     // just before
        {"\uFFA0", 2},     // just after
        {"\u00E9", 2},     // two UTF-8 bytes, but no single CP932 byte
        {"\U0001F600", 2}, // four UTF-8 bytes
        // Broken UTF-8: every stray byte is a cell of its own.
        {"\x80", 1},
        {"\xE7\xAC", 2}, // "第" cut short
        {"a\xFF!", 3},
        {"\xC0\x80", 2},     // overlong NUL
        {"\xE0\x81\x81", 3}, // overlong "A"
        {"\xED\xA0\x80", 3}, // surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cp932Cells(c.text), c.cells);
    }
}

TEST(Cp932Prefix, TakesWholeCharactersThatFit) {
    struct Case {
        const char* text;
        int cells;
        const char* prefix;
    } cases[] = {
        {"第7回", 0, ""},    {"第7回", 1, ""},         {"第7回", 2, "第"},     {"第7回", 3, "第7"},
        {"第7回", 4, "第7"}, {"第7回", 5, "第7回"},    {"第7回", 40, "第7回"}, {"第7回", -1, ""},
        {"ｷｬﾝｾﾙ", 2, "ｷｬ"},  {"\xE7\xAC!", 1, "\xE7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.cells));
        EXPECT_EQ(cp932Prefix(c.text, c.cells), c.prefix);
    }
}

TEST(Cp932Conversion, RoundTripsFileBytes) {
    struct Case {
        const char* utf8;
        const char* cp932;
    } cases[] = {
        {"", ""},
        {"第7,101回", "\x91\xE6"
                      "7,101\x89\xF1"},
        {"ｷｬﾝｾﾙ", "\xB7\xAC\xDD\xBE\xD9"},
        {"C:\\IE\\CACHE~1", "C:\\IE\\CACHE~1"}, // paths keep their backslashes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(toCp932(c.utf8), std::optional<std::string>(c.cp932));
        EXPECT_EQ(fromCp932(c.cp932), std::optional<std::string>(c.utf8));
    }
}

TEST(Cp932Conversion, FailsOnWhatHasNoCounterpart) {
    EXPECT_EQ(toCp932("第한回"), std::nullopt);
    EXPECT_EQ(toCp932("\xFF"), std::nullopt);
    // UTF-8 that RFC 3629 rules out: overlong, a surrogate, above U+10FFFF.
    EXPECT_EQ(toCp932("\xC0\xAF"), std::nullopt);
    EXPECT_EQ(toCp932("\xED\xA0\x80"), std::nullopt);
    EXPECT_EQ(toCp932("\xF4\x90\x80\x80"), std::nullopt);
    EXPECT_EQ(fromCp932("\x91"), std::nullopt); // lead byte at the end
    EXPECT_EQ(fromCp932("7\x91\xE6\x85"), std::nullopt);
    EXPECT_EQ(fromCp932("\xFF\xFF"), std::nullopt);
}

} // namespace
