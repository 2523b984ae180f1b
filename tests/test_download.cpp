// The download of the published result files: the addresses and their dialog, the
// command from the settings to the preview, what a failed fetch says, and kazuyomi-report
// import fetching from a server of the test's own on 127.0.0.1.

#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/numinfo.h"
#include "entry/csv_import.h"
#include "entry/download.h"
#include "platform/headless/scripted_desktop.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "tests/support/loopback_server.h"
#include "tests/support/shell_test.h"

using Json = nlohmann::ordered_json;

namespace {

// Draw 3 of both games, after the two stored draws of the fixtures.
const std::string kFile3 = kHeader3 + "3,,555,5,5,5,1000,0,0,0,100\n";
// The three amounts left blank after 5000 come out as 0 in the preview, 0011（5000/0/0/0円）, so a
// blank amount is no ground for refusing the row.
const std::string kFile4 = kHeader4 + "3,,0011,0,0,1,1,5000,,,\n";
const std::string kTwoDraws = "E1,\r\nV2,\r\nD1,1234,900,123,900,\r\nD2,1234,900,123,900,\r\n";
// What the merge must leave: a compact D line holds just the straight amount of each game, so of
// the fetched 5000,,, and 1000,0,0,0,100 the D3 line keeps 5000 and 1000.
const std::string kThreeDraws = "E1,\r\nV3,\r\nD1,1234,900,123,900,\r\nD2,1234,900,123,900,\r\n"
                                "D3,0011,5000,555,1000,\r\n";

const std::string kUrl3 = "https://results.example.jp/numbers3.csv";
const std::string kUrl4 = "https://results.example.jp/numbers4.csv";

// isWebAddress decides from the scheme at the very start of the text whether it is an address at
// all. isFetchableAddress is stricter and also wants a host and no blank or control character.
TEST(DownloadAddressTest, OnlyHttpAndHttpsAddressesWithAHostAreFetched) {
    struct Case {
        const char* text;
        bool web;       // taken for an address rather than a file name
        bool fetchable; // and one the download takes
    };
    // The scheme is matched without regard to case, and raw Japanese characters in the path are
    // taken. The host must not be empty, so nothing, a slash or a question mark straight after the
    // two slashes is refused. A leading blank makes the text no address at all, while a blank, a
    // line feed or 0x7f further on leaves it an address that cannot be fetched.
    const Case cases[] = {
        {"https://example.jp/numbers3.csv", true, true},
        {"http://example.jp", true, true},
        {"HTTPS://Example.JP/N3.CSV", true, true},
        {"http://127.0.0.1:8080/a.csv", true, true},
        {"https://example.jp/結果.csv", true, true},
        {"https://", true, false},
        {"https:///numbers3.csv", true, false},
        {"http://?x", true, false},
        {"https://example.jp/a b.csv", true, false},
        {"https://example.jp/a.csv\n", true, false},
        {"https://example.jp/\x7f", true, false},
        {" https://example.jp/a.csv", false, false},
        {"ftp://example.jp/a.csv", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"example.jp/numbers3.csv", false, false},
        {"numbers3.csv", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isWebAddress(c.text), c.web);
        EXPECT_EQ(isFetchableAddress(c.text), c.fetchable);
    }
}

// Runs the window's commands against settings held in a map and a fetcher with prepared answers.
// The settings start without addresses; a test that wants both stored beforehand calls
// setAddresses().
class DownloadTest : public ShellFixture {
  protected:
    // Two stored draws; the fetcher gives draw 3 of both games at the two addresses.
    void SetUp() override {
        ShellFixture::SetUp();
        writeFile("NUMBERS.DAT", kTwoDraws);
        // The history has to be on disk before start(), which loads it. The report window opened
        // next is a witness: the tests take its closing as the sign of a reload and its survival
        // as the sign that nothing changed.
        start();
        mdi.createChild();
        fetcher.answers[kUrl3] = {FetchFailure::None, 200, {}, kFile3};
        fetcher.answers[kUrl4] = {FetchFailure::None, 200, {}, kFile4};
    }
    void setAddresses() {
        settings.values[std::string(kNumbers3UrlKey)] = kUrl3;
        settings.values[std::string(kNumbers4UrlKey)] = kUrl4;
    }

