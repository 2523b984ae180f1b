#include "host/dialog.h"

int dlgokflg = 0;

std::optional<uint32_t> digitsValue(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

void TDialog::EvClose() {
    Cancel();
}

void TDialog::Cancel() {
    dlgokflg = 0;
    controls->endDialog(kDialogEnded);
}

void TDialog::EndOk() {
    dlgokflg = 1;
    controls->endDialog(kDialogEnded);
}
