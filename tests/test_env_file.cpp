// NUMBERS.ENV and its dialog: the locations shown, stored back in place with the comments
// kept, cut to their stored length, and the file left whole whenever storing fails.

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entry/env_file.h"
#include "host/file_calls.h"
#include "platform/headless/headless_mdi.h"
#include "tests/support/core_test.h"
#include "tests/support/faulty_calls.h"

namespace fs = std::filesystem;

namespace {

// Shift-JIS bytes spelled out, so that the fixtures do not lean on the converter.
const std::string kData = "\x83\x66\x81\x5B\x83\x5E"; // データ
const std::string kA = "\x82\xA0";                    // あ
const std::string kHyo = "\x95\x5C";                  // 表: its second byte is a backslash
const std::string kKana = "\xB1";                     // ｱ: one byte
const std::string kNihon = "\x93\xFA\x96\x7B";        // 日本
// 纊 from the NEC-selected rows: through UTF-8 it comes back as FA 5C, not these bytes.
const std::string kKanji = "\xED\x40";
// A row CP932 leaves unassigned: no UTF-8 form at all.
const std::string kBroken = "\x85\x40";

const char* const kTemp = "NUMTEMP.TP2";

// The fields in the order E, F, N, L.
using Fields = std::array<std::string, 4>;
constexpr std::array<int, 4> kFieldIds{IDC_DLG18_IE2, IDC_DLG18_IE3, IDC_DLG18_NAV, IDC_DLG18_LOG};
// Stands for Esc or the close box where a test names the button pressed.
constexpr int kCloseBox = -1;

std::string repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

// Every kind of line at once: keys out of order, comments in ASCII and Shift-JIS, a
// lower-case e that is no key, an empty line, CR LF and LF-only ends, and a last line
// without an end.
const std::string kMixed = "; import locations\r\n"
                           "Nc:\\nav,\r\n"
                           "; " +
                           kNihon +
                           "\n"
                           "Ec:\\ie2\\" +
                           kData +
                           ",\n"
                           "e is no key\r\n"
                           "\r\n"
                           "Lc:\\log,\r\n"
                           "x comment\n"
                           "Fd:\\" +
                           kHyo + ",";
const Fields kMixedShown{"c:\\ie2\\データ", "d:\\表", "c:\\nav", "c:\\log"};

// kMixed as stored with the locations given, every line ended by CR LF.
std::string mixedStored(const Fields& f) {
    return "; import locations\r\n"
           "N" +
           f[2] +
           ",\r\n"
           "; " +
           kNihon +
           "\r\n"
           "E" +
           f[0] +
           ",\r\n"
           "e is no key\r\n"
           "\r\n"
           "L" +
           f[3] +
           ",\r\n"
           "x comment\r\n"
           "F" +
           f[1] + ",\r\n";
}
const Fields kMixedBytes{"c:\\ie2\\" + kData, "d:\\" + kHyo, "c:\\nav", "c:\\log"};

class EnvFileTest : public CoreTest {
  protected:
    // Opens the dialog, keeps its fields as set up in `shown`, types the texts and presses
    // the button, through pressCalls when given (installed with the dialog set up, so that
    // they miss the opening read).
    void run(const std::map<int, std::string>& typed, int button, FileCalls* pressCalls = nullptr) {
        host.script = [&](TDialog& dialog, ScriptedDialogHost& h) {
            for (size_t i = 0; i < kFieldIds.size(); ++i)
                shown[i] = h.getText(kFieldIds[i]);
            for (const auto& [id, text] : typed)
                h.setText(id, text);
            {
                std::optional<ScopedSeam> pressing;
                if (pressCalls)
                    pressing.emplace(*pressCalls);
                if (button == kCloseBox)
                    dialog.EvClose();
                else
                    dialog.command(button);
            }
            openAfterPress = h.open;
        };
        NumDatSetDlg dialog;
        host.execute(dialog);
    }

