/*
 * Keeps the report font on disk as the raw bytes of a LogFont behind a twelve-character header.
 * loadFontFile() checks the file step by step and fills the caller's font only at the end, while
 * saveFontFile() takes its bytes from fontFileBytes() and replaces the file by way of a temporary
 * one.
 */
#include "shell/font_file.h"

#include <cstring>
#include <string_view>

#include "data/text_file.h"
#include "entry/replace_file.h"

namespace {

// LOGFONT fills bytes 0 to 6, the length digits bytes 7 to 11, and the record starts at byte 12.
constexpr size_t kLengthAt = 7;
constexpr size_t kLengthDigits = 5;
constexpr size_t kRecordAt = 12;

} // namespace

std::string fontFileBytes(const LogFont& font) {
    std::string bytes = "LOGFONT00060";
    bytes.append(reinterpret_cast<const char*>(&font), sizeof font);
    bytes.push_back('\0');
    return bytes;
}

bool loadFontFile(LogFont& font) {
    std::string bytes;
    if (readWholeFile(kFontFileName, bytes) != FileRead::Ok)
        return false;
    if (bytes.size() < kRecordAt)
        return false;
    size_t length = 0;
    for (char c : std::string_view(bytes).substr(kLengthAt, kLengthDigits)) {
        if (c < '0' || c > '9')
            return false;
        // The digits 00060 give 0, 0, 0, 6 and then 60.
        length = length * 10 + (c - '0');
    }
    // Any other length would leave the record half old or run past it.
    if (length != sizeof font || bytes.size() < kRecordAt + length)
        return false;
    LogFont record;
    std::memcpy(&record, bytes.data() + kRecordAt, sizeof record);
    // A size the font dialog never offers draws nothing readable, or nothing at all.
    if (!fontHeightOffered(record.lfHeight))
        return false;
    font = record;
    return true;
}

bool saveFontFile(const LogFont& font) {
    std::string obstacle;
    {
        ReplaceFile out(kFontFileName, kFontTempName);
        if (out.open() && out.write(fontFileBytes(font)) &&
            out.commit() != ReplaceFile::Commit::Failed)
            return true;
        obstacle = out.obstacle();
    }
    showRewriteFailure(obstacle);
    return false;
}
