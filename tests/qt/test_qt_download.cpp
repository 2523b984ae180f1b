// The download over Qt Network against servers of the test's own on 127.0.0.1: what each
// fetch comes to within its limits, the cancel of the transfers, and the command from the
// addresses' dialog to the preview of what was fetched.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/numinfo.h"
#include "entry/download.h"
#include "platform/headless/scripted_desktop.h"
#include "platform/qt/qt_downloader.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "tests/qt/qt_shell_test.h"
#include "tests/support/loopback_server.h"

namespace {

// Fetches one address with a downloader of its own, so no state passes from one call to the next.
// The result is the first of the list, since fetch answers with one entry for each address.
Fetched fetchOne(const std::string& address, DownloadLimits limits = kDownloadLimits) {
    QtDownloader downloader;
    downloader.limits = limits;
    const std::string addresses[] = {address};
    return downloader.fetch(addresses).front();
}

// Limits whose stall ends a test quickly; the others as the program's.
DownloadLimits shortStall() {
    // Starts from the default limits and shortens only the stall to 200 ms, so a case that uses it
    // can end early for no other reason.
    DownloadLimits limits;
    limits.stallMilliseconds = 200;
    return limits;
}

// One heading and one draw, 124 bytes in all. The tests that promise 1000 bytes and send this
// leave the file clearly unfinished.
const std::string kCsv = "draw_no,winning_number,digit3,straight_payout,box_payout,"
                         "set_straight_payout,set_box_payout,mini_payout\n1,123,3,900,0,0,0,0\n";

TEST(QtDownloaderTest, TwoFilesComeWholeAtOnce) {
    // The second one large enough to come in many pieces.
    std::string large;
    // Grows to just over 3 MiB in whole copies of kCsv, which stays well below the 64 MiB limit.
    while (large.size() < (3 << 20))
        large += kCsv;
    const LoopbackServer server({{"/n3.csv", fileAnswer(kCsv)}, {"/n4.csv", fileAnswer(large)}});
    QtDownloader downloader;
    const std::string addresses[] = {server.address("/n3.csv"), server.address("/n4.csv")};
    // The results stand in the order of the addresses, whichever transfer finishes first.
    const std::vector<Fetched> fetched = downloader.fetch(addresses);
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched[0].failure, FetchFailure::None);
    EXPECT_EQ(fetched[0].status, 200);
    EXPECT_EQ(fetched[0].bytes, kCsv);
    EXPECT_EQ(fetched[1].failure, FetchFailure::None);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not megabytes of text.
    EXPECT_TRUE(fetched[1].bytes == large) << fetched[1].bytes.size() << " bytes";
}

