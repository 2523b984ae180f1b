/*
 * Gathers libcsv's callbacks into records: endField appends to the current record, endRecord moves
 * it to the list, and one Collect passed as the data pointer carries the state between them.
 */
#include "data/csv_reader.h"

#include <csv.h>

namespace {

struct Collect {
    std::vector<CsvRecord> records;
    CsvRecord current;
};

void endField(void* field, size_t size, void* data) {
    static_cast<Collect*>(data)->current.emplace_back(static_cast<const char*>(field), size);
}

void endRecord(int, void* data) {
    auto* collect = static_cast<Collect*>(data);
    collect->records.push_back(std::move(collect->current));
    collect->current.clear();
}

} // namespace

std::optional<std::vector<CsvRecord>> readCsv(std::string_view text) {
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return std::nullopt;
    Collect collect;
    // csv_fini delivers a last record without a line end, and CSV_STRICT_FINI makes it fail on an
    // open quote.
    const bool ok = csv_parse(&parser, text.data(), text.size(), endField, endRecord, &collect) ==
                        text.size() &&
                    csv_fini(&parser, endField, endRecord, &collect) == 0;
    csv_free(&parser);
    if (!ok)
        return std::nullopt;
    return std::move(collect.records);
}
