// The player's tickets: what each way of play wins, the draws a ticket covers, NUMBERS.TKT's
// round trip, its damaged lines, its safe rewrite, and the check after a merge.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "data/tickets.h"
#include "entry/file_lock.h"
#include "entry/ticket_file.h"
#include "tests/support/core_test.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Checks tickets from the prize of a single draw up to the printed report, on three draws whose
// prizes can be worked out by hand. Text becomes tickets in parseTickets; ticketResults and
// ticketTotals then turn a ticket and the loaded draws into wins and sums, and the check after a
// merge and the commands are held to the same prizes. Saving needs the TicketList of an earlier
// read: saveTickets compares it with the file as it is now and refuses when the two differ. By
// default the helper below makes one unit for draw 1 alone.
Ticket ticket(int game, std::string number, int play, int units = 1, uint16_t first = 1,
              uint16_t last = 1, std::string memo = "") {
    return {game, std::move(number), play, units, first, last, std::move(memo)};
}

// Three draws whose amounts the compact form derives: a single (123, 1234), a double (112,
// 1123) and a triple (777, 0000), straight 90,000 and 800,000 yen.
class TicketTest : public CoreTest {
  protected:
    // InitRtn loads the file just written, after which pnuminfotop holds draws 1 to 3 and tkaisu
    // is 3. A failure ends the test here, since the tests index those draws.
    void SetUp() override {
        CoreTest::SetUp();
        writeFile("NUMBERS.DAT", compactFile({{"123", 90000, "1234", 800000},
                                              {"112", 90000, "1123", 800000},
                                              {"777", 90000, "0000", 800000}}));
        ASSERT_EQ(InitRtn(), 1);
    }
};

