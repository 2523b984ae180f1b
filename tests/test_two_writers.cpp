// Two programs writing the history at once: the window program left open while a cron job
// imports, or two imports. Each writer waits for the other's lock, merges into the file as
// it is and never into one changed since it decided; the window catches up first.

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/dat_update.h"
#include "entry/direct_entry.h"
#include "entry/env_file.h"
#include "entry/file_lock.h"
#include "host/file_calls.h"
#include "host/file_chooser.h"
#include "platform/headless/scripted_file_chooser.h"
#include "resources/menu.h"
#include "shell/font_file.h"
#include "tests/support/shell_test.h"

namespace fs = std::filesystem;

namespace {

// A compact draw line whose amounts tell its writer.
DrawLine drawLine(int n, uint32_t prize) {
    const std::string amount = std::to_string(prize);
    return {static_cast<uint16_t>(n),
            "D" + std::to_string(n) + ",1234," + amount + ",123," + amount + ","};
}

// Runs work in a child process and returns its exit status; the child's globals are its own.
int inChild(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The draws of NUMBERS.DAT loaded afresh; false when it does not load.
bool loads() {
    resetGlobals();
    return InitRtn() == 1;
}

// Another program holding the writers' lock: an flock of its own on NUMBERS.LCK.
class HeldLock {
  public:
    HeldLock() : m_fd(::open("NUMBERS.LCK", O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_EQ(::flock(m_fd, LOCK_EX), 0);
    }
    ~HeldLock() { ::close(m_fd); }

  private:
    int m_fd;
};

// Seven draws in NUMBERS.DAT, loaded by the window with a report window open.
class TwoWritersTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        restart();
    }
    void restart() {
        mdi.windows.clear();
        writeFile("NUMBERS.DAT", compactFile(fixtureDraws(7)));
        start();
        window->command(IDM_NUM3ATO);
        ASSERT_EQ(mdi.windows.size(), 1u);
        messages.shown.clear();
    }
    // Another program, with the seven draws loaded as well, imports draws 8 to 10.
    void otherProgramImports() {
        ASSERT_EQ(inChild([] {
                      std::vector<DrawLine> add;
                      for (int n = 8; n <= 10; ++n)
                          add.push_back(drawLine(n, 7000));
                      return loads() && SubDatUpd(add, kImportMerge) == DatUpdResult::Updated ? 0
                                                                                              : 1;
                  }),
                  0);
    }
    // The user types draw n in the window's direct entry and presses OK.
    void enter(const std::string& n) {
        dialogs.script = [n](TDialog& dialog, ScriptedDialogHost& host) {
            host.setText(IDC_DLG5_KAISU, n);
            host.setText(IDC_DLG5_NUM3, "456");
            host.setText(IDC_DLG5_KGK3, "50000");
            host.setText(IDC_DLG5_NUM4, "4567");
            host.setText(IDC_DLG5_KGK4, "500000");
            dialog.command(IDC_DLG5_OK);
        };
        window->command(IDM_DATCHG);
    }
};

TEST_F(TwoWritersTest, TheMergeNeverWritesIntoAFileChangedSinceTheDrawsWereLoaded) {
    otherProgramImports();
    const std::string imported = readFile("NUMBERS.DAT");
    // The window still holds seven draws: to it, draw 8 is the next one.
    const DrawLine typed = drawLine(8, 1);
    EXPECT_EQ(SubDatUpd({&typed, 1}, kDirectEntryMerge), DatUpdResult::Changed);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(readFile("NUMBERS.DAT"), imported);
    EXPECT_FALSE(fs::exists("NUMTEMP.TMP"));
}

// The count comes from the file: with the analysis base moved back, the draws in memory
// are fewer than the file holds.
TEST_F(TwoWritersTest, TheCountWrittenIsTheFilesOwn) {
    ASSERT_EQ(SubRedfil(5), 1);
    const DrawLine next = drawLine(8, 1);
    EXPECT_EQ(SubDatUpd({&next, 1}, kImportMerge), DatUpdResult::Updated);
    ASSERT_TRUE(loads());
    EXPECT_EQ(tkaisu, 8);
}

// The window loaded seven draws, another program imported draws 8 to 10, and the user
// then types a draw in the window: it reloads, says so, and judges the draw on the ten.
TEST_F(TwoWritersTest, TheWindowCatchesUpBeforeItMerges) {
    // Another program writes before the entry, or between the window's look at the file and
    // its merge: the merge finds the file changed and the entry is judged again.
    class WritesFirst : public FileCalls {
      public:
        explicit WritesFirst(std::string bytes) : m_bytes(std::move(bytes)) {}
        int flock(int fd, int operation) override {
            if (!m_bytes.empty())
                std::ofstream("NUMBERS.DAT", std::ios::binary) << std::exchange(m_bytes, "");
            return FileCalls::flock(fd, operation);
        }

      private:
        std::string m_bytes;
    };
    otherProgramImports();
    const std::string imported = readFile("NUMBERS.DAT");

    const struct Case {
        bool meanwhile;
        const char* typed;
        std::vector<int> messages; // after message 24
        uint16_t draws;            // in the file afterwards
    } cases[] = {
        // Stored now: the question whether to modify it, answered with Cancel.
        {false, "8", {7}, 10},
        {false, "10", {7}, 10},
        // A gap to the seven draws, the next draw of the ten.
        {false, "11", {}, 11},
        // Not the next draw of the ten either: the dialog stays open on message 19.
        {false, "12", {19}, 10},
        // The next of the seven: the merge finds the file changed and the entry is judged
        // again.
        {true, "8", {7}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.meanwhile ? "between the look and the merge, " : "before, ") +
                     "draw " + c.typed);
        restart();
        // Without bytes to write the other program's calls are the POSIX ones.
        WritesFirst other(c.meanwhile ? imported : "");
        if (!c.meanwhile)
            writeFile("NUMBERS.DAT", imported);
        messages.answers = {MsgAnswer::Ok, MsgAnswer::Cancel};
        {
            const ScopedSeam meanwhile(other);
            enter(c.typed);
        }
        std::vector<int> expected{24};
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(messages.numbers(), expected);
        // The reload closed the report windows, whatever the dialog did after it.
        EXPECT_TRUE(mdi.windows.empty());
        EXPECT_EQ(tkaisu, c.draws);
        if (c.draws == 10) {
            EXPECT_EQ(readFile("NUMBERS.DAT"), imported);
        }
        ASSERT_TRUE(loads());
        EXPECT_EQ(tkaisu, c.draws);
    }
}

