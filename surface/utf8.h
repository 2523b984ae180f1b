#pragma once
// UTF-8 as RFC 3629 allows it: the one check of text taken from outside as UTF-8, and the
// one repair of bytes that must become text (JSON, for instance).

#include <cstddef>
#include <string>
#include <string_view>

// The sequence at the front of a non-empty text. A well-formed one gives its length and
// code point; an ill-formed one (an overlong form, a surrogate, a code point above
// U+10FFFF, a cut sequence, a stray byte) gives valid false and the length of its
// maximal subpart, at least 1: the bytes that one U+FFFD stands for.
struct Utf8Sequence {
    size_t length;
    bool valid;
    char32_t codePoint; // 0 when not valid
};
Utf8Sequence utf8Front(std::string_view text);

// True when every sequence of the text is well-formed.
bool isValidUtf8(std::string_view text);

// The text with each maximal subpart of an ill-formed sequence replaced by U+FFFD, as
// Unicode recommends; a valid text comes back unchanged.
std::string toValidUtf8(std::string_view bytes);
