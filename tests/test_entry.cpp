// Keeping the history: the merge into NUMBERS.DAT, its safety wherever a step fails or
// the program stops, direct entry, and the base draw change.

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "entry/base_change.h"
#include "entry/dat_update.h"
#include "entry/data_dialog.h"
#include "entry/direct_entry.h"
#include "resources/menu.h"
#include "tests/support/faulty_calls.h"
#include "tests/support/memory_files.h"
#include "tests/support/shell_test.h"

namespace fs = std::filesystem;

namespace {

// A compact draw line, its winning numbers and prizes following from n.
std::string draw(int n, int prize = 90000) {
    // The remainders keep the numbers at four and three digits: 1000 to 9999 and 100 to 999. The
    // Numbers 4 amount is nine times the Numbers 3 one, so draw(3) is "D3,1003,810000,103,90000,".
    return "D" + std::to_string(n) + "," + std::to_string(1000 + n % 9000) + "," +
           std::to_string(prize * 9) + "," + std::to_string(100 + n % 900) + "," +
           std::to_string(prize) + ",";
}

// The same draw in the full form: all twelve fields.
std::string fullDraw(int n) {
    // The amounts are fixed and do not follow from the numbers. Draw 1 is 1001 with two pairs and
    // draw 2 is 1002 with one, yet both carry the 33700 of four different digits (810000 / 24, cut
    // to hundreds). A merge that worked out the amounts of stored draws again would therefore
    // change these lines and be noticed.
    return "D" + std::to_string(n) + "," + std::to_string(1000 + n % 9000) +
           ",810000,33700,421800,16800," + std::to_string(100 + n % 900) +
           ",90000,15000,52500,7500,9000,";
}

DrawLine line(int n, int prize = 90000) {
    return {static_cast<uint16_t>(n), draw(n, prize)};
}

// Each part a line ending in CR LF.
std::string lines(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts)
        out += p + "\r\n";
    return out;
}

class EntryTest : public ShellFixture {
  protected:
    // InitRtn() returns 1 when the file was loaded. A failed ASSERT in here ends just this helper
    // and not the test that called it, which then goes on with whatever is loaded.
    void load(const std::string& file) {
        writeFile("NUMBERS.DAT", file);
        ASSERT_EQ(InitRtn(), 1);
    }
    bool loads() {
        // The draws of the load before are freed first, so that InitRtn() starts afresh from the
        // file as it is on the disk now.
        freeNumInfo();
        return InitRtn() == 1;
    }
};

