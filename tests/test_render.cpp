// kazuyomi-report KIND: a report as a new window draws it, as ops, PNG or PDF.

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sched.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/numbers_dat.h"
#include "fortune/fortune.h"
#include "platform/headless/headless_mdi.h"
#include "reports/display_kinds.h"
#include "shell/numbers_window.h"
#include "tests/support/core_test.h"

namespace {

using Json = nlohmann::ordered_json;

class RenderTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        writeFile("NUMBERS.DAT", history(60));
    }

    static std::string history(int count) {
        std::vector<FixtureDraw> draws;
        for (int i = 0; i < count; ++i)
            draws.push_back({std::to_string(100 + i * 37 % 900), static_cast<uint32_t>(90000 + i),
                             std::to_string(1000 + i * 731 % 9000), 800000});
        return compactFile(draws);
    }

    // Width and height from a PNG's header; 0 x 0 for anything else.
    static std::pair<uint32_t, uint32_t> pngSize(const std::string& bytes) {
        if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
            return {0, 0};
        auto word = [&](size_t at) {
            uint32_t value = 0;
            for (size_t i = at; i < at + 4; ++i)
                value = value << 8 | static_cast<uint8_t>(bytes[i]);
            return value;
        };
        return {word(16), word(20)};
    }
    static constexpr std::pair<uint32_t, uint32_t> kA4{794, 1123};

    static std::vector<Json> opsOf(const std::string& out) {
        std::vector<Json> ops;
        size_t start = 0;
        for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            ops.push_back(Json::parse(out.substr(start, end - start)));
        return ops;
    }
};

TEST_F(RenderTest, OpsAreWhatANewWindowRecords) {
    ASSERT_EQ(InitRtn(), 1);
    InitTblMak();
    numsyuksu = 12;
    gllogfont = kSystemReportFont;
    dspsts = 10;
    HeadlessReportWindow window;
    window.child.EvCreate();

    const ReportRun run = runReport("10 --range 12");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Json> ops = opsOf(run.out);
    ASSERT_EQ(ops.size(), window.created.ops.size());
    EXPECT_EQ(
        ops[0].dump(),
        R"({"op":"text","x":1,"y":0,"text":"過去の当選番号および占いの結果を表示します。","rgb":[0,0,0]})");
    for (size_t i = 0; i < ops.size(); ++i) {
        const auto& t = std::get<TextOp>(window.created.ops[i].what);
        EXPECT_EQ(ops[i], Json({{"op", "text"},
                                {"x", t.x},
                                {"y", t.y},
                                {"text", t.text},
                                {"rgb", {t.rgb.r, t.rgb.g, t.rgb.b}}}));
    }
}

TEST_F(RenderTest, RangeDefaultsToAllDrawsAndFormatsAreChosen) {
    const ReportRun all = runReport("10 --format ops");
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(opsOf(all.out).size(), 18u + 7 * 3 + 53 * 15);

    const ReportRun png = runReport("6 --format png -o auto.png");
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(readFile("auto.png").substr(0, 8), "\x89PNG\r\n\x1a\n");

    const ReportRun pdf = runReport("10 --format pdf");
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(pdf.out.substr(0, 5), "%PDF-");
    // 60 rows do not fit an A4 page: the list pages itself.
    EXPECT_NE(pdf.out.find("/Count 2"), std::string::npos);
}

TEST_F(RenderTest, PngOfSeveralPagesIsWrittenAFileAPage) {
    // 100 rows take two pages of A4, as in the PDF.
    writeFile("NUMBERS.DAT", history(100));
    const ReportRun run = runReport("10 --range 100 --format png -o list.png");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"list-1.png", "list-2.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pngSize(readFile(name)), kA4);
    }
    EXPECT_FALSE(std::filesystem::exists("list-3.png"));
    EXPECT_FALSE(std::filesystem::exists("list.png"));

    // Standard output takes one page only.
    const ReportRun toStdout = runReport("10 --format png");
    EXPECT_EQ(toStdout.status, 2);
    EXPECT_EQ(toStdout.err, "入力値が不正です。再入力してください。\n");
    EXPECT_EQ(toStdout.out, "");
}