TEST(QtDownloaderTest, EachFailureIsToldApart) {
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    struct Case {
        const char* what;
        Route route; // served at /f
        DownloadLimits limits;
        FetchFailure failure;
        // The status of the last answer received: 302 when a redirect is not followed, 200 when
        // the body fails after a good start, and 0 when no answer came at all.
        int status;
    };
    DownloadLimits small;
    small.bytes = 1000;
    // The limits are tried on both sides. 67108865 is 64 × 1024 × 1024 + 1, one byte too many by
    // the announced length; with the small limit, 1001 bytes are refused and 1000 pass. The first
    // case serves another path, so /f itself is not found. Where a route ends in true, the server
    // keeps the connection open and sends no more, so only the stall limit or the announced length
    // can end the fetch.
    const Case cases[] = {
        {"not found", {"/elsewhere", fileAnswer(kCsv)}, {}, FetchFailure::Status, 404},
        {"a server error",
         {"/f", statusAnswer(500, "Internal Server Error")},
         {},
         FetchFailure::Status,
         500},
        {"a redirect loop", {"/f", redirectAnswer("/f")}, {}, FetchFailure::Redirects, 302},
        {"a redirect to ftp",
         {"/f", redirectAnswer("ftp://127.0.0.1/n3.csv")},
         {},
         FetchFailure::Redirected,
         302},
        {"a redirect to a local file",
         {"/f", redirectAnswer("file:///etc/passwd")},
         {},
         FetchFailure::Redirected,
         302},
        {"a body cut short",
         {"/f", ok + "Content-Length: 1000\r\n\r\n" + kCsv},
         {},
         FetchFailure::CutShort,
         200},
        {"a server that stalls mid-file",
         {"/f", ok + "Content-Length: 1000\r\n\r\n" + kCsv, true},
         shortStall(),
         FetchFailure::Stalled,
         200},
        {"a server that never answers", {"/f", "", true}, shortStall(), FetchFailure::Stalled, 0},
        // The limit is the program's own: the length alone refuses it, with no byte sent.
        {"a length over 64 MiB",
         {"/f", ok + "Content-Length: 67108865\r\n\r\n", true},
         {},
         FetchFailure::TooLarge,
         200},
        {"bytes over the limit, no length given",
         {"/f", ok + "Connection: close\r\n\r\n" + std::string(1001, 'x')},
         small,
         FetchFailure::TooLarge,
         200},
        {"bytes at the limit",
         {"/f", fileAnswer(std::string(1000, 'x'))},
         small,
         FetchFailure::None,
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, with its one route, so no answer from an earlier case can be
        // met.
        const LoopbackServer server({c.route});
        const Fetched f = fetchOne(server.address("/f"), c.limits);
        EXPECT_EQ(f.failure, c.failure);
        EXPECT_EQ(f.status, c.status);
        if (c.failure != FetchFailure::None) {
            EXPECT_EQ(f.bytes, "") << "nothing of a failed file is kept";
        }
    }
}

TEST(QtDownloaderTest, FiveRedirectsAreFollowedAndASixthIsNot) {
    std::vector<Route> routes{{"/file", fileAnswer(kCsv)}};
    // Builds a chain in which /r0 leads to /r1 and so on, and /r5 leads to /file. Starting at /r1
    // takes five redirects (r1, r2, r3, r4, r5) and starting at /r0 takes six, so the two fetches
    // lie on either side of the limit.
    for (int i = 0; i < 6; ++i)
        routes.push_back({"/r" + std::to_string(i),
                          redirectAnswer(i == 5 ? "/file" : "/r" + std::to_string(i + 1))});
    const LoopbackServer server(routes);
    const Fetched five = fetchOne(server.address("/r1"));
    EXPECT_EQ(five.failure, FetchFailure::None);
    EXPECT_EQ(five.bytes, kCsv);
    EXPECT_EQ(fetchOne(server.address("/r0")).failure, FetchFailure::Redirects);
}

TEST(QtDownloaderTest, OnlyHttpAndHttpsAreFetched) {
    // The server would answer /f, so the addresses below are refused for their form and not for
    // want of a file.
    const LoopbackServer server({{"/f", fileAnswer(kCsv)}});
    const std::string port = std::to_string(server.port());
    const std::string addresses[] = {"ftp://127.0.0.1:" + port + "/f", "file:///etc/passwd",
                                     "http:///f", "not an address"};
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        EXPECT_EQ(fetchOne(address).failure, FetchFailure::Address);
    }
    // Asked before the https fetch below, which does connect to this server. Up to here nothing
    // may have reached it, so the refusal comes before any request.
    EXPECT_TRUE(server.requests().empty());

    // https to a server that speaks only http: no secure channel, no file.
    const Fetched f = fetchOne("https://127.0.0.1:" + port + "/f");
    EXPECT_EQ(f.failure, FetchFailure::Network);
    // The detail carries some account of what went wrong; its wording is left open, as it may
    // differ between systems.
    EXPECT_NE(f.detail, "");
    EXPECT_EQ(f.bytes, "");
}

TEST(QtDownloaderTest, ACertificateThatDoesNotVerifyRefusesTheFile) {
    // The path is built from the source directory, so the test finds its certificate whatever
    // directory it runs in.
    const QString tls = QString::fromUtf8(KAZUYOMI_SOURCE_DIR) + "/tests/data/tls/";
    QFile certificate(tls + "self-signed.crt"), key(tls + "self-signed.key");
    ASSERT_TRUE(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(&certificate));
    configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
    // In this thread: the fetch's event loop serves it.
    QSslServer server;
    server.setSslConfiguration(configuration);
    // Port 0 lets the system pick a free one, which serverPort() then tells.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const Fetched f =
        fetchOne("https://localhost:" + std::to_string(server.serverPort()) + "/n3.csv");
    // Reported as its own kind of failure and not as a general network one, so the user can be
    // told that the certificate was the reason.
    EXPECT_EQ(f.failure, FetchFailure::Certificate);
    EXPECT_EQ(f.bytes, "");
}

// Cancels the transfers as soon as the first bytes have come.
class CancellingProgress : public FetchProgress {
  public:
    // Counts the call and keeps the function that cancels, to be used once bytes arrive.
    void begin(std::function<void()> cancel) override {
        ++begun;
        m_cancel = std::move(cancel);
    }
    // Reports with nothing received yet are passed over, so the cancel falls in the middle of a
    // transfer. The stored function is emptied before it is called: if cancelling brings another
    // report, it finds nothing to call, and the cancel happens once.
    void advance(int64_t received, int64_t) override {
        if (received > 0 && m_cancel)
            std::exchange(m_cancel, nullptr)();
    }
    void end() override { ++ended; }

    int begun = 0, ended = 0;

  private:
    std::function<void()> m_cancel;
};

// Two files of 1,000 bytes whose servers send the first few and then wait.
std::vector<Route> twoStallingFiles() {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
    return {{"/n3.csv", head + kCsv, true}, {"/n4.csv", head + kCsv, true}};
}