// Each row loads a file, merges lines into it and compares the result byte for byte. Direct entry
// overwrites a stored draw and ends the file with a Ctrl-Z. kImportMerge keeps a stored draw as it
// is, and neither import leaves a Ctrl-Z. Written lines end in CR LF whatever the old file used.
TEST_F(EntryTest, MergeWritesTheLinesInDrawOrder) {
    struct Case {
        const char* name;
        std::string before;
        std::vector<DrawLine> add;
        const MergeUse& use;
        // When the number of draws is unchanged, direct entry copies the count line as typed,
        // while kImportMerge writes it new and drops the text after the comma. A compact line that
        // goes into a full-form file is filled up with derived amounts: 1003 has a pair, so 810000
        // / 12 = 67500, its mean with 810000 is cut to 438700 and its half to 33700.
        std::string after;
    } cases[] = {
        {"after the last draw, behind a trailing comment",
         lines({"E1,", "V2,", draw(1), draw(2), "// end"}),
         {line(3)},
         kDirectEntryMerge,
         lines({"E1,", "V3,", draw(1), draw(2), "// end", draw(3)}) + "\x1a"},
        {"after the last draw, not before a comment between draws",
         lines({"E1,", "V2,", draw(1), "// between", draw(2)}),
         {line(3)},
         kDirectEntryMerge,
         lines({"E1,", "V3,", draw(1), "// between", draw(2), draw(3)}) + "\x1a"},
        {"a replaced draw stays in place and the count line is copied",
         lines({"E1,", "V3,as typed", draw(1), draw(2), draw(3)}),
         {line(2, 70000)},
         kDirectEntryMerge,
         lines({"E1,", "V3,as typed", draw(1), draw(2, 70000), draw(3)}) + "\x1a"},
        {"an import keeps stored draws and counts its new ones",
         lines({"E1,", "V3,as typed", draw(1), draw(2), draw(3)}),
         {line(2, 70000), line(3, 70000), line(4), line(5)},
         kImportMerge,
         lines({"E1,", "V5,", draw(1), draw(2), draw(3), draw(4), draw(5)})},
        {"an import without a new draw rewrites the count line",
         lines({"E1,", "V2,as typed", draw(1), draw(2)}),
         {line(2, 70000)},
         kImportMerge,
         lines({"E1,", "V2,", draw(1), draw(2)})},
        {"a full-form file stays full-form, a new line with the derived amounts",
         lines({"// full", "V2,", fullDraw(1), fullDraw(2)}),
         {line(3)},
         kDirectEntryMerge,
         lines({"// full", "V3,", fullDraw(1), fullDraw(2),
                "D3,1003,810000,67500,438700,33700,103,90000,15000,52500,7500,9000,"}) +
             "\x1a"},
        {"a draw an import keeps stays as it was in a full-form file",
         lines({"V2,", fullDraw(1), fullDraw(2)}),
         {line(1, 70000)},
         kImportMerge,
         lines({"V2,", fullDraw(1), fullDraw(2)})},
        {"a file without draws takes full lines and drops its marker",
         lines({"E1,", "V0,"}),
         {{1, fullDraw(1)}},
         kCsvImportMerge,
         lines({"V1,", fullDraw(1)})},
        {"a file without draws stays compact for a compact line",
         lines({"E1,", "V0,"}),
         {line(1)},
         kDirectEntryMerge,
         lines({"E1,", "V1,", draw(1)}) + "\x1a"},
        {"a compact file takes full lines cut to the compact form",
         lines({"E1,", "V1,", draw(1)}),
         {{2, fullDraw(2)}},
         kCsvImportMerge,
         lines({"E1,", "V2,", draw(1), draw(2)})},
        {"direct entry ends with exactly one Ctrl-Z, whatever followed the old one",
         lines({"E1,", "V1,", draw(1)}) + "\x1a" + "D9,junk\r\n\x1a",
         {line(2)},
         kDirectEntryMerge,
         lines({"E1,", "V2,", draw(1), draw(2)}) + "\x1a"},
        {"an import drops the Ctrl-Z",
         lines({"E1,", "V1,", draw(1)}) + "\x1a",
         {line(2)},
         kImportMerge,
         lines({"E1,", "V2,", draw(1), draw(2)})},
        {"a last line without a line end gets one",
         lines({"E1,", "V1,"}) + draw(1),
         {line(2)},
         kDirectEntryMerge,
         lines({"E1,", "V2,", draw(1), draw(2)}) + "\x1a"},
        {"LF line ends and Shift-JIS comments",
         "// \x83\x65\x83\x58\x83\x67\nE1,\nV1,\n" + draw(1) + "\n",
         {line(2)},
         kImportMerge,
         lines({"// \x83\x65\x83\x58\x83\x67", "E1,", "V2,", draw(1), draw(2)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Globals set by the row before, such as the form of the file it loaded, would otherwise
        // carry over into this one.
        resetGlobals();
        load(c.before);
        EXPECT_EQ(SubDatUpd(c.add, c.use), DatUpdResult::Updated);
        EXPECT_EQ(readFile("NUMBERS.DAT"), c.after);
        EXPECT_FALSE(fs::exists("NUMTEMP.TMP"));
        EXPECT_TRUE(messages.shown.empty());
        // Reading the result back shows that the loader accepts it too, with a count line that
        // agrees with the draws below it.
        EXPECT_TRUE(loads());
    }
}

// The reader takes a line longer than 254 bytes as pieces of 254, each a line of its own.
TEST_F(EntryTest, LongLinesReadBackAsThePiecesTheyWere) {
    // The first is exactly one piece, so whatever follows it on the line is read as if it began a
    // line. The second makes pieces of 254 and 46 slashes, both of them comments.
    const std::string slashes254(254, '/');
    const std::string slashes300(300, '/');
    // A draw line padded to exactly one piece, so that the rest of its line is another.
    std::string padded2 = draw(2);
    padded2.resize(254, 'x');
    // The merge has to know for each piece whether a line end followed it, or the 300 slashes
    // would come back as two lines. Two rows show the limits. A draw that replaces a whole piece
    // is shorter and must end its line, or the // behind it would run into it. Draw 2 may follow
    // the 254 slashes directly, since the reader cuts there anyway.
    const struct Case {
        const char* name;
        std::string before;
        DrawLine add;
        std::string after;
    } cases[] = {
        {"a comment of 300 slashes stays one line", lines({"E1,", "V1,", slashes300, draw(1)}),
         line(2), lines({"E1,", "V2,", slashes300, draw(1), draw(2)}) + "\x1a"},
        {"a draw in the tail of a long comment is replaced as a draw",
         lines({"E1,", "V2,", draw(1), slashes254 + draw(2)}), line(2, 70000),
         lines({"E1,", "V2,", draw(1), slashes254 + draw(2, 70000)}) + "\x1a"},
        {"a count line in the tail of a long comment is the count line",
         lines({"E1,", slashes254 + "V1,", draw(1)}), line(2),
         lines({"E1,", slashes254 + "V2,", draw(1), draw(2)}) + "\x1a"},
        {"a replaced draw of one whole piece ends its line",
         lines({"E1,", "V2,", draw(1), padded2 + "//"}), line(2, 70000),
         lines({"E1,", "V2,", draw(1), draw(2, 70000), "//"}) + "\x1a"},
        {"a last line of one whole piece without a line end gets none",
         lines({"E1,", "V1,", draw(1)}) + slashes254, line(2),
         lines({"E1,", "V2,", draw(1), slashes254 + draw(2)}) + "\x1a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetGlobals();
        messages.shown.clear();
        load(c.before);
        EXPECT_EQ(SubDatUpd({&c.add, 1}, kDirectEntryMerge), DatUpdResult::Updated);
        EXPECT_EQ(readFile("NUMBERS.DAT"), c.after);
        EXPECT_TRUE(loads());
        EXPECT_TRUE(messages.shown.empty());
    }
}

// Every published amount of the real history survives a merge.
TEST_F(EntryTest, TheRealHistoryStaysFullFormAndTakesTheNextDraw) {
    const std::string path = realDataPath();
    if (path.empty())
        GTEST_SKIP() << "the real history is not beside the project";
    copyIn(path, "NUMBERS.DAT");
    // The player's own copy: the shared one is read-only.
    fs::permissions("NUMBERS.DAT", fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(InitRtn(), 1);
    ASSERT_EQ(usefilfmt, 0);
    // Copied because tkaisu is a global that the reload after the merge sets anew.
    const uint16_t count = tkaisu;
    // Turns a draw into text with its number, both winning numbers and their amounts. The draws
    // have to be copied like this before the merge, since loads() frees them and a pointer kept
    // from before would dangle.
    const auto summary = [](const NumInfo& d) {
        std::string out = std::string(d.kaisu) + "," + d.num4 + "," + d.num3;
        for (uint32_t yen : amounts(d, 4))
            out += "," + std::to_string(yen);
        for (uint32_t yen : amounts(d, 3))
            out += "," + std::to_string(yen);
        return out;
    };
    std::vector<std::string> kept;
    for (uint16_t i = 0; i < count; ++i)
        kept.push_back(summary(pnuminfotop[i]));

    const DrawLine add = line(count + 1);
    ASSERT_EQ(SubDatUpd({&add, 1}, kDirectEntryMerge), DatUpdResult::Updated);
    ASSERT_TRUE(loads());
    EXPECT_EQ(usefilfmt, 0);
    ASSERT_EQ(tkaisu, count + 1);
    for (uint16_t i = 0; i < count; ++i)
        ASSERT_EQ(summary(pnuminfotop[i]), kept[i]);
    EXPECT_STREQ(pnuminfotop[count].kaisu, std::to_string(count + 1).c_str());
}

TEST_F(EntryTest, MergeThatCannotWriteLeavesEverythingAsItWas) {
    const std::string before = compactFile(fixtureDraws(3));
    const DrawLine add = line(4);
    const struct Case {
        const char* what;
        void (*make)();
        int message;
        const char* named; // in the message
    } cases[] = {
        // Folders cannot be removed or written, also by root.
        {"a folder named as the temporary file", [] { fs::create_directory("NUMTEMP.TMP"); }, 25,
         "「NUMTEMP.TMP」"},
        {"a folder named as the lock", [] { fs::create_directory("NUMBERS.LCK"); }, 25,
         "「NUMBERS.LCK」"},
        // Replacing it would overrule the user, and make it the writer's own.
        {"a read-only history",
         [] { fs::permissions("NUMBERS.DAT", fs::perms(0444), fs::perm_options::replace); }, 6, ""},
        {"a history gone since it was loaded", [] { fs::remove("NUMBERS.DAT"); }, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away what the row before left, be it an empty folder or a read-only file. A name
        // that does not exist is no error for fs::remove.
        fs::remove("NUMTEMP.TMP");
        fs::remove("NUMBERS.LCK");
        fs::remove("NUMBERS.DAT");
        load(before);
        messages.shown.clear();
        c.make();
        // Taken after the obstacle is made, so that the checks below compare with the state the
        // merge found: still read-only in one row, still absent in another.
        const fs::file_status status = fs::status("NUMBERS.DAT");
        EXPECT_EQ(SubDatUpd({&add, 1}, kDirectEntryMerge), DatUpdResult::Failed);
        EXPECT_EQ(messages.numbers(), std::vector<int>{c.message});
        // For the rows that name no file the search text is empty, which find() meets at position
        // 0, so the check passes whatever the message says.
        EXPECT_NE(messages.texts.back().find(c.named), std::string::npos) << messages.texts.back();
        EXPECT_EQ(fs::status("NUMBERS.DAT").type(), status.type());
        EXPECT_EQ(fs::status("NUMBERS.DAT").permissions(), status.permissions());
        if (fs::exists(status)) {
            EXPECT_EQ(readFile("NUMBERS.DAT"), before);
        }
        // A folder of this name may remain, as one row makes it; a regular file would be a
        // leftover of the failed merge.
        EXPECT_FALSE(fs::is_regular_file("NUMTEMP.TMP"));
    }
}

// Opening the left-over name for writing would empty the history itself, as both kinds of link
// lead to it. The merge has to remove the name first and create a new file, which the rename then
// puts in place of the old one.
TEST_F(EntryTest, ALinkLeftAsTheTemporaryFileIsNotWrittenThrough) {
    const std::string before = lines({"E1,", "V3,", draw(1), draw(2), draw(3)});
    const std::string after = lines({"E1,", "V4,", draw(1), draw(2), draw(3), draw(4)}) + "\x1a";
    const DrawLine add = line(4);
    for (bool hard : {true, false}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        fs::remove("NUMBERS.DAT");
        fs::remove("NUMTEMP.TMP");
        load(before);
        if (hard)
            fs::create_hard_link("NUMBERS.DAT", "NUMTEMP.TMP");
        else
            fs::create_symlink("NUMBERS.DAT", "NUMTEMP.TMP");
        EXPECT_EQ(SubDatUpd({&add, 1}, kDirectEntryMerge), DatUpdResult::Updated);
        // symlink_status() looks at the name itself and does not follow it. Here it would show a
        // link that had been moved into the place of the history, and below it would find a
        // left-over link even if the target were gone.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("NUMBERS.DAT")));
        EXPECT_EQ(readFile("NUMBERS.DAT"), after);
        EXPECT_FALSE(fs::exists(fs::symlink_status("NUMTEMP.TMP")));
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(EntryTest, ALinkedHistoryIsRewrittenWhereTheLinkPoints) {
    const std::string after = lines({"E1,", "V4,", draw(1), draw(2), draw(3), draw(4)}) + "\x1a";
    fs::create_directory("kept");
    writeFile("kept/NUMBERS.DAT", lines({"E1,", "V3,", draw(1), draw(2), draw(3)}));
    fs::create_symlink("kept/NUMBERS.DAT", "NUMBERS.DAT");
    ASSERT_EQ(InitRtn(), 1);
    const DrawLine add = line(4);
    EXPECT_EQ(SubDatUpd({&add, 1}, kDirectEntryMerge), DatUpdResult::Updated);
    EXPECT_EQ(readFile("kept/NUMBERS.DAT"), after);
    EXPECT_FALSE(fs::exists("NUMTEMP.TMP"));
    EXPECT_FALSE(fs::exists("kept/NUMTEMP.TMP"));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(fs::is_symlink("NUMBERS.DAT"));
    EXPECT_EQ(fs::read_symlink("NUMBERS.DAT"), "kept/NUMBERS.DAT");
}

// Records the mode each file is created with.
class CreateModes : public FileCalls {
  public:
    // A mode counts just for calls with O_CREAT. The calls are passed on, so the merge works on
    // the real disk while it is recorded; a path created twice keeps its last mode.
    int open(const char* path, int flags, mode_t mode) override {
        if (flags & O_CREAT)
            created[path] = mode;
        return FileCalls::open(path, flags, mode);
    }
    std::map<std::string, mode_t> created;
};

TEST_F(EntryTest, TheLoadAndTheMergeLookAtNoFileAroundTheSeam) {
    // A dangling link on the disk under the same name: a call that went to the disk would
    // read nothing or follow it.
    fs::create_symlink("ELSEWHERE.DAT", kDatName);
    MemoryFiles memory;
    memory.files[kDatName] = lines({"E1,", "V1,", draw(1)});
    {
        // Within this block the load and the merge work on the files of the map. The checks after
        // it look at the map and at the real directory separately.
        const ScopedSeam inMemory(memory);
        ASSERT_EQ(InitRtn(), 1);
        const DrawLine line{2, draw(2)};
        EXPECT_EQ(SubDatUpd({&line, 1}, kDirectEntryMerge), DatUpdResult::Updated);
    }
    // The lock file stays behind empty after a merge, while NUMTEMP.TMP is gone because the rename
    // took its name away.
    const std::map<std::string, std::string, std::less<>> expected{
        {kDatName, lines({"E1,", "V2,", draw(1), draw(2)}) + "\x1a"}, {"NUMBERS.LCK", ""}};
    EXPECT_EQ(memory.files, expected);
    // One entry in the real directory, the dangling link made above: neither the temporary file
    // nor the lock was created on the disk.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_symlink(kDatName));
}

TEST_F(EntryTest, TheRewrittenFileKeepsItsPermissions) {
    const DrawLine add = line(4);
    // The usual mask, which would narrow 0664.
    const mode_t oldMask = ::umask(022);
    fs::create_directory("kept");
    // Under the mask 022 a file created with 0664 comes out as 0644. Passing the mode to open() is
    // therefore not enough for the third row: it has to be set again on the new file.
    const struct Case {
        const char* file; // where the history lies
        mode_t mode;
    } cases[] = {
        {"NUMBERS.DAT", 0600},
        {"NUMBERS.DAT", 0640},
        {"NUMBERS.DAT", 0664},
        // NUMBERS.DAT a link, whose own mode reads 0777: the file it points at keeps its own.
        {"kept/NUMBERS.DAT", 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " " << std::oct << c.mode);
        fs::remove("NUMBERS.DAT");
        writeFile(c.file, lines({"E1,", "V3,", draw(1), draw(2), draw(3)}));
        if (c.file != std::string("NUMBERS.DAT"))
            fs::create_symlink(c.file, "NUMBERS.DAT");
        ASSERT_EQ(InitRtn(), 1);
        // chmod() is not subject to the mask, so the file has exactly the mode of the row before
        // the merge.
        ASSERT_EQ(::chmod(c.file, c.mode), 0);
        CreateModes record;
        {
            const ScopedSeam recording(record);
            EXPECT_EQ(SubDatUpd({&add, 1}, kDirectEntryMerge), DatUpdResult::Updated);
        }
        // Never wider than the original, not even before it is in place.
        const auto temp = std::ranges::find_if(
            record.created, [](const auto& made) { return made.first.ends_with("NUMTEMP.TMP"); });
        ASSERT_NE(temp, record.created.end());
        // This is the mode asked for at creation, before the mask is applied; the mode the
        // finished file ends up with is checked below.
        EXPECT_EQ(temp->second, c.mode);
        struct stat info {};
        ASSERT_EQ(::stat(c.file, &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
    }
    ::umask(oldMask);
}

// Large enough that the temporary file is written in several chunks.
class MergeSafetyTest : public EntryTest {
  protected:
    // The first merge meets no fault and is run for its record, the list of file calls it makes.
    // The tests then repeat the same merge and disturb the call at one index of that list, so each
    // recorded step gets its turn. This relies on the merge making the same calls in the same
    // order each time.
    void SetUp() override {
        EntryTest::SetUp();
        before = compactFile(fixtureDraws(300));
        load(before);
        FaultyCalls record;
        {
            const ScopedSeam recording(record);
            ASSERT_EQ(SubDatUpd({&add, 1}, kDirectEntryMerge), DatUpdResult::Updated);
        }
        calls = record.calls;
        after = readFile("NUMBERS.DAT");
        ASSERT_NE(after, before);
    }
    // Puts both the disk and the loaded draws back to the 300 of the start, so that each round
    // begins in the state the calls were recorded in.
    void restore() {
        writeFile("NUMBERS.DAT", before);
        ASSERT_TRUE(loads());
        messages.shown.clear();
    }

    const DrawLine add = line(301);
    std::string before, after;
    std::vector<std::string> calls;
};

TEST_F(MergeSafetyTest, AFailedStepLeavesTheOldFileWhole) {
    // With fewer than three writes there would be no failure in the middle of the file, between a
    // first and a last chunk.
    ASSERT_GE(std::count(calls.begin(), calls.end(), "write NUMTEMP.TMP"), 3);
    // The rename is the turning point: if it or a call before it fails the old file must remain,
    // and after it the new one is in place.
    const size_t rename =
        std::find(calls.begin(), calls.end(), "rename NUMTEMP.TMP") - calls.begin();
    ASSERT_LT(rename, calls.size());
    for (size_t k = 0; k < calls.size(); ++k) {
        SCOPED_TRACE(calls[k]);
        restore();
        FaultyCalls faulty(FaultyCalls::Fault::Fail, k);
        // The lambda ends the seam before the checks, so they and the reload use the real calls
        // again.
        const DatUpdResult result = [&] {
            const ScopedSeam failing(faulty);
            return SubDatUpd({&add, 1}, kDirectEntryMerge);
        }();
        if (calls[k] == "close NUMBERS.DAT" || calls[k] == "close ." ||
            calls[k] == "close NUMBERS.LCK") {
            // Closing the file that was read, the folder once flushed, or the lock, which the
            // close releases anyway, loses nothing.
            EXPECT_EQ(result, DatUpdResult::Updated);
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(readFile("NUMBERS.DAT"), after);
        } else if (k > rename) {
            // The folder was not flushed: the new file is in place but may not survive a
            // power cut.
            EXPECT_EQ(result, DatUpdResult::Unflushed);
            EXPECT_EQ(messages.numbers(), std::vector<int>{6});
            EXPECT_EQ(readFile("NUMBERS.DAT"), after);
        } else {
            EXPECT_EQ(result, DatUpdResult::Failed);
            EXPECT_EQ(messages.numbers(), std::vector<int>{6});
            EXPECT_EQ(readFile("NUMBERS.DAT"), before);
        }
        EXPECT_FALSE(fs::exists("NUMTEMP.TMP"));
        EXPECT_TRUE(loads());
    }
}

// A step left out, such as the flush of the new file, has no fault point to fail.
TEST_F(MergeSafetyTest, TheNewFileIsOnDiskBeforeItTakesTheOldOnesPlace) {
    // NUMBERS.DAT is read whole under the lock, and nothing after the stale name is removed
    // reads it; the lock goes only after the folder is flushed.
    EXPECT_EQ(stepsFrom(calls, "flock NUMBERS.LCK"),
              (std::vector<std::string>{
                  "flock NUMBERS.LCK", "open NUMBERS.DAT", "read NUMBERS.DAT", "close NUMBERS.DAT",
                  "unlink NUMTEMP.TMP", "open NUMTEMP.TMP", "write NUMTEMP.TMP",
                  "fsync NUMTEMP.TMP", "close NUMTEMP.TMP", "rename NUMTEMP.TMP", "open .",
                  "fsync .", "close .", "close NUMBERS.LCK"}));
}

// The chosen write takes less than it was given without reporting an error, as a system may do.
// The merge has to go on from where that write stopped; taking it for complete would leave a gap
// in the file.
TEST_F(MergeSafetyTest, AShortWriteIsContinued) {
    for (size_t k = 0; k < calls.size(); ++k) {
        if (calls[k] != "write NUMTEMP.TMP")
            continue;
        SCOPED_TRACE(k);
        restore();
        FaultyCalls faulty(FaultyCalls::Fault::Short, k);
        {
            const ScopedSeam writingShort(faulty);
            EXPECT_EQ(SubDatUpd({&add, 1}, kDirectEntryMerge), DatUpdResult::Updated);
        }
        EXPECT_EQ(readFile("NUMBERS.DAT"), after);
    }
}

TEST_F(MergeSafetyTest, StoppedAnywhereTheFileIsTheOldOrTheNewOne) {
    const size_t rename =
        std::find(calls.begin(), calls.end(), "rename NUMTEMP.TMP") - calls.begin();
    ASSERT_LT(rename, calls.size());
    // One round more than there are calls: in the last one the child is not stopped and runs on to
    // its _exit.
    for (size_t k = 0; k <= calls.size(); ++k) {
        SCOPED_TRACE(k < calls.size() ? calls[k] : "after the last call");
        restore();
        // The child stops dead at call k, as a killed program does: no clean-up runs.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultyCalls stop(FaultyCalls::Fault::Stop, k);
            const ScopedSeam stopping(stop);
            SubDatUpd({&add, 1}, kDirectEntryMerge);
            // A return or exit() would not do: the child is a copy of the test program and would
            // go on into further tests or their clean-up.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child stops before call k is carried out, so a stop at the rename itself still finds
        // the old file.
        EXPECT_EQ(readFile("NUMBERS.DAT"), k <= rename ? before : after);
        EXPECT_TRUE(loads());
        // A temporary file left behind does not disturb the next merge.
        restore();
        // The lock file may be left as well, but its lock ended with the child, so this merge can
        // take it.
        EXPECT_EQ(SubDatUpd({&add, 1}, kDirectEntryMerge), DatUpdResult::Updated);
        EXPECT_EQ(readFile("NUMBERS.DAT"), after);
    }
}

// Seven draws in NUMBERS.DAT and a report window open on them.
class DirectEntryTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        original = compactFile(fixtureDraws(7));
        restart();
    }
    void restart() {
        // The windows go first and the file is written next, since start() reads it. Messages are
        // cleared last, so that a test sees just its own.
        mdi.windows.clear();
        writeFile("NUMBERS.DAT", original);
        startWith7();
        messages.shown.clear();
    }
    void startWith7() {
        start();
        window->command(IDM_NUM3ATO);
        ASSERT_EQ(mdi.windows.size(), 1u);
    }
    // Types the fields of a draw into the open dialog.
    static void type(ScriptedDialogHost& host,
                     const std::vector<std::pair<int, std::string>>& fields) {
        for (const auto& [id, text] : fields)
            host.setText(id, text);
    }
    // The dialog run with the fields typed and OK pressed once.
    void enter(const std::vector<std::pair<int, std::string>>& fields) {
        // The fields are captured by value because the script stays in dialogs after enter() has
        // returned.
        dialogs.script = [fields](TDialog& dialog, ScriptedDialogHost& host) {
            type(host, fields);
            dialog.command(IDC_DLG5_OK);
        };
        window->command(IDM_DATCHG);
    }
    // The history was read again and the report windows closed.
    void expectReloaded() {
        EXPECT_EQ(glusesentru, 1);
        EXPECT_TRUE(mdi.windows.empty());
    }

    std::string original;
};

// A typed draw is checked against the tickets; a draw typed again in place of a stored one
// is not new, and a base change adds none.
TEST_F(DirectEntryTest, TheTicketsAreCheckedAgainstATypedDraw) {
    // The two numbers before the last comma are the draws a ticket covers. The first ticket wins 2
    // * 50000 = 100,000 in draw 8. The second wins as a box, 7654 being 4567 in another order:
    // 500000 / 24 = 20833, cut to 20,800. The third covers draw 8 too but does not win, and is
    // left out of the message.
    writeFile("NUMBERS.TKT", "game,number,play,units,first,last,memo\r\n"
                             "3,456,straight,2,8,9,\r\n"
                             "4,7654,box,1,8,8,\r\n"
                             "4,1111,straight,1,1,9,\r\n");
    enter({{IDC_DLG5_KAISU, "8"},
           {IDC_DLG5_NUM3, "456"},
           {IDC_DLG5_KGK3, "50000"},
           {IDC_DLG5_NUM4, "4567"},
           {IDC_DLG5_KGK4, "500000"}});
    ASSERT_EQ(tkaisu, 8);
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"新しい抽選結果で、購入番号が当選しました。\n"
                                       "第8回　ナンバーズ３　456　ストレート　2口　100,000円\n"
                                       "第8回　ナンバーズ４　7654　ボックス　1口　20,800円"});

    messages.shown.clear();
    messages.texts.clear();
    messages.answers.push_back(MsgAnswer::Yes);
    // Draw 8 is stored by now, so the question with number 7 is the one message shown; no result
    // for the tickets is given again.
    enter({{IDC_DLG5_KAISU, "8"},
           {IDC_DLG5_NUM3, "456"},
           {IDC_DLG5_KGK3, "60000"},
           {IDC_DLG5_NUM4, "4567"},
           {IDC_DLG5_KGK4, "500000"}});
    EXPECT_EQ(messages.numbers(), std::vector<int>{7});
    // Draw 9 is new and covered by two of the tickets, neither of which wins with 111 and 2222. A
    // draw without a winning ticket gets a message of its own.
    enter({{IDC_DLG5_KAISU, "9"},
           {IDC_DLG5_NUM3, "111"},
           {IDC_DLG5_KGK3, "60000"},
           {IDC_DLG5_NUM4, "2222"},
           {IDC_DLG5_KGK4, "500000"}});
    EXPECT_EQ(messages.texts.back(), "第9回の抽選結果で、当選した購入番号はありませんでした。");
}

TEST_F(DirectEntryTest, FieldRules) {
    // Leading blanks and zeros of the draw number are taken but not written, so "  8" and "0008"
    // both give D8. Amounts are written as typed, zeros included. They may have ten digits and go
    // up to 4294967295, the largest 32-bit value; one more is refused, and so is an eleventh digit
    // even when the value itself is small. Full-width digits are refused.
    struct Case {
        const char* kaisu;
        const char* num3;
        const char* kgk3;
        const char* num4;
        const char* kgk4;
        int invalid;      // the field the focus goes to, 0 when the entry is taken
        const char* line; // the line written
    } cases[] = {
        {"8", "123", "90000", "1234", "800000", 0, "D8,1234,800000,123,90000,"},
        {"  8", "123", "90000", "1234", "800000", 0, "D8,1234,800000,123,90000,"},
        {"0008", "123", "90000", "1234", "800000", 0, "D8,1234,800000,123,90000,"},
        {"8", "000", "0", "0000", "0", 0, "D8,0000,0,000,0,"},
        {"8", "123", "00090000", "1234", "4294967295", 0, "D8,1234,4294967295,123,00090000,"},
        {"8", "123", "0000090000", "1234", "800000", 0, "D8,1234,800000,123,0000090000,"},
        // The draw number, when it is no whole number: nothing else is looked at.
        {"", "", "", "", "", IDC_DLG5_KAISU, nullptr},
        {"+8", "123", "90000", "1234", "800000", IDC_DLG5_KAISU, nullptr},
        {"-8", "123", "90000", "1234", "800000", IDC_DLG5_KAISU, nullptr},
        {"8 ", "123", "90000", "1234", "800000", IDC_DLG5_KAISU, nullptr},
        {"8a", "123", "90000", "1234", "800000", IDC_DLG5_KAISU, nullptr},
        {"８", "123", "90000", "1234", "800000", IDC_DLG5_KAISU, nullptr},
        // The winning numbers and amounts.
        {"8", "123", "90000", "12345", "800000", IDC_DLG5_NUM4, nullptr},
        {"8", "123", "90000", "123", "800000", IDC_DLG5_NUM4, nullptr},
        {"8", "123", "90000", "12a4", "800000", IDC_DLG5_NUM4, nullptr},
        {"8", "123", "90000", "1234", "", IDC_DLG5_KGK4, nullptr},
        {"8", "123", "90000", "1234", "1,000", IDC_DLG5_KGK4, nullptr},
        {"8", "123", "90000", "1234", "4294967296", IDC_DLG5_KGK4, nullptr},
        {"8", "12", "90000", "1234", "800000", IDC_DLG5_NUM3, nullptr},
        // Longer than the field: refused, never cut to its width.
        {"8", "2861", "90000", "1234", "800000", IDC_DLG5_NUM3, nullptr},
        {"8", "123", "90000", "1234", "12345678901", IDC_DLG5_KGK4, nullptr},
        {"8", "123", "00000090000", "1234", "800000", IDC_DLG5_KGK3, nullptr},
        {"8", "１２３", "90000", "1234", "800000", IDC_DLG5_NUM3, nullptr},
        {"8", "123", "１０００", "1234", "800000", IDC_DLG5_KGK3, nullptr},
        {"8", "123", "-1", "1234", "800000", IDC_DLG5_KGK3, nullptr},
        // Checked in the order Numbers 4 number, amount, Numbers 3 number, amount.
        {"8", "12", "", "12345", "", IDC_DLG5_NUM4, nullptr},
        {"8", "12", "", "1234", "", IDC_DLG5_KGK4, nullptr},
        {"8", "12", "", "1234", "800000", IDC_DLG5_NUM3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kaisu) + "/" + c.num3 + "/" + c.kgk3 + "/" + c.num4 + "/" +
                     c.kgk4);
        restart();
        bool stayedOpen = false;
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            type(host, {{IDC_DLG5_KAISU, c.kaisu},
                        {IDC_DLG5_NUM3, c.num3},
                        {IDC_DLG5_KGK3, c.kgk3},
                        {IDC_DLG5_NUM4, c.num4},
                        {IDC_DLG5_KGK4, c.kgk4}});
            dialog.command(IDC_DLG5_OK);
            stayedOpen = host.open;
        };
        window->command(IDM_DATCHG);
        if (c.invalid) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(messages.numbers(), std::vector<int>{4});
            EXPECT_EQ(dialogs.focus, c.invalid);
            EXPECT_EQ(readFile("NUMBERS.DAT"), original);
            EXPECT_EQ(mdi.windows.size(), 1u);
        } else {
            EXPECT_FALSE(stayedOpen);
            EXPECT_TRUE(messages.shown.empty());
            // Position 6 is the count in the V line, behind "E1," with its line end and the V.
            // Seven becomes eight there, the new draw follows the last one, and the Ctrl-Z of
            // direct entry closes the file.
            const std::string expected =
                compactFile(fixtureDraws(7)).replace(6, 1, "8") + c.line + std::string("\r\n\x1a");
            EXPECT_EQ(readFile("NUMBERS.DAT"), expected);
            EXPECT_EQ(tkaisu, 8);
            expectReloaded();
        }
    }
}

// A whole number that is neither stored nor the next draw (0, a gap, five digits) names
// the draw expected; the fields after it are not looked at.
TEST_F(DirectEntryTest, ADrawNumberOutOfTurnNamesTheNextDraw) {
    // These numbers are well formed, so they get message 19 and not the 4 of an invalid field.
    // 1056 after 1054 leaves out one draw, so 1,055 is asked for, written with a separator.
    const struct Case {
        int stored;
        const char* kaisu;
        const char* text;
    } cases[] = {
        {7, "9", "回数が最新回から続いていません。第8回を入力してください。"},
        {7, "0", "回数が最新回から続いていません。第8回を入力してください。"},
        {7, "10000", "回数が最新回から続いていません。第8回を入力してください。"},
        {1054, " 1056", "回数が最新回から続いていません。第1,055回を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kaisu);
        original = compactFile(fixtureDraws(c.stored));
        restart();
        bool stayedOpen = false;
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            // The other four fields stay empty, which would bring up message 4 if they were
            // checked.
            type(host, {{IDC_DLG5_KAISU, c.kaisu}});
            dialog.command(IDC_DLG5_OK);
            stayedOpen = host.open;
        };
        window->command(IDM_DATCHG);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{19, 0}}));
        EXPECT_EQ(messages.texts.back(), c.text);
        EXPECT_EQ(dialogs.focus, IDC_DLG5_KAISU);
        EXPECT_EQ(readFile("NUMBERS.DAT"), original);
        EXPECT_EQ(mdi.windows.size(), 1u);
    }
}