// The preview was made on the seven draws; by OK another program has stored draw 3 of the
// files differently. The preview is made anew: draw 3 is a stored draw now, not ticked.
TEST_F(TwoWritersTest, TheImportPreviewIsMadeAnewOnTheChangedFile) {
    ScriptedFileChooser chooser;
    const ScopedSeam choosing(chooser);
    writeFile("n3.csv", kHeader3 + "8,,555,5,5,5,1000,0,0,0,100\n9,,555,5,5,5,1000,0,0,0,100\n");
    writeFile("n4.csv", kHeader4 + "8,,0011,0,0,1,1,5000,,,\n9,,0011,0,0,1,1,5000,,,\n");
    chooser.fileLists.push_back({"n3.csv", "n4.csv"});
    std::string imported;
    dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
        EXPECT_EQ(host.items[kCsvImportDlgNew].size(), 2u);
        otherProgramImports();
        imported = readFile("NUMBERS.DAT");
        dialog.command(kCsvImportDlgOk);
    };
    window->command(kCommandCsvImport);
    EXPECT_EQ(messages.numbers(), (std::vector<int>{24, 20}));
    EXPECT_EQ(readFile("NUMBERS.DAT"), imported);
    EXPECT_TRUE(mdi.windows.empty());
    EXPECT_EQ(tkaisu, 10);
}

