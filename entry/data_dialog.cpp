#include "entry/data_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/fortune.h"
#include "host/wait_cursor.h"

char glusesentru = 0;

void loadHistory() {
    WaitCursor wait;
    freeNumInfo();
    if (InitRtn() == 1)
        InitTblMak();
}

uint32_t latestStoredDraw() {
    uint32_t latest = 0;
    for (uint16_t i = 0; pnuminfotop && i < tkaisu; ++i)
        latest = std::max<uint32_t>(latest, std::strtoul(pnuminfotop[i].kaisu, nullptr, 10));
    return latest;
}

std::optional<uint32_t> parseWholeNumber(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    return digitsValue(text.substr(start));
}

DataDialog::DataDialog(const DialogTemplate& resource) : TDialog(resource) {
    glusesentru = 0;
}

void DataDialog::EvClose() {
    CancelData();
}

void DataDialog::Reload() {
    loadHistory();
    glusesentru = 1;
}

void DataDialog::endAndReload() {
    m_reload = true;
    controls->endDialog(kDialogEnded);
}

void DataDialog::CancelData() {
    glusesentru = 0;
    controls->endDialog(kDialogEnded);
}
