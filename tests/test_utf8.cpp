// The one UTF-8 check and repair: RFC 3629's forms only, and U+FFFD for each maximal
// subpart of what is not one.

#include <gtest/gtest.h>

#include <string>

#include "surface/utf8.h"

namespace {

// "\uFFFD" in UTF-8.
const std::string R = "\xEF\xBF\xBD";

TEST(Utf8Test, AcceptsOnlyWellFormedSequencesAndReplacesEachMaximalSubpart) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string replaced; // the bytes themselves when they are valid
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"ASCII", "7,101", "7,101"},
        {"two bytes, first and last", "\xC2\x80\xDF\xBF", "\xC2\x80\xDF\xBF"},
        {"three bytes: U+0800, 第, U+FFFF", "\xE0\xA0\x80\xE7\xAC\xAC\xEF\xBF\xBF",
         "\xE0\xA0\x80\xE7\xAC\xAC\xEF\xBF\xBF"},
        {"around the surrogates: U+D7FF, U+E000", "\xED\x9F\xBF\xEE\x80\x80",
         "\xED\x9F\xBF\xEE\x80\x80"},
        {"four bytes: U+10000, U+10FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"overlong '/' in two bytes", "\xC0\xAF", R + R},
        {"overlong '/' in three bytes", "\xE0\x80\xAF", R + R + R},
        {"overlong in four bytes", "\xF0\x80\x80\xAF", R + R + R + R},
        {"a surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"a lead byte past F4", "\xF5\x80", R + R},
        {"第 cut short: one subpart", "\xE7\xAC", R},
        {"cut short before ASCII", "\xE7\xAC!", R + "!"},
        {"four bytes cut short", "\xF0\x9F\x98", R},
        {"a lead byte at the end", "1\xC3", "1" + R},
        {"lone continuation bytes", "\x80\xBF", R + R},
        {"FE and FF", "\xFE\xFF", R + R},
        // Unicode's own example of the practice (its table 3-8).
        {"Unicode's example",
         "a\xF1\x80\x80\xE1\x80\xC2" + std::string("b\x80") + "c\x80\xBF" + "d",
         "a" + R + R + R + "b" + R + "c" + R + R + "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isValidUtf8(c.bytes), c.replaced == c.bytes);
        EXPECT_EQ(toValidUtf8(c.bytes), c.replaced);
        EXPECT_TRUE(isValidUtf8(toValidUtf8(c.bytes)));
    }
}

} // namespace
