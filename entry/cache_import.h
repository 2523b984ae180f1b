#pragma once
// The browser-cache import: a month's result page, kept by Internet Explorer 2.0 or 3.0
// or by Netscape Navigator, found in the cache and its draws merged into NUMBERS.DAT.
// NumDatExuDlg (DIALOG_16), NumDatExuDlg2 (DIALOG_19) and NumDatNavDlg (DIALOG_20).

#include <string>
#include <string_view>
#include <vector>

#include "entry/data_dialog.h"
#include "entry/import_common.h"
#include "resources/dialogs.h"

// The page scan reads at most this much of a page.
inline constexpr size_t kScanWindow = 30000;

// The title suffix of a month, in CP932: the Heisei year of the two-digit Western year,
// "年" and the month, a number below 10 written as a blank and its digit.
std::string titleSuffix(unsigned year2, unsigned month);

// SubSrcPat: the first "*.HTM" file of folder, in name order, whose first 2000 characters
// hold the title key and suffix at one of the positions 0 to 179; its full name goes to
// page. False when there is none, and after message 14 when a file cannot be read.
bool SubSrcPat(const std::string& folder, std::string_view suffix, std::string& page);

// The draws of a page's scan window in page order; a draw still incomplete at the end of
// the window is not taken.
std::vector<ImportedDraw> scanCachePage(std::string_view window);

// SubBroScr: scans the page and merges its draws. 1 when the page cannot be read
// (message 14) or a draw was refused (mergeImported): nothing is written and nothing need
// be reloaded. 2, with nothing written, when another program has rewritten NUMBERS.DAT
// since the draws were loaded. 0 otherwise, also after a failed merge, which has shown its
// message.
int SubBroScr(const std::string& page);

enum class CacheBrowser { Ie2, Ie3, Navigator };

// The dialog the three browsers share: the year and month, then the import.
class CacheImportDlg : public DataDialog {
  public:
    CacheImportDlg(const DialogTemplate& resource, const YearMonthIds& ids, CacheBrowser browser)
        : DataDialog(resource), m_ids(ids), m_browser(browser) {}

    // The current year's last two digits and the current month.
    void SetupWindow() override;

  protected:
    // OK: the input checked, the page found and scanned, the history reloaded.
    void importMonth();

    const YearMonthIds& m_ids;

  private:
    // The page of the month under the browser's location, or false (message 14).
    bool findPage(const std::string& location, std::string_view yearText, unsigned year,
                  unsigned month, std::string& page);

    CacheBrowser m_browser;
};

class NumDatExuDlg : public CacheImportDlg {
  public:
    NumDatExuDlg() : CacheImportDlg(kDialog16, kDialog16Ids, CacheBrowser::Ie2) {}
    void command(int id) override;
    void IDDDLG16Ok() { importMonth(); }
    void IDDDLG16Can() { cancelData(); }
};

class NumDatExuDlg2 : public CacheImportDlg {
  public:
    NumDatExuDlg2() : CacheImportDlg(kDialog19, kDialog19Ids, CacheBrowser::Ie3) {}
    void command(int id) override;
    void IDDDLG19Ok() { importMonth(); }
    void IDDDLG19Can() { cancelData(); }
};

class NumDatNavDlg : public CacheImportDlg {
  public:
    NumDatNavDlg() : CacheImportDlg(kDialog20, kDialog20Ids, CacheBrowser::Navigator) {}
    void command(int id) override;
    void IDDDLG20Ok() { importMonth(); }
    void IDDDLG20Can() { cancelData(); }
};
