#pragma once
// CP932 (Shift-JIS) in a UTF-8 program: the cell width that every column rule counts,
// and the one converter between file bytes and UTF-8.

#include <optional>
#include <string>
#include <string_view>

// Cells of a UTF-8 text as CP932 lays it out: a character that is one byte in CP932
// (ASCII, half-width katakana) is one cell, every other character two.
int cp932Cells(std::string_view utf8);

// The longest prefix of the text that fits in the given number of cells, never
// splitting a character.
std::string_view cp932Prefix(std::string_view utf8, int cells);

// The longest prefix of CP932 bytes of at most the given length that does not split a
// double-byte character.
std::string_view cp932BytePrefix(std::string_view bytes, size_t length);

// Conversions through iconv "CP932"; nullopt when a character has no counterpart.
std::optional<std::string> toCp932(std::string_view utf8);
std::optional<std::string> fromCp932(std::string_view bytes);
