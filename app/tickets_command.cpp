/*
 * Prints the tickets of the ticket file with their results as one line of JSON, or with --check
 * only the wins of one draw. The draws are loaded first, because both the check of the draw number
 * and the winnings depend on them, and they are held until the document is built. The exit status
 * tells a check without wins from a failure.
 */
#include "app/tickets_command.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "data/tickets.h"
#include "entry/ticket_file.h"
#include "host/dialog.h"
#include "surface/msgbox.h"

using Json = nlohmann::ordered_json;

namespace {

// The exit status of a check that found no win.
constexpr int kNoWins = 3;

Json ticketJson(const Ticket& t) {
    return {{"game", t.game},   {"number", t.number}, {"play", playKey(t.play)}, {"units", t.units},
            {"first", t.first}, {"last", t.last},     {"memo", t.memo}};
}

// The results run parallel to the tickets: results[i] belongs to tickets[i]. An empty list still
// gives a tickets array, not null.
Json listJson(const std::vector<Ticket>& tickets) {
    const TicketFigures f = ticketFigures(tickets, pnuminfotop, tkaisu);
    Json list = Json::array();
    for (size_t i = 0; i < tickets.size(); ++i) {
        Json item = ticketJson(tickets[i]);
        Json results = Json::array();
        for (const TicketDraw& r : f.results[i])
            results.push_back({{"draw", r.draw}, {"won", r.won}});
        item["results"] = std::move(results);
        list.push_back(std::move(item));
    }
    const TicketTotals& all = f.sums[0];
    return {{"tickets", std::move(list)},
            {"spent", all.spent},
            {"won", all.won},
            {"balance", all.balance()}};
}

// Sets any to whether there was a win, which decides the exit status. Each win names its ticket by
// index into tickets, so the list must be the one passed to ticketWins.
Json winsJson(const std::vector<Ticket>& tickets, uint16_t draw, bool& any) {
    const std::vector<TicketWin> wins = ticketWins(tickets, pnuminfotop, tkaisu, draw, draw);
    Json list = Json::array();
    int64_t won = 0;
    for (const TicketWin& w : wins) {
        Json item = ticketJson(tickets[w.ticket]);
        item["won"] = w.won;
        won += w.won;
        list.push_back(std::move(item));
    }
    any = !wins.empty();
    return {{"draw", draw}, {"wins", std::move(list)}, {"won", won}};
}

int runTickets(const Arguments& arguments) {
    if (InitRtn() != 1) {
        freeNumInfo();
        return 1;
    }
    std::optional<uint16_t> draw;
    if (const std::optional<std::string> text = arguments.last("--check")) {
        const std::optional<uint32_t> n = digitsValue(*text);
        // With 3 draws loaded, 1 to 3 pass while 0 and 4 are refused. The bound is tested on the
        // 32-bit value, before the narrowing below could wrap it.
        if (!n || *n == 0 || *n > tkaisu) {
            freeNumInfo();
            SubMsgBox(4, 0);
            return 2;
        }
        draw = static_cast<uint16_t>(*n);
    }
    const TicketList list = loadTickets();
    // These two states end with status 1 and no JSON; any other status goes on with the tickets as
    // loaded.
    if (list.status == TicketList::Status::Damaged ||
        list.status == TicketList::Status::Unreadable) {
        freeNumInfo();
        return 1;
    }
    // Stays true for the plain listing, so that returns 0 even without tickets; only winsJson can
    // clear it and lead to status 3.
    bool any = true;
    const Json document = draw ? winsJson(list.tickets, *draw, any) : listJson(list.tickets);
    freeNumInfo();
    std::cout << document.dump() << '\n';
    return any ? 0 : kNoWins;
}

constexpr OptionRow kCheckOption{
    "--check", "",           "DRAW",
    {},        Repeat::Once, "tickets: only the wins of draw DRAW (status 3: none)"};
constexpr OptionRow kOptions[] = {kCheckOption};

} // namespace

const Subcommand kTicketsCommand{
    "tickets", "", kOptions, "the tickets of NUMBERS.TKT and what they won, as JSON", runTickets};
