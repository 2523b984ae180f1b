/*
 * Turns typed field text into numbers and ends dialogs with their outcome in dlgokflg. The readers
 * build on one another, from the digit test up to digitsValue and parseWholeNumber.
 */
#include "host/dialog.h"

#include <algorithm>

int dlgokflg = 0;

bool isDigitText(std::string_view text, size_t fewest, size_t most) {
    return text.size() >= fewest && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<uint32_t> digitsValue(std::string_view text) {
    if (!isDigitText(text, 1, text.size()))
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // Testing after each digit keeps the 64-bit value from overflowing however long the text
        // is; 4294967296 is refused at its last digit.
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

std::optional<uint32_t> parseWholeNumber(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    return digitsValue(text.substr(start));
}

std::optional<uint32_t> rangeValue(std::string_view text, uint32_t all, NumberReader number) {
    // Only truly empty text means all; a single blank goes to the reader.
    if (text.empty())
        return all;
    return number(text);
}

void TDialog::EvClose() {
    cancel();
}

void TDialog::cancel() {
    dlgokflg = 0;
    controls->endDialog(kDialogEnded);
}

void TDialog::endOk() {
    dlgokflg = 1;
    controls->endDialog(kDialogEnded);
}
