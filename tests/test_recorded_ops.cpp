// Every report kind drawn by kazuyomi-report on the sample history (and the tickets of
// tests/data/tickets/), against the ops
// recorded in tests/data/ops/: a change that is not meant to move a drawing must leave
// each one byte for byte as it was. tests/regenerate_ops.sh records them from the same
// list of cases.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "reports/display_kinds.h"
#include "tests/support/core_test.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kOps = fs::path(KAZUYOMI_SOURCE_DIR) / "tests" / "data" / "ops";

struct Case {
    std::string file;              // the recording's name in kOps
    std::vector<std::string> args; // kazuyomi-report's arguments
};

// The cases of cases.txt in order: a line is the recording's name, then the arguments,
// split at spaces; blank lines and lines that start with # are skipped.
std::vector<Case> readCases() {
    std::ifstream in(kOps / "cases.txt");
    std::vector<Case> cases;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Case c;
        if (!(words >> c.file) || c.file[0] == '#')
            continue;
        for (std::string word; words >> word;)
            c.args.push_back(word);
        cases.push_back(std::move(c));
    }
    return cases;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// Starts kazuyomi-report in the working directory, its standard output going to out and
// its standard error to err. Returns its process id, or -1 when it could not start.
pid_t startReport(const Case& c, const std::string& out, const std::string& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string exe = KAZUYOMI_REPORT_EXE;
    std::vector<std::string> words = c.args;
    std::vector<char*> argv{exe.data()};
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Runs every case, a few at once, each case's output into the working directory under
// its recording's name (its messages beside it, in NAME.err). Returns each case's exit
// status, -1 for a case that did not start or did not exit.
std::vector<int> runCases(const std::vector<Case>& cases) {
    const size_t slots = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<int> status(cases.size(), -1);
    std::map<pid_t, size_t> running; // process id -> case
    size_t next = 0;
    while (next < cases.size() || !running.empty()) {
        if (next < cases.size() && running.size() < slots) {
            const Case& c = cases[next];
            if (const pid_t pid = startReport(c, c.file, c.file + ".err"); pid > 0)
                running[pid] = next;
            ++next;
            continue;
        }
        int wait = 0;
        const pid_t pid = waitpid(-1, &wait, 0);
        if (pid <= 0)
            break;
        if (const auto it = running.find(pid); it != running.end()) {
            status[it->second] = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
            running.erase(it);
        }
    }
    return status;
}

// The text's lines, split at each newline; after a last newline an empty one.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Where now first differs from recorded: the line's number and both lines. "" when the
// two are the same.
std::string firstDifference(const std::string& recorded, const std::string& now) {
    const std::vector<std::string> was = linesOf(recorded), is = linesOf(now);
    for (size_t i = 0; i < std::max(was.size(), is.size()); ++i) {
        const auto line = [i](const std::vector<std::string>& lines) {
            return i < lines.size() ? lines[i] : std::string("(the end)");
        };
        if (line(was) != line(is))
            return "line " + std::to_string(i + 1) + " differs\n  recorded: " + line(was) +
                   "\n  now:      " + line(is);
    }
    return "";
}

class RecordedOps : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        copyIn(fs::path(KAZUYOMI_SOURCE_DIR) / "samples" / "NUMBERS.DAT", "NUMBERS.DAT");
        copyIn(fs::path(KAZUYOMI_SOURCE_DIR) / "tests" / "data" / "tickets" / "NUMBERS.TKT",
               "NUMBERS.TKT");
    }
};

TEST_F(RecordedOps, EveryCaseDrawsAsRecorded) {
    const std::vector<Case> cases = readCases();
    ASSERT_FALSE(cases.empty()) << "no cases in " << (kOps / "cases.txt");
    const std::vector<int> status = runCases(cases);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string name = c.file + " (" + joined(c.args) + ")";
        const std::string err = readFile(c.file + ".err");
        if (status[i] != 0 || !err.empty()) {
            ADD_FAILURE() << name << ": exit status " << status[i] << ", " << err;
            continue;
        }
        if (!fs::exists(kOps / c.file)) {
            ADD_FAILURE() << name << ": not recorded";
            continue;
        }
        const std::string difference = firstDifference(readFile(kOps / c.file), readFile(c.file));
        if (!difference.empty())
            ADD_FAILURE() << name << ": " << difference;
    }
    if (HasFailure())
        std::cerr << "A drawing meant to change is recorded anew by `cmake --build build --target "
                     "regenerate-ops`; review the change with git diff.\n";
}

// The table keeps every kind of the display-kind table and no recording without its case,
// so that the test cannot pass over a kind, a new one included, or a stale file.
TEST_F(RecordedOps, CasesCoverEveryKindAndEveryRecording) {
    std::set<int> kinds;
    std::set<std::string> names;
    for (const Case& c : readCases()) {
        EXPECT_TRUE(names.insert(c.file).second) << c.file << " is named by two cases";
        ASSERT_FALSE(c.args.empty()) << c.file;
        const bool batch = c.args[0] == "batch";
        // A batch's screens are KIND[:...][@BASE], each counting for its kind.
        for (size_t i = batch ? 1 : 0; i < (batch ? c.args.size() : 1); ++i) {
            int kind = 0;
            std::from_chars(c.args[i].data(), c.args[i].data() + c.args[i].size(), kind);
            kinds.insert(kind);
        }
    }
    for (const DisplayKind& row : displayKinds())
        EXPECT_TRUE(kinds.contains(row.kind)) << "kind " << row.kind << " has no case";

    // A case without its recording fails the test above.
    for (const fs::directory_entry& entry : fs::directory_iterator(kOps)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "cases.txt" || names.contains(name)) << name << " has no case";
    }
}

} // namespace