TEST_F(TwoWritersTest, TwoMergesAtOnceKeepEverySuccessTheyReport) {
    writeFile("NUMBERS.DAT", compactFile(fixtureDraws(300)));
    const std::string base = readFile("NUMBERS.DAT");
    // A window merges into the draws it loaded long before; an import loads under the lock.
    enum Style { Window, Import };
    constexpr int kUpdated = 0, kChanged = 3;
    int successes[2] = {}, changed = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        writeFile("NUMBERS.DAT", base);
        const Style styles[2] = {Style(round % 2), Style(round / 2 % 2)};
        int gate[2], ready[2];
        ASSERT_EQ(pipe(gate), 0);
        ASSERT_EQ(pipe(ready), 0);
        pid_t children[2];
        for (int w = 0; w < 2; ++w) {
            const uint32_t prize = 10000 + round * 2 + w;
            children[w] = fork();
            ASSERT_GE(children[w], 0);
            if (children[w] > 0)
                continue;
            close(gate[1]);
            if (styles[w] == Window && !loads())
                _exit(1);
            // Both go when the parent closes the gate, once both are ready.
            const bool told = write(ready[1], "r", 1) == 1;
            close(ready[1]);
            char go;
            if (!told || read(gate[0], &go, 1) != 0)
                _exit(1);
            std::optional<FileLock> lock;
            if (styles[w] == Import) {
                lock.emplace(kDatName);
                if (!lock->held() || !loads())
                    _exit(1);
            }
            const DrawLine next = drawLine(tkaisu + 1, prize);
            const DatUpdResult result = SubDatUpd({&next, 1}, kImportMerge);
            _exit(result == DatUpdResult::Updated   ? kUpdated
                  : result == DatUpdResult::Changed ? kChanged
                                                    : 1);
        }
        // Until both are ready, or one has gone.
        close(ready[1]);
        for (char readied; read(ready[0], &readied, 1) == 1;) {
        }
        close(ready[0]);
        close(gate[0]);
        close(gate[1]);
        int status[2];
        for (int w = 0; w < 2; ++w) {
            int raw = 0;
            waitpid(children[w], &raw, 0);
            status[w] = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            ASSERT_TRUE(status[w] == kUpdated || status[w] == kChanged) << status[w];
            // An import decides on the file under the lock: it is never too late.
            if (styles[w] == Import) {
                EXPECT_EQ(status[w], kUpdated);
            }
            successes[styles[w]] += status[w] == kUpdated;
            changed += status[w] == kChanged;
        }
        // Two windows loaded the same draws: the second merge would be decided on a stale
        // history.
        if (styles[0] == Window && styles[1] == Window) {
            EXPECT_EQ((status[0] == kUpdated) + (status[1] == kUpdated), 1);
        }

        ASSERT_TRUE(loads());
        EXPECT_EQ(tkaisu, 300 + (status[0] == kUpdated) + (status[1] == kUpdated));
        for (int w = 0; w < 2; ++w) {
            const uint32_t prize = 10000 + round * 2 + w;
            bool found = false;
            for (uint16_t i = 300; i < tkaisu; ++i)
                found = found || pnuminfotop[i].num3kgk[0] == prize;
            EXPECT_EQ(found, status[w] == kUpdated) << "writer " << w;
        }
        EXPECT_FALSE(fs::exists("NUMTEMP.TMP"));
    }
    std::printf("merged: %d by windows, %d by imports; %d windows caught a change\n",
                successes[Window], successes[Import], changed);
}

