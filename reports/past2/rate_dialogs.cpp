/*
 * Parses the text fields of five parameter dialogs and stores the results in the globals the
 * reports read. An OK handler turns its fields into optionals, passes them to the static validate,
 * and writes the globals and calls endOk once that returns 0. Otherwise validate has returned the
 * control id of the first failing field, and nothing is stored. validParams puts the stored
 * globals through the same validate, so a change to a rule affects both paths. The five dialogs
 * share numsyuksu, so each OK replaces the range left by another dialog.
 */
#include "reports/past2/rate_dialogs.h"

#include <cstring>
#include <string>

#include "data/numinfo.h"
#include "reports/param_adjustments.h"
#include "reports/report_params.h"
#include "surface/cp932.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

namespace {

std::optional<uint32_t> readRangeField(std::string_view text) {
    return rangeValue(text, tkaisu, parseWholeNumber);
}

// An empty optional, meaning text that gave no number, fails here just like a count above tkaisu.
// Zero passes, so a range or base of 0 is accepted.
bool withinDraws(std::optional<uint32_t> count) {
    return count && *count <= tkaisu;
}

bool isOrder(char order) {
    return order == 1 || order == 2;
}

// No draw of the rate of rates' range may lack its K draws before it.
bool hasItsBase(uint32_t range, uint32_t base) {
    // Both callers run validate first, so each term is at most tkaisu and the sum cannot wrap.
    // With tkaisu 1000, range 980 and base 20 just fit, while 981 and 20 do not.
    return range + base <= tkaisu;
}

} // namespace

int NumKakjunksuDlg::validate(std::optional<uint32_t> range, char order) {
    if (!withinDraws(range))
        return IDC_DLG13_RANGE;
    return isOrder(order) ? 0 : IDC_DLG13_BYRATE;
}

bool NumKakjunksuDlg::validParams() {
    return validate(numsyuksu, dlg13useslt) == 0;
}

void NumKakjunksuDlg::SetupWindow() {
    controls->setChecked(IDC_DLG13_BYRATE, true);
    controls->setText(IDC_DLG13_COUNT, SubLtoa(tkaisu));
}

void NumKakjunksuDlg::command(int id) {
    if (id == IDC_DLG13_OK)
        IDDDLG13Ok();
    else if (id == IDC_DLG13_CANCEL)
        cancel();
}

void NumKakjunksuDlg::IDDDLG13Ok() {
    const std::optional<uint32_t> range = readRangeField(controls->getText(IDC_DLG13_RANGE));
    const char order = controls->isChecked(IDC_DLG13_BYRATE) ? 1 : 2;
    // The returned id serves as a plain yes or no here, unlike in the other handlers, which pass
    // it on as the field to return to.
    if (validate(range, order)) {
        // This dialog takes the focus back itself, not to the field.
        showInvalidInput(*this, 0);
        return;
    }
    dlg13useslt = order;
    numsyuksu = static_cast<uint16_t>(*range);
    endOk();
}

int NumSyustigrpDlg::validate(std::optional<uint32_t> range, std::optional<uint32_t> start) {
    if (!withinDraws(range))
        return IDC_DLG14_RANGE;
    return withinDraws(start) ? 0 : IDC_DLG14_START;
}

// The range is checked through dlg14selmax, which the OK handler does not write, and numsyuksu
// must equal the first frame's range derived from it. Right after OK, before the slide adjustment,
// this need not hold.
bool NumSyustigrpDlg::validParams() {
    return validate(dlg14selmax, dlg14kakkai) == 0 &&
           numsyuksu == firstFrameRange(dlg14selmax, dlg14kakkai);
}

void NumSyustigrpDlg::SetupWindow() {
    controls->setText(IDC_DLG14_COUNT, SubLtoa(tkaisu));
}

void NumSyustigrpDlg::command(int id) {
    if (id == IDC_DLG14_OK)
        IDDDLG14Ok();
    else if (id == IDC_DLG14_CANCEL)
        cancel();
}

void NumSyustigrpDlg::IDDDLG14Ok() {
    const std::optional<uint32_t> range = readRangeField(controls->getText(IDC_DLG14_RANGE));
    // Parsed directly instead of through readRangeField, so an empty start does not turn into
    // tkaisu.
    const std::optional<uint32_t> start = parseWholeNumber(controls->getText(IDC_DLG14_START));
    if (const int field = validate(range, start)) {
        showInvalidInput(*this, field);
        return;
    }
    numsyuksu = static_cast<uint16_t>(*range);
    dlg14kakkai = static_cast<uint16_t>(*start);
    endOk();
}

int NumSyusyuDlg::validate(std::optional<uint32_t> range, std::optional<uint32_t> base,
                           char order) {
    if (!withinDraws(range))
        return IDC_DLG15_RANGE;
    if (!withinDraws(base))
        return IDC_DLG15_BASE;
    return isOrder(order) ? 0 : IDC_DLG15_BYRATE;
}

// The order of the two tests matters: validate bounds both values before hasItsBase adds them.
bool NumSyusyuDlg::validParams() {
    return validate(numsyuksu, dlg15kijun, dlg15useslt) == 0 && hasItsBase(numsyuksu, dlg15kijun);
}

void NumSyusyuDlg::SetupWindow() {
    controls->setChecked(IDC_DLG15_BYRATE, true);
    controls->setText(IDC_DLG15_COUNT, SubLtoa(tkaisu));
}

void NumSyusyuDlg::command(int id) {
    if (id == IDC_DLG15_OK)
        IDDDLG15Ok();
    else if (id == IDC_DLG15_CANCEL)
        cancel();
}

