// kazuyomi-report backtest, run as a user runs it: in a directory holding NUMBERS.DAT.

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/core_test.h"

namespace {

using Json = nlohmann::ordered_json;

class BacktestCommandTest : public CoreTest {
  protected:
    // Ten draws: draws 8 to 10 are played; 901 then 901 again, so method 7 wins the
    // straight prize of draw 10 (75,000 yen).
    void writeHistory() {
        // Numbers 3 gives 246 at draw 9 and again at draw 10, so a ticket that repeats the
        // previous winning number hits at draw 10, for 75,000 yen straight.
        writeFile("NUMBERS.DAT", compactFile({{"555", 100000, "0000", 500000},
                                              {"555", 100000, "0000", 500000},
                                              {"555", 100000, "0000", 500000},
                                              {"555", 100000, "0000", 500000},
                                              {"555", 100000, "0000", 500000},
                                              {"123", 90000, "1234", 500000},
                                              {"134", 60000, "1256", 500000},
                                              {"901", 80000, "9012", 500000},
                                              {"246", 70000, "2468", 500000},
                                              {"246", 75000, "2468", 500000}}));
    }
};

TEST_F(BacktestCommandTest, DefaultsAndDocumentShape) {
    writeHistory();
    // Without options the command takes Numbers 3, the box play and a range of 10, the whole
    // stored history.
    const ReportRun run = runReport("backtest");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json j = Json::parse(run.out);
    EXPECT_EQ(j["game"], 3);
    EXPECT_EQ(j["play"], "box");
    EXPECT_EQ(j["range"], 10);
    ASSERT_EQ(j["methods"].size(), 7u);
    const Json& m7 = j["methods"][6];
    EXPECT_EQ(m7["method"], 7);
    // The first seven draws are not played, so 10 - 7 = 3 tickets are bought, at 200 yen each: 600
    // yen paid.
    EXPECT_EQ(m7["tickets"], 3);
    EXPECT_EQ(m7["paid"], 600);
    EXPECT_EQ(m7["winning_draws"], 1);
    EXPECT_EQ(m7["running"].size(), 3u);
    for (const char* part : {"mean", "p5", "p95"}) {
        SCOPED_TRACE(part);
        const Json& f = j["random"][part];
        EXPECT_FALSE(f.contains("method"));
        EXPECT_EQ(f["tickets"], 3);
        EXPECT_EQ(f["running"].size(), 3u);
    }

    // A range of 1 plays draw 10 alone: 75,000 won less 200 paid is 74,800, and 75,000 / 200 is
    // 37,500 percent.
    const Json straight = Json::parse(runReport("backtest --play straight --range 1").out);
    EXPECT_EQ(straight["range"], 1);
    EXPECT_EQ(straight["methods"][6]["won"], 75000);
    EXPECT_EQ(straight["methods"][6]["net"], 74800);
    EXPECT_EQ(straight["methods"][6]["return_pct"], 37500);
    EXPECT_EQ(Json::parse(runReport("backtest --game 4").out)["game"], 4);
}

TEST_F(BacktestCommandTest, InvalidArgumentsShowMessage4) {
    writeHistory();
    // Mini is refused with Numbers 4 but passes with the default game, as the last check of this
    // test shows. A range of 11 is one more than the stored draws.
    const char* cases[] = {
        "backtest --play mini --game 4",
        "backtest --play lucky",
        "backtest --game 5",
        "backtest --range",
        "backtest --range 11",
        "backtest --range x",
        "backtest --game 3 --game 3",
        "backtest extra",
    };
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        const ReportRun run = runReport(args);
        // Status 2 stands for wrong arguments; a correct call that cannot load its history ends
        // with 1, as in the next test.
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(runReport("backtest --play mini").status, 0);
}

TEST_F(BacktestCommandTest, NoFileFails) {
    EXPECT_EQ(runReport("backtest").status, 1);
}

} // namespace
