#include "reports/past2/rate_dialogs.h"

#include <cstring>
#include <string>

#include "data/numinfo.h"
#include "reports/report_params.h"
#include "surface/cp932.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

std::optional<uint16_t> readRangeField(std::string_view text) {
    const std::optional<uint32_t> value = rangeValue(text, tkaisu, parseWholeNumber);
    if (!value || *value > tkaisu)
        return std::nullopt;
    return static_cast<uint16_t>(*value);
}

std::optional<uint16_t> readCountField(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    return readRangeField(text);
}

void NumKakjunksuDlg::SetupWindow() {
    controls->setChecked(IDC_DLG13_BYRATE, true);
    controls->setText(IDC_DLG13_COUNT, SubLtoa(tkaisu));
}

void NumKakjunksuDlg::Command(int id) {
    if (id == IDC_DLG13_OK)
        IDDDLG13Ok();
    else if (id == IDC_DLG13_CANCEL)
        Cancel();
}

void NumKakjunksuDlg::IDDDLG13Ok() {
    const std::optional<uint16_t> range = readRangeField(controls->getText(IDC_DLG13_RANGE));
    if (!range) {
        // This dialog takes the focus back itself, not to the field.
        showInvalidInput(*this, 0);
        return;
    }
    dlg13useslt = controls->isChecked(IDC_DLG13_BYRATE) ? 1 : 2;
    numsyuksu = *range;
    EndOk();
}

void NumSyustigrpDlg::SetupWindow() {
    controls->setText(IDC_DLG14_COUNT, SubLtoa(tkaisu));
}

void NumSyustigrpDlg::Command(int id) {
    if (id == IDC_DLG14_OK)
        IDDDLG14Ok();
    else if (id == IDC_DLG14_CANCEL)
        Cancel();
}

void NumSyustigrpDlg::IDDDLG14Ok() {
    const std::optional<uint16_t> range = readRangeField(controls->getText(IDC_DLG14_RANGE));
    if (!range)
        showInvalidInput(*this, IDC_DLG14_RANGE);
    const std::optional<uint16_t> start = readCountField(controls->getText(IDC_DLG14_START));
    if (!start && range)
        showInvalidInput(*this, IDC_DLG14_START);
    if (!range || !start)
        return;
    numsyuksu = *range;
    dlg14kakkai = *start;
    EndOk();
}

void NumSyusyuDlg::SetupWindow() {
    controls->setChecked(IDC_DLG15_BYRATE, true);
    controls->setText(IDC_DLG15_COUNT, SubLtoa(tkaisu));
}

void NumSyusyuDlg::Command(int id) {
    if (id == IDC_DLG15_OK)
        IDDDLG15Ok();
    else if (id == IDC_DLG15_CANCEL)
        Cancel();
}

void NumSyusyuDlg::IDDDLG15Ok() {
    const std::optional<uint16_t> range = readRangeField(controls->getText(IDC_DLG15_RANGE));
    if (!range)
        showInvalidInput(*this, IDC_DLG15_RANGE);
    const std::optional<uint16_t> base = readCountField(controls->getText(IDC_DLG15_BASE));
    if (!base && range)
        showInvalidInput(*this, IDC_DLG15_BASE);
    if (!range || !base)
        return;
    dlg15useslt = controls->isChecked(IDC_DLG15_BYRATE) ? 1 : 2;
    dlg15kijun = *base;
    // No draw of the range may lack its K draws before it.
    numsyuksu = *range + *base > tkaisu ? static_cast<uint16_t>(tkaisu - *base) : *range;
    EndOk();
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

void NumTaSyuDlg::Command(int id) {
    if (id == IDC_DLG8_OK)
        IDDDLG8Ok();
    else if (id == IDC_DLG8_CANCEL)
        Cancel();
}

void NumTaSyuDlg::IDDDLG8Ok() {
    const int flag = controls->isChecked(IDC_DLG8_POS1)   ? 0x10
                     : controls->isChecked(IDC_DLG8_POS2) ? 0x20
                     : controls->isChecked(IDC_DLG8_POS3) ? 0x40
                                                          : 0x80;
    // Only the first character counts.
    const std::string digit = controls->getText(IDC_DLG8_DIGIT);
    if (digit.empty() || digit[0] < '0' || digit[0] > '9') {
        showInvalidInput(*this, IDC_DLG8_DIGIT);
        return;
    }
    const std::optional<uint16_t> range = readRangeField(controls->getText(IDC_DLG8_RANGE));
    if (!range) {
        showInvalidInput(*this, IDC_DLG8_RANGE);
        return;
    }
    // Numbers 3 has no fourth position, should its button be chosen all the same.
    if (dlg8torf == 3 && flag == 0x80) {
        showInvalidInput(*this, IDC_DLG8_POS1);
        return;
    }
    dlg8useslt = static_cast<char>(flag + (digit[0] - '0'));
    numsyuksu = *range;
    EndOk();
}

bool isDropBase(std::string_view base) {
    return isDigitText(base, 2, 3);
}

void Num1OtoshiDlg::SetupWindow() {
    controls->setText(IDC_DLG11_COUNT, SubLtoa(tkaisu));
}

void Num1OtoshiDlg::Command(int id) {
    if (id == IDC_DLG11_OK)
        IDDDLG11Ok();
    else if (id == IDC_DLG11_CANCEL)
        Cancel();
}

void Num1OtoshiDlg::IDDDLG11Ok() {
    // The first four characters are read: a base is two or three digits, nothing after.
    const std::string base = controls->getText(IDC_DLG11_BASE);
    if (!isDropBase(base)) {
        showInvalidInput(*this, IDC_DLG11_BASE);
        return;
    }
    const std::string rangeText = controls->getText(IDC_DLG11_RANGE);
    const std::optional<uint16_t> range = readRangeField(cp932Prefix(rangeText, 4));
    if (!range) {
        showInvalidInput(*this, IDC_DLG11_RANGE);
        return;
    }
    numsyuksu = *range;
    std::memset(dlg11kijun, 0, sizeof dlg11kijun);
    std::memcpy(dlg11kijun, base.data(), base.size());
    EndOk();
}

void setDlg8torf3() {
    dlg8torf = 3;
}

void setDlg8torf4() {
    dlg8torf = 4;
}

void adjustSlideRange() {
    dlg14selmax = numsyuksu;
    if (numsyuksu > dlg14kakkai)
        numsyuksu = dlg14kakkai;
}