TEST_F(RenderTest, PngOfOnePageKeepsItsName) {
    const struct Case {
        const char* report;
        std::string page; // the output's name without .png
    } cases[] = {{"6", "auto3"}, {"7", "auto4"}, {"10 --range 30", "list"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const ReportRun run =
            runReport(std::string(c.report) + " --format png -o " + c.page + ".png");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(pngSize(readFile(c.page + ".png")), kA4);
        EXPECT_FALSE(std::filesystem::exists(c.page + "-1.png"));
    }
    const ReportRun toStdout = runReport("6 --format png");
    ASSERT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(pngSize(toStdout.out), kA4);
}

// The pages of a PDF, as its page tree counts them; 0 for anything else.
int pdfPages(const std::string& pdf) {
    const size_t count = pdf.find("/Count ");
    return count == std::string::npos ? 0 : std::atoi(pdf.c_str() + count + 7);
}

// The PNG pages written for -o NAME.png: NAME.png alone, or NAME-1.png, NAME-2.png, ...
std::vector<std::string> pngPages(const std::string& name) {
    if (std::filesystem::exists(name + ".png"))
        return {name + ".png"};
    std::vector<std::string> pages;
    while (std::filesystem::exists(name + "-" + std::to_string(pages.size() + 1) + ".png"))
        pages.push_back(name + "-" + std::to_string(pages.size() + 1) + ".png");
    return pages;
}

TEST_F(RenderTest, PngPagesAreThePdfPages) {
    writeFile("NUMBERS.DAT", history(2000));
    const struct Case {
        const char* report;
        std::string name;
        int pages; // the PDF's, as it has always paged them
    } cases[] = {
        {"10 --range 2000", "list", 33}, // the long lists, paged by height
        {"9 --range 2000", "amounts", 33},
        {"25 --range 1500", "graph", 35},  // the graphs, paged sideways
        {"29 --range 1500", "record", 38}, // a hit record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const ReportRun pdf = runReport(std::string(c.report) + " --format pdf");
        ASSERT_EQ(pdf.status, 0) << pdf.err;
        EXPECT_EQ(pdfPages(pdf.out), c.pages);
        const ReportRun png =
            runReport(std::string(c.report) + " --format png -o " + c.name + ".png");
        ASSERT_EQ(png.status, 0) << png.err;
        const std::vector<std::string> pages = pngPages(c.name);
        EXPECT_EQ(pages.size(), size_t(c.pages));
        for (const std::string& page : pages)
            EXPECT_EQ(pngSize(readFile(page)), kA4) << page;
    }
}

// The programs the test starts can run on one core only: they draw with one thread.
class OneCore {
  public:
    OneCore() {
        sched_getaffinity(0, sizeof m_old, &m_old);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &m_old)) {
                CPU_SET(cpu, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof m_old, &m_old); }

  private:
    cpu_set_t m_old{};
};

