#pragma once
// RFC 4180 records through libcsv: quoted fields, doubled quotes, commas and line ends
// inside quotes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

// The records of the text, empty lines skipped; nullopt when the text is no CSV (a quote
// inside an unquoted field, a quoted field left open).
std::optional<std::vector<CsvRecord>> readCsv(std::string_view text);
