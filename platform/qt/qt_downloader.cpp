/*
 * Runs a batch of web downloads side by side and returns once each has ended, although Qt Network
 * itself reports through signals. fetch starts one GET per usable address, and the signals of each
 * reply fill in its Transfer while a local event loop runs. A stall, a broken limit or the user's
 * cancel aborts the reply, which still ends by its finished signal, so there is one place where a
 * started transfer becomes done. The last one to end quits the loop.
 */
#include "platform/qt/qt_downloader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "platform/qt/qt_text.h"
#include "resources/download_texts.h"

namespace {

bool isWebScheme(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// What the reply's own end says, when the fetch set no failure of its own.
FetchFailure failureOf(const QNetworkReply& reply, int status) {
    switch (reply.error()) {
    case QNetworkReply::NoError:
        // Qt reports no error for an answer such as 304, so the status must be checked too.
        return status >= 200 && status <= 299 ? FetchFailure::None : FetchFailure::Status;
    case QNetworkReply::TooManyRedirectsError:
        return FetchFailure::Redirects;
    case QNetworkReply::InsecureRedirectError:
        return FetchFailure::Redirected;
    case QNetworkReply::ProtocolUnknownError:
        // Qt follows a redirect only to http or https.
        return status >= 300 && status <= 399 ? FetchFailure::Redirected : FetchFailure::Network;
    case QNetworkReply::RemoteHostClosedError:
        // Closed after the answer began: the file is cut short.
        return status ? FetchFailure::CutShort : FetchFailure::Network;
    default:
        // Qt turns statuses from 400 up into errors of their own: a 404 comes here and gives
        // Status, while a failed name lookup has status 0 and gives Network.
        return status >= 400 ? FetchFailure::Status : FetchFailure::Network;
    }
}

// One transfer, and what it came to.
struct Transfer {
    // Owned by the manager. Null for an address refused before sending, whose done is already set,
    // so fail does not touch it.
    QNetworkReply* reply = nullptr;
    QTimer stall;
    QByteArray bytes;
    int64_t length = 0; // as the server announced it, 0 for unknown
    bool done = false;
    Fetched result;

    // Ends the transfer with failure, unless it failed already.
    void fail(FetchFailure failure) {
        // The first failure stays. It is set before abort, because abort makes the reply emit
        // finished, and that handler would otherwise classify the aborted reply itself.
        if (result.failure == FetchFailure::None)
            result.failure = failure;
        if (!done)
            reply->abort();
    }
};

// The fetch's own application, where none runs.
std::unique_ptr<QCoreApplication> applicationIfNone() {
    if (QCoreApplication::instance())
        return nullptr;
    // Static because QCoreApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "kazuyomi";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

// Defined here, where QProgressDialog is a complete type, as the unique_ptr needs to delete it.
QtFetchProgressDialog::QtFetchProgressDialog() = default;
QtFetchProgressDialog::~QtFetchProgressDialog() = default;

void QtFetchProgressDialog::begin(std::function<void()> cancel) {
    m_dialog = std::make_unique<QProgressDialog>(m_owner);
    m_dialog->setWindowTitle(QStringLiteral("カズヨミ"));
    m_dialog->setLabelText(toQString(kFetchProgressText));
    m_dialog->setCancelButtonText(toQString(kFetchCancelText));
    // An empty range shows a busy bar until advance learns a total.
    m_dialog->setRange(0, 0);
    // The bar can be full before the last finished signal; the dialog must neither reset nor hide
    // then, but wait for end.
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // Closing the dialog's window emits canceled too, so that also ends the transfers.
    QObject::connect(m_dialog.get(), &QProgressDialog::canceled, m_dialog.get(), std::move(cancel));
    m_dialog->show();
}

void QtFetchProgressDialog::advance(int64_t received, int64_t total) {
    if (!m_dialog || total <= 0)
        return;
    m_dialog->setRange(0, 1000);
    // In thousandths: 250000 of 1000000 bytes gives 250. As the dialog is modal, setValue
    // processes pending events, so transfer handlers and the cancel may run before it returns.
    m_dialog->setValue(static_cast<int>(std::min(received, total) * 1000 / total));
}

void QtFetchProgressDialog::end() {
    m_dialog.reset();
}

std::vector<Fetched> QtDownloader::fetch(std::span<const std::string> addresses) {
    const std::unique_ptr<QCoreApplication> application = applicationIfNone();
    QEventLoop loop;
    // The handlers hold references to a Transfer, so each lives on the heap and stays put when the
    // vector grows.
    std::vector<std::unique_ptr<Transfer>> transfers;
    // Gone before the transfers, with the replies whose handlers refer to them.
    QNetworkAccessManager manager;
    const auto allDone = [&] {
        return std::ranges::all_of(transfers, [](const auto& t) { return t->done; });
    };
    const auto changed = [&] {
        int64_t received = 0, total = 0;
        bool known = true;
        for (const auto& t : transfers) {
            received += t->bytes.size();
            total += t->length;
            known = known && t->length > 0;
        }
        // One unannounced length makes the sum meaningless as a total, so advance is told 0.
        if (m_progress)
            m_progress->advance(received, known ? total : 0);
        if (allDone())
            loop.quit();
    };

    for (const std::string& address : addresses) {
        // A refused address gets an entry too, so the results match the addresses in number and
        // order.
        Transfer& t = *transfers.emplace_back(std::make_unique<Transfer>());
        const QUrl url(toQString(address));
        if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty()) {
            t.result.failure = FetchFailure::Address;
            t.done = true;
            continue;
        }
        QNetworkRequest request(url);
        // Redirects to http and https only, and never from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(limits.redirects);
        t.reply = manager.get(request);
        QNetworkReply* reply = t.reply;

        t.stall.setSingleShot(true);
        t.stall.setInterval(limits.stallMilliseconds);
        QObject::connect(&t.stall, &QTimer::timeout, reply,
                         [&t] { t.fail(FetchFailure::Stalled); });
        // Runs from the request on, so the limit also covers connecting and waiting for the first
        // answer.
        t.stall.start();

        QObject::connect(reply, &QNetworkReply::redirected, reply, [&t] { t.stall.start(); });
        // Never ignored, so the handshake fails and the reply ends; this says why.
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&t] {
            if (t.result.failure == FetchFailure::None)
                t.result.failure = FetchFailure::Certificate;
        });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&t, this, changed] {
            const QVariant length = t.reply->header(QNetworkRequest::ContentLengthHeader);
            t.length = length.isValid() ? length.toLongLong() : 0;
            // A negative length becomes huge as an unsigned number and is refused here as well.
            if (static_cast<uint64_t>(t.length) > limits.bytes)
                return t.fail(FetchFailure::TooLarge);
            t.stall.start();
            changed();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&t, this, changed] {
            t.bytes += t.reply->readAll();
            if (static_cast<uint64_t>(t.bytes.size()) > limits.bytes)
                return t.fail(FetchFailure::TooLarge);
            t.stall.start();
            changed();
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [&t, this, changed] {
            // fail marks a result even after done, so a timer left running could turn a complete
            // file into Stalled while others still load.
            t.stall.stop();
            t.done = true;
            t.result.status = t.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (t.result.failure == FetchFailure::None)
                t.result.failure = failureOf(*t.reply, t.result.status);
            if (t.result.failure == FetchFailure::None) {
                t.bytes += t.reply->readAll();
                if (static_cast<uint64_t>(t.bytes.size()) > limits.bytes)
                    t.result.failure = FetchFailure::TooLarge;
            }
            if (t.result.failure == FetchFailure::Network)
                t.result.detail = t.reply->errorString().toStdString();
            // Bytes are handed over only on success; a partial file stays behind in the Transfer.
            if (t.result.failure == FetchFailure::None)
                t.result.bytes = t.bytes.toStdString();
            changed();
        });
    }

    // With every address refused no signal would come to quit the loop, so it must not start.
    if (!allDone()) {
        if (m_progress)
            m_progress->begin([&] {
                for (const auto& t : transfers)
                    if (!t->done)
                        t->fail(FetchFailure::Cancelled);
            });
        // Asked again because a quit before exec has no effect, and the loop would then wait
        // forever.
        if (!allDone())
            loop.exec();
        if (m_progress)
            m_progress->end();
    }
    std::vector<Fetched> results;
    for (const auto& t : transfers)
        results.push_back(std::move(t->result));
    return results;
}