TEST_F(RenderTest, PngPagesDrawnOnEveryCoreAreThoseOfOneThread) {
    writeFile("NUMBERS.DAT", history(400));
    const struct Case {
        const char* report;
        std::string name;
    } cases[] = {{"10 --range 400", "list"}, {"25 --range 300", "graph"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const std::string png = std::string(c.report) + " --format png -o " + c.name;
        const ReportRun parallel = runReport(png + "_every.png");
        ASSERT_EQ(parallel.status, 0) << parallel.err;
        ReportRun single;
        {
            OneCore one;
            single = runReport(png + "_one.png");
        }
        ASSERT_EQ(single.status, 0) << single.err;
        const std::vector<std::string> every = pngPages(c.name + "_every"),
                                       alone = pngPages(c.name + "_one");
        ASSERT_GT(every.size(), 2u);
        ASSERT_EQ(every.size(), alone.size());
        for (size_t k = 0; k < every.size(); ++k)
            EXPECT_TRUE(readFile(every[k]) == readFile(alone[k])) << "page " << k + 1;
    }
}

TEST_F(RenderTest, WideTablesPrintOnLandscapeA4) {
    // The four-column tables are wider than a portrait page; the others stay upright.
    constexpr std::pair<uint32_t, uint32_t> kLandscapeA4{1123, 794};
    constexpr const char* kPortraitBox = "/MediaBox [0 0 595.000000 842.000000]";
    constexpr const char* kLandscapeBox = "/MediaBox [0 0 842.000000 595.000000]";
    const struct Case {
        const char* kind;
        bool landscape;
    } cases[] = {{"18", true}, {"20", true}, {"5", false}, {"17", false}, {"19", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const ReportRun png = runReport(std::string(c.kind) + " --format png");
        ASSERT_EQ(png.status, 0) << png.err;
        EXPECT_EQ(pngSize(png.out), c.landscape ? kLandscapeA4 : kA4);
        const ReportRun pdf = runReport(std::string(c.kind) + " --format pdf");
        ASSERT_EQ(pdf.status, 0) << pdf.err;
        EXPECT_NE(pdf.out.find(c.landscape ? kLandscapeBox : kPortraitBox), std::string::npos);
    }
    // A batch page turns for any screen that needs it.
    const ReportRun upright = runReport("batch --format pdf 5 17 19");
    ASSERT_EQ(upright.status, 0) << upright.err;
    EXPECT_NE(upright.out.find(kPortraitBox), std::string::npos);
    const ReportRun turned = runReport("batch --format pdf 5 18");
    ASSERT_EQ(turned.status, 0) << turned.err;
    EXPECT_NE(turned.out.find(kLandscapeBox), std::string::npos);
}

// A full disk for the programs the test starts: a file they write stops growing at 4 KiB,
// and the write fails (the signal that the limit raises is ignored).
class FullDisk {
  public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit small = m_old;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

  private:
    rlimit m_old{};
    void (*m_handler)(int) = SIG_DFL;
};

TEST_F(RenderTest, AnOutputThatCannotBeWrittenIsLeftAsItWas) {
    const auto failed = [](const std::string& path) {
        return "「" + path + "」の書き込みに失敗しました。原因を調査して再実行してください。\n";
    };
    struct Case {
        const char* args;
        const char* output;
    } cases[] = {
        {"10 --format pdf -o list.pdf", "list.pdf"},
        {"6 --format png -o auto.png", "auto.png"},
        {"batch --format pdf -o page.pdf 6 10", "page.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        writeFile(c.output, "the old output");
        ReportRun run;
        {
            FullDisk full;
            run = runReport(c.args);
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, failed(c.output));
        EXPECT_EQ(readFile(c.output), "the old output");
    }
    // Of a print of several pages no page replaces its file unless all are written, and
    // one message tells the failure, naming a page that failed.
    writeFile("list-1.png", "the old page 1");
    writeFile("list-2.png", "the old page 2");
    ReportRun pages;
    {
        FullDisk full;
        pages = runReport("10 --format png -o list.png");
    }
    EXPECT_EQ(pages.status, 1);
    EXPECT_TRUE(pages.err == failed("list-1.png") || pages.err == failed("list-2.png"))
        << pages.err;
    EXPECT_EQ(readFile("list-1.png"), "the old page 1");
    EXPECT_EQ(readFile("list-2.png"), "the old page 2");

    // A folder in the output's place cannot be replaced.
    std::filesystem::create_directory("folder.pdf");
    const ReportRun run = runReport("10 --format pdf -o folder.pdf");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, failed("folder.pdf"));
    EXPECT_TRUE(std::filesystem::is_directory("folder.pdf"));

    // No temporary file is left behind.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"NUMBERS.DAT", "auto.png", "folder.pdf", "list-1.png",
                                            "list-2.png", "list.pdf", "page.pdf", "stderr.txt"}));

    // A device takes the bytes as they come, and stays.
    ASSERT_EQ(runReport("10 --format pdf -o /dev/null").status, 0);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

    // Written whole, an output keeps the permissions it had; a new one gets the umask's.
    std::filesystem::permissions("list.pdf", std::filesystem::perms(0640));
    ASSERT_EQ(runReport("10 --format pdf -o list.pdf").status, 0);
    EXPECT_EQ(readFile("list.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(std::filesystem::status("list.pdf").permissions(), std::filesystem::perms(0640));
    ASSERT_EQ(runReport("10 --format pdf -o new.pdf").status, 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(std::filesystem::status("new.pdf").permissions(),
              std::filesystem::perms(0666 & ~mask));
}

TEST_F(RenderTest, SetGivesAGlobalItsValueAtTheWindowsCreation) {
    const ReportRun range = runReport("10 --range 12");
    const ReportRun set = runReport("10 --set numsyuksu=12");
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, range.out);
    // The last one given counts, as the last word typed would.
    EXPECT_EQ(runReport("10 --set numsyuksu=3 --set numsyuksu=12").out, range.out);
}

TEST_F(RenderTest, OptionsTakeTheirValuesInTheUsualForms) {
    struct Case {
        const char* args;
        const char* same; // the same command line in the documented form
    };
    const Case cases[] = {
        {"10 --range=12", "10 --range 12"},
        {"10 --set=numsyuksu=12", "10 --set numsyuksu=12"},
        {"10 --format png --format ops", "10"}, // the last format holds
        {"batch --format=ops 6", "batch 6"},
        {"batch -- 6", "batch 6"},
        {"dump --base=50", "dump --base 50"},
        {"backtest --range=30 --game=4", "backtest --range 30 --game 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ReportRun run = runReport(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, runReport(c.same).out);
    }
    // A one-letter option's value may also be joined to it.
    ASSERT_EQ(runReport("10 --range 12 -olist.ops").status, 0);
    EXPECT_EQ(readFile("list.ops"), runReport("10 --range 12").out);
}

TEST_F(RenderTest, FortuneKindsTakeTheirParametersByName) {
    // Not given: all draws for the hit record, N = all draws for the manual fortune.
    EXPECT_EQ(runReport("29").out, runReport("29 --range 60").out);
    const ReportRun amounts = runReport("13 --set dlg7useslt=1");
    ASSERT_EQ(amounts.status, 0) << amounts.err;
    EXPECT_EQ(amounts.out, runReport("13 --set dlg7useslt=1 --set dlg7useslt2=60").out);
    EXPECT_EQ(opsOf(amounts.out)[0]["text"], "過去60回の当選金額");
    const ReportRun rate =
        runReport("14 --set dlg7useslt=2 --set dlg7sltfrm=3 --set dlg7sltto=3 --format ops");
    ASSERT_EQ(rate.status, 0) << rate.err;
    EXPECT_EQ(opsOf(rate.out)[0]["text"], "3回から3回までの出現率");
}

TEST_F(RenderTest, OneDropTakesItsBaseByName) {
    const ReportRun run = runReport("8 --set dlg11kijun=12");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(opsOf(run.out)[0]["text"],
              "当選番号に１２が含まれていた場合の他の１桁の出現率を表示します。");
}

// The way of play not given is what the dialog opens on: box.
TEST_F(RenderTest, MoneySimulationTakesTheWayOfPlayByName) {
    const ReportRun box = runReport("37 --range 20");
    ASSERT_EQ(box.status, 0) << box.err;
    EXPECT_EQ(box.out, runReport("37 --range 20 --set moneyPlay=2").out);
    EXPECT_EQ(opsOf(box.out)[3]["text"], "購入方法はボックスです。");
    const ReportRun straight = runReport("38 --set moneyPlay=1");
    ASSERT_EQ(straight.status, 0) << straight.err;
    EXPECT_EQ(opsOf(straight.out)[1]["text"], "第60回から過去53回分の情報です。");
    EXPECT_EQ(opsOf(straight.out)[3]["text"], "購入方法はストレートです。");
}

TEST_F(RenderTest, InvalidParametersShowMessageFour) {
    const std::string pastTheTable = std::to_string(kLastDisplayKind + 1);
    const std::string cases[] = {
        "10 --range 61", // more than the draws in use
        "10 --range x",
        "6 --range 5", // kind 6 asks for no range
        "0",           // no such kind
        pastTheTable,
        "10 --format svg",
        "10 --range",
        "10 --range 5 --range 6",
        "10 -o ''",
        "10 --set numsyuksu=61", // the range dialog refuses it too
        "10 --set numsyuksu=-1",
        "10 --set numsyuksu",
        "10 --set dlg13useslt=1", // kind 10 reads no such global
        "10 --set nosuch=1",
        "10 --record 3", // only the chosen-draw report takes a record
        "4 --record 60", // past the latest draw
        "4 --record x",
        "11",                       // the number field opens empty
        "11 --set youselnum=7",     // one digit
        "11 --set youselnum=07123", // five digits
        "11 --set youselnum=1a",
        "2 --range 61",
        "8 --set dlg11kijun=2a", // the dialog takes digits only
        "8 --set dlg11kijun=1",
        "9 --set numsyuksu=61",
        "13", // no element chosen
        "13 --set dlg7useslt=0",
        "13 --set dlg7useslt=8",
        "13 --set dlg7useslt=1 --set dlg7useslt2=61",
        "14 --set dlg7useslt=2 --set dlg7sltfrm=6 --set dlg7sltto=5",
        "14 --set dlg7useslt=2 --set dlg7sltto=61",
        "13 --set dlg7useslt=1 --set dlg7sltto=61", // an element not chosen is checked too
        "13 --set dlg7useslt=4 --range 5",          // the manual fortune has no range dialog
        "13 --set dlg7useslt=4 --set numsyuksu=5",
        "29 --range 61",
        "34 --set numsyuksu=61",
        "31 --set dlg7useslt=1",
        "38 --set moneyPlay=4", // Numbers 4 has no Mini prize
        "37 --set moneyPlay=0",
        "37 --set moneyPlay=5",
        "38 --range 61",
        "39 --range 61",
        "44 --set numsyuksu=61",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const ReportRun run = runReport(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "入力値が不正です。再入力してください。\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(RenderTest, ChosenDrawAndChosenNumberFromTheCommandLine) {
    struct Case {
        const char* args;
        const char* first;
    } cases[] = {
        {"4", "第60回  数字選択式全国自治宝くじ（ナンバーズ）"}, // the latest, as preselected
        {"4 --record 2", "第3回  数字選択式全国自治宝くじ（ナンバーズ）"},
        {"11 --set youselnum=07", "あなたが選んだ数字０７についての情報を表示します。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ReportRun run = runReport(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(opsOf(run.out).front()["text"], c.first);
    }
    EXPECT_EQ(runReport("2 --set numsyuksu=5").out, runReport("2 --range 5").out);
    EXPECT_EQ(runReport("9").out, runReport("9 --range 60").out); // no range: all draws
}

TEST_F(RenderTest, FailedLoadExitsWithOne) {
    writeFile("NUMBERS.DAT", "E1,\r\nV2,\r\nD1,1234,1,123,1,\r\n");
    const ReportRun run = runReport("6");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "データファイルのフォーマット不正です。\n");
}

} // namespace

namespace {

// kazuyomi-report batch: the screens of the batch print on one page.
using BatchTest = RenderTest;

TEST_F(BatchTest, ScreensFollowOneAnotherEachAtItsBase) {
    const ReportRun run = runReport("batch 6 9:numsyuksu=2@40 10:numsyuksu=1");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Json> ops = opsOf(run.out);
    std::vector<std::pair<std::string, int>> draws; // the list rows: draw and y
    for (const Json& op : ops) {
        ASSERT_NE(op["op"], "page");
        const std::string text = op.value("text", "");
        if (text.ends_with("回") && text[0] >= '0' && text[0] <= '9')
            draws.emplace_back(text, op["y"]);
    }
    // Kind 6 takes lines 0 to 19; the list of kind 9 at base 40 begins there, its rows
    // from its own line 4; kind 10 follows over the draws in use again.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0], (std::pair<std::string, int>{"39回", (20 + 4) * 16}));
    EXPECT_EQ(draws[1], (std::pair<std::string, int>{"40回", (20 + 5) * 16}));
    EXPECT_EQ(draws[2].first, "60回");
}

TEST_F(BatchTest, AScreenTakesSeveralSettings) {
    const ReportRun run = runReport("batch 5:numsyuksu=3,dlg13useslt=2");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Json> ops = opsOf(run.out);
    // Both taken: three draws, rows in digit order from 0.
    const auto at = [&](int y) {
        for (const Json& op : ops)
            if (op["op"] == "text" && op["y"] == y)
                return op["text"].get<std::string>();
        return std::string();
    };
    EXPECT_EQ(at(16), "第60回から過去3回分の情報です。");
    EXPECT_EQ(at(4 * 16 + 1), "0:");
    EXPECT_EQ(at(13 * 16 + 1), "9:");
}

TEST_F(BatchTest, MoreThanFourScreensShowMessageTwelve) {
    const ReportRun run = runReport("batch --format pdf -o five.pdf 1 2 3 6 7");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "すでに４画面目ですので印刷を開始します。\n");
    EXPECT_FALSE(std::filesystem::exists("five.pdf"));
}

TEST_F(BatchTest, InvalidScreensShowMessageFour) {
    const char* cases[] = {
        "batch",
        "batch 0",
        "batch 10:numsyuksu",
        "batch 10:nosuch=1",
        "batch 6@0",
        "batch 6@61",
        "batch 6@x",
        "batch 6@",
        "batch 6 --range 5",
        "batch --format png 6",
    };
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        const ReportRun run = runReport(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "入力値が不正です。再入力してください。\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(BatchTest, PdfIsOnePage) {
    const ReportRun run = runReport("batch --format pdf -o four.pdf 6 9:numsyuksu=60 1 12");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string pdf = readFile("four.pdf");
    EXPECT_TRUE(pdf.starts_with("%PDF"));
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

} // namespace
