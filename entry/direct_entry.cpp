#include "entry/direct_entry.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/dat_update.h"
#include "host/wait_cursor.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

char dlg5reflg = 0;

namespace {

// The reader takes draw numbers of at most four digits.
constexpr uint32_t kLastDrawNumber = 9999;

// The winning numbers and amounts, in the order they are checked, which is also their
// order in the draw line. The whole text is checked: a longer one is refused, never cut.
struct FieldRule {
    int id;
    size_t minDigits, maxDigits;
    bool amount; // yen, which the reader holds in 32 bits
};
constexpr std::array<FieldRule, 4> kFieldRules{{
    {IDC_DLG5_NUM4, 4, 4, false},
    {IDC_DLG5_KGK4, 1, 10, true},
    {IDC_DLG5_NUM3, 3, 3, false},
    {IDC_DLG5_KGK3, 1, 10, true},
}};
enum FieldValue { Num4, Kgk4, Num3, Kgk3 };

// The field's text, or nullopt when it is not valid. An amount above 4,294,967,295 would
// make the file unreadable at the next load.
std::optional<std::string> fieldValue(const FieldRule& rule, std::string_view text) {
    if (!isDigitText(text, rule.minDigits, rule.maxDigits) || (rule.amount && !digitsValue(text)))
        return std::nullopt;
    return std::string(text);
}

uint32_t amountOf(const std::string& text) {
    return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

// The draw line of the entry, in the compact form for a new draw. A stored draw is given
// in the full form: a game whose winning number and straight amount stay as stored keeps
// its stored box, set and Mini amounts, the published ones of a full-form file, and a game
// the user changed gets the amounts derived from its new values.
std::string entryLine(uint16_t number, const std::array<std::string, 4>& v, const NumInfo* stored) {
    std::string line = "D" + std::to_string(number) + ",";
    if (!stored)
        return line + v[Num4] + "," + v[Kgk4] + "," + v[Num3] + "," + v[Kgk3] + ",";
    NumInfo entry = *stored;
    v[Num4].copy(entry.num4, 4);
    v[Num3].copy(entry.num3, 3);
    entry.num4kgk[0] = amountOf(v[Kgk4]);
    entry.num3kgk[0] = amountOf(v[Kgk3]);
    NumInfo derived = entry;
    deriveCompactAmounts(derived);
    const bool same4 = v[Num4] == stored->num4 && entry.num4kgk[0] == stored->num4kgk[0];
    const bool same3 = v[Num3] == stored->num3 && entry.num3kgk[0] == stored->num3kgk[0];
    const NumInfo& four = same4 ? *stored : derived;
    const NumInfo& three = same3 ? *stored : derived;
    line += v[Num4] + "," + v[Kgk4] + "," + fullAmountFields(four, 4);
    return line + v[Num3] + "," + v[Kgk3] + "," + fullAmountFields(three, 3);
}

// A draw number the dialog does not take. A whole number names the next draw, as long
// as one can still be added; anything else is invalid input.
void refuseDrawNumber(TDialog& dialog, std::string_view text) {
    const uint32_t next = latestStoredDraw() + 1;
    if (!parseWholeNumber(text) || next > kLastDrawNumber) {
        showInvalidInput(dialog, IDC_DLG5_KAISU);
        return;
    }
    SubMsgBox(19, 0, SubLtoa(next));
    dialog.controls->setFocus(IDC_DLG5_KAISU);
}

} // namespace

std::optional<uint16_t> parseEntryDraw(std::string_view text) {
    // 0, five digits or a gap after the latest draw would break the numbering every
    // report labels its rows by.
    const std::optional<uint32_t> number = parseWholeNumber(text);
    if (!number || *number == 0 || *number > kLastDrawNumber || *number > latestStoredDraw() + 1)
        return std::nullopt;
    return static_cast<uint16_t>(*number);
}

NumDatChgDlg::NumDatChgDlg() : DataDialog(kDialog5) {
    dlg5reflg = 0;
}

void NumDatChgDlg::command(int id) {
    if (id == IDC_DLG5_OK)
        IDDDLG5Ok();
    else if (id == IDC_DLG5_CANCEL)
        IDDDLG5Can();
}

void NumDatChgDlg::IDDDLG5Ok() {
    switch (catchUp()) {
    case CatchUp::Unusable:
        return;
    case CatchUp::Reloaded:
        // The stored draw the user agreed to modify may be another one now.
        dlg5reflg = 0;
        m_confirmed = 0;
        break;
    case CatchUp::Current:
        break;
    }
    const std::string kaisu = controls->getText(IDC_DLG5_KAISU);
    const std::optional<uint16_t> number = parseEntryDraw(kaisu);
    if (!number) {
        refuseDrawNumber(*this, kaisu);
        return;
    }
    const NumInfo* stored = findDraw(*number);
    if (stored && !(dlg5reflg == 1 && m_confirmed == *number)) {
        if (SubMsgBox(7, 1) != MsgAnswer::Ok) {
            endAndReload();
            return;
        }
        controls->setText(IDC_DLG5_NUM3, stored->num3);
        controls->setText(IDC_DLG5_KGK3, SubLtoa2(stored->num3kgk[0]));
        controls->setText(IDC_DLG5_NUM4, stored->num4);
        controls->setText(IDC_DLG5_KGK4, SubLtoa2(stored->num4kgk[0]));
        controls->setFocus(IDC_DLG5_KGK3);
        dlg5reflg = 1;
        m_confirmed = *number;
        return;
    }
    dlg5reflg = 0;

    std::array<std::string, kFieldRules.size()> values;
    for (size_t i = 0; i < kFieldRules.size(); ++i) {
        std::optional<std::string> value =
            fieldValue(kFieldRules[i], controls->getText(kFieldRules[i].id));
        if (!value) {
            showInvalidInput(*this, kFieldRules[i].id);
            return;
        }
        values[i] = std::move(*value);
    }
    const DrawLine line{*number, entryLine(*number, values, stored)};
    DatUpdResult result;
    {
        WaitCursor wait;
        result = SubDatUpd({&line, 1}, kDirectEntryMerge);
    }
    // Rewritten by another program since the check above: decided again on its draws.
    if (result == DatUpdResult::Changed) {
        IDDDLG5Ok();
        return;
    }
    if (result == DatUpdResult::NoMemory)
        return;
    endAndReload();
}

void NumDatChgDlg::IDDDLG5Can() {
    cancelData();
}