// The loader reads draw numbers of at most four digits.
TEST_F(DirectEntryTest, TheLastDrawThatCanBeEnteredIs9999) {
    const struct Case {
        int stored;
        const char* kaisu; // the draw after the last stored one
        bool taken;
    } cases[] = {
        {9998, "9999", true}, {9999, "10000", false}, // no draw can follow: invalid input
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kaisu);
        original = compactFile(fixtureDraws(c.stored));
        restart();
        enter({{IDC_DLG5_KAISU, c.kaisu},
               {IDC_DLG5_NUM3, "123"},
               {IDC_DLG5_KGK3, "1"},
               {IDC_DLG5_NUM4, "1234"},
               {IDC_DLG5_KGK4, "1"}});
        if (c.taken) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(tkaisu, 9999);
            expectReloaded();
        } else {
            // Message 19 would have to name draw 10000, which the loader cannot read, so the entry
            // counts as invalid input instead.
            EXPECT_EQ(messages.numbers(), std::vector<int>{4});
            EXPECT_EQ(dialogs.focus, IDC_DLG5_KAISU);
            EXPECT_EQ(readFile("NUMBERS.DAT"), original);
        }
    }
}

TEST_F(DirectEntryTest, AStoredDrawIsShownThenReplacedInPlace) {
    const FixtureDraw stored = fixtureDraws(7)[2];
    int asks = 0;
    // The first OK on a stored draw writes nothing: it asks, then fills the fields from the
    // history. The second OK writes them. dlg5reflg is 1 between the two, which is what lets the
    // second press go through without asking, and is back at 0 at the end.
    dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
        type(host, {{IDC_DLG5_KAISU, "3"}});
        dialog.command(IDC_DLG5_OK);
        EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{7, 1}}));
        EXPECT_TRUE(host.open);
        EXPECT_EQ(host.texts[IDC_DLG5_NUM3], stored.num3);
        EXPECT_EQ(host.texts[IDC_DLG5_KGK3], "90000");
        EXPECT_EQ(host.texts[IDC_DLG5_NUM4], stored.num4);
        EXPECT_EQ(host.texts[IDC_DLG5_KGK4], "800000");
        EXPECT_EQ(host.focus, IDC_DLG5_KGK3);
        EXPECT_EQ(dlg5reflg, 1);
        EXPECT_EQ(readFile("NUMBERS.DAT"), original);
        asks = static_cast<int>(messages.shown.size());

        host.setText(IDC_DLG5_KGK3, "91000");
        dialog.command(IDC_DLG5_OK); // not asked again
    };
    window->command(IDM_DATCHG);
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(messages.shown.size(), 1u);
    std::vector<FixtureDraw> changed = fixtureDraws(7);
    changed[2].straight3 = 91000;
    // The count line is unchanged and draw 3 keeps its place; the one amount and the Ctrl-Z are
    // all that differ from the original.
    EXPECT_EQ(readFile("NUMBERS.DAT"), compactFile(changed) + "\x1a");
    EXPECT_EQ(straightAmount(pnuminfotop[2], 3), 91000u);
    EXPECT_EQ(dlg5reflg, 0);
    expectReloaded();
}