TEST_F(TicketTest, EachWayOfPlayWinsByThePrizeRules) {
    struct Case {
        const char* name;
        Ticket ticket;
        uint16_t draw;
        int64_t won;
    };
    // The prizes follow from the straight one, cut to whole 100 yen. For 123 at 90,000 a box is a
    // sixth, 15,000; for the double 112 it is a third, 30,000. A set pays half of each: (90,000 +
    // 15,000) / 2 = 52,500 when exact, 7,500 in another order. Mini is a tenth, 9,000. Numbers 4
    // shows the cut: 800,000 / 24 = 33,333 gives 33,300, and half of that, 16,650, gives 16,600. A
    // number of one repeated digit has no other order, so box and set pay the straight prize.
    const std::vector<Case> cases{
        {"straight, exact", ticket(3, "123", kPlayStraight), 1, 90000},
        {"straight, another order", ticket(3, "321", kPlayStraight), 1, 0},
        {"box of a single", ticket(3, "312", kPlayBox), 1, 15000},
        {"box of a double", ticket(3, "211", kPlayBox), 2, 30000},
        {"box of a triple is bought as straight", ticket(3, "777", kPlayBox), 3, 90000},
        {"box, other digits", ticket(3, "124", kPlayBox), 1, 0},
        {"set straight", ticket(3, "123", kPlaySet), 1, 52500},
        {"set box", ticket(3, "231", kPlaySet), 1, 7500},
        {"set straight of a double", ticket(3, "112", kPlaySet), 2, 60000},
        {"set box of a double", ticket(3, "121", kPlaySet), 2, 15000},
        {"set of a triple", ticket(3, "777", kPlaySet), 3, 90000},
        {"mini, last two digits", ticket(3, "923", kPlayMini), 1, 9000},
        {"mini, in another order", ticket(3, "132", kPlayMini), 1, 0},
        {"Numbers 4 straight", ticket(4, "1234", kPlayStraight), 1, 800000},
        {"Numbers 4 box", ticket(4, "4321", kPlayBox), 1, 33300},
        {"Numbers 4 set straight", ticket(4, "1234", kPlaySet), 1, 416600},
        {"Numbers 4 set box", ticket(4, "4312", kPlaySet), 1, 16600},
        {"Numbers 4 quad as box", ticket(4, "0000", kPlayBox), 3, 800000},
        {"units multiply the prize", ticket(3, "312", kPlayBox, 3), 1, 45000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Draws count from 1 and the array from 0.
        EXPECT_EQ(ticketWon(c.ticket, pnuminfotop[c.draw - 1]), c.won);
    }
}

TEST_F(TicketTest, ATicketCoversItsDrawnDrawsOnly) {
    struct Case {
        const char* name;
        uint16_t first, last;
        std::vector<uint16_t> draws;
    };
    // Three draws are stored, so the range 2 to 6 yields 2 and 3, and 4 to 5 yields nothing.
    const std::vector<Case> cases{
        {"one draw", 2, 2, {2}},
        {"a continuous purchase", 1, 3, {1, 2, 3}},
        {"partly drawn", 2, 6, {2, 3}},
        {"a future draw, not yet checked", 4, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ticket t = ticket(3, "123", kPlayStraight, 2, c.first, c.last);
        const std::vector<TicketDraw> results = ticketResults(t, pnuminfotop, tkaisu);
        std::vector<uint16_t> draws;
        for (const TicketDraw& r : results)
            draws.push_back(r.draw);
        EXPECT_EQ(draws, c.draws);
        const TicketTotals totals = ticketTotals(t, results);
        // Only drawn draws are charged, at 200 yen a unit: the partly drawn ticket costs 2 draws x
        // 2 units x 200 = 800 yen, the future one 0.
        EXPECT_EQ(totals.spent, static_cast<int64_t>(c.draws.size()) * 2 * 200);
    }
    // Spent, won, balance and the return rate over a win and two losses.
    const Ticket t = ticket(3, "123", kPlayStraight, 2, 1, 3);
    // Three draws of two units cost 3 x 2 x 200 = 1,200 yen. Draw 1 pays 2 x 90,000 = 180,000,
    // which leaves 178,800. The return rate is 180,000 / 1,200 = 150 times the stake, given as
    // 15,000 percent.
    const TicketTotals totals = ticketTotals(t, ticketResults(t, pnuminfotop, tkaisu));
    EXPECT_EQ(totals.spent, 1200);
    EXPECT_EQ(totals.won, 180000);
    EXPECT_EQ(totals.balance(), 178800);
    EXPECT_EQ(totals.returnPct(), 15000);
}

TEST_F(TicketTest, TheFileRoundTripsAndKeepsItsColumns) {
    // Chosen for what a careless round trip loses: leading zeros, the largest units and draw, a
    // comma and quotes in the memo, and blanks at its ends.
    const std::vector<Ticket> tickets{
        ticket(3, "012", kPlayBox, 5, 7001, 7010, "毎週の分"),
        ticket(4, "0099", kPlaySet, 99, 1, 9999, "comma, and \"quotes\""),
        ticket(3, "007", kPlayMini, 1, 3, 3, ""),
        ticket(3, "700", kPlayStraight, 1, 3, 3, " blanks kept "),
    };
    const std::string text = ticketsCsv(tickets);
    // A memo is quoted only where it needs it: for a comma or a quote, which is doubled, and for
    // blanks at the ends. An empty memo leaves the line ending in a comma.
    EXPECT_EQ(text, "game,number,play,units,first,last,memo\r\n"
                    "3,012,box,5,7001,7010,毎週の分\r\n"
                    "4,0099,set,99,1,9999,\"comma, and \"\"quotes\"\"\"\r\n"
                    "3,007,mini,1,3,3,\r\n"
                    "3,700,straight,1,3,3,\" blanks kept \"\r\n");
    const TicketList back = parseTickets(text);
    EXPECT_EQ(back.status, TicketList::Status::Ok);
    EXPECT_EQ(back.tickets, tickets);
    // As a spreadsheet saves it: a BOM, LF line ends, blank lines.
    const TicketList saved = parseTickets("\xEF\xBB\xBFgame,number,play,units,first,last,memo\n\n"
                                          "3,012,box,5,7001,7010,毎週の分\n");
    EXPECT_EQ(saved.status, TicketList::Status::Ok);
    EXPECT_EQ(saved.tickets, std::vector<Ticket>{tickets[0]});
    // A text with nothing in it is accepted, while one with lines but no header is damaged.
    EXPECT_EQ(parseTickets("").status, TicketList::Status::Ok);
}

TEST(TicketFileTest, ADamagedLineIsNamed) {
    const std::string header = "game,number,play,units,first,last,memo\n";
    const std::string good = "3,123,straight,1,1,1,\n";
    struct Case {
        const char* name;
        std::string text;
        // The line counts from 1 and includes the header.
        size_t line;
    };
    const std::vector<Case> cases{
        {"no header", good, 1},
        {"another header", "game,number,play\n" + good, 1},
        {"a game of 5", header + good + "5,123,straight,1,1,1,\n", 3},
        {"too few digits", header + "3,12,straight,1,1,1,\n", 2},
        {"digits of Numbers 4 for 3", header + "3,1234,straight,1,1,1,\n", 2},
        {"Mini for Numbers 4", header + "4,1234,mini,1,1,1,\n", 2},
        {"an unknown play", header + "3,123,combo,1,1,1,\n", 2},
        {"no units", header + "3,123,box,0,1,1,\n", 2},
        {"100 units", header + "3,123,box,100,1,1,\n", 2},
        {"last before first", header + "3,123,box,1,5,4,\n", 2},
        {"draw 0", header + "3,123,box,1,0,4,\n", 2},
        {"a draw of five digits", header + "3,123,box,1,1,10000,\n", 2},
        {"six fields", header + "3,123,box,1,1,1\n", 2},
        {"a quote left open", header + "3,123,box,1,1,1,\"memo\n", 2},
        {"a memo in CP932", header + "3,123,box,1,1,1,\x83\x65\n", 2},
        {"counted past blank lines", header + "\n\n" + good + "3,123,box,1,1,x,\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TicketList list = parseTickets(c.text);
        EXPECT_EQ(list.status, TicketList::Status::Damaged);
        EXPECT_EQ(list.line, c.line);
        // Nothing is handed over in part: the good ticket before the game of 5 is dropped as well.
        EXPECT_TRUE(list.tickets.empty());
    }
}

TEST_F(TicketTest, ADamagedFileIsRefusedAndLeftAsItIs) {
    const std::string damaged = "game,number,play,units,first,last,memo\r\n3,123,box,1,1,1,\r\n"
                                "3,123,box,1,1,x,\r\n";
    writeFile("NUMBERS.TKT", damaged);
    // Shows the message itself, besides returning the status.
    const TicketList list = loadTickets();
    EXPECT_EQ(list.status, TicketList::Status::Damaged);
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"「NUMBERS.TKT」の3行目が不正なため、購入番号を"
                                       "読み込めませんでした。ファイルは変更していません。"});
    // The check after a merge says the same, and writes nothing.
    messages.shown.clear();
    // Reads the file by itself, so the damage is met and reported a second time.
    checkNewDraws(1, 3);
    EXPECT_EQ(messages.numbers(), std::vector<int>{40});
    EXPECT_EQ(readFile("NUMBERS.TKT"), damaged);
}

TEST_F(TicketTest, SavingWritesTheFileAndLeavesNoTemporaryName) {
    const std::vector<Ticket> tickets{ticket(3, "123", kPlayBox, 2, 1, 3, "a, b")};
    // A missing file is a state of its own and no error. The result is kept because saveTickets
    // needs it to tell whether the file has changed since.
    TicketList loaded = readTickets(kTicketFileName);
    ASSERT_EQ(loaded.status, TicketList::Status::Missing);
    EXPECT_EQ(saveTickets(tickets, loaded), TicketSave::Saved);
    EXPECT_EQ(readFile("NUMBERS.TKT"), ticketsCsv(tickets));
    // The name the new text is written under before it takes the file's place.
    EXPECT_FALSE(fs::exists("NUMTEMP.TP3"));
    EXPECT_TRUE(messages.shown.empty());
    // Saved again from what it now holds.
    loaded = readTickets(kTicketFileName);
    // Saving no tickets keeps the file, with its header alone.
    EXPECT_EQ(saveTickets({}, loaded), TicketSave::Saved);
    EXPECT_EQ(readFile("NUMBERS.TKT"), "game,number,play,units,first,last,memo\r\n");
}

TEST_F(TicketTest, ASecondWriterIsWaitedForAndNeverOverwritten) {
    const std::vector<Ticket> mine{ticket(3, "123", kPlayBox)};
    writeFile("NUMBERS.TKT", ticketsCsv(mine));
    // Read once and used for several saves below, so that it goes stale when the file is
    // rewritten.
    const TicketList loaded = readTickets(kTicketFileName);

    // Another program holds the writers' lock all the wait: nothing is written.
    setLockWait(std::chrono::milliseconds(50));
    {
        // Opened directly, as a separate program would, and closed again to release the lock.
        const int fd = ::open("NUMBERS.LCK", O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        // An flock belongs to the open file and not to the process, so the child is shut out when
        // it opens NUMBERS.LCK anew, although it inherits fd. Its exit closes only its own copy
        // and leaves the parent's lock in place.
        const pid_t child = fork();
        if (child == 0)
            _exit(saveTickets({}, loaded) == TicketSave::Failed ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        ::close(fd);
        // A child that crashed has no exit status to trust, so both conditions are needed.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(readFile("NUMBERS.TKT"), ticketsCsv(mine));
    }
    // Puts back the usual wait for the saves that follow.
    setLockWait(kLockWait);

    // Another program saved its list since this one was read: it is kept, and said so.
    const std::vector<Ticket> theirs{ticket(4, "1234", kPlayStraight)};
    writeFile("NUMBERS.TKT", ticketsCsv(theirs));
    // loaded describes the list in mine, and the file now holds theirs, so even a save that gets
    // the lock must not write.
    EXPECT_EQ(saveTickets({}, loaded), TicketSave::Changed);
    EXPECT_EQ(messages.numbers(), std::vector<int>{43});
    EXPECT_EQ(readFile("NUMBERS.TKT"), ticketsCsv(theirs));
    // A file made meanwhile where there was none counts as changed too.
    fs::remove("NUMBERS.TKT");
    // Records that there is no file; the one written on the next line makes that record stale.
    const TicketList none = readTickets(kTicketFileName);
    writeFile("NUMBERS.TKT", ticketsCsv(theirs));
    EXPECT_EQ(saveTickets(mine, none), TicketSave::Changed);
    EXPECT_EQ(readFile("NUMBERS.TKT"), ticketsCsv(theirs));
}

TEST_F(TicketTest, AKilledRewriteLeavesTheOldFileOrTheNewOne) {
    // Lists long enough that a kill lands while the temporary file is written.
    std::vector<Ticket> before;
    std::vector<Ticket> after;
    // The two lists differ in every line, so a mixture of both could not pass for either. The
    // units run from 1 to 99 and start again, which keeps each ticket valid.
    for (int i = 0; i < 20000; ++i) {
        before.push_back(ticket(3, "123", kPlayBox, 1 + i % 99, 1, 9, "old"));
        after.push_back(ticket(4, "1234", kPlaySet, 1 + i % 99, 2, 8, "new, list"));
    }
    const std::string oldText = ticketsCsv(before);
    const std::string newText = ticketsCsv(after);
    const char* given = std::getenv("KAZUYOMI_KILL_SEED");
    // A seed from the environment repeats the delays of an earlier run, though not the exact
    // moment at which a kill lands; without one a random seed is drawn.
    const uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device{}();
    std::printf("kill seed %llu (KAZUYOMI_KILL_SEED repeats it)\n",
                static_cast<unsigned long long>(seed));
    std::mt19937_64 random(seed);
    // From no delay up to 40 ms, to spread the kills from before the rewrite starts to after it
    // may have ended.
    std::uniform_int_distribution<int> delayUs(0, 40000);
    int old = 0;
    int renewed = 0;
    for (int i = 0; i < 60; ++i) {
        writeFile("NUMBERS.TKT", oldText);
        const pid_t child = fork();
        if (child == 0) {
            // The read happens in the child, so a kill may also land before the save has begun.
            const TicketList loaded = readTickets(kTicketFileName);
            _exit(saveTickets(after, loaded) == TicketSave::Saved ? 0 : 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or it might still be changing it. Its
        // status is ignored, as a kill and a finished save are both allowed.
        waitpid(child, &status, 0);
        const std::string now = readFile("NUMBERS.TKT");
        // A truncated or mixed file equals neither text. It ends the test, since later rounds
        // would prove nothing more.
        ASSERT_TRUE(now == oldText || now == newText) << "kill " << i;
        ++(now == oldText ? old : renewed);
        // What the kill left behind does not stop the next rewrite.
        if (i % 10 == 9) {
            // Read anew, because either list may be in the file after the kill. This runs in 6 of
            // the 60 rounds, and a killed writer's lock is released by the system with its
            // process.
            const TicketList loaded = readTickets(kTicketFileName);
            ASSERT_EQ(saveTickets(before, loaded), TicketSave::Saved);
            EXPECT_EQ(readFile("NUMBERS.TKT"), oldText);
        }
    }
    // Printed and not checked: how many rewrites finish in time depends on the machine.
    std::printf("old file %d times, new file %d times\n", old, renewed);
}

TEST_F(TicketTest, TheCheckListsEachWinOrSaysNoneWon) {
    // The first and third tickets win in draw 1: 321 is 123 in another order, 2 x 15,000 yen, and
    // 923 shares its last two digits. The second has the number of draw 1 but covers draw 2 only,
    // so it must not be listed.
    writeFile("NUMBERS.TKT", ticketsCsv(std::vector<Ticket>{
                                 ticket(3, "321", kPlayBox, 2, 1, 3),
                                 ticket(4, "1234", kPlayStraight, 1, 2, 2),
                                 ticket(3, "923", kPlayMini, 1, 1, 9, "memo"),
                             }));
    checkNewDraws(1, 3);
    // A notice, with the information icon and OK.
    EXPECT_EQ(messages.shown, (std::vector<std::pair<int, int>>{{41, 4}}));
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"新しい抽選結果で、購入番号が当選しました。\n"
                                       "第1回　ナンバーズ３　321　ボックス　2口　30,000円\n"
                                       "第1回　ナンバーズ３　923　ミニ　1口　9,000円"});
    messages.texts.clear();
    // All three tickets cover a draw of this range and none wins, which is said in one sentence
    // for the range.
    checkNewDraws(2, 3);
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"第2回～第3回の抽選結果で、当選した購入番号は"
                                       "ありませんでした。"});
    messages.texts.clear();
    // A single draw is named once, not as a range from 2 to 2.
    checkNewDraws(2, 2);
    EXPECT_EQ(messages.texts, std::vector<std::string>{"第2回の抽選結果で、当選した購入番号は"
                                                       "ありませんでした。"});

    // No ticket for the draws, or no file: nothing to say.
    messages.texts.clear();
    // Covers draws 4 to 9, none of which is among the draws 1 to 3 being checked.
    writeFile("NUMBERS.TKT", ticketsCsv(std::vector<Ticket>{ticket(3, "123", kPlayBox, 1, 4, 9)}));
    checkNewDraws(1, 3);
    fs::remove("NUMBERS.TKT");
    checkNewDraws(1, 3);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(TicketTest, TheCommandPrintsTheTicketsAndTheirResults) {
    writeFile("NUMBERS.TKT", ticketsCsv(std::vector<Ticket>{
                                 ticket(3, "321", kPlayBox, 2, 1, 3, "a, b"),
                                 ticket(4, "1234", kPlayStraight, 1, 3, 5),
                                 ticket(3, "123", kPlayStraight, 1, 4, 4),
                             }));
    const ReportRun run = runReport("tickets");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json out = Json::parse(run.out);
    ASSERT_EQ(out["tickets"].size(), 3u);
    EXPECT_EQ(out["tickets"][0],
              Json::parse(R"({"game":3,"number":"321","play":"box","units":2,"first":1,"last":3,
                              "memo":"a, b","results":[{"draw":1,"won":30000},{"draw":2,"won":0},
                              {"draw":3,"won":0}]})"));
    // Partly drawn, and not drawn yet.
    EXPECT_EQ(out["tickets"][1]["results"], Json::parse(R"([{"draw":3,"won":0}])"));
    // A ticket with no draw yet still has its results, as an empty array.
    EXPECT_EQ(out["tickets"][2]["results"], Json::array());
    // 3 draws x 2 units x 200 = 1,200 yen for the first ticket, 200 for the one drawn draw of the
    // second and nothing for the third. The balance is 30,000 - 1,400 = 28,600.
    EXPECT_EQ(out["spent"], 1400);
    EXPECT_EQ(out["won"], 30000);
    EXPECT_EQ(out["balance"], 28600);
}

TEST_F(TicketTest, TheCheckOfADrawSaysByItsStatusWhetherATicketWon) {
    writeFile("NUMBERS.TKT", ticketsCsv(std::vector<Ticket>{
                                 ticket(3, "321", kPlayBox, 2, 1, 3),
                                 ticket(3, "923", kPlayMini, 1, 1, 1, "mini"),
                             }));
    // Status 0 means that a ticket won. The sum in won is 30,000 + 9,000 = 39,000, with the units
    // already counted in.
    const ReportRun wins = runReport("tickets --check 1");
    ASSERT_EQ(wins.status, 0) << wins.err;
    EXPECT_EQ(Json::parse(wins.out), Json::parse(R"({"draw":1,"wins":[
                  {"game":3,"number":"321","play":"box","units":2,"first":1,"last":3,"memo":"",
                   "won":30000},
                  {"game":3,"number":"923","play":"mini","units":1,"first":1,"last":1,
                   "memo":"mini","won":9000}],"won":39000})"));

    struct Case {
        const char* args;
        int status;
        std::string err;
    };
    const std::string invalid = "入力値が不正です。再入力してください。\n";
    // Status 3 is a valid check without a win and 2 a refused argument, so a calling script can
    // tell them apart. Draw 4 is refused because three draws are stored.
    const std::vector<Case> cases{
        {"tickets --check 2", 3, ""},      {"tickets --check 4", 2, invalid}, // not drawn yet
        {"tickets --check 0", 2, invalid}, {"tickets --check x", 2, invalid},
        {"tickets --check", 2, invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ReportRun run = runReport(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        if (c.status == 3) {
            EXPECT_EQ(Json::parse(run.out), Json::parse(R"({"draw":2,"wins":[],"won":0})"));
        }
    }

    // Without the file there are no tickets; a damaged one is refused, naming its line.
    fs::remove("NUMBERS.TKT");
    // No tickets gives the same status as tickets that did not win.
    EXPECT_EQ(runReport("tickets --check 1").status, 3);
    EXPECT_EQ(Json::parse(runReport("tickets").out),
              Json::parse(R"({"tickets":[],"spent":0,"won":0,"balance":0})"));
    writeFile("NUMBERS.TKT", "game,number\n");
    const ReportRun damaged = runReport("tickets");
    // The third failure status: the file is at fault and not the argument. Nothing goes to the
    // output, so a reader of the JSON gets no half result.
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.out, "");
    EXPECT_EQ(damaged.err, "「NUMBERS.TKT」の1行目が不正なため、購入番号を読み込めませんでした。"
                           "ファイルは変更していません。\n");
}

// The report says why it has no tickets to show, in place of its figures.
TEST_F(TicketTest, TheReportSaysWhenThereIsNothingToShow) {
    struct Case {
        const char* name;
        std::string file; // none when empty
        std::string line;
    };
    const std::vector<Case> cases{
        {"no file", "", "購入番号がありません。ファイルの「購入番号の管理」で登録してください。"},
        {"a damaged file", "game,number,play,units,first,last,memo\n3,12,box,1,1,1,\n",
         "「NUMBERS.TKT」の2行目が不正なため、購入番号を読み込めませんでした。ファイルは変更して"
         "いません。"},
        {"tickets not drawn yet", "game,number,play,units,first,last,memo\n3,123,box,1,4,9,\n",
         "購入番号の対象回はまだ抽選されていません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before left behind; removing a file that is not there is no error.
        fs::remove("NUMBERS.TKT");
        if (!c.file.empty())
            writeFile("NUMBERS.TKT", c.file);
        const ReportRun run = runReport("53");
        // Unlike the tickets command, which ends with 1 on a damaged file, the report succeeds and
        // carries the reason as its text.
        ASSERT_EQ(run.status, 0) << run.err;
        // The quotes on both sides make the sentence match as a whole text value and not as part
        // of a longer one.
        EXPECT_NE(run.out.find("\"text\":\"" + c.line + "\""), std::string::npos) << run.out;
    }
}

} // namespace