    ScriptedDialogHost host;
    Fields shown;
    bool openAfterPress = true;
};

TEST_F(EnvFileTest, ShowsAndStoresTheLocationsInPlace) {
    using Typed = std::map<int, std::string>;
    const struct Case {
        const char* name;
        std::string file;
        Fields shown;
        Typed typed;
        std::string stored;
    } cases[] = {
        {"untouched, only the line ends change", kMixed, kMixedShown, {}, mixedStored(kMixedBytes)},
        {"edited fields change only their locations",
         kMixed,
         kMixedShown,
         {{IDC_DLG18_IE2, "c:\\あ"}, {IDC_DLG18_NAV, ""}, {IDC_DLG18_LOG, "e:\\ｱ"}},
         mixedStored({"c:\\" + kA, kMixedBytes[1], "", "e:\\" + kKana})},
        {"a key without a line gets one at the end",
         "Ea,\r\nFb,\r\n; end\r\n",
         {"a", "b", "", ""},
         {{IDC_DLG18_IE2, "z"}, {IDC_DLG18_LOG, "d:\\log"}, {IDC_DLG18_NAV, "n"}},
         "Ez,\r\nFb,\r\n; end\r\nNn,\r\nLd:\\log,\r\n"},
        {"an empty file takes every location typed",
         "",
         {"", "", "", ""},
         {{IDC_DLG18_LOG, "l"}, {IDC_DLG18_IE3, "f"}},
         "Ff,\r\nLl,\r\n"},
        {"a key without a line and an empty field adds nothing",
         "Ea,\r\n",
         {"a", "", "", ""},
         {{IDC_DLG18_NAV, ""}},
         "Ea,\r\n"},
        {"an added line starts a line of its own",
         ";" + std::string(253, 'c'),
         {"", "", "", ""},
         {{IDC_DLG18_IE2, "new"}},
         ";" + std::string(253, 'c') + "\r\nEnew,\r\n"},
        {"the text after the comma is dropped",
         "Ea,old tail\r\nFb,,\r\n",
         {"a", "b", "", ""},
         {},
         "Ea,\r\nFb,\r\n"},
        {"two lines of a key: the second shown, the field stored in both",
         "Efirst,\r\n;c\r\nEsecond,\r\n",
         {"second", "", "", ""},
         {{IDC_DLG18_IE2, "new"}},
         "Enew,\r\n;c\r\nEnew,\r\n"},
        {"two lines of a key left untouched",
         "Efirst,\r\nEsecond,\r\n",
         {"second", "", "", ""},
         {},
         "Esecond,\r\nEsecond,\r\n"},
        {"untouched bytes kept, also without a UTF-8 form",
         "E" + kKanji + ",\r\nF" + kBroken + ",\r\nNc:\\" + kHyo + ",\r\nLold,\r\n",
         {"纊", "", "c:\\表", "old"},
         {{IDC_DLG18_LOG, "new"}},
         "E" + kKanji + ",\r\nF" + kBroken + ",\r\nNc:\\" + kHyo + ",\r\nLnew,\r\n"},
        {"a field typed over an unshowable location",
         "F" + kBroken + ",\r\n",
         {"", "", "", ""},
         {{IDC_DLG18_IE3, "データ"}},
         "F" + kData + ",\r\n"},
        // The reader takes a line longer than 254 bytes as pieces of 254.
        {"a long comment stays one line",
         "; " + std::string(300, 'c') + "\r\nEa,\r\n",
         {"a", "", "", ""},
         {},
         "; " + std::string(300, 'c') + "\r\nEa,\r\n"},
        {"a location in the tail of a long comment is a location",
         ";" + std::string(253, 'c') + "Eold,\r\n",
         {"old", "", "", ""},
         {{IDC_DLG18_IE2, "new"}},
         ";" + std::string(253, 'c') + "Enew,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kEnvName, c.file);
        messages.shown.clear();
        run(c.typed, IDC_DLG18_OK);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(readFile(kEnvName), c.stored);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_FALSE(openAfterPress);
        EXPECT_FALSE(fs::exists(kTemp));
    }
}

TEST_F(EnvFileTest, StoredLocationsKeepTheirFirst127Bytes) {
    const struct Case {
        const char* name;
        std::string typed;
        std::string stored;
    } cases[] = {
        {"200 characters", std::string(200, 'p'), std::string(127, 'p')},
        {"exactly 127", std::string(127, 'q'), std::string(127, 'q')},
        {"double-byte, the 64th would split", repeat("あ", 64), repeat(kA, 63)},
        {"double-byte after one byte, cut at 127", "a" + repeat("あ", 64), "a" + repeat(kA, 63)},
        {"half-width kana are one byte each", repeat("ｱ", 130), repeat(kKana, 127)},
        // Lead bytes F0 to FC: the user-defined rows and the IBM extensions.
        {"F0 as the 127th byte", std::string(126, 'a') + "\uE000", std::string(126, 'a')},
        {"F9 as the 127th byte", std::string(126, 'a') + "\uE757", std::string(126, 'a')},
        {"FA as the 127th byte", std::string(126, 'a') + "纊", std::string(126, 'a')},
        {"FC as the 127th byte", std::string(126, 'a') + "黑", std::string(126, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kEnvName, "Eold,\r\n; after\r\n");
        run({{IDC_DLG18_IE2, c.typed}}, IDC_DLG18_OK);
        EXPECT_EQ(readFile(kEnvName), "E" + c.stored + ",\r\n; after\r\n");
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(EnvFileTest, CancelAndCloseBoxStoreNothing) {
    const std::string file = kMixed;
    for (int button : {IDC_DLG18_CANCEL, kCloseBox}) {
        SCOPED_TRACE(button);
        writeFile(kEnvName, file);
        run({{IDC_DLG18_IE2, "x"}, {IDC_DLG18_IE3, ""}, {IDC_DLG18_LOG, "y"}}, button);
        EXPECT_FALSE(openAfterPress);
        EXPECT_EQ(readFile(kEnvName), file);
        EXPECT_FALSE(fs::exists(kTemp));
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(EnvFileTest, MissingFileIsReportedOnOpenAndOnOk) {
    run({{IDC_DLG18_IE2, "c:\\ie2"}, {IDC_DLG18_LOG, "c:\\log"}}, IDC_DLG18_OK);
    EXPECT_EQ(shown, (Fields{"", "", "", ""}));
    EXPECT_EQ(messages.numbers(), (std::vector<int>{1, 1}));
    EXPECT_FALSE(openAfterPress);
    EXPECT_FALSE(fs::exists(kEnvName));
    EXPECT_FALSE(fs::exists(kTemp));
}

TEST_F(EnvFileTest, LocationLineWithoutCommaEndsTheReading) {
    const std::string file = "; c\r\nNn,\r\nEe,\r\nFno comma\r\nLl,\r\nEe2,\r\n";
    writeFile(kEnvName, file);
    run({}, IDC_DLG18_CANCEL);
    EXPECT_EQ(shown, (Fields{"e", "", "n", ""}));
    EXPECT_EQ(messages.numbers(), std::vector<int>{2});

    // The lines the reading never got to change only when their field is typed, and the
    // line without a comma, which the reader takes for no location, is never overwritten.
    const std::string tail = ";" + std::string(253, 'c') + "Lno comma\r\n";
    using Typed = std::map<int, std::string>;
    const struct Case {
        const char* name;
        std::string file;
        Typed typed;
        std::string stored;
    } cases[] = {
        {"untouched", file, {}, file},
        {"a key first met after the stop",
         file,
         {{IDC_DLG18_LOG, "x"}},
         "; c\r\nNn,\r\nEe,\r\nFno comma\r\nLx,\r\nEe2,\r\n"},
        {"a key shown, typed",
         file,
         {{IDC_DLG18_IE2, "y"}},
         "; c\r\nNn,\r\nEy,\r\nFno comma\r\nLl,\r\nEy,\r\n"},
        {"the key of the line without a comma", file, {{IDC_DLG18_IE3, "z"}}, file + "Fz,\r\n"},
        {"a long comment whose 255th byte is a key letter",
         "Ll,\r\n" + tail,
         {{IDC_DLG18_LOG, "new"}},
         "Lnew,\r\n" + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kEnvName, c.file);
        messages.shown.clear();
        run(c.typed, IDC_DLG18_OK);
        EXPECT_EQ(messages.numbers(), std::vector<int>{2});
        EXPECT_EQ(readFile(kEnvName), c.stored);
    }
}

// A location the file cannot hold on one line, or that a comma would cut short, is not
// stored: pasted line ends, a Ctrl-Z, which ends the file for its reader, and commas.
TEST_F(EnvFileTest, ACommaOrAControlCharacterKeepsTheDialogOpen) {
    const std::string file = "Ea,\r\nFb,\r\nNc,\r\nLd,\r\n";
    const struct Case {
        const char* name;
        int id;
        std::string typed;
    } cases[] = {
        {"a pasted CR LF", IDC_DLG18_IE2, "c:\\ie2\r\nc:\\other"},
        {"a trailing LF", IDC_DLG18_IE3, "c:\\ie3\n"},
        {"a CR", IDC_DLG18_NAV, "c:\rnav"},
        {"a comma", IDC_DLG18_LOG, "c:\\log,old"},
        {"a Ctrl-Z", IDC_DLG18_IE2, "c:\\\x1a"},
        {"a tab", IDC_DLG18_NAV, "c:\\a\tb"},
        {"a NUL", IDC_DLG18_LOG, std::string("c:\\\0x", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kEnvName, file);
        messages.shown.clear();
        bool openAfterInvalid = false;
        int focus = 0;
        host.script = [&](TDialog& dialog, ScriptedDialogHost& h) {
            h.setText(IDC_DLG18_IE3, "changed");
            h.setText(c.id, c.typed);
            dialog.command(IDC_DLG18_OK);
            openAfterInvalid = h.open;
            focus = h.focus;
            dialog.command(IDC_DLG18_CANCEL);
        };
        NumDatSetDlg dialog;
        host.execute(dialog);
        EXPECT_TRUE(openAfterInvalid);
        EXPECT_EQ(focus, c.id);
        EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{22, 0}}));
        EXPECT_EQ(messages.texts.back(),
                  "フォルダ名に、カンマと改行などの制御文字は使えません。再入力してください。");
        EXPECT_EQ(readFile(kEnvName), file);
        EXPECT_FALSE(fs::exists(kTemp));
    }
}

TEST_F(EnvFileTest, CharacterWithoutCp932FormKeepsTheDialogOpen) {
    const std::string file = "Ea,\r\nFb,\r\nNc,\r\nLd,\r\n";
    for (int id : kFieldIds) {
        SCOPED_TRACE(id);
        writeFile(kEnvName, file);
        messages.shown.clear();
        bool openAfterInvalid = false;
        int focus = 0;
        std::string leftOnInvalid;
        host.script = [&](TDialog& dialog, ScriptedDialogHost& h) {
            for (int other : kFieldIds)
                h.setText(other, "changed");
            h.setText(id, "c:\\😀");
            dialog.command(IDC_DLG18_OK);
            openAfterInvalid = h.open;
            focus = h.focus;
            leftOnInvalid = readFile(kEnvName);
            h.setText(id, "fixed");
            dialog.command(IDC_DLG18_OK);
        };
        NumDatSetDlg dialog;
        host.execute(dialog);
        EXPECT_TRUE(openAfterInvalid);
        EXPECT_EQ(focus, id);
        EXPECT_EQ(leftOnInvalid, file);
        EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{4, 0}}));
        // Pressed again after the fix, all four are stored.
        std::string stored;
        for (size_t i = 0; i < kFieldIds.size(); ++i)
            stored +=
                std::string(1, "EFNL"[i]) + (kFieldIds[i] == id ? "fixed" : "changed") + ",\r\n";
        EXPECT_EQ(readFile(kEnvName), stored);
        EXPECT_FALSE(fs::exists(kTemp));
    }
}

TEST_F(EnvFileTest, AFailedCallWhileStoringLeavesTheFileWhole) {
    writeFile(kEnvName, kMixed);
    FaultyCalls record;
    run({{IDC_DLG18_IE2, "new"}}, IDC_DLG18_OK, &record);
    const std::string stored = readFile(kEnvName);
    ASSERT_EQ(stored, mixedStored({"new", kMixedBytes[1], kMixedBytes[2], kMixedBytes[3]}));
    const std::vector<std::string>& calls = record.calls;
    for (const char* step : {"read NUMBERS.ENV", "write NUMTEMP.TP2"})
        ASSERT_NE(std::find(calls.begin(), calls.end(), step), calls.end()) << step;
    const size_t rename =
        std::find(calls.begin(), calls.end(), "rename NUMTEMP.TP2") - calls.begin();
    ASSERT_LT(rename, calls.size());

    for (size_t k = 0; k < calls.size(); ++k) {
        SCOPED_TRACE(calls[k]);
        writeFile(kEnvName, kMixed);
        messages.shown.clear();
        FaultyCalls failing(FaultyCalls::Fault::Fail, k);
        run({{IDC_DLG18_IE2, "new"}}, IDC_DLG18_OK, &failing);
        EXPECT_FALSE(openAfterPress);
        EXPECT_FALSE(fs::exists(kTemp));
        if (calls[k] == "close NUMBERS.ENV" || calls[k] == "close ." ||
            calls[k] == "close NUMBERS.LCK") {
            // The file read is whole before it is closed, the folder flushed before it is,
            // and the lock is released by the close anyway.
            EXPECT_EQ(readFile(kEnvName), stored);
            EXPECT_TRUE(messages.shown.empty());
        } else if (k > rename) {
            // Stored, but the folder was not flushed.
            EXPECT_EQ(readFile(kEnvName), stored);
            EXPECT_EQ(messages.numbers(), std::vector<int>{6});
        } else {
            EXPECT_EQ(readFile(kEnvName), kMixed);
            // A file that cannot be opened is missing as far as the program can tell.
            EXPECT_EQ(messages.numbers(), std::vector<int>{calls[k] == "open NUMBERS.ENV" ? 1 : 6});
        }
    }
}

// A step left out, such as the flush of the new file, has no fault point to fail.
TEST_F(EnvFileTest, TheNewFileIsOnDiskBeforeItTakesTheOldOnesPlace) {
    writeFile(kEnvName, kMixed);
    FaultyCalls record;
    run({{IDC_DLG18_IE2, "new"}}, IDC_DLG18_OK, &record);
    // NUMBERS.ENV is read whole under the lock, and nothing after the stale name is removed
    // reads it; the lock goes only after the folder is flushed.
    EXPECT_EQ(stepsFrom(record.calls, "flock NUMBERS.LCK"),
              (std::vector<std::string>{
                  "flock NUMBERS.LCK", "open NUMBERS.ENV", "read NUMBERS.ENV", "close NUMBERS.ENV",
                  "unlink NUMTEMP.TP2", "open NUMTEMP.TP2", "write NUMTEMP.TP2",
                  "fsync NUMTEMP.TP2", "close NUMTEMP.TP2", "rename NUMTEMP.TP2", "open .",
                  "fsync .", "close .", "close NUMBERS.LCK"}));
}

TEST_F(EnvFileTest, ALinkLeftAsTheTemporaryFileIsNotWrittenThrough) {
    for (bool hard : {true, false}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        fs::remove(kEnvName);
        fs::remove(kTemp);
        writeFile(kEnvName, kMixed);
        if (hard)
            fs::create_hard_link(kEnvName, kTemp);
        else
            fs::create_symlink(kEnvName, kTemp);
        run({{IDC_DLG18_IE2, "new"}}, IDC_DLG18_OK);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kEnvName)));
        EXPECT_EQ(readFile(kEnvName),
                  mixedStored({"new", kMixedBytes[1], kMixedBytes[2], kMixedBytes[3]}));
        EXPECT_FALSE(fs::exists(fs::symlink_status(kTemp)));
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(EnvFileTest, ALinkedFileIsStoredWhereTheLinkPoints) {
    fs::create_directory("kept");
    writeFile("kept/NUMBERS.ENV", kMixed);
    fs::create_symlink("kept/NUMBERS.ENV", kEnvName);
    run({{IDC_DLG18_IE2, "new"}}, IDC_DLG18_OK);
    EXPECT_EQ(readFile("kept/NUMBERS.ENV"),
              mixedStored({"new", kMixedBytes[1], kMixedBytes[2], kMixedBytes[3]}));
    EXPECT_FALSE(fs::exists(kTemp));
    EXPECT_FALSE(fs::exists("kept/NUMTEMP.TP2"));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(fs::is_symlink(kEnvName));
    EXPECT_EQ(fs::read_symlink(kEnvName), "kept/NUMBERS.ENV");
}

TEST_F(EnvFileTest, ReadsTheLocationLinesInFileOrder) {
    using Lines = std::vector<std::pair<char, std::string>>;
    const struct Case {
        const char* name;
        std::optional<std::string> file;
        EnvRead result;
        Lines lines;
        std::vector<int> messages;
    } cases[] = {
        {"keys repeated and out of order",
         "; c\r\nNn,\r\nEe1,tail\r\ne x\r\n\nLl,\nEe2,\r\nF" + kData + ",",
         EnvRead::Ok,
         {{'N', "n"}, {'E', "e1"}, {'L', "l"}, {'E', "e2"}, {'F', kData}},
         {}},
        {"empty location", "E,\r\n", EnvRead::Ok, {{'E', ""}}, {}},
        {"no location lines", "; only a comment\r\n", EnvRead::Ok, {}, {}},
        {"no file", std::nullopt, EnvRead::Missing, {}, {1}},
        {"a line without comma", "Ea,\r\nFb\r\nNc,\r\n", EnvRead::Malformed, {{'E', "a"}}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        if (c.file)
            writeFile(kEnvName, *c.file);
        else
            fs::remove(kEnvName);
        std::vector<EnvLocation> read{{'X', "left from before"}};
        EXPECT_EQ(readEnvLocations(read), c.result);
        Lines lines;
        for (const EnvLocation& l : read)
            lines.emplace_back(l.key, l.location);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(messages.numbers(), c.messages);
    }
}

// Reads the first `first` bytes of a file, then fails.
class ReadFailsAfter : public FileCalls {
  public:
    explicit ReadFailsAfter(size_t first) : m_first(first) {}
    ssize_t read(int fd, void* buffer, size_t size) override {
        if (m_done) {
            errno = EIO;
            return -1;
        }
        m_done = true;
        return FileCalls::read(fd, buffer, std::min(size, m_first));
    }

  private:
    size_t m_first;
    bool m_done = false;
};

TEST_F(EnvFileTest, ReadErrorKeepsTheLinesBeforeIt) {
    const std::string head = "Ea,\r\nFb,\r\n";
    writeFile(kEnvName, head + "Nc,\r\nLd,\r\n");
    ReadFailsAfter failing(head.size());
    std::vector<EnvLocation> read;
    {
        const ScopedSeam readFails(failing);
        EXPECT_EQ(readEnvLocations(read), EnvRead::Failed);
    }
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].key, 'E');
    EXPECT_EQ(read[0].location, "a");
    EXPECT_EQ(read[1].key, 'F');
    EXPECT_EQ(read[1].location, "b");
    EXPECT_EQ(messages.numbers(), std::vector<int>{6});
}

TEST_F(EnvFileTest, WhatIsNotASettingsFileIsNeitherReadNorStored) {
    // The kind of thing under the name, and a regular file's size.
    const auto state = [] {
        const fs::file_type type = fs::symlink_status(kEnvName).type();
        return std::pair(type, type == fs::file_type::regular ? fs::file_size(kEnvName) : 0);
    };
    for (const NotADataFile& odd : kNotDataFiles) {
        SCOPED_TRACE(odd.what);
        messages.shown.clear();
        odd.make(kEnvName);
        const auto before = state();
        std::vector<EnvLocation> read;
        EXPECT_EQ(readEnvLocations(read), EnvRead::Failed);
        EXPECT_TRUE(read.empty());

        run({{IDC_DLG18_IE2, "new"}}, IDC_DLG18_OK);
        EXPECT_EQ(messages.numbers(), (std::vector<int>{6, 6, 6}));
        EXPECT_FALSE(openAfterPress);
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(fs::exists(kTemp));
        fs::remove_all(kEnvName);
    }
}

} // namespace