    MemorySettings settings;
    ScriptedDownloader fetcher;
    // Both seams are built from the members above, so settings and fetcher must stay declared
    // first. Members are built in order of declaration and destroyed in reverse, which ends the
    // seams before the objects they stand on.
    const ScopedSeam keeping{settings}, fetching{fetcher};
};

TEST_F(DownloadTest, TheDialogStoresTwoAddressesAndRefusesAnythingElse) {
    struct Case {
        const char* what;
        std::string n3, n4;
        int refused; // the field the dialog refuses, 0 when it stores both
    };
    const Case cases[] = {
        {"two addresses", kUrl3, kUrl4, 0},
        {"blanks around them are dropped", "  " + kUrl3 + "\t", " " + kUrl4, 0},
        {"an empty field", "", kUrl4, kDownloadAddressesDlgNumbers3},
        {"a file name", kUrl3, "numbers4.csv", kDownloadAddressesDlgNumbers4},
        {"another scheme", "ftp://results.example.jp/n3.csv", kUrl4, kDownloadAddressesDlgNumbers3},
        {"a blank inside", kUrl3, "https://results.example.jp/n 4.csv",
         kDownloadAddressesDlgNumbers4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One old address is stored before each case and the other is missing. The dialog must
        // therefore open with one filled and one empty field, and a map still of size 1 afterwards
        // shows that a refused entry stored neither field, not even the good one.
        settings.values = {{std::string(kNumbers3UrlKey), "https://old.example.jp/3.csv"}};
        messages.shown.clear();
        dialogs.script = [&c](TDialog& dialog, ScriptedDialogHost& host) {
            // Opened from the options, the note is the template's own; the fields say
            // what is set.
            EXPECT_EQ(host.texts[kDownloadAddressesDlgNote],
                      "最新データの取得に使う結果ファイルのアドレスを設定します。");
            EXPECT_EQ(host.texts[kDownloadAddressesDlgNumbers3], "https://old.example.jp/3.csv");
            EXPECT_EQ(host.texts[kDownloadAddressesDlgNumbers4], "");
            host.texts[kDownloadAddressesDlgNumbers3] = c.n3;
            host.texts[kDownloadAddressesDlgNumbers4] = c.n4;
            dialog.command(kDownloadAddressesDlgOk);
        };
        window->command(kCommandDownloadAddresses);
        EXPECT_EQ(dialogs.lastTitle, "最新データの取得先");
        if (c.refused) {
            EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{28, 0}}));
            EXPECT_EQ(dialogs.focus, c.refused);
            EXPECT_EQ(dlgokflg, 0) << "left open, then closed";
            // The size is compared because indexing a map with a missing key would add an empty
            // entry and spoil the very thing being checked.
            EXPECT_EQ(settings.values.size(), 1u) << "nothing stored";
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(dlgokflg, 1);
            EXPECT_EQ(settings.values[std::string(kNumbers3UrlKey)], kUrl3);
            EXPECT_EQ(settings.values[std::string(kNumbers4UrlKey)], kUrl4);
        }
    }
    EXPECT_TRUE(fetcher.asked.empty()) << "the options fetch nothing";
}

// The settings are written while the dialog is still open, so a failed write can be reported with
// message 26 without losing what was typed. The Cancel that follows is what ends the dialog here,
// and dlgokflg stays 0.
TEST_F(DownloadTest, SettingsThatCannotBeWrittenKeepTheDialogOpen) {
    settings.failing = true;
    dialogs.script = [](TDialog& dialog, ScriptedDialogHost& host) {
        host.texts[kDownloadAddressesDlgNumbers3] = kUrl3;
        host.texts[kDownloadAddressesDlgNumbers4] = kUrl4;
        dialog.command(kDownloadAddressesDlgOk);
        EXPECT_TRUE(host.open);
        dialog.command(kDownloadAddressesDlgCancel);
    };
    window->command(kCommandDownloadAddresses);
    EXPECT_EQ(messages.numbers(), std::vector<int>{26});
    EXPECT_EQ(messages.texts.back(),
              "「kazuyomi.conf」の書き込みに失敗しました。原因を調査して再実行してください。");
    EXPECT_EQ(dlgokflg, 0);
}

