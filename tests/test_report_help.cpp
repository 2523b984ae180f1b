// kazuyomi-report --help, -h and --version, and the manual page that documents them.

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "tests/support/core_test.h"

namespace {

using ReportHelpTest = CoreTest;

// Every option named in a text: --word and the one-letter -o and -h.
std::set<std::string> optionsIn(const std::string& text) {
    std::set<std::string> options;
    const std::regex option(R"((^|[^\w-])(--[a-z]+|-[a-z])\b)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert((*it)[2]);
    return options;
}

TEST_F(ReportHelpTest, HelpGoesToStandardOutputAndSucceeds) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const ReportRun run = runReport(flag);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind("usage: kazuyomi-report dump [--base L]\n", 0), 0u);
        EXPECT_NE(run.out.find("import [--apply] [--replace] FILE..."), std::string::npos);
    }
    const ReportRun wrong = runReport("--frobnicate");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, runReport("--help").out);
}

TEST_F(ReportHelpTest, VersionIsTheProjects) {
    const ReportRun run = runReport("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "kazuyomi-report " KAZUYOMI_VERSION "\n");
}

TEST_F(ReportHelpTest, ManualPageNamesEveryOptionOfTheHelp) {
    std::ifstream page(KAZUYOMI_SOURCE_DIR "/docs/kazuyomi-report.1");
    ASSERT_TRUE(page);
    std::string roff(std::istreambuf_iterator<char>(page), {});
    // roff writes a hyphen in an option as \-.
    roff = std::regex_replace(roff, std::regex(R"(\\-)"), "-");
    const std::set<std::string> help = optionsIn(runReport("--help").out);
    EXPECT_EQ(help, (std::set<std::string>{"--apply", "--base", "--format", "--game", "--help",
                                           "--play", "--print", "--range", "--record", "--replace",
                                           "--set", "--version", "-h", "-o"}));
    EXPECT_EQ(optionsIn(roff), help);
}

} // namespace
