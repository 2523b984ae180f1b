#pragma once
// Fetching the web's files over Qt Network, and the progress dialog that shows the
// transfers and cancels them.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "host/downloader.h"

class QProgressDialog;

// What a fetch shows while its transfers run: begin first, with what cancels them all,
// advance as bytes arrive, end once every transfer is over.
class FetchProgress {
  public:
    virtual ~FetchProgress() = default;
    virtual void begin(std::function<void()> cancel) = 0;
    // The bytes all transfers have received, and their total; 0 while a length is unknown.
    virtual void advance(int64_t received, int64_t total) = 0;
    virtual void end() = 0;
};

// A progress dialog modal to its owner; its ｷｬﾝｾﾙ ends the transfers.
class QtFetchProgressDialog : public FetchProgress {
  public:
    QtFetchProgressDialog();
    ~QtFetchProgressDialog() override;
    void setOwner(QWidget* owner) { m_owner = owner; }

    void begin(std::function<void()> cancel) override;
    void advance(int64_t received, int64_t total) override;
    void end() override;

  private:
    QPointer<QWidget> m_owner;
    std::unique_ptr<QProgressDialog> m_dialog;
};

// QNetworkAccessManager within the limits: http and https only, also for a redirect
// (never from https to http), at most limits.redirects of them, an end after
// limits.stallMilliseconds without a byte, and at most limits.bytes a file, refused as
// soon as the announced length or the bytes received pass it. An https server's
// certificate must verify: its errors end the transfer and are never ignored. Where no
// application runs (kazuyomi-report) the fetch makes a QCoreApplication of its own, so it
// needs no display.
class QtDownloader : public Downloader {
  public:
    // progress: shown while the transfers run; none for none.
    explicit QtDownloader(FetchProgress* progress = nullptr) : m_progress(progress) {}

    std::vector<Fetched> fetch(std::span<const std::string> addresses) override;

    DownloadLimits limits = kDownloadLimits; // tests shorten them

  private:
    FetchProgress* m_progress;
};