// The command checks the stored addresses first, opens the address dialog because one is missing,
// then fetches, previews and merges in the same run. The script is called for both dialogs in turn
// and tells them apart by title.
TEST_F(DownloadTest, WithoutTheAddressesTheCommandAsksForThemThenPreviewsAndMerges) {
    settings.values[std::string(kNumbers3UrlKey)] = kUrl3; // the other one missing
    std::vector<std::string> titles;
    dialogs.script = [&titles](TDialog& dialog, ScriptedDialogHost& host) {
        titles.push_back(host.lastTitle);
        if (host.lastTitle == "最新データの取得先") {
            EXPECT_EQ(host.texts[kDownloadAddressesDlgNote],
                      "取得先が設定されていません。２つのアドレスを入力してください。");
            host.texts[kDownloadAddressesDlgNumbers4] = kUrl4;
            dialog.command(kDownloadAddressesDlgOk);
            return;
        }
        EXPECT_EQ(host.items[kCsvImportDlgNew],
                  std::vector<std::string>{
                      "第3回　３：555（1000/0/0/0/100円）　４：0011（5000/0/0/0円）"});
        // Stored draws that the fetched files do not hold are listed too, neighbours joined into a
        // range: with draws 1 and 2 stored and files that start at 3, that is one item from 1 to
        // 2. The merge leaves them in place.
        EXPECT_EQ(host.items[kCsvImportDlgMissing], std::vector<std::string>{"第1回～第2回"});
        dialog.command(kCsvImportDlgOk);
    };
    window->command(kCommandDownload);
    EXPECT_EQ(titles, (std::vector<std::string>{"最新データの取得先", "最新データの取得"}));
    EXPECT_EQ(fetcher.asked, (std::vector<std::vector<std::string>>{{kUrl3, kUrl4}}));
    EXPECT_EQ(readFile("NUMBERS.DAT"), kThreeDraws);
    EXPECT_EQ(tkaisu, 3);
    EXPECT_TRUE(mdi.windows.empty()) << "the report windows close with the reload";
    EXPECT_EQ(messages.texts.back(), "1回を追加し、0回を置き換えました。");

    // Once set, the command asks no more.
    titles.clear();
    dialogs.script = [&titles](TDialog& dialog, ScriptedDialogHost& host) {
        titles.push_back(host.lastTitle);
        dialog.command(kCsvImportDlgCancel);
    };
    window->command(kCommandDownload);
    EXPECT_EQ(titles, std::vector<std::string>{"最新データの取得"});
}

// Two ways to back out. Cancelling the address dialog ends the command before a fetch is asked
// for. A transfer cancelled later drops the whole download, even though the Numbers 3 file of the
// same request arrived complete.
TEST_F(DownloadTest, CancellingTheAddressesOrTheTransfersChangesNothing) {
    dialogs.script = [](TDialog& dialog, ScriptedDialogHost&) {
        dialog.command(kDownloadAddressesDlgCancel);
    };
    window->command(kCommandDownload);
    EXPECT_EQ(dialogs.runs, 1);
    EXPECT_TRUE(fetcher.asked.empty());

    setAddresses();
    fetcher.answers[kUrl4] = {FetchFailure::Cancelled, 0, {}, {}};
    dialogs.runs = 0;
    window->command(kCommandDownload);
    EXPECT_EQ(fetcher.asked.size(), 1u);
    EXPECT_EQ(dialogs.runs, 0) << "no preview";
    EXPECT_TRUE(messages.shown.empty()) << "the user's own cancel needs no word";
    EXPECT_EQ(readFile("NUMBERS.DAT"), kTwoDraws);
    EXPECT_EQ(mdi.windows.size(), 1u);
}

