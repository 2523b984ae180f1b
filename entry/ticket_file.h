#pragma once
// NUMBERS.TKT rewritten as safely as NUMBERS.DAT, and the check of the player's tickets
// against the draws a merge has just added.

#include <cstdint>
#include <span>
#include <string>

#include "data/tickets.h"

enum class TicketSave {
    Saved,
    Changed,   // another program rewrote the file since it was read: nothing written
    Failed,    // the file is unchanged (message 44, or 25 naming a name in the way)
    Unflushed, // the file is the new one, but its folder could not be flushed (message 44)
};
// Writes tickets to NUMBERS.TKT through a temporary file under the writers' lock, when the
// file as read under the lock is still the one loaded read (its bytes, or missing both).
// Changed shows message 43; the caller reads the file again.
TicketSave saveTickets(std::span<const Ticket> tickets, const TicketList& loaded);

// The tickets of NUMBERS.TKT for the window: a damaged file is refused with message 40
// naming its line, an unreadable one with message 45; the list is then empty, and the file
// is left as it is.
TicketList loadTickets();

// A ticket as the messages and the list name it: the game, the number, the way of play and
// the units ("ナンバーズ３　321　ボックス　2口").
std::string ticketText(const Ticket& ticket);
// Draws first to last: "第7,055回", or "第7,055回～第7,060回".
std::string drawsText(uint16_t first, uint16_t last);

// The lines of the wins, one a line: the draw, the game, the number, the way of play, the
// units and the prize for them.
std::string winLines(std::span<const TicketWin> wins, std::span<const Ticket> tickets);

// After a merge added draws first to last: when a ticket of NUMBERS.TKT covers one of
// them, notice 41 lists each win, or notice 42 says that none won. Nothing is shown
// when no ticket covers them; a damaged file shows its message (loadTickets).
void checkNewDraws(uint16_t first, uint16_t last);
