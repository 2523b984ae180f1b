// libFuzzer target: any bytes as a tickets file must parse or be refused cleanly. A refusal
// names a line of the text and keeps no ticket; every ticket taken is valid, and the list
// written back as CSV reads back as the same list.

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/tickets.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::bytesOf(data, size);
    const TicketList list = parseTickets(text);
    if (list.status == TicketList::Status::Damaged) {
        const size_t lines = static_cast<size_t>(std::ranges::count(text, '\n')) + 1;
        fuzz::check(list.line >= 1 && list.line <= lines && list.tickets.empty());
        return 0;
    }
    fuzz::check(list.status == TicketList::Status::Ok);
    for (const Ticket& t : list.tickets)
        fuzz::check(invalidField(t) == TicketField::None);
    const TicketList back = parseTickets(ticketsCsv(list.tickets));
    fuzz::check(back.status == TicketList::Status::Ok && back.tickets == list.tickets);
    return 0;
}
