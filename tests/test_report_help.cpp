// kazuyomi-report --help, -h and --version, and the manual page that documents them.

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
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

// The options of each synopsis in a text, by the word after kazuyomi-report: the command,
// KIND, or the first of the program's own options.
std::map<std::string, std::set<std::string>> optionsByCommand(const std::string& synopsis) {
    std::map<std::string, std::set<std::string>> commands;
    const std::string program = "kazuyomi-report";
    for (size_t at = synopsis.find(program); at != std::string::npos;) {
        const size_t next = synopsis.find(program, at + program.size());
        const std::string one = synopsis.substr(at + program.size(), next - at - program.size());
        std::string command;
        std::istringstream(one) >> command;
        commands[command] = optionsIn(one);
        at = next;
    }
    return commands;
}

// The manual page as plain text: its hyphens as typed, its macros' names dropped.
std::string manualPage() {
    std::ifstream page(KAZUYOMI_SOURCE_DIR "/docs/kazuyomi-report.1");
    std::string roff(std::istreambuf_iterator<char>(page), {});
    roff = std::regex_replace(roff, std::regex(R"(\\-)"), "-");
    return std::regex_replace(roff, std::regex(R"((^|\n)\.[A-Za-z]+ ?)"), "$1");
}

TEST_F(ReportHelpTest, HelpGoesToStandardOutputAndSucceeds) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const ReportRun run = runReport(flag);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind("usage: kazuyomi-report dump [--base L]\n", 0), 0u);
        EXPECT_NE(run.out.find("import [--apply] [--replace] SOURCE..."), std::string::npos);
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
    EXPECT_EQ(help, (std::set<std::string>{"--apply", "--base", "--check", "--format", "--game",
                                           "--help", "--play", "--print", "--range", "--record",
                                           "--replace", "--set", "--version", "-h", "-o"}));
    EXPECT_EQ(optionsIn(roff), help);
}

TEST_F(ReportHelpTest, ManualPageGivesEachCommandTheOptionsOfItsUsageLine) {
    const std::string page = manualPage();
    const size_t from = page.find("\nSYNOPSIS\n"), to = page.find("\nDESCRIPTION\n");
    ASSERT_LT(from, to);
    const std::string help = runReport("--help").out;
    const auto commands = optionsByCommand(help.substr(0, help.find("\n\n")));
    EXPECT_EQ(commands.size(), 9u); // eight commands and the program's own options
    EXPECT_EQ(optionsByCommand(page.substr(from, to - from)), commands);
    // And each command has its paragraph, under a .TP that leaves an empty line.
    const std::string described = page.substr(page.find("\nCOMMANDS\n"));
    for (const auto& [command, options] : commands) {
        SCOPED_TRACE(command);
        if (command != "KIND" && !command.starts_with("-")) {
            EXPECT_TRUE(std::regex_search(described, std::regex("\n\n" + command + "\\b")));
        }
    }
}

} // namespace
