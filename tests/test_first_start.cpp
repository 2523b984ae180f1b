// The first start: the working directory, the player's data folder and its first history.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_mdi.h"
#include "resources/menu.h"
#include "shell/first_start.h"
#include "shell/numbers_window.h"
#include "tests/support/core_test.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary, so comparisons cover every byte, line ends included. A file that cannot be
// opened gives an empty string, not an error.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test begins in the empty folder dir/start with both variables pointing below dir, so
// enterDataFolder works out its data folder inside the test's own tree. A successful start may
// change the working directory, so tests that start again first go back to dir/start.
class FirstStartTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The values are copied before setenv replaces them, since the pointer from getenv need
        // not outlive that. A variable that was not set gets no entry, which TearDown takes as the
        // sign to unset it.
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* value = std::getenv(name))
                saved[name] = value;
        setenv("XDG_DATA_HOME", (dir + "/xdg").c_str(), 1);
        setenv("HOME", (dir + "/home").c_str(), 1);
        fs::create_directory("start");
        fs::current_path("start");
    }
    void TearDown() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (saved.contains(name))
                setenv(name, saved[name].c_str(), 1);
            else
                unsetenv(name);
        CoreTest::TearDown();
    }

    // Starts once; pressed is the button the player presses, choosing empty first when
    // asked to.
    bool start(int pressed, bool chooseEmpty = false) {
        // The script holds references to this call's parameters, so it must not run after start
        // returns. It runs only if the dialog is shown: when a history is found, neither the
        // checks nor the button press happen, and tests tell this from dialogs.runs.
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            EXPECT_TRUE(host.checks[kFirstStartDlgSample]);
            EXPECT_FALSE(host.checks[kFirstStartDlgEmpty]);
            if (chooseEmpty)
                host.setChecked(kFirstStartDlgEmpty, true);
            dialog.command(pressed);
        };
        return enterDataFolder(dialogs, samples);
    }

    std::map<std::string, std::string> saved;
    ScriptedDialogHost dialogs;
    std::string samples = KAZUYOMI_SOURCE_DIR "/samples";
};

TEST_F(FirstStartTest, AFolderWithAHistoryIsKept) {
    writeFile("NUMBERS.DAT", "mine");
    EXPECT_TRUE(start(kFirstStartDlgOk));
    EXPECT_EQ(dialogs.runs, 0);
    EXPECT_EQ(fs::current_path(), fs::path(dir) / "start");
    EXPECT_FALSE(fs::exists(fs::path(dir) / "xdg"));
}

TEST_F(FirstStartTest, TheChoiceIsCopiedIntoTheNewDataFolder) {
    struct Case {
        bool chooseEmpty;
        const char* dat;
        const char* env; // nullptr: none is copied
    } cases[] = {
        {false, "NUMBERS.DAT", "NUMBERS.ENV"},
        {true, "EMPTY/NUMBERS.DAT", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dat);
        // The case before left the working directory inside xdg/kazuyomi. Step out of it before
        // removing the tree, whose NUMBERS.DAT would otherwise keep the dialog from being shown
        // again.
        fs::current_path(fs::path(dir) / "start");
        fs::remove_all(fs::path(dir) / "xdg");
        ASSERT_TRUE(start(kFirstStartDlgOk, c.chooseEmpty));
        EXPECT_EQ(dialogs.runs, 1);
        EXPECT_EQ(fs::current_path(), fs::path(dir) / "xdg/kazuyomi");
        EXPECT_EQ(slurp("NUMBERS.DAT"), slurp(samples + "/" + c.dat));
        EXPECT_EQ(fs::exists("NUMBERS.ENV"), c.env != nullptr);
        if (c.env) {
            EXPECT_EQ(slurp("NUMBERS.ENV"), slurp(samples + "/" + c.env));
        }
        EXPECT_TRUE(fs::is_empty(fs::path(dir) / "start")); // nothing where it started
        // The count adds up over starts, so without this the second case would see 2.
        dialogs.runs = 0;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FirstStartTest, TheDialogNamesTheDataFolder) {
    std::string shown;
    dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
        shown = host.texts[kFirstStartDlgFolder];
        dialog.command(kFirstStartDlgOk);
    };
    ASSERT_TRUE(enterDataFolder(dialogs, samples));
    EXPECT_EQ(shown, dir + "/xdg/kazuyomi");
}

