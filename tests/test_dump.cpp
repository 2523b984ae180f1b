// kazuyomi-report dump, run as a user runs it: in a directory holding NUMBERS.DAT.

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/core_test.h"

namespace {

using Json = nlohmann::ordered_json;

class DumpTest : public CoreTest {
  protected:
    ReportRun dump(const std::string& args = {}) { return runReport("dump " + args); }

    Json dumpJson(const std::string& args, int expectedStatus) {
        const ReportRun run = dump(args);
        EXPECT_EQ(run.status, expectedStatus) << run.err;
        // With exceptions turned off, output that is no JSON gives a discarded value instead of a
        // throw, and the is_object() check of a caller then fails as an ordinary test failure.
        return Json::parse(run.out, nullptr, false);
    }

    // The first draws of a fixed ten-draw history.
    static std::string compact(int draws) {
        const std::vector<FixtureDraw> history{
            {"555", 100000, "0000", 500000}, {"555", 100000, "0000", 500000},
            {"555", 100000, "0000", 500000}, {"555", 100000, "0000", 500000},
            {"555", 100000, "0000", 500000}, {"123", 90000, "1234", 500000},
            {"134", 60000, "1256", 500000},  {"901", 80000, "9012", 500000},
            {"246", 70000, "2468", 500000},  {"357", 95000, "3579", 500000},
        };
        // draws must lie between 0 and 10, the length of the history, or the end iterator would
        // run past it.
        return compactFile({history.begin(), history.begin() + draws});
    }
};

TEST_F(DumpTest, SevenDrawsHaveOnlyTheNextDrawEvaluated) {
    writeFile("NUMBERS.DAT", compact(7));
    const Json j = dumpJson("", 0);
    ASSERT_TRUE(j.is_object());

    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items())
        keys.push_back(key);
    // ordered_json keeps the keys in the order they were read, so this compares the order of the
    // document as well as the names.
    EXPECT_EQ(keys, (std::vector<std::string>{"load", "draws", "next", "numura3", "numura4",
                                              "num3strkgkave", "num4strkgkave", "urazennum3",
                                              "urazennum41", "urazennum42", "glura43bgu",
                                              "glura44bgu", "auto3", "auto4"}));
    EXPECT_EQ(j["load"], Json::parse(R"({"ok": true, "messages": [], "tkaisu": 7,
                                         "chgtkaisu": 7, "usefilfmt": 1})"));

    ASSERT_EQ(j["draws"].size(), 7u);
    // The file holds just the straight amounts; the others are derived and cut down to hundreds.
    // For 1234, 500000 / 24 = 20833 gives 20800, its mean with 500000 gives 260400 and its half
    // 10400. For 123, 90000 / 6 = 15000, with 52500 and 7500 following in the same way and 90000 /
    // 10 = 9000 last.
    EXPECT_EQ(j["draws"][5], Json::parse(R"({"kaisu": "6", "num4": "1234",
        "num4kgk": [500000, 20800, 260400, 10400], "num3": "123",
        "num3kgk": [90000, 15000, 52500, 7500, 9000],
        "num3ura": null, "num4ura": null, "num3atr": null, "num4atr": null})"));
    EXPECT_EQ(j["next"]["num3ura"], Json::parse(R"(["521", "513", "513", "134", "987", "987"])"));
    // The 15 fits the history: 555 has three fives in each of draws 1 to 5, while 123 and 134 have
    // none.
    EXPECT_EQ(j["numura3"][5], Json::parse(R"({"num": 5, "kgk": 100000, "syuall": 15,
        "syusai": 15, "junkgk": 0, "junall": 0, "junsai": 0})"));
    // The mean of the seven Numbers 3 straight amounts, cut to a whole number: (5 * 100000 + 90000
    // + 60000) / 7 = 92857.14.
    EXPECT_EQ(j["num3strkgkave"], 92857);
    EXPECT_EQ(j["urazennum3"], "3");
    EXPECT_EQ(j["urazennum41"], "6");
    EXPECT_EQ(j["urazennum42"], "7");
    EXPECT_EQ(j["glura43bgu"], "1340");
    EXPECT_EQ(j["auto3"][0], Json::parse(R"(["521", "552", "522", "513", "213", "523"])"));
    EXPECT_EQ(j["auto3"][3], Json::parse(R"(["134", "113", "133", "140", "340", "130"])"));
    EXPECT_EQ(j["auto3"][6], Json::parse(R"(["134", "313", "314", "334"])"));
    EXPECT_EQ(j["auto4"][6].size(), 7u);
    EXPECT_EQ(j["auto4"][1].size(), 7u);
}

TEST_F(DumpTest, PredictionsStartAtTheEighthDraw) {
    writeFile("NUMBERS.DAT", compact(9));
    const Json j = dumpJson("", 0);
    ASSERT_EQ(j["draws"].size(), 9u);
    // A draw needs seven draws before it to be evaluated. Draw 7, at index 6, has six and stays
    // null, while draw 8, at index 7, is the first with predictions.
    EXPECT_TRUE(j["draws"][6]["num3ura"].is_null());
    EXPECT_EQ(j["draws"][7]["num3ura"].size(), 6u);
    EXPECT_EQ(j["draws"][7]["num4atr"].size(), 7u);
    EXPECT_EQ(j["draws"][8]["num3ura"][0].get<std::string>().size(), 3u);
}