// A full-form file holds the published box, set and Mini amounts, which the derived ones
// of the compact form need not match.
TEST_F(DirectEntryTest, AStoredDrawKeepsThePublishedAmountsOfTheGamesLeftUnchanged) {
    // 1 to 7 are amounts that no calculation from the straight ones would give. Where they survive
    // they were copied; where they do not they were derived.
    const auto published = [](int n) {
        const std::string d = std::to_string(n);
        return "D" + d + ",100" + d + ",810000,1,2,3,10" + d + ",90000,4,5,6,7,";
    };
    // Each game is judged by itself and by value: 0810000 equals 810000, so the other Numbers 4
    // amounts stay, though the text is written as typed. A changed number or amount has that game
    // derived afresh. 91000 / 6 = 15166 gives 15100; 1003 with its pair gives 810000 / 12 = 67500;
    // 222 has no other order, so its three box and set amounts are 0 and 90000 / 10 = 9000 is left
    // for Mini.
    const struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> typed;
        std::string line; // draw 2 as written
    } cases[] = {
        {"nothing changed", {}, published(2)},
        {"the straight amount typed with a leading zero",
         {{IDC_DLG5_KGK4, "0810000"}},
         "D2,1002,0810000,1,2,3,102,90000,4,5,6,7,"},
        {"the Numbers 3 straight amount changed",
         {{IDC_DLG5_KGK3, "91000"}},
         "D2,1002,810000,1,2,3,102,91000,15100,53000,7500,9100,"},
        {"the Numbers 4 number changed",
         {{IDC_DLG5_NUM4, "1003"}},
         "D2,1003,810000,67500,438700,33700,102,90000,4,5,6,7,"},
        {"the Numbers 3 number changed to three equal digits",
         {{IDC_DLG5_NUM3, "222"}},
         "D2,1002,810000,1,2,3,222,90000,0,0,0,9000,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        original = lines({"// published", "V3,", published(1), published(2), published(3)});
        restart();
        // The first OK brings the stored values into the fields, so what is typed after it changes
        // just the fields named in the row.
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            type(host, {{IDC_DLG5_KAISU, "2"}});
            dialog.command(IDC_DLG5_OK);
            type(host, c.typed);
            dialog.command(IDC_DLG5_OK);
        };
        window->command(IDM_DATCHG);
        EXPECT_EQ(messages.numbers(), std::vector<int>{7});
        EXPECT_EQ(readFile("NUMBERS.DAT"),
                  lines({"// published", "V3,", published(1), c.line, published(3)}) + "\x1a");
        expectReloaded();
    }
}