// Cancel still returns true; what makes the next start ask again is that no NUMBERS.DAT was
// written. The count goes 1, 2 and then stays at 2.
TEST_F(FirstStartTest, CancelLeavesNoHistoryAndTheNextStartAsksAgain) {
    EXPECT_TRUE(start(kFirstStartDlgCancel));
    EXPECT_FALSE(fs::exists(fs::path(dir) / "xdg/kazuyomi/NUMBERS.DAT"));
    fs::current_path(fs::path(dir) / "start");
    EXPECT_TRUE(start(kFirstStartDlgOk));
    EXPECT_EQ(dialogs.runs, 2);
    // The third start finds the history and asks nothing.
    fs::current_path(fs::path(dir) / "start");
    EXPECT_TRUE(start(kFirstStartDlgCancel));
    EXPECT_EQ(dialogs.runs, 2);
    EXPECT_EQ(fs::current_path(), fs::path(dir) / "xdg/kazuyomi");
}

// Cancel starts the program in the data folder as a missing NUMBERS.DAT does: message 1,
// the commands on the draws greyed, help and the about box still there.
TEST_F(FirstStartTest, CancelStartsTheProgramWithoutAHistory) {
    ASSERT_TRUE(start(kFirstStartDlgCancel));
    EXPECT_EQ(fs::current_path(), fs::path(dir) / "xdg/kazuyomi");
    HeadlessMdi mdi;
    NumbersWindow window(mdi, dialogs);
    EXPECT_EQ(messages.numbers(), std::vector<int>{1});
    struct Case {
        uint16_t id;
        bool enabled;
    } cases[] = {
        {IDM_NUM3ATO, false},       {IDM_NUMCHUYSU, false}, {IDM_DATCHG, false},
        {kCommandCsvImport, false}, {IDM_FNTCHG, false},    {IDM_HLPFIL, true},
        {IDM_NUMABT, true},         {IDM_NUMEND, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TCommandEnabler ce{c.id};
        window.commandEnable(ce);
        EXPECT_EQ(ce.enabled, c.enabled);
    }
    // Sent directly, past the greyed state, to check that the command itself opens no window
    // without a history.
    window.command(IDM_NUM3ATO);
    EXPECT_TRUE(mdi.windows.empty());
}

// The empty string in the list stands for an unset variable, not one set to nothing. The first
// pass leaves a history under home, so the second finds it there and enters the same folder
// without asking.
TEST_F(FirstStartTest, ARelativeOrMissingXdgDataHomeMeansTheHomeShareFolder) {
    for (const char* xdg : {"relative/share", ""}) {
        SCOPED_TRACE(xdg);
        fs::current_path(fs::path(dir) / "start");
        if (*xdg)
            setenv("XDG_DATA_HOME", xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        ASSERT_TRUE(start(kFirstStartDlgOk, true));
        EXPECT_EQ(fs::current_path(), fs::path(dir) / "home/.local/share/kazuyomi");
        EXPECT_FALSE(fs::exists(fs::path(dir) / "start/relative"));
    }
}

TEST_F(FirstStartTest, MissingSamplesShowMessageOne) {
    // start passes this member on, so changing it here is enough to make the copy fail after OK is
    // pressed.
    samples = dir + "/nowhere";
    EXPECT_FALSE(start(kFirstStartDlgOk));
    EXPECT_EQ(messages.numbers(), std::vector<int>{1});
    EXPECT_FALSE(fs::exists("NUMBERS.DAT"));
}

} // namespace