// Numbers 3 gives its good file in each row of the table, so the rows also show that one bad
// address holds back both games. The message then names the failing address alone.
TEST_F(DownloadTest, AFailedFetchNamesTheAddressAndWhyAndWritesNothing) {
    setAddresses();
    struct Case {
        const char* what;
        Fetched n4; // what the Numbers 4 address gives; Numbers 3's is its file
        std::string why;
    };
    // The last three rows come back as a successful fetch with status 200 and are refused for
    // their contents: something that is no result table, a header with no draw under it, and a
    // table lacking expected columns share one text. The rows above them fail in the transfer
    // itself.
    const Case cases[] = {
        {"not found", {FetchFailure::Status, 404, {}, {}}, "サーバーの応答が HTTP 404 でした"},
        {"stalled", {FetchFailure::Stalled, 0, {}, {}}, "30秒間データが届きませんでした"},
        {"too large", {FetchFailure::TooLarge, 200, {}, {}}, "ファイルが 64 MiB を超えています"},
        {"a redirect loop",
         {FetchFailure::Redirects, 302, {}, {}},
         "転送先の指示が5回を超えました（転送の繰り返し）"},
        {"redirected elsewhere",
         {FetchFailure::Redirected, 302, {}, {}},
         "http・https 以外か、https から http への転送は受け付けません"},
        {"cut short", {FetchFailure::CutShort, 200, {}, {}}, "ファイルの途中で接続が切れました"},
        {"a certificate",
         {FetchFailure::Certificate, 0, {}, {}},
         "サーバーの証明書を確認できませんでした"},
        {"no connection",
         {FetchFailure::Network, 0, "Connection refused", {}},
         "接続できませんでした（Connection refused）"},
        {"a web page",
         {FetchFailure::None, 200, {}, "<html><body>Not here</body></html>"},
         "当せん結果のCSVファイルではありません"},
        {"a header without rows",
         {FetchFailure::None, 200, {}, kHeader4},
         "当せん結果のCSVファイルではありません"},
        {"the other game's columns missing",
         {FetchFailure::None, 200, {}, "draw_no,winning_number\n3,0011\n"},
         "当せん結果のCSVファイルではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fetcher.answers[kUrl4] = c.n4;
        messages.shown.clear();
        dialogs.runs = 0;
        window->command(kCommandDownload);
        EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{27, 0}}));
        EXPECT_EQ(messages.texts.back(),
                  "最新データを取得できませんでした。データファイルは変更していません。\n「" +
                      kUrl4 + "」：" + c.why);
        EXPECT_EQ(dialogs.runs, 0);
        EXPECT_EQ(readFile("NUMBERS.DAT"), kTwoDraws);
        EXPECT_EQ(mdi.windows.size(), 1u);
    }

    // Both failing: a line each, in order.
    fetcher.answers.clear();
    // With no prepared answers left the fetcher reports 404 for both addresses. The opening
    // sentence is given once, and the addresses follow in the order they are asked for.
    window->command(kCommandDownload);
    EXPECT_EQ(messages.texts.back(),
              "最新データを取得できませんでした。データファイルは変更していません。\n「" + kUrl3 +
                  "」：サーバーの応答が HTTP 404 でした\n「" + kUrl4 +
                  "」：サーバーの応答が HTTP 404 でした");
}

TEST_F(DownloadTest, AnAddressStoredBadlyIsNotFetched) {
    // Typed into the settings file by hand.
    setAddresses();
    settings.values[std::string(kNumbers3UrlKey)] = "file:///etc/passwd";
    window->command(kCommandDownload);
    // The bad address is sorted out before the fetcher sees it, but the other one is still asked
    // for. Its good file then goes unused, since one refused address is enough to stop the merge.
    EXPECT_EQ(fetcher.asked, (std::vector<std::vector<std::string>>{{kUrl4}}));
    EXPECT_EQ(messages.texts.back(),
              "最新データを取得できませんでした。データファイルは変更していません。\n"
              "「file:///etc/passwd」：http:// か https:// のアドレスではありません");
}

