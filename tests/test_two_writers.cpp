// Two programs writing the history at once: the window program left open while a cron job
// imports, or two imports. Each writer waits for the other's lock and renames only its own
// temporary file.

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/dat_update.h"
#include "entry/env_file.h"
#include "entry/file_lock.h"
#include "host/file_calls.h"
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
        window->Command(IDM_NUM3ATO);
        ASSERT_EQ(mdi.windows.size(), 1u);
        messages.shown.clear();
    }
};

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
                 d.Command(IDC_DLG18_OK);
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
    setFileCalls(&intruder);
    const DrawLine next = drawLine(8, 1);
    EXPECT_EQ(SubDatUpd({&next, 1}, kDirectEntryMerge), DatUpdResult::Failed);
    setFileCalls(nullptr);
    EXPECT_EQ(messages.numbers(), std::vector<int>{6});
    EXPECT_EQ(readFile("NUMBERS.DAT"), history);
    // Not this writer's to remove either.
    EXPECT_EQ(readFile("NUMTEMP.TMP"), "the intruder's file");
}

} // namespace
