// kazuyomi-report KIND: a report as a new window draws it, as ops, PNG or PDF.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/numbers_dat.h"
#include "fortune/fortune.h"
#include "platform/headless/headless_mdi.h"
#include "shell/numbers_window.h"
#include "tests/support/core_test.h"

namespace {

using Json = nlohmann::ordered_json;

class RenderTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        std::vector<FixtureDraw> draws;
        for (int i = 0; i < 60; ++i)
            draws.push_back({std::to_string(100 + i * 37 % 900), static_cast<uint32_t>(90000 + i),
                             std::to_string(1000 + i * 731 % 9000), 800000});
        writeFile("NUMBERS.DAT", compactFile(draws));
    }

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

TEST_F(RenderTest, InvalidParametersShowMessageFour) {
    const char* cases[] = {
        "10 --range 61", // more than the draws in use
        "10 --range x",
        "6 --range 5", // kind 6 asks for no range
        "5",           // a kind whose report is not built
        "37",
        "10 --format svg",
        "10 --range",
        "10 --range 5 --range 6",
        "10 -o ''",
    };
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        const ReportRun run = runReport(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "入力値が不正です。再入力してください。\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(RenderTest, FailedLoadExitsWithOne) {
    writeFile("NUMBERS.DAT", "E1,\r\nV2,\r\nD1,1234,1,123,1,\r\n");
    const ReportRun run = runReport("6");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "データファイルのフォーマット不正です。\n");
}

} // namespace