// A history rewritten through a temporary file and a rename gets a new inode even when its bytes
// are the same. Comparing inodes therefore shows a rewrite that comparing contents would miss. A
// file that cannot be looked up gives 0.
ino_t inode(const char* name) {
    struct stat st {};
    return stat(name, &st) == 0 ? st.st_ino : 0;
}

class DownloadCommandTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        writeFile("NUMBERS.DAT", kTwoDraws);
    }
};

TEST_F(DownloadCommandTest, ImportFetchesTheAddressesAndMergesThem) {
    const LoopbackServer server({{"/n3.csv", fileAnswer(kFile3)}, {"/n4.csv", fileAnswer(kFile4)}});
    const std::string url3 = server.address("/n3.csv"), url4 = server.address("/n4.csv");

    ReportRun run = runReport("import " + url3 + " " + url4);
    EXPECT_EQ(run.status, 0) << run.err;
    Json preview = Json::parse(run.out);
    ASSERT_EQ(preview["new"].size(), 1u);
    EXPECT_EQ(preview["new"][0]["num3"], "555");
    EXPECT_EQ(readFile("NUMBERS.DAT"), kTwoDraws);

    run = runReport("import --apply " + url3 + " " + url4);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Json::parse(run.out)["applied"], true);
    EXPECT_EQ(readFile("NUMBERS.DAT"), kThreeDraws);
    // Both at once, so in either order.
    std::vector<std::string> requests = server.requests();
    // Each path is there twice because the preview run and the --apply run each fetch afresh;
    // nothing is kept from one run to the next.
    std::ranges::sort(requests);
    EXPECT_EQ(requests, (std::vector<std::string>{"/n3.csv", "/n3.csv", "/n4.csv", "/n4.csv"}));

    // A file and an address together, each line's refusal named by its source.
    writeFile("n3.csv", kHeader3 + "3,,555,5,5,5,1000,0,0,0,100\nx,,1,1,1,1,1,1,1,1,1\n");
    // The row with x has no usable draw number and is refused. The good row for draw 3 in the same
    // file is not offered either: one refused line empties both lists and makes the status 1.
    run = runReport("import n3.csv " + url4);
    EXPECT_EQ(run.status, 1);
    preview = Json::parse(run.out);
    EXPECT_TRUE(preview["new"].empty());
    EXPECT_TRUE(preview["differing"].empty());
    ASSERT_EQ(preview["refused"].size(), 1u);
    EXPECT_EQ(preview["refused"][0]["file"], "n3.csv");
}

TEST_F(DownloadCommandTest, AFailedFetchSaysWhyAndMergesNothing) {
    // 64 MiB is 64 * 1024 * 1024 = 67108864 bytes, so the announced length is one byte over the
    // limit.
    const std::string tooLong = "HTTP/1.1 200 OK\r\nContent-Length: 67108865\r\n\r\n";
    const LoopbackServer server({
        {"/n3.csv", fileAnswer(kFile3)},
        {"/loop.csv", redirectAnswer("/loop.csv")},
        // Refused on its announced length alone: the body never comes.
        {"/huge.csv", tooLong + "draw_no", true},
        {"/page.html", fileAnswer("<html><body>results moved</body></html>")},
    });
    struct Case {
        const char* path;
        std::string why;
    };
    const Case cases[] = {
        {"/absent.csv", "サーバーの応答が HTTP 404 でした"},
        {"/loop.csv", "転送先の指示が5回を超えました（転送の繰り返し）"},
        {"/huge.csv", "ファイルが 64 MiB を超えています"},
        {"/page.html", "当せん結果のCSVファイルではありません"},
    };
    const ino_t before = inode("NUMBERS.DAT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string url = server.address(c.path);
        const ReportRun run = runReport("import --apply " + server.address("/n3.csv") + " " + url);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "") << "nothing printed";
        EXPECT_EQ(run.err,
                  "最新データを取得できませんでした。データファイルは変更していません。\n「" + url +
                      "」：" + c.why + "\n");
        EXPECT_EQ(readFile("NUMBERS.DAT"), kTwoDraws);
        EXPECT_EQ(inode("NUMBERS.DAT"), before);
    }
}

} // namespace
