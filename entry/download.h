#pragma once
// The download of the published result files: the two addresses in the settings, their
// dialog, and the fetch whose files the import's preview then shows.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entry/csv_import.h"
#include "host/dialog.h"

// The settings of the addresses of the Numbers 3 and Numbers 4 result files. No address
// is built in: a player names the source they trust.
inline constexpr std::string_view kNumbers3UrlKey = "update/numbers3Url";
inline constexpr std::string_view kNumbers4UrlKey = "update/numbers4Url";

// True when text begins with http:// or https:// (the scheme in any case): an address to
// fetch rather than a file name.
bool isWebAddress(std::string_view text);
// True for a web address the download takes: a host after the scheme, and no blank or
// control character anywhere.
bool isFetchableAddress(std::string_view text);

// The two addresses as set, Numbers 3 first; "" for one that is not set.
std::array<std::string, 2> downloadAddresses();

// Fetches the addresses at once, each of which must give a result file (CSV with a
// header the import knows and at least one row). The files, named by their addresses, in
// order; nullopt when the user cancelled (nothing is shown) or one failed: message 27 then
// names each address that failed and why.
std::optional<std::vector<ResultFile>> downloadResultFiles(std::span<const std::string> addresses);

// The dialog of the two addresses, stored in the settings on OK. An address
// that is not one is refused with message 28; settings that cannot be written with
// message 26, the dialog staying open.
class DownloadAddressesDlg : public TDialog {
  public:
    // missing: opened by the download for want of an address, which the note says.
    explicit DownloadAddressesDlg(bool missing = false);

    // The rule of what an OK stores: two fetchable addresses, blanks around them aside.
    static int validate(std::string_view numbers3, std::string_view numbers4);

    void SetupWindow() override;
    void command(int id) override;
    void ok();

  private:
    bool m_missing;
};