TEST_F(DirectEntryTest, TheQuestionIsAskedAgainAfterARejectedEntryOrForAnotherDraw) {
    const FixtureDraw stored = fixtureDraws(7)[2];
    messages.answers = {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok};
    dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
        type(host, {{IDC_DLG5_KAISU, "3"}});
        dialog.command(IDC_DLG5_OK);
        host.setText(IDC_DLG5_NUM4, "12");
        dialog.command(IDC_DLG5_OK);
        // The refused number takes back the confirmation given before, so the next OK asks again
        // and puts the stored number over the 12 instead of writing.
        EXPECT_EQ(messages.numbers(), (std::vector<int>{7, 4}));
        EXPECT_EQ(host.focus, IDC_DLG5_NUM4);
        // Asked again, and the stored values come back.
        dialog.command(IDC_DLG5_OK);
        EXPECT_EQ(messages.numbers(), (std::vector<int>{7, 4, 7}));
        EXPECT_EQ(host.texts[IDC_DLG5_NUM4], stored.num4);
        // Confirmed for draw 3, not for draw 2: draw 2 asks before it is overwritten.
        host.setText(IDC_DLG5_KAISU, "2");
        dialog.command(IDC_DLG5_OK);
        EXPECT_EQ(messages.numbers(), (std::vector<int>{7, 4, 7, 7}));
        EXPECT_EQ(host.texts[IDC_DLG5_NUM4], fixtureDraws(7)[1].num4);
        EXPECT_TRUE(host.open);
        dialog.command(IDC_DLG5_CANCEL);
    };
    window->command(IDM_DATCHG);
    EXPECT_EQ(readFile("NUMBERS.DAT"), original);
}