void NumSyusyuDlg::IDDDLG15Ok() {
    const std::optional<uint32_t> range = readRangeField(controls->getText(IDC_DLG15_RANGE));
    const std::optional<uint32_t> base = parseWholeNumber(controls->getText(IDC_DLG15_BASE));
    const char order = controls->isChecked(IDC_DLG15_BYRATE) ? 1 : 2;
    if (const int field = validate(range, base, order)) {
        showInvalidInput(*this, field);
        return;
    }
    dlg15useslt = order;
    dlg15kijun = static_cast<uint16_t>(*base);
    // A range too long for its base is shortened, not refused. With tkaisu 1000, range 990 and
    // base 20 store 980, which makes the sum exactly tkaisu and so satisfies validParams. A base
    // equal to tkaisu leaves a range of 0.
    numsyuksu = static_cast<uint16_t>(hasItsBase(*range, *base) ? *range : tkaisu - *base);
    endOk();
}

int NumTaSyuDlg::validate(unsigned position, std::optional<uint32_t> digit,
                          std::optional<uint32_t> range) {
    if (!digit || *digit > 9)
        return IDC_DLG8_DIGIT;
    if (!withinDraws(range))
        return IDC_DLG8_RANGE;
    // Numbers 3 has no fourth position, should its blank button be chosen all the same.
    const bool ofGame = position == 0x10 || position == 0x20 || position == 0x40 ||
                        (position == 0x80 && dlg8torf == 4);
    // A dlg8torf other than 3 or 4 fails whatever the position, and the first position's button is
    // reported as the field.
    return (dlg8torf == 3 || dlg8torf == 4) && ofGame ? 0 : IDC_DLG8_POS1;
}

bool NumTaSyuDlg::validParams() {
    // Undoes the packing of IDDDLG8Ok: the high four bits are the position flag, the low four the
    // digit. 0x47 gives position 0x40 and digit 7; a low part of 10 to 15 is refused by the digit
    // rule.
    const auto flags = static_cast<uint8_t>(dlg8useslt);
    return validate(flags & 0xF0, flags & 0x0F, numsyuksu) == 0;
}

void NumTaSyuDlg::SetupWindow() {
    // Numbers 3 has no fourth position: its button is blank and cannot be chosen.
    if (dlg8torf == 3) {
        controls->setText(IDC_DLG8_POS4, "");
        controls->setEnabled(IDC_DLG8_POS4, false);
    }
    controls->setChecked(IDC_DLG8_POS1, true);
    controls->setText(IDC_DLG8_COUNT, SubLtoa(tkaisu));
}

void NumTaSyuDlg::command(int id) {
    if (id == IDC_DLG8_OK)
        IDDDLG8Ok();
    else if (id == IDC_DLG8_CANCEL)
        cancel();
}

void NumTaSyuDlg::IDDDLG8Ok() {
    // The fourth position is the fallback: 0x80 results whenever none of the first three buttons
    // is checked, even if the fourth is not checked either. For Numbers 3 validate then refuses
    // it.
    const unsigned position = controls->isChecked(IDC_DLG8_POS1)   ? 0x10
                              : controls->isChecked(IDC_DLG8_POS2) ? 0x20
                              : controls->isChecked(IDC_DLG8_POS3) ? 0x40
                                                                   : 0x80;
    // Only the first character counts.
    const std::optional<uint32_t> digit =
        digitsValue(controls->getText(IDC_DLG8_DIGIT).substr(0, 1));
    const std::optional<uint32_t> range = readRangeField(controls->getText(IDC_DLG8_RANGE));
    if (const int field = validate(position, digit, range)) {
        showInvalidInput(*this, field);
        return;
    }
    // The digit is at most 9 here, so adding it never disturbs the flag bits: 0x20 and 7 give
    // 0x27.
    dlg8useslt = static_cast<char>(position + *digit);
    numsyuksu = static_cast<uint16_t>(*range);
    endOk();
}

int Num1OtoshiDlg::validate(std::string_view base, std::optional<uint32_t> range) {
    if (!isDigitText(base, 2, 3))
        return IDC_DLG11_BASE;
    return withinDraws(range) ? 0 : IDC_DLG11_RANGE;
}

bool Num1OtoshiDlg::validParams() {
    // strnlen stops at the array's size, so a buffer without a terminating zero is not read past
    // its end.
    return validate({dlg11kijun, strnlen(dlg11kijun, sizeof dlg11kijun)}, numsyuksu) == 0;
}

void Num1OtoshiDlg::SetupWindow() {
    controls->setText(IDC_DLG11_COUNT, SubLtoa(tkaisu));
}

void Num1OtoshiDlg::command(int id) {
    if (id == IDC_DLG11_OK)
        IDDDLG11Ok();
    else if (id == IDC_DLG11_CANCEL)
        cancel();
}

void Num1OtoshiDlg::IDDDLG11Ok() {
    // The first four characters are read: a base is two or three digits, nothing after.
    const std::string base = controls->getText(IDC_DLG11_BASE);
    const std::string rangeText = controls->getText(IDC_DLG11_RANGE);
    const std::optional<uint32_t> range = readRangeField(cp932Prefix(rangeText, 4));
    if (const int field = validate(base, range)) {
        showInvalidInput(*this, field);
        return;
    }
    numsyuksu = static_cast<uint16_t>(*range);
    // Clearing the whole buffer first keeps digits of a longer earlier base from surviving: "45"
    // stored after "123" must not read back as "453". validate has already limited the length
    // copied to three.
    std::memset(dlg11kijun, 0, sizeof dlg11kijun);
    std::memcpy(dlg11kijun, base.data(), base.size());
    endOk();
}
