// libFuzzer target: any typed text in the fields of the parameter and data dialogs. The
// number readers must agree with the plain reading of digits; an OK that a report dialog
// accepts must leave parameters the dialog could leave, as its command adjusts them; and
// NUMBERS.DAT must still load after any dialog. The input: the dialog, the check boxes and
// radio buttons as bits, the list selection, then the edit fields' texts in the template's
// order, one a line.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "entry/base_change.h"
#include "entry/cache_import.h"
#include "entry/data_dialog.h"
#include "entry/direct_entry.h"
#include "entry/env_file.h"
#include "entry/log_import.h"
#include "fortune/fortune.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless_mdi.h"
#include "reports/display_kinds.h"
#include "shell/range_dialog.h"
#include "shell/report_dialogs.h"

namespace {

constexpr unsigned kStored = 12;
const std::string kHistory = fuzz::compactHistory(kStored);

// The value of decimal digits read plainly, or nullopt for anything else and past 32 bits.
std::optional<uint32_t> plainDigits(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    const std::string_view significant = text.substr(first);
    if (significant.size() > 10)
        return std::nullopt;
    const unsigned long long value = std::stoull(std::string(significant));
    return value <= UINT32_MAX ? std::optional(static_cast<uint32_t>(value)) : std::nullopt;
}

void checkReaders(std::string_view text) {
    fuzz::check(digitsValue(text) == plainDigits(text));
    const size_t start = text.find_first_not_of(' ');
    fuzz::check(parseWholeNumber(text) ==
                (start == std::string_view::npos ? std::nullopt : plainDigits(text.substr(start))));
    const std::optional<uint16_t> range = parseRange(text);
    fuzz::check(!range || *range <= tkaisu);
    const std::optional<uint16_t> draw = parseEntryDraw(text);
    fuzz::check(!draw || (*draw >= 1 && *draw <= latestStoredDraw() + 1));
}

struct Opened {
    std::unique_ptr<TDialog> dialog;
    const ReportDialogRow* row; // null for a data dialog
    ParamAdjustment afterOk = nullptr;
};

std::vector<std::function<Opened()>> makeDialogs() {
    std::vector<std::function<Opened()>> makers;
    // Each report dialog as the commands run it, once for each pair of adjustments.
    std::set<std::tuple<const ReportDialogRow*, ParamAdjustment, ParamAdjustment>> seen;
    for (unsigned kind = 1; kind <= UINT8_MAX; ++kind) {
        const DisplayKind* command = displayKind(static_cast<uint16_t>(kind));
        const ReportDialogRow* row = command ? reportDialog(command->dialog) : nullptr;
        if (!row || !seen.emplace(row, command->beforeDialog, command->afterDialog).second)
            continue;
        makers.push_back([command, row] {
            row->defaults();
            if (command->beforeDialog)
                command->beforeDialog();
            return Opened{row->make(), row, command->afterDialog};
        });
    }
    const auto data = [&](auto make) {
        makers.push_back([make] { return Opened{make(), nullptr}; });
    };
    data([] { return std::make_unique<NumDatChgDlg>(); });
    data([] { return std::make_unique<NumDatKijChgDlg>(); });
    data([] { return std::make_unique<NumDatExuDlg>(); });
    data([] { return std::make_unique<NumDatExuDlg2>(); });
    data([] { return std::make_unique<NumDatNavDlg>(); });
    data([] { return std::make_unique<NumDatLogDlg>(); });
    data([] { return std::make_unique<NumDatSetDlg>(); });
    return makers;
}

const std::vector<std::function<Opened()>> kDialogs = makeDialogs();

// Fills the controls from the input and presses the default button, twice when the
// dialog stays open (a confirmation asked for).
void typeAndPressOk(std::string_view input, TDialog& dialog, ScriptedDialogHost& host) {
    const uint8_t checks = input.size() > 1 ? static_cast<uint8_t>(input[1]) : 0;
    const int selection = input.size() > 2 ? static_cast<int8_t>(input[2]) : -1;
    std::string_view texts = input.substr(std::min<size_t>(input.size(), 3));
    int ok = -1;
    unsigned bit = 0;
    for (const DialogControl& c : findDialogTemplate(dialog.templateName)->controls) {
        switch (c.kind) {
        case ControlKind::Edit: {
            const size_t end = std::min(texts.find('\n'), texts.size());
            host.setText(c.id, std::string(texts.substr(0, end)));
            texts.remove_prefix(std::min(end + 1, texts.size()));
            break;
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioFirst:
        case ControlKind::Radio:
            if (checks >> (bit++ % 8) & 1)
                host.setChecked(c.id, true);
            break;
        case ControlKind::ListBox:
            host.selectItem(c.id, selection);
            break;
        case ControlKind::DefaultButton:
            ok = c.id;
            break;
        default:
            break;
        }
    }
    for (int press = 0; press < 2 && host.open; ++press)
        dialog.command(ok);
}

// The history loaded and its tables built, as the program holds them while a dialog runs.
void loadHistory(MemoryFiles& folder) {
    folder.files[kDatName] = kHistory;
    fuzz::check(InitRtn() == 1);
    InitTblMak();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Loaded once: only a data dialog changes the history, and it is loaded again after one.
    static MemoryFiles& folder = []() -> MemoryFiles& {
        MemoryFiles& files = fuzz::freshFolder();
        loadHistory(files);
        return files;
    }();
    checkReaders(input.substr(std::min<size_t>(input.size(), 3)));
    if (input.empty())
        return 0;
    Opened opened = kDialogs[static_cast<uint8_t>(input[0]) % kDialogs.size()]();
    dlgokflg = 0;
    ScriptedDialogHost host;
    host.script = [input](TDialog& dialog, ScriptedDialogHost& h) {
        typeAndPressOk(input, dialog, h);
    };
    host.execute(*opened.dialog);
    if (!opened.row) {
        auto* dataDialog = dynamic_cast<DataDialog*>(opened.dialog.get());
        const bool reload = dataDialog && dataDialog->reloadPending();
        if (reload)
            dataDialog->reload();
        if (reload || folder.files[kDatName] != kHistory) {
            // NUMBERS.DAT still loads, with the draw entered if one was.
            freeNumInfo();
            fuzz::check(InitRtn() == 1 && tkaisu >= kStored && tkaisu <= kStored + 1);
            fuzz::freshFolder();
            loadHistory(folder);
        }
    } else if (dlgokflg == 1) {
        if (opened.afterOk)
            opened.afterOk();
        fuzz::check(opened.row->valid());
    }
    return 0;
}