TEST(QtDownloaderTest, ACancelMidTransferEndsBothTransfers) {
    const LoopbackServer server(twoStallingFiles());
    CancellingProgress progress;
    // The program's stall limit: only the cancel ends these transfers soon.
    QtDownloader downloader(&progress);
    const std::string addresses[] = {server.address("/n3.csv"), server.address("/n4.csv")};
    const std::vector<Fetched> fetched = downloader.fetch(addresses);
    ASSERT_EQ(fetched.size(), 2u);
    // One cancel ends both files, and the bytes already received are dropped.
    for (const Fetched& f : fetched) {
        EXPECT_EQ(f.failure, FetchFailure::Cancelled);
        EXPECT_EQ(f.bytes, "");
    }
    // The progress belongs to the whole fetch and not to each file: two transfers, one begin and
    // one end, and the end comes after a cancel too.
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.ended, 1);
}

TEST(QtDownloaderTest, TheProgressDialogsCancelEndsTheTransfers) {
    const LoopbackServer server(twoStallingFiles());
    QtFetchProgressDialog progress;
    QtDownloader downloader(&progress);
    QString label;
    // Looked for each time the fetch's event loop turns, until it has shown.
    QTimer poll;
    // The lambda holds poll and label by reference, which is sound because fetch runs its event
    // loop here, while both still exist.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the click, so that a further turn of the event loop does not look for the
        // button again.
        poll.stop();
        label = dialog->labelText();
        QPushButton* cancel = buttonLabelled(*dialog, "ｷｬﾝｾﾙ");
        ASSERT_TRUE(cancel);
        cancel->click();
    });
    // With an interval of 0 the timer fires at each turn of the event loop. It has to be started
    // before fetch, which does not return until the transfers are over.
    poll.start(0);
    const std::string addresses[] = {server.address("/n3.csv"), server.address("/n4.csv")};
    const std::vector<Fetched> fetched = downloader.fetch(addresses);
    EXPECT_EQ(label, "最新データを取得しています。");
    for (const Fetched& f : fetched)
        EXPECT_EQ(f.failure, FetchFailure::Cancelled);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
}

// Runs action on the modal dialog titled title once it has opened; it may open after
// others have come and gone.
void whenDialogTitled(QObject* owner, const QString& title, std::function<void(QDialog&)> action) {
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, [poll, title, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->windowTitle() != title)
            return;
        poll->stop();
        poll->deleteLater();
        action(*dialog);
    });
    poll->start(0);
}

TEST_F(QtShellTest, TheDownloadAsksForItsAddressesThenPreviewsWhatItFetched) {
    start(true);
    MemorySettings settings;
    ScriptedDownloader fetcher;
    // Declared after the two objects they put in place, so they are undone first, before those
    // objects are destroyed.
    const ScopedSeam keeping(settings), fetching(fetcher);
    const std::string url3 = "https://results.example.jp/n3.csv";
    const std::string url4 = "https://results.example.jp/n4.csv";
    const std::string next = std::to_string(kDraws + 1);
    // The Numbers 3 file holds draw 1 as well as the next one, and the Numbers 4 file only the
    // next one. The preview therefore has to count one new draw and not two.
    fetcher.answers[url3] = {FetchFailure::None, 200, {}, kCsv + next + ",555,5,900,0,0,0,0\n"};
    fetcher.answers[url4] = {
        FetchFailure::None,
        200,
        {},
        "draw_no,winning_number,digit3,digit4,straight_payout,box_payout,set_straight_payout,"
        "set_box_payout\n" +
            next + ",5555,5,5,9000,0,0,0\n"};

    // Set by the preview's action. Without it the test would pass over a preview that never
    // opened, and its checks with it.
    bool previewed = false;
    whenModal<QDialog>([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "最新データの取得先");
        std::vector<QString> labels;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            labels.push_back(label->text());
        EXPECT_TRUE(std::ranges::count(labels, "取得先が設定されていません。２つのアドレスを入力"
                                               "してください。"));
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 2);
        fields[0]->setText(QString::fromStdString(url3));
        fields[1]->setText(QString::fromStdString(url4));
        // Left before OK is clicked, as the preview opens later in the same command. It waits for
        // a title because other modal dialogs may come first.
        whenDialogTitled(frame.get(), "最新データの取得", [&](QDialog& preview) {
            previewed = true;
            std::vector<QString> texts;
            for (QLabel* label : preview.findChildren<QLabel*>())
                texts.push_back(label->text());
            EXPECT_TRUE(std::ranges::count(texts, "新しく加わる回：1回"));
            buttonLabelled(preview, "ｷｬﾝｾﾙ")->click();
        });
        buttonLabelled(dialog, "ＯＫ")->click();
    });
    openAllMenus()[kCommandDownload]->trigger();
    EXPECT_TRUE(previewed);
    // The addresses are kept although the preview was cancelled, so the next download can start
    // from them.
    EXPECT_EQ(settings.values[std::string(kNumbers3UrlKey)], url3);
    EXPECT_EQ(settings.values[std::string(kNumbers4UrlKey)], url4);
    // One call with both addresses, Numbers 3 first, and not a call for each file.
    EXPECT_EQ(fetcher.asked, (std::vector<std::vector<std::string>>{{url3, url4}}));
    EXPECT_EQ(tkaisu, kDraws) << "cancelled: nothing merged";
}

} // namespace
