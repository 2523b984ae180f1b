#pragma once
// The seam behind fetching files from the web: the programs fetch over Qt Network, tests
// answer from a script. Only http and https are fetched, within the limits below.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What one fetch may take: so many redirects, so long without a byte, so many bytes.
struct DownloadLimits {
    int redirects = 5;
    int stallMilliseconds = 30'000;
    uint64_t bytes = uint64_t{64} << 20;
};
inline constexpr DownloadLimits kDownloadLimits{};

enum class FetchFailure {
    None,
    Address,     // not an http or https address
    Status,      // the server answered with an error status
    Stalled,     // no byte arrived for the stall limit
    TooLarge,    // the file's length, or the bytes received, passed the size limit
    Redirects,   // more redirects than the limit: a loop, as a rule
    Redirected,  // a redirect to a scheme other than http or https, or from https to http
    CutShort,    // the connection ended before the length the server gave
    Certificate, // the server's certificate did not verify
    Network,     // no connection, or another transfer error; detail says which
    Cancelled,   // the user cancelled the transfers
};

struct Fetched {
    FetchFailure failure = FetchFailure::None;
    int status = 0;     // the HTTP status of the answer, 0 when there was none
    std::string detail; // the platform's words for a Network failure
    std::string bytes;  // the file, when failure is None
};

class Downloader {
  public:
    virtual ~Downloader() = default;
    // Fetches every address at once and returns what each gave, in order. Cancelling
    // ends them all: each that had not finished is Cancelled.
    virtual std::vector<Fetched> fetch(std::span<const std::string> addresses) = 0;
};

// Installs the downloader used from now on; nullptr restores the default, which fetches
// nothing (each address a Network failure). It must outlive its installation.
void setDownloader(Downloader* downloader);
Downloader& downloader();
