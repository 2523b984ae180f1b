#pragma once
// The fixture of every core test: a fresh temporary working directory (files are
// opened by bare name), the globals reset, and message boxes and the wait cursor
// recorded; every seam is back at its default after it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/scripted_message_box.h"
#include "tests/support/reset_globals.h"
#include "tests/support/scoped_seam.h"

// One draw of a fixture file: the two winning numbers and their straight prizes.
struct FixtureDraw {
    std::string num3;
    uint32_t straight3;
    std::string num4;
    uint32_t straight4;
};
// A compact-form NUMBERS.DAT of the draws, numbered from 1.
std::string compactFile(const std::vector<FixtureDraw>& draws);
// Five draws of 555 / 0000, then 123 / 1234 and 134 / 1256: the smallest history the
// fortune pass evaluates, worked by hand in the tests.
std::vector<FixtureDraw> sevenDraws();

// A file of the real published history beside the project (the full-form NUMBERS.DAT,
// the result CSV files), or "" when it is missing: the test that asked then skips, but
// under CI (CI=true), whose runs must cover the real history, it has already failed.
std::string realDataPath(std::string_view name = "NUMBERS.DAT");

// The header lines of the published result files, Numbers 3 and Numbers 4.
inline const std::string kHeader3 = "draw_no,draw_date,winning_number,digit1,digit2,digit3,"
                                    "straight_payout,box_payout,set_straight_payout,"
                                    "set_box_payout,mini_payout\n";
inline const std::string kHeader4 = "draw_no,draw_date,winning_number,digit1,digit2,digit3,"
                                    "digit4,straight_payout,box_payout,set_straight_payout,"
                                    "set_box_payout\n";

// Something other than a data file (a regular file within the reading limit), made under
// the name given in the working directory.
struct NotADataFile {
    const char* what;
    void (*make)(const char* name);
};
// A FIFO, a link to /dev/zero, a folder, and a file one byte over the limit.
extern const NotADataFile kNotDataFiles[4];

// kazuyomi-report run in the working directory, as a user runs it.
struct ReportRun {
    int status = -1;
    std::string out;
    std::string err;
};
ReportRun runReport(const std::string& args);

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void writeFile(const std::string& name, std::string_view bytes);
    std::string readFile(const std::string& name);
    // Copies a file into the working directory under the given name.
    void copyIn(const std::string& from, const std::string& name);

    ScriptedMessageBox messages;
    CountingWaitCursor cursor;
    std::string dir;

  private:
    std::string m_oldDir;
};
