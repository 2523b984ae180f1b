/*
 * Reads, checks and writes the player's ticket list as CSV, and works out what the tickets won
 * against the draw history. Text goes from parseTickets line by line through readCsv and ticketOf,
 * where invalidField has the last word on a ticket; one bad line voids the whole list. ticketWon
 * prices one ticket in one draw, and ticketResults, ticketWins and ticketFigures build on it. Draw
 * numbers start at 1 while the array starts at 0, so draw n is read at draws[n - 1], and draws
 * past count are left out.
 */
#include "data/tickets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <new>
#include <optional>
#include <utility>

#include "data/csv_reader.h"
#include "data/numinfo.h"
#include "data/text_file.h"
#include "surface/helpers.h"
#include "surface/utf8.h"

namespace {

// A play's value is its position here plus 1, so the order must follow kPlayStraight to kPlayMini.
constexpr std::array<std::string_view, 4> kPlayKeys{"straight", "box", "set", "mini"};
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr size_t kFields = 7;

bool isDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A field of one to four digits and nothing else.
bool readSmall(std::string_view text, int& value) {
    // Four digits at most keep the value within 9999, so from_chars cannot fail and the draws fit
    // uint16_t.
    if (text.empty() || text.size() > 4 || !isDigits(text))
        return false;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

// The ticket of a line's fields, when they make one.
std::optional<Ticket> ticketOf(const CsvRecord& fields) {
    if (fields.size() != kFields)
        return std::nullopt;
    Ticket t;
    int first = 0;
    int last = 0;
    // The number is only tested for digits here, as its length depends on the game and is left to
    // invalidField. The memo's UTF-8 is tested here because invalidField looks only for control
    // characters.
    if (!readSmall(fields[0], t.game) || !isDigits(fields[1]) || !readSmall(fields[3], t.units) ||
        !readSmall(fields[4], first) || !readSmall(fields[5], last) || !isValidUtf8(fields[6]))
        return std::nullopt;
    t.number = fields[1];
    // An unknown key becomes 0, which invalidField refuses.
    t.play = playOfKey(fields[2]);
    t.first = static_cast<uint16_t>(first);
    t.last = static_cast<uint16_t>(last);
    t.memo = fields[6];
    if (invalidField(t) != TicketField::None)
        return std::nullopt;
    return t;
}

// The memo as a field: quoted when it holds a comma or a quote, or begins or ends with a
// blank, which the reader would trim from an unquoted field.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"") == std::string_view::npos &&
        !(text.starts_with(' ') || text.ends_with(' ')))
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside is doubled: a "b" becomes "a ""b""".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The value of a winning number's digits.
int valueOf(std::string_view digits) {
    // Leading zeros drop out, 012 giving 12, so ticketWon passes the digit count along separately.
    int v = 0;
    for (const char c : digits)
        v = v * 10 + (c - '0');
    return v;
}

} // namespace

std::string_view playKey(int play) {
    return play >= kPlayStraight && play <= kPlayMini ? kPlayKeys[play - 1] : std::string_view{};
}

int playOfKey(std::string_view key) {
    const auto it = std::ranges::find(kPlayKeys, key);
    return it == kPlayKeys.end() ? 0 : static_cast<int>(it - kPlayKeys.begin()) + 1;
}

TicketField invalidField(const Ticket& t) {
    // The game is tested first because the number's length and the Mini rule depend on it, and
    // first before last, which is compared with it.
    if (t.game != 3 && t.game != 4)
        return TicketField::Game;
    if (t.number.size() != static_cast<size_t>(digitCount(t.game)) || !isDigits(t.number))
        return TicketField::Number;
    if (playKey(t.play).empty() || (t.play == kPlayMini && t.game != 3))
        return TicketField::Play;
    if (t.units < 1 || t.units > kMaxTicketUnits)
        return TicketField::Units;
    if (t.first < 1 || t.first > kMaxTicketDraw)
        return TicketField::First;
    if (t.last < t.first || t.last > kMaxTicketDraw)
        return TicketField::Last;
    // Without the cast, the bytes of characters beyond ASCII would be negative where char is
    // signed and count as control characters.
    if (std::ranges::any_of(
            t.memo, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return TicketField::Memo;
    return TicketField::None;
}

TicketList parseTickets(std::string_view text) {
    TicketList list;
    if (text.starts_with(kBom))
        text.remove_prefix(kBom.size());
    bool header = false;
    // Blank lines are counted too, so that list.line is the line's place in the text. A text of
    // blank lines alone comes back Ok with no tickets.
    for (size_t number = 1; !text.empty(); ++number) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.find_first_not_of(' ') == std::string_view::npos)
            continue;
        const auto damaged = [&] {
            list.status = TicketList::Status::Damaged;
            list.tickets.clear();
            list.line = number;
            return list;
        };
        if (!header) {
            if (line != kTicketHeader)
                return damaged();
            header = true;
            continue;
        }
        const std::optional<std::vector<CsvRecord>> records = readCsv(line);
        if (!records || records->size() != 1)
            return damaged();
        std::optional<Ticket> ticket = ticketOf(records->front());
        if (!ticket)
            return damaged();
        list.tickets.push_back(std::move(*ticket));
    }
    return list;
}