TEST_F(DirectEntryTest, CancelToTheQuestionKeepsTheFileAndStillReloads) {
    messages.answers = {MsgAnswer::Cancel};
    // The wait cursor begins anew for a load, so a higher count shows that the file was read again
    // even though nothing in it changed.
    const int loadsBefore = cursor.begins;
    enter({{IDC_DLG5_KAISU, "3"}});
    EXPECT_EQ(messages.numbers(), std::vector<int>{7});
    EXPECT_EQ(readFile("NUMBERS.DAT"), original);
    EXPECT_GT(cursor.begins, loadsBefore);
    expectReloaded();
}

TEST_F(DirectEntryTest, CancelAndTheCloseBoxChangeNothing) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        restart();
        dialogs.script = [closeBox](TDialog& dialog, ScriptedDialogHost& host) {
            type(host, {{IDC_DLG5_KAISU, "8"},
                        {IDC_DLG5_NUM3, "123"},
                        {IDC_DLG5_KGK3, "1"},
                        {IDC_DLG5_NUM4, "1234"},
                        {IDC_DLG5_KGK4, "1"}});
            closeBox ? dialog.EvClose() : dialog.command(IDC_DLG5_CANCEL);
        };
        window->command(IDM_DATCHG);
        // Neither way out reloads: the flag stays 0 and the report window remains open, unlike a
        // Cancel given to the question about a stored draw.
        EXPECT_EQ(glusesentru, 0);
        EXPECT_EQ(mdi.windows.size(), 1u);
        EXPECT_EQ(readFile("NUMBERS.DAT"), original);
        EXPECT_EQ(tkaisu, 7);
    }
}

