/*
 * Turns the two configured addresses into downloaded files, and lets the user edit those
 * addresses. A download first drops the addresses that fail the address test, hands the rest to
 * the downloader in one call, then walks the original list again to pair each address with its
 * outcome. The outcome is all or nothing: one failure or a cancel discards every file. The dialog
 * applies the same address test before it stores anything, so both paths agree on what an address
 * is.
 */
#include "entry/download.h"

#include <algorithm>
#include <cctype>

#include "host/downloader.h"
#include "host/settings.h"
#include "resources/dialogs.h"
#include "resources/download_texts.h"
#include "surface/msgbox.h"

namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://"};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               // The cast is needed because std::tolower is undefined for negative values, which a
               // plain char above 0x7F can be.
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// What follows the scheme; nullopt when there is no web scheme.
std::optional<std::string_view> afterScheme(std::string_view text) {
    for (const std::string_view scheme : kSchemes)
        if (startsWithNoCase(text, scheme))
            return text.substr(scheme.size());
    return std::nullopt;
}

// Without the blanks a pasted address often brings around it.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // A non-blank character exists here, so find_last_not_of cannot return npos.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A file the import can take: a header it knows and at least one row.
bool isResultFile(std::string_view bytes) {
    const PublishedFile file = parsePublished(bytes);
    return file.layout == CsvLayout::Ok && !file.rows.empty();
}

std::string number(uint64_t n) {
    return std::to_string(n);
}

// Why the fetch of an address failed, as message 27 gives it; "" for no failure.
std::string failureText(const Fetched& f) {
    switch (f.failure) {
    case FetchFailure::None:
    case FetchFailure::Cancelled:
        return {};
    case FetchFailure::Address:
        return std::string(kFetchAddressText);
    case FetchFailure::Status:
        return withInserts(kFetchStatusText, {number(f.status)});
    case FetchFailure::Stalled:
        return withInserts(kFetchStalledText, {number(kDownloadLimits.stallMilliseconds / 1000)});
    case FetchFailure::TooLarge:
        // Shifting by 20 turns bytes into whole MiB, rounding down.
        return withInserts(kFetchTooLargeText, {number(kDownloadLimits.bytes >> 20)});
    case FetchFailure::Redirects:
        return withInserts(kFetchRedirectsText, {number(kDownloadLimits.redirects)});
    case FetchFailure::Redirected:
        return std::string(kFetchRedirectedText);
    case FetchFailure::CutShort:
        return std::string(kFetchCutShortText);
    case FetchFailure::Certificate:
        return std::string(kFetchCertificateText);
    case FetchFailure::Network:
        return f.detail.empty() ? std::string(kFetchNetworkText)
                                : withInserts(kFetchNetworkDetailText, {f.detail});
    }
    return {};
}

} // namespace

bool isWebAddress(std::string_view text) {
    return afterScheme(text).has_value();
}

bool isFetchableAddress(std::string_view text) {
    const std::optional<std::string_view> rest = afterScheme(text);
    if (!rest || rest->empty() || rest->find_first_of("/?#") == 0)
        return false;
    // Compared as unsigned, so that bytes from 0x80 up are not taken for negative values below the
    // blank.
    return std::ranges::none_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F;
    });
}

std::array<std::string, 2> downloadAddresses() {
    return {settings().value(kNumbers3UrlKey, ""), settings().value(kNumbers4UrlKey, "")};
}

std::optional<std::vector<ResultFile>> downloadResultFiles(std::span<const std::string> addresses) {
    // Addresses the download does not take are not fetched at all.
    std::vector<std::string> fetchable;
    for (const std::string& address : addresses)
        if (isFetchableAddress(address))
            fetchable.push_back(address);
    std::vector<Fetched> fetched = downloader().fetch(fetchable);
    // Guarantees one result per fetched address, so the indexing below stays in range; a result
    // that did not come back counts as a network failure.
    fetched.resize(fetchable.size(), {FetchFailure::Network, 0, {}, {}});

    std::vector<ResultFile> files;
    std::string lines;
    bool cancelled = false;
    size_t next = 0;
    for (const std::string& address : addresses) {
        // The same test as in the filter above keeps next in step. With a bad address followed by
        // a good one, fetched has one entry: the first gets the Address failure and leaves next at
        // 0, the second takes fetched[0].
        Fetched f = isFetchableAddress(address) ? std::move(fetched[next++])
                                                : Fetched{FetchFailure::Address, 0, {}, {}};
        cancelled = cancelled || f.failure == FetchFailure::Cancelled;
        std::string why = failureText(f);
        // Only a fetch that succeeded is parsed, so a transport failure keeps its own reason.
        if (f.failure == FetchFailure::None && !isResultFile(f.bytes))
            why = kFetchNotResultsText;
        if (!why.empty())
            lines += (lines.empty() ? "" : "\n") + withInserts(kFetchFailureLine, {address, why});
        files.push_back({address, std::move(f.bytes)});
    }
    // A cancel is the user's own: nothing more to say.
    if (cancelled)
        return std::nullopt;
    if (!lines.empty()) {
        SubMsgBox(27, 0, lines);
        return std::nullopt;
    }
    return files;
}

namespace {

struct UrlField {
    int id;
    std::string_view key;
};
// Numbers 3 comes first: ok() fills typed by this index and passes typed[0] and typed[1] to
// validate() in that order.
constexpr UrlField kUrlFields[] = {
    {kDownloadAddressesDlgNumbers3, kNumbers3UrlKey},
    {kDownloadAddressesDlgNumbers4, kNumbers4UrlKey},
};

} // namespace

DownloadAddressesDlg::DownloadAddressesDlg(bool missing)
    : TDialog(kDialogDownloadAddresses.name), m_missing(missing) {}

// Returns the id of the first field refused, which ok() focuses, or 0 when both pass.
int DownloadAddressesDlg::validate(std::string_view numbers3, std::string_view numbers4) {
    if (!isFetchableAddress(trimmed(numbers3)))
        return kDownloadAddressesDlgNumbers3;
    if (!isFetchableAddress(trimmed(numbers4)))
        return kDownloadAddressesDlgNumbers4;
    return 0;
}

void DownloadAddressesDlg::SetupWindow() {
    if (m_missing)
        controls->setText(kDownloadAddressesDlgNote, kDownloadAddressesMissingNote);
    for (const UrlField& field : kUrlFields)
        controls->setText(field.id, settings().value(field.key, ""));
}

void DownloadAddressesDlg::command(int id) {
    if (id == kDownloadAddressesDlgOk)
        ok();
    else if (id == kDownloadAddressesDlgCancel)
        cancel();
}

void DownloadAddressesDlg::ok() {
    std::array<std::string, 2> typed;
    for (size_t i = 0; i < typed.size(); ++i)
        typed[i] = controls->getText(kUrlFields[i].id);
    if (const int field = validate(typed[0], typed[1])) {
        SubMsgBox(28, 0);
        controls->setFocus(field);
        return;
    }
    // Stored without the surrounding blanks that validate() ignored, since downloadResultFiles()
    // tests the stored text untrimmed and would refuse them.
    for (size_t i = 0; i < typed.size(); ++i)
        if (!settings().setValue(kUrlFields[i].key, trimmed(typed[i]))) {
            SubMsgBox(26, 0, kSettingsFileName);
            return;
        }
    endOk();
}
