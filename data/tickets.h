#pragma once
// The player's own tickets: what each one is, their CSV form (NUMBERS.TKT and the list's
// import and export), and what a ticket won in each draw it covers, by the prize rules the
// money simulation uses.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/prize_rules.h"

struct NumInfo;

// The tickets' file, beside NUMBERS.DAT.
inline constexpr const char* kTicketFileName = "NUMBERS.TKT";
// The CSV's first line, in NUMBERS.TKT and in an exported list alike.
inline constexpr std::string_view kTicketHeader = "game,number,play,units,first,last,memo";
inline constexpr int kMaxTicketUnits = 99;
inline constexpr uint16_t kMaxTicketDraw = 9999;

// One purchase: units tickets of one number in one way of play, for each of the
// consecutive draws first to last.
struct Ticket {
    int game = 3;       // 3 or 4
    std::string number; // game digits, leading zeros kept
    int play = kPlayStraight;
    int units = 1;
    uint16_t first = 1;
    uint16_t last = 1;
    std::string memo; // UTF-8, one line

    bool operator==(const Ticket&) const = default;
};

// A way of play's key in the file ("straight", "box", "set", "mini"); empty for another.
std::string_view playKey(int play);
// The way of play of a key, 0 for none.
int playOfKey(std::string_view key);

// The first field of ticket that may not be stored, or None: a game other than 3 or 4, a
// number of other than game digits, Mini for Numbers 4, units outside 1 to 99, draws
// outside 1 to 9999 or first after last, a memo holding a line end or another control
// character.
enum class TicketField { None, Game, Number, Play, Units, First, Last, Memo };
TicketField invalidField(const Ticket& ticket);

struct TicketList {
    enum class Status {
        Ok,
        Missing, // no such file: no tickets
        Damaged, // a line is no ticket (or line 1 no header): line names it
        Unreadable,
    } status = Status::Ok;
    std::vector<Ticket> tickets;
    size_t line = 0;
    std::string bytes; // the file as read, for the rewrite to see whether it changed since
};

// The tickets of a CSV text in UTF-8 (a BOM allowed): the header, then one ticket a line;
// blank lines are skipped, CR LF and LF both end a line. Damaged names the first line that
// is not the header, not CSV, not seven fields or not a valid ticket.
TicketList parseTickets(std::string_view text);
// The file name read whole and parsed; Missing when it does not exist.
TicketList readTickets(const char* name);
// The CSV text of tickets: the header and a line each, CR LF after every line; the memo
// quoted when it holds a comma or a quote, or begins or ends with a blank.
std::string ticketsCsv(std::span<const Ticket> tickets);

// What ticket won in the draw, for all its units, by the draw's stored amounts.
int64_t ticketWon(const Ticket& ticket, const NumInfo& draw);

// One drawn draw of a ticket, and what it won there.
struct TicketDraw {
    uint16_t draw;
    int64_t won;
};
// The draws of ticket among draws 1 to count (draw n at draws[n - 1]): first up to last,
// but none beyond count, which have not been drawn yet.
std::vector<TicketDraw> ticketResults(const Ticket& ticket, const NumInfo* draws, size_t count);

// A ticket that won in a draw: its index in the list.
struct TicketWin {
    uint16_t draw;
    size_t ticket;
    int64_t won;
};
// Every win of the tickets in draws first to last (at most count), by draw, then in the
// list's order.
std::vector<TicketWin> ticketWins(std::span<const Ticket> tickets, const NumInfo* draws,
                                  size_t count, uint16_t first, uint16_t last);
// Whether any ticket covers one of draws first to last.
bool ticketsCover(std::span<const Ticket> tickets, uint16_t first, uint16_t last);

// What tickets cost and won over their draws so far.
struct TicketTotals {
    int64_t draws = 0; // ticket draws bought, units not counted
    int64_t spent = 0; // kTicketYen a unit and draw
    int64_t won = 0;
    int64_t balance() const { return won - spent; }
    // won / spent in whole percent, 0 when nothing was spent.
    int64_t returnPct() const;
};
// The totals of the results of ticket.
TicketTotals ticketTotals(const Ticket& ticket, std::span<const TicketDraw> results);
TicketTotals& operator+=(TicketTotals& sum, const TicketTotals& more);

// What the report of the tickets shows: each ticket's drawn draws and totals, the totals
// overall and per game, and the running balance after each draw of the span the drawn
// tickets cover.
struct TicketFigures {
    std::vector<std::vector<TicketDraw>> results; // a list a ticket, in the list's order
    std::vector<TicketTotals> totals;             // a ticket's
    std::array<TicketTotals, 3> sums;             // all the tickets, Numbers 3's, Numbers 4's
    // The drawn span, first to last; none (first 0) when no ticket's draw is drawn yet.
    uint16_t first = 0;
    uint16_t last = 0;
    // The balance of each of sums after each draw of the span, at [draw - first].
    std::array<std::vector<int64_t>, 3> running;
};
TicketFigures ticketFigures(std::span<const Ticket> tickets, const NumInfo* draws, size_t count);