TEST_F(TwoWritersTest, AWriterWaitsForTheLockAndThenGivesUp) {
    // Whatever another writer has under the temporary name is its live file.
    writeFile("NUMTEMP.TMP", "another writer's file");
    const std::string history = readFile("NUMBERS.DAT");
    writeFile(kEnvName, "E/cache,\r\n");
    const std::string env = readFile(kEnvName);
    ASSERT_TRUE(saveFontFile(LogFont{}));
    const std::string font = readFile(kFontFileName);
    messages.shown.clear();

    const struct Writer {
        const char* what;
        std::function<void()> write;
        const char* file;
        std::string before;
    } writers[] = {
        {"the merge",
         [] {
             const DrawLine next = drawLine(8, 1);
             EXPECT_EQ(SubDatUpd({&next, 1}, kDirectEntryMerge), DatUpdResult::Failed);
         },
         kDatName, history},
        {"the import locations",
         [] {
             NumDatSetDlg dialog;
             ScriptedDialogHost host;
             host.script = [](TDialog& d, ScriptedDialogHost& h) {
                 h.setText(IDC_DLG18_IE2, "/elsewhere");
                 d.command(IDC_DLG18_OK);
             };
             host.execute(dialog);
         },
         kEnvName, env},
        {"the font", [] { EXPECT_FALSE(saveFontFile(kSystemReportFont)); }, kFontFileName, font},
    };
    {
        const HeldLock other;
        setLockWait(std::chrono::milliseconds(30));
        for (const Writer& w : writers) {
            SCOPED_TRACE(w.what);
            messages.shown.clear();
            w.write();
            EXPECT_EQ(messages.numbers(), std::vector<int>{6});
            EXPECT_EQ(readFile(w.file), w.before);
            EXPECT_EQ(readFile("NUMTEMP.TMP"), "another writer's file");
        }
    }

    // The other program is done while this one waits: it goes on, and what a writer left
    // under the temporary name is removed now that none is at work.
    setLockWait(kLockWait);
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const HeldLock lock;
        (void)!write(held[1], "x", 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        _exit(0);
    }
    char signal;
    ASSERT_EQ(read(held[0], &signal, 1), 1);
    messages.shown.clear();
    const DrawLine next = drawLine(8, 1);
    EXPECT_EQ(SubDatUpd({&next, 1}, kDirectEntryMerge), DatUpdResult::Updated);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists("NUMTEMP.TMP"));
    waitpid(other, nullptr, 0);
    close(held[0]);
    close(held[1]);
    ASSERT_TRUE(loads());
    EXPECT_EQ(tkaisu, 8);
}

TEST_F(TwoWritersTest, OnlyTheTemporaryFileThisWriterMadeTakesTheFilesPlace) {
    // A program that ignores the lock puts its own file under the temporary name while this
    // one flushes its own.
    class Intruder : public FileCalls {
      public:
        int fsync(int fd) override {
            const int result = FileCalls::fsync(fd);
            if (!m_done && fs::exists("NUMTEMP.TMP")) {
                m_done = true;
                fs::remove("NUMTEMP.TMP");
                std::ofstream("NUMTEMP.TMP") << "the intruder's file";
            }
            return result;
        }

      private:
        bool m_done = false;
    };
    const std::string history = readFile("NUMBERS.DAT");
    Intruder intruder;
    {
        const ScopedSeam intruding(intruder);
        const DrawLine next = drawLine(8, 1);
        EXPECT_EQ(SubDatUpd({&next, 1}, kDirectEntryMerge), DatUpdResult::Failed);
    }
    EXPECT_EQ(messages.numbers(), std::vector<int>{6});
    EXPECT_EQ(readFile("NUMBERS.DAT"), history);
    // Not this writer's to remove either.
    EXPECT_EQ(readFile("NUMTEMP.TMP"), "the intruder's file");
}

TEST_F(TwoWritersTest, AnImportGivesUpWhenTheLockIsNotHadInTime) {
    writeFile("n3.csv", "draw_no,winning_number,digit3,straight_payout,box_payout,"
                        "set_straight_payout,set_box_payout,mini_payout\n");
    const std::string history = readFile("NUMBERS.DAT");
    const HeldLock other;
    const ReportRun run = runReport("import --apply n3.csv");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("データファイルの更新に失敗しました。"), std::string::npos) << run.err;
    EXPECT_EQ(readFile("NUMBERS.DAT"), history);
}

} // namespace