TEST_F(DirectEntryTest, AFailedMergeEndsTheDialogAndReloadsTheUnchangedFile) {
    // The folder blocks the temporary file. Unlike a refused field, this failure closes the
    // dialog, and the history is loaded again as after a success.
    fs::create_directory("NUMTEMP.TMP");
    enter({{IDC_DLG5_KAISU, "8"},
           {IDC_DLG5_NUM3, "123"},
           {IDC_DLG5_KGK3, "1"},
           {IDC_DLG5_NUM4, "1234"},
           {IDC_DLG5_KGK4, "1"}});
    EXPECT_EQ(messages.numbers(), std::vector<int>{25});
    EXPECT_EQ(readFile("NUMBERS.DAT"), original);
    EXPECT_EQ(tkaisu, 7);
    expectReloaded();
}

// The file system cannot flush a folder.
class FolderFsyncFails : public FileCalls {
  public:
    // Flushing NUMTEMP.TMP has to work, or the merge would fail before the rename, so just the
    // descriptors of folders are refused. errno is set because that is where a failed fsync()
    // leaves its reason.
    int fsync(int fd) override {
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
            errno = EIO;
            return -1;
        }
        return FileCalls::fsync(fd);
    }
};

TEST_F(DirectEntryTest, AnUnflushedFolderIsReportedAndTheNewFileReloaded) {
    FolderFsyncFails failing;
    {
        const ScopedSeam folderUnflushed(failing);
        enter({{IDC_DLG5_KAISU, "8"},
               {IDC_DLG5_NUM3, "123"},
               {IDC_DLG5_KGK3, "1"},
               {IDC_DLG5_NUM4, "1234"},
               {IDC_DLG5_KGK4, "1"}});
    }
    // Message 6 is also what a failed merge shows, but here the new file is already in place, so 8
    // draws are loaded.
    EXPECT_EQ(messages.numbers(), std::vector<int>{6});
    EXPECT_EQ(tkaisu, 8);
    expectReloaded();
}

// Memory runs out while the file is read for the merge.
class NoMemoryCalls : public FileCalls {
  public:
    // The exception comes out of the first read, before NUMTEMP.TMP is created, so there is no
    // temporary file to be left behind.
    ssize_t read(int, void*, size_t) override { throw std::bad_alloc(); }
};

