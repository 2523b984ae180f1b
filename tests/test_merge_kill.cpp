// The merge killed at random moments: NUMBERS.DAT is afterwards the old file or the new one,
// whole, and what a killed merge left behind does not stop the next one.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/dat_update.h"
#include "host/file_calls.h"
#include "scripts/sample_history.h"
#include "tests/support/core_test.h"

namespace {

using Clock = std::chrono::steady_clock;

// Where the merge was when it was killed, in its order.
enum Stage : int { Before, Writing, Flushing, Renaming, Renamed, Finished };
constexpr std::array<const char*, 6> kStageNames = {
    "before the temporary file", "writing the temporary file", "in its fsync",
    "closing and renaming it",   "after the rename",           "finished before the kill"};

// The merge's progress, in memory shared with the child: the step it is at, and when it
// reached each step, in microseconds from the fork.
struct Progress {
    std::atomic<int> stage{Before};
    std::array<std::atomic<long long>, kStageNames.size()> reachedUs{};
};

// The seam in the child: it records each step of the merge where the parent can read it
// after the kill, and gives the rename a moment of a slow disk, so that kills land there
// too and not only in the long write.
class StageCalls : public FileCalls {
  public:
    StageCalls(Progress& progress, Clock::time_point forked)
        : m_progress(progress), m_forked(forked) {}

    int open(const char* path, int flags, mode_t mode) override {
        const int fd = FileCalls::open(path, flags, mode);
        if (fd >= 0 && std::string_view(path) == "NUMTEMP.TMP") {
            m_temp = fd;
            reach(Writing);
        }
        return fd;
    }
    int fsync(int fd) override {
        if (fd != m_temp)
            return FileCalls::fsync(fd);
        reach(Flushing);
        const int result = FileCalls::fsync(fd);
        reach(Renaming);
        return result;
    }
    // The folder, flushed after the rename, may get the temporary file's number.
    int close(int fd) override {
        if (fd == m_temp)
            m_temp = -1;
        return FileCalls::close(fd);
    }
    int rename(const char* from, const char* to) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int result = FileCalls::rename(from, to);
        reach(Renamed);
        return result;
    }

    void reach(Stage stage) {
        m_progress.reachedUs[stage] =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - m_forked).count();
        m_progress.stage = stage;
    }

  private:
    Progress& m_progress;
    Clock::time_point m_forked;
    int m_temp = -1;
};

class MergeKillTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        progress = new (shared) Progress;
    }
    void TearDown() override {
        munmap(progress, sizeof(Progress));
        CoreTest::TearDown();
    }

    // Loads NUMBERS.DAT afresh; false when it does not load.
    static bool loads() {
        resetGlobals();
        return InitRtn() == 1;
    }

    // A moment to kill the merge at: delay after it reached a step.
    struct Kill {
        Stage after;
        std::chrono::microseconds delay;
    };

    // A child merging the new draws into the loaded NUMBERS.DAT, killed at the moment
    // given; without one it runs to its end. Returns the stage it reached.
    Stage mergeInChild(const std::vector<DrawLine>& add, std::optional<Kill> kill = std::nullopt) {
        progress->stage = Before;
        const Clock::time_point forked = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            StageCalls calls(*progress, forked);
            const ScopedSeam staged(calls);
            const DatUpdResult result = SubDatUpd(add, kImportMerge);
            if (result == DatUpdResult::Updated)
                calls.reach(Finished);
            _exit(result == DatUpdResult::Updated ? 0 : 1);
        }
        if (child < 0) {
            ADD_FAILURE() << "fork failed";
            return Before;
        }
        if (kill) {
            while (progress->stage < kill->after)
                std::this_thread::yield();
            std::this_thread::sleep_for(kill->delay);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A merge that ran to its end must have succeeded, whatever an earlier kill left.
        EXPECT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            << "the merge failed, status " << status;
        return finished ? Finished : static_cast<Stage>(progress->stage.load());
    }

    Progress* progress = nullptr;
};

TEST_F(MergeKillTest, AKilledMergeLeavesTheOldFileOrTheNewOne) {
    const std::string before = syntheticHistory(kSampleDraws, kSampleSeed);
    std::vector<DrawLine> add;
    for (int n = kSampleDraws + 1; n <= kSampleDraws + 3; ++n)
        add.push_back(
            {static_cast<uint16_t>(n), "D" + std::to_string(n) + ",1234,800000,123,90000,"});

    // The new file, and when a whole merge reaches each step.
    writeFile("NUMBERS.DAT", before);
    ASSERT_TRUE(loads());
    ASSERT_EQ(mergeInChild(add), Finished);
    const std::string after = readFile("NUMBERS.DAT");
    ASSERT_NE(after, before);
    writeFile("NUMBERS.DAT", before);
    ASSERT_EQ(mergeInChild(add), Finished);
    std::array<long long, kStageNames.size()> reachedUs{};
    for (size_t s = 0; s < reachedUs.size(); ++s)
        reachedUs[s] = progress->reachedUs[s];

    const char* given = std::getenv("KAZUYOMI_KILL_SEED");
    const uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device{}();
    std::printf("kill seed %llu (KAZUYOMI_KILL_SEED repeats it); a whole merge %lld us\n",
                static_cast<unsigned long long>(seed), reachedUs[Finished]);
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> stages(Before, Renamed);

    std::array<int, kStageNames.size()> landed{};
    for (int i = 0; i < 200; ++i) {
        writeFile("NUMBERS.DAT", before);
        ASSERT_TRUE(loads());
        // A moment within a step, as long as the whole merge took it; each step as often.
        const auto aimed = static_cast<Stage>(stages(random));
        std::uniform_int_distribution<long long> within(0, reachedUs[aimed + 1] - reachedUs[aimed]);
        const Kill kill{aimed, std::chrono::microseconds(within(random))};
        const Stage reached = mergeInChild(add, kill);
        ++landed[reached];
        SCOPED_TRACE("kill " + std::to_string(i) + " " + std::to_string(kill.delay.count()) +
                     " us after reaching " + kStageNames[aimed] + ", " + kStageNames[reached]);
        const std::string now = readFile("NUMBERS.DAT");
        ASSERT_TRUE(now == before || now == after);
        // The file changes only with the rename.
        if (now == after) {
            EXPECT_GE(reached, Renaming);
        } else {
            EXPECT_LE(reached, Renaming);
        }
        ASSERT_TRUE(loads());
        EXPECT_EQ(tkaisu, now == after ? kSampleDraws + 3 : kSampleDraws);
    }
    for (size_t s = 0; s < landed.size(); ++s)
        std::printf("%3d kills %s\n", landed[s], kStageNames[s]);
    // The kills reached the steps where the file is at risk.
    for (Stage s : {Writing, Flushing, Renaming})
        EXPECT_GT(landed[s], 0) << kStageNames[s];

    // Whatever the last kill left beside it, the next merge goes through.
    writeFile("NUMBERS.DAT", before);
    ASSERT_TRUE(loads());
    EXPECT_EQ(SubDatUpd(add, kImportMerge), DatUpdResult::Updated);
    EXPECT_EQ(readFile("NUMBERS.DAT"), after);
    EXPECT_FALSE(std::filesystem::exists("NUMTEMP.TMP"));
}

} // namespace
