#include "reports/report_params.h"

#include <cstring>

#include "data/numinfo.h"

uint16_t numsyuksu = 0;
char dlg13useslt = 0;
char dlg11kijun[4] = {};
char youselnum[5] = {};
char dlg7useslt = 0;
uint16_t dlg7useslt2 = 0;
uint16_t dlg7sltfrm = 0;
uint16_t dlg7sltto = 0;
char dlg8useslt = 0;
char dlg8torf = 0;
uint16_t dlg15kijun = 0;
char dlg15useslt = 0;

ReportParams ReportParams::fromGlobals(uint16_t copies) {
    ReportParams p;
    p.copies = copies;
    if (copies & kCopyNumsyuksu)
        p.numsyuksu = ::numsyuksu;
    if (copies & kCopyDlg13useslt)
        p.dlg13useslt = ::dlg13useslt;
    if (copies & kCopyDlg11kijun)
        std::memcpy(p.dlg11kijun, ::dlg11kijun, sizeof p.dlg11kijun);
    if (copies & kCopyYouselnum)
        std::memcpy(p.youselnum, ::youselnum, sizeof p.youselnum);
    if (copies & kCopyDlg7) {
        p.dlg7useslt = ::dlg7useslt;
        p.dlg7useslt2 = ::dlg7useslt2;
        p.dlg7sltfrm = ::dlg7sltfrm;
        p.dlg7sltto = ::dlg7sltto;
    }
    if (copies & kCopyDlg8useslt)
        p.dlg8useslt = ::dlg8useslt;
    if (copies & kCopyDlg8torf)
        p.dlg8torf = ::dlg8torf;
    if (copies & kCopyDlg15kijun)
        p.dlg15kijun = ::dlg15kijun;
    if (copies & kCopyDlg15useslt)
        p.dlg15useslt = ::dlg15useslt;
    if ((copies & kCopySelected) && pnuminfoslt && pnuminfotop)
        p.selected = static_cast<int16_t>(pnuminfoslt - pnuminfotop);
    return p;
}

void ReportParams::restore() const {
    if (copies & kCopyNumsyuksu)
        ::numsyuksu = numsyuksu;
    if (copies & kCopyDlg13useslt)
        ::dlg13useslt = dlg13useslt;
    if (copies & kCopyDlg11kijun)
        std::memcpy(::dlg11kijun, dlg11kijun, sizeof dlg11kijun);
    if (copies & kCopyYouselnum)
        std::memcpy(::youselnum, youselnum, sizeof youselnum);
    if (copies & kCopyDlg7) {
        ::dlg7useslt = dlg7useslt;
        ::dlg7useslt2 = dlg7useslt2;
        ::dlg7sltfrm = dlg7sltfrm;
        ::dlg7sltto = dlg7sltto;
    }
    if (copies & kCopyDlg8useslt)
        ::dlg8useslt = dlg8useslt;
    if (copies & kCopyDlg8torf)
        ::dlg8torf = dlg8torf;
    if (copies & kCopyDlg15kijun)
        ::dlg15kijun = dlg15kijun;
    if (copies & kCopyDlg15useslt)
        ::dlg15useslt = dlg15useslt;
    if ((copies & kCopySelected) && selected >= 0 && selected < tkaisu && pnuminfotop)
        pnuminfoslt = pnuminfotop + selected;
}