TEST_F(DirectEntryTest, NoMemoryKeepsTheDialogOpenForAnotherTry) {
    NoMemoryCalls noMemory;
    dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
        type(host, {{IDC_DLG5_KAISU, "8"},
                    {IDC_DLG5_NUM3, "123"},
                    {IDC_DLG5_KGK3, "1"},
                    {IDC_DLG5_NUM4, "1234"},
                    {IDC_DLG5_KGK4, "1"}});
        {
            // The shortage lasts for the first OK alone. The second one, with the fields as they
            // were typed, goes through and ends the dialog.
            const ScopedSeam outOfMemory(noMemory);
            dialog.command(IDC_DLG5_OK);
        }
        EXPECT_EQ(messages.numbers(), std::vector<int>{5});
        EXPECT_TRUE(host.open);
        EXPECT_EQ(readFile("NUMBERS.DAT"), original);
        EXPECT_FALSE(fs::exists("NUMTEMP.TMP"));
        dialog.command(IDC_DLG5_OK);
        EXPECT_FALSE(host.open);
    };
    window->command(IDM_DATCHG);
    EXPECT_EQ(tkaisu, 8);
    expectReloaded();
}

TEST_F(DirectEntryTest, GreyedWithoutDataOrWithTheBaseMovedBack) {
    // Each flag alone is enough to grey the command. A command sent all the same must not open the
    // dialog.
    for (uint8_t flags : {kMnuNoData, kMnuBaseMoved}) {
        SCOPED_TRACE(int{flags});
        glmnuenbf = flags;
        EXPECT_FALSE(enabled(IDM_DATCHG));
        window->command(IDM_DATCHG);
        EXPECT_EQ(dialogs.runs, 0);
    }
    // A missing NUMBERS.DAT at start leaves no way into the dialog.
    fs::remove("NUMBERS.DAT");
    resetGlobals();
    start();
    EXPECT_FALSE(enabled(IDM_DATCHG));
    window->command(IDM_DATCHG);
    EXPECT_EQ(dialogs.runs, 0);
}

class BaseChangeTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        startWith(1200);
        window->command(IDM_NUM3ATO);
        messages.shown.clear();
    }
    // Runs the dialog with the draw typed and OK; returns the two numbers it showed.
    std::pair<std::string, std::string> change(const std::string& text) {
        std::pair<std::string, std::string> shown;
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            // Read before anything is typed: the base in force and the last draw of the file, both
            // with a thousands separator.
            shown = {host.texts[IDC_DLG12_KIJUN], host.texts[IDC_DLG12_FILE]};
            host.setText(IDC_DLG12_DRAW, text);
            dialog.command(IDC_DLG12_OK);
        };
        window->command(IDM_DATKIJCHG);
        return shown;
    }
};

// Moving the base back loads just the draws up to it, so tkaisu becomes 1000, while chgtkaisu
// keeps the 1200 of the file and still allows a return to the last draw. Direct entry is greyed
// meanwhile; the base command stays enabled as the way back.
TEST_F(BaseChangeTest, AnEarlierBaseAndBackToTheLastDraw) {
    EXPECT_EQ(change("1000"), (std::pair<std::string, std::string>{"1,200", "1,200"}));
    EXPECT_EQ(tkaisu, 1000);
    EXPECT_EQ(chgtkaisu, 1200);
    EXPECT_STREQ(pnuminfotop[999].kaisu, "1000");
    EXPECT_NE(pnuminfotop[999].num3ura[0][0], 0); // evaluated again
    EXPECT_TRUE(glmnuenbf & kMnuBaseMoved);
    EXPECT_TRUE(mdi.windows.empty());
    EXPECT_EQ(glusesentru, 1);
    EXPECT_FALSE(enabled(IDM_DATCHG));
    EXPECT_TRUE(enabled(IDM_DATKIJCHG));
    EXPECT_TRUE(enabled(IDM_NUM3ATO));
    EXPECT_TRUE(messages.shown.empty());

    // The change before closed the windows, so a new one is opened for the next change to close.
    window->command(IDM_NUM3ATO);
    EXPECT_EQ(change("1200"), (std::pair<std::string, std::string>{"1,000", "1,200"}));
    EXPECT_EQ(tkaisu, 1200);
    EXPECT_FALSE(glmnuenbf & kMnuBaseMoved);
    EXPECT_TRUE(mdi.windows.empty());
    EXPECT_TRUE(enabled(IDM_DATCHG));

    // The smallest base: a single draw is loaded, far fewer than the seven the predictions need,
    // and it is still a valid load.
    change("1");
    EXPECT_EQ(tkaisu, 1);
    EXPECT_STREQ(pnuminfotop[0].kaisu, "1");
}

TEST_F(BaseChangeTest, InvalidDrawsKeepTheDialogOpen) {
    // 0 and 1201 lie just outside the draws 1 to 1200. The dialog shows its numbers with a
    // thousands separator but does not take one when it is typed.
    for (const char* text : {"", "0", "1201", "-1", "1,000", "10a"}) {
        SCOPED_TRACE(text);
        messages.shown.clear();
        bool stayedOpen = false;
        dialogs.script = [&](TDialog& dialog, ScriptedDialogHost& host) {
            host.setText(IDC_DLG12_DRAW, text);
            dialog.command(IDC_DLG12_OK);
            stayedOpen = host.open;
        };
        window->command(IDM_DATKIJCHG);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(messages.numbers(), std::vector<int>{4});
        EXPECT_EQ(dialogs.focus, IDC_DLG12_DRAW);
        EXPECT_EQ(tkaisu, 1200);
        EXPECT_EQ(mdi.windows.size(), 1u);
    }
}

TEST_F(BaseChangeTest, CancelChangesNothing) {
    dialogs.script = [](TDialog& dialog, ScriptedDialogHost& host) {
        host.setText(IDC_DLG12_DRAW, "1000");
        dialog.command(IDC_DLG12_CANCEL);
    };
    window->command(IDM_DATKIJCHG);
    EXPECT_EQ(tkaisu, 1200);
    EXPECT_EQ(glusesentru, 0);
    EXPECT_EQ(mdi.windows.size(), 1u);
}

TEST_F(BaseChangeTest, AFailedReadGreysTheDataCommands) {
    // The file lost draws since it was loaded.
    writeFile("NUMBERS.DAT", compactFile(fixtureDraws(900)));
    // Base 1000 is within the 1200 draws loaded at the start, so the dialog takes it, but the file
    // now ends at 900. The load fails with message 2 and the draws read before do not come back:
    // the windows are closed and the data commands greyed, the base change itself among them.
    change("1000");
    EXPECT_EQ(messages.numbers(), std::vector<int>{2});
    EXPECT_TRUE(glmnuenbf & kMnuNoData);
    EXPECT_TRUE(mdi.windows.empty());
    EXPECT_EQ(glusesentru, 1);
    EXPECT_FALSE(enabled(IDM_DATKIJCHG));
    EXPECT_FALSE(enabled(IDM_NUM3ATO));
}

} // namespace
