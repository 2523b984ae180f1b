#include "entry/data_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "data/text_file.h"
#include "entry/ticket_file.h"
#include "fortune/fortune.h"
#include "host/wait_cursor.h"
#include "surface/msgbox.h"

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

DataDialog::DataDialog(const DialogTemplate& resource) : TDialog(resource.name) {
    glusesentru = 0;
}

void DataDialog::EvClose() {
    cancelData();
}

void DataDialog::reload() {
    loadHistory();
    glusesentru = 1;
}

void DataDialog::reloadNow() {
    if (m_closeReports)
        m_closeReports();
    // The draws the file held before: a merge appends after them. A catch-up while the
    // dialog is open reads another program's draws, which are not this merge's to check.
    const uint16_t before = chgtkaisu;
    reload();
    if (m_reload && !(glmnuenbf & kMnuNoData) && chgtkaisu > before)
        checkNewDraws(static_cast<uint16_t>(before + 1), chgtkaisu);
}

DataDialog::CatchUp DataDialog::catchUp() {
    try {
        std::string bytes;
        if (readWholeFile(kDatName, bytes) == FileRead::Ok && isLoadedHistory(bytes))
            return CatchUp::Current;
    } catch (const std::bad_alloc&) {
        // The merge runs out of memory too, and says so.
        return CatchUp::Current;
    }
    reloadNow();
    SubMsgBox(24, 0);
    if (!(glmnuenbf & kMnuNoData))
        return CatchUp::Reloaded;
    controls->endDialog(kDialogEnded);
    return CatchUp::Unusable;
}

void DataDialog::endAndReload() {
    m_reload = true;
    controls->endDialog(kDialogEnded);
}

void DataDialog::cancelData() {
    glusesentru = 0;
    controls->endDialog(kDialogEnded);
}
