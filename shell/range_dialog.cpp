/*
 * Turns the typed range into the draw count in numsyuksu. OK passes the field through parseRange,
 * and both it and validParams rest on validate, so typed and preset values meet one bound.
 */
#include "shell/range_dialog.h"

#include <string>

#include "data/numinfo.h"
#include "reports/report_params.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

std::optional<uint16_t> parseRange(std::string_view text) {
    const std::optional<uint32_t> range = rangeValue(text.substr(0, 8), tkaisu, digitsValue);
    if (NumSyuEntDlg::validate(range))
        return std::nullopt;
    return static_cast<uint16_t>(*range);
}

// Returns 0 for a good range, otherwise the field's id: with tkaisu at 500, 0 and 500 pass, 501
// and nullopt do not.
int NumSyuEntDlg::validate(std::optional<uint32_t> range) {
    return range && *range <= tkaisu ? 0 : IDC_DLG4_RANGE;
}

bool NumSyuEntDlg::validParams() {
    return validate(numsyuksu) == 0;
}

void NumSyuEntDlg::SetupWindow() {
    controls->setText(IDC_DLG4_COUNT, SubLtoa(tkaisu));
}

void NumSyuEntDlg::command(int id) {
    if (id == IDC_DLG4_OK)
        IDDDLG4Ok();
    else if (id == IDC_DLG4_CANCEL)
        IDDDLG4Can();
}

void NumSyuEntDlg::IDDDLG4Ok() {
    const std::optional<uint16_t> range = parseRange(controls->getText(IDC_DLG4_RANGE));
    if (!range) {
        showInvalidInput(*this, IDC_DLG4_RANGE);
        return;
    }
    numsyuksu = *range;
    endOk();
}

void NumSyuEntDlg::IDDDLG4Can() {
    cancel();
}
