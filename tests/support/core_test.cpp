/*
 * Builds the inputs of the core tests and gives each test a directory of its own to use them in.
 * Draws pass through compactFile to become file text, which writeFile puts on the disk. The
 * working directory belongs to the whole process: the helpers' bare names and the stderr.txt of
 * runReport resolve in it, so they belong between SetUp and TearDown.
 */
#include "tests/support/core_test.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/text_file.h"

namespace fs = std::filesystem;

std::vector<FixtureDraw> sevenDraws() {
    std::vector<FixtureDraw> draws(5, {"555", 100000, "0000", 500000});
    draws.push_back({"123", 90000, "1234", 800000});
    draws.push_back({"134", 60000, "1256", 700000});
    return draws;
}

// The four-digit number goes before the three-digit one, the reverse of FixtureDraw: the sixth of
// sevenDraws becomes "D6,1234,800000,123,90000," and a line end.
std::string compactFile(const std::vector<FixtureDraw>& draws) {
    std::string out = "E1,\r\nV" + std::to_string(draws.size()) + ",\r\n";
    for (size_t i = 0; i < draws.size(); ++i)
        out += "D" + std::to_string(i + 1) + "," + draws[i].num4 + "," +
               std::to_string(draws[i].straight4) + "," + draws[i].num3 + "," +
               std::to_string(draws[i].straight3) + ",\r\n";
    return out;
}

std::string realDataPath(std::string_view name) {
    // Beside the project, or where KAZUYOMI_REAL_DATA says (a clone made elsewhere).
    const char* folder = std::getenv("KAZUYOMI_REAL_DATA");
    const fs::path path =
        (folder && *folder ? fs::path(folder)
                           : fs::path(KAZUYOMI_SOURCE_DIR) / ".." / "shared" / "data" / "real") /
        name;
    if (fs::exists(path))
        return path.string();
    // ADD_FAILURE records the failure without leaving the function, so the caller still gets the
    // empty path.
    const char* ci = std::getenv("CI");
    if (ci && std::string_view(ci) == "true")
        ADD_FAILURE() << path << " is missing, and CI runs must read the real history";
    return {};
}

const NotADataFile kNotDataFiles[4] = {
    {"a FIFO", [](const char* name) { ASSERT_EQ(mkfifo(name, 0600), 0); }},
    {"a link to /dev/zero", [](const char* name) { fs::create_symlink("/dev/zero", name); }},
    {"a folder", [](const char* name) { fs::create_directory(name); }},
    // Sparse: nothing of it is on the disk.
    {"a file over the size limit",
     [](const char* name) {
         // Creates the file empty first, since resize_file needs an existing one.
         std::ofstream{name};
         fs::resize_file(name, kMaxTextFile + 1);
     }},
};

// A shell runs the command, so args is split and expanded by its rules. The status stays -1 when
// the pipe cannot be opened, and is -1 when the command ends other than by exiting.
ReportRun runReport(const std::string& args) {
    ReportRun run;
    const std::string command = std::string(KAZUYOMI_REPORT_EXE) + " " + args + " 2>stderr.txt";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 65536> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    // pclose waits for the command to end, so stderr.txt is complete when it is read.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err("stderr.txt", std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

void CoreTest::SetUp() {
    m_oldDir = fs::current_path().string();
    char pattern[] = "/tmp/kazuyomi-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's, hence a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    fs::current_path(dir);
    resetGlobals();
    setMessageBoxBackend(&messages);
    setWaitCursorBackend(&cursor);
}

void CoreTest::TearDown() {
    // Also a backend that a test installed and a failed assertion left behind.
    resetSeams();
    resetGlobals();
    // Leaves the directory before deleting it, so that the process does not stand in one that is
    // gone.
    fs::current_path(m_oldDir);
    fs::remove_all(dir);
}

void CoreTest::writeFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string CoreTest::readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CoreTest::copyIn(const std::string& from, const std::string& name) {
    fs::copy_file(from, name, fs::copy_options::overwrite_existing);
}