TEST_F(DumpTest, FewerThanSevenDrawsLeaveTheMethodGlobalsNull) {
    writeFile("NUMBERS.DAT", compact(3));
    const Json j = dumpJson("", 0);
    EXPECT_TRUE(j["next"].is_null());
    EXPECT_TRUE(j["urazennum3"].is_null());
    EXPECT_TRUE(j["glura44bgu"].is_null());
    // Two kinds of nothing: values that could not be computed are null, but entries 3 and 6 of
    // auto3 stay in place as empty arrays, so the indices of the other entries do not shift. Entry
    // 1 is filled even with three draws.
    EXPECT_EQ(j["auto3"][3], Json::array());
    EXPECT_EQ(j["auto3"][6], Json::array());
    EXPECT_EQ(j["auto3"][1].size(), 6u);
}

TEST_F(DumpTest, FailedLoadNullsEverythingButTheLoad) {
    struct Case {
        const char* name;
        const char* file; // nullptr: no NUMBERS.DAT
        std::vector<int> messages;
    } cases[] = {
        {"no file", nullptr, {1}},
        {"too few draws", "V3,\r\nD1,1234,1,2,3,4,123,1,2,3,4,5,\r\n", {2}},
        {"bad line then the count check", "V2,\r\nX\r\nD1,1234,1,2,3,4,123,1,2,3,4,5,\r\n", {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove("NUMBERS.DAT");
        if (c.file)
            writeFile("NUMBERS.DAT", c.file);
        const Json j = dumpJson("", 1);
        ASSERT_TRUE(j.is_object());
        EXPECT_FALSE(j["load"]["ok"].get<bool>());
        // The bad line and the wrong draw count are reported separately. In the third case reading
        // goes on after X to the count check, which gives message 2 a second time.
        EXPECT_EQ(j["load"]["messages"].get<std::vector<int>>(), c.messages);
        for (const auto& [key, value] : j.items()) {
            if (key != "load") {
                EXPECT_TRUE(value.is_null()) << key;
            }
        }
    }
    EXPECT_NE(readFile("stderr.txt").find("データファイルのフォーマット不正です。"),
              std::string::npos);
}

TEST_F(DumpTest, BaseLoadsOnlyTheDrawsUpToIt) {
    writeFile("NUMBERS.DAT", compact(10));
    const struct Case {
        const char* args;
        size_t draws;
        const char* last;
    } cases[] = {{"--base 8", 8, "901"}, {"--base 10", 10, "357"}}; // the latest: all of them
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Json j = dumpJson(c.args, 0);
        // tkaisu follows the base, while chgtkaisu stays at the 10 draws of the file whatever base
        // is given.
        EXPECT_EQ(j["load"]["tkaisu"], c.draws);
        EXPECT_EQ(j["load"]["chgtkaisu"], 10);
        ASSERT_EQ(j["draws"].size(), c.draws);
        EXPECT_EQ(j["draws"][c.draws - 1]["num3"], c.last);
    }
}

// The document is written as it goes; its bytes stay those of one compact dump of the
// whole document as a tree.
TEST_F(DumpTest, OutputIsTheCompactDumpOfTheDocument) {
    const struct Case {
        const char* name;
        int draws; // 0: no NUMBERS.DAT
        const char* args;
        int status;
    } cases[] = {
        {"three draws", 3, "", 0},    {"seven draws", 7, "", 0}, {"nine draws", 9, "", 0},
        {"based", 10, "--base 8", 0}, {"no file", 0, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case wants no file, so the one written for the case before must go. Its absence
        // is also what the check after the loop relies on.
        std::remove("NUMBERS.DAT");
        if (c.draws)
            writeFile("NUMBERS.DAT", compact(c.draws));
        const ReportRun run = dump(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        // Parsing and dumping again gives the compact form with the keys in the order read, so a
        // stray blank or line break in the output would show as a difference.
        EXPECT_EQ(run.out, Json::parse(run.out, nullptr, false).dump() + "\n");
    }
    EXPECT_EQ(dump().out,
              R"({"load":{"ok":false,"messages":[1],"tkaisu":0,"chgtkaisu":0,"usefilfmt":0},)"
              R"("draws":null,"next":null,"numura3":null,"numura4":null,"num3strkgkave":null,)"
              R"("num4strkgkave":null,"urazennum3":null,"urazennum41":null,"urazennum42":null,)"
              R"("glura43bgu":null,"glura44bgu":null,"auto3":null,"auto4":null})"
              "\n");
}

TEST_F(DumpTest, InvalidArgumentsShowMessageFour) {
    writeFile("NUMBERS.DAT", compact(10));
    // One past the last draw, one before the first, no number, no value, and an option that is not
    // taken. Status 2 sets these apart from a load that failed, which ends with 1.
    for (const char* args : {"--base 11", "--base 0", "--base x", "--base", "--full"}) {
        SCOPED_TRACE(args);
        const ReportRun run = dump(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("入力値が不正です。再入力してください。"), std::string::npos);
    }
}

} // namespace