TicketList readTickets(const char* name) {
    TicketList failed;
    std::string bytes;
    try {
        switch (readWholeFile(name, bytes)) {
        case FileRead::Missing:
            failed.status = TicketList::Status::Missing;
            return failed;
        case FileRead::Failed:
            failed.status = TicketList::Status::Unreadable;
            return failed;
        case FileRead::Ok:
            break;
        }
        TicketList list = parseTickets(bytes);
        // Moved only after the parse, which reads it through a view. A damaged list keeps its
        // bytes too.
        list.bytes = std::move(bytes);
        return list;
    } catch (const std::bad_alloc&) {
        failed.status = TicketList::Status::Unreadable;
        return failed;
    }
}

std::string ticketsCsv(std::span<const Ticket> tickets) {
    std::string text = std::string(kTicketHeader) + "\r\n";
    for (const Ticket& t : tickets) {
        text += std::to_string(t.game) + ',' + t.number + ',' + std::string(playKey(t.play)) + ',' +
                std::to_string(t.units) + ',' + std::to_string(t.first) + ',' +
                std::to_string(t.last) + ',' + csvField(t.memo) + "\r\n";
    }
    return text;
}

int64_t ticketWon(const Ticket& ticket, const NumInfo& draw) {
    const Amounts prizes = amounts(draw, ticket.game);
    // ticketWinnings gives one unit's prize: 2 units in box at 16,600 win 33,200. The pointer goes
    // to the local copy, since the record's packed amounts are not aligned.
    return ticket.units * ticketWinnings(valueOf(ticket.number),
                                         valueOf(winningNumber(draw, ticket.game)),
                                         prizes.yen.data(), digitCount(ticket.game), ticket.play);
}

std::vector<TicketDraw> ticketResults(const Ticket& ticket, const NumInfo* draws, size_t count) {
    std::vector<TicketDraw> results;
    // first must be at least 1. A ticket for draws 10 to 20 with 15 drawn gives 10 to 15; while
    // count is below first the list is empty.
    for (size_t n = ticket.first; n <= ticket.last && n <= count; ++n)
        results.push_back({static_cast<uint16_t>(n), ticketWon(ticket, draws[n - 1])});
    return results;
}

std::vector<TicketWin> ticketWins(std::span<const Ticket> tickets, const NumInfo* draws,
                                  size_t count, uint16_t first, uint16_t last) {
    std::vector<TicketWin> wins;
    for (size_t n = first; n <= last && n <= count; ++n) {
        for (size_t i = 0; i < tickets.size(); ++i) {
            const Ticket& t = tickets[i];
            if (n < t.first || n > t.last)
                continue;
            if (const int64_t won = ticketWon(t, draws[n - 1]); won > 0)
                wins.push_back({static_cast<uint16_t>(n), i, won});
        }
    }
    return wins;
}

bool ticketsCover(std::span<const Ticket> tickets, uint16_t first, uint16_t last) {
    // Two ranges overlap when each starts no later than the other ends: 5 to 10 and 10 to 12 share
    // draw 10.
    return std::ranges::any_of(tickets,
                               [&](const Ticket& t) { return t.first <= last && t.last >= first; });
}

int64_t TicketTotals::returnPct() const {
    return wholePercent(won, spent);
}

TicketTotals ticketTotals(const Ticket& ticket, std::span<const TicketDraw> results) {
    TicketTotals totals;
    totals.draws = static_cast<int64_t>(results.size());
    // 3 units over 10 draws cost 10 * 3 * 200 = 6,000 yen. The won amounts added below already
    // count the units.
    totals.spent = totals.draws * ticket.units * kTicketYen;
    for (const TicketDraw& r : results)
        totals.won += r.won;
    return totals;
}

TicketTotals& operator+=(TicketTotals& sum, const TicketTotals& more) {
    sum.draws += more.draws;
    sum.spent += more.spent;
    sum.won += more.won;
    return sum;
}

TicketFigures ticketFigures(std::span<const Ticket> tickets, const NumInfo* draws, size_t count) {
    TicketFigures f;
    for (const Ticket& t : tickets) {
        f.results.push_back(ticketResults(t, draws, count));
        f.totals.push_back(ticketTotals(t, f.results.back()));
        f.sums[0] += f.totals.back();
        f.sums[t.game == 3 ? 1 : 2] += f.totals.back();
        // Skipped only after results and totals have their entry, so both keep the index of
        // tickets.
        if (f.results.back().empty())
            continue;
        const uint16_t first = f.results.back().front().draw;
        const uint16_t last = f.results.back().back().draw;
        // 0 means no draw yet, so it must not enter the minimum, where it would win every time;
        // the maximum needs no such care.
        f.first = f.first == 0 ? first : std::min(f.first, first);
        f.last = std::max(f.last, last);
    }
    if (f.first == 0)
        return f;
    const size_t span = f.last - f.first + 1u;
    std::array<std::vector<int64_t>, 3> change;
    for (std::vector<int64_t>& c : change)
        c.assign(span, 0);
    // A second pass, because the span is known only once every ticket's results are.
    for (size_t i = 0; i < tickets.size(); ++i) {
        const int64_t price = tickets[i].units * kTicketYen;
        for (const TicketDraw& r : f.results[i]) {
            for (const size_t s : {size_t{0}, size_t(tickets[i].game == 3 ? 1 : 2)})
                change[s][r.draw - f.first] += r.won - price;
        }
    }
    for (size_t s = 0; s < change.size(); ++s) {
        int64_t balance = 0;
        // Changes of -200, 16,400 and -200 run to -200, 16,200 and 16,000; a draw no ticket covers
        // adds 0 and repeats the balance.
        for (const int64_t c : change[s])
            f.running[s].push_back(balance += c);
    }
    return f;
}
