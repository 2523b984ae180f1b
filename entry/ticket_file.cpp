/*
 * Loads and saves the ticket list and words tickets and wins for messages. The TicketList from
 * loadTickets also records the file's state: saveTickets compares it with the file before writing,
 * so a caller must keep it beside the list being edited. checkNewDraws loads the list afresh,
 * matches it with the global draw table and builds its notice through winLines or drawsText.
 */
#include "entry/ticket_file.h"

#include <new>

#include "data/numinfo.h"
#include "data/text_file.h"
#include "entry/replace_file.h"
#include "resources/report_texts.h"
#include "resources/ticket_texts.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

namespace {

constexpr const char* kTicketTempName = "NUMTEMP.TP3";

// The file under the lock is the one the list was read from.
bool unchangedSince(const TicketList& loaded) {
    std::string bytes;
    switch (readWholeFile(kTicketFileName, bytes)) {
    case FileRead::Missing:
        return loaded.status == TicketList::Status::Missing;
    // A file that cannot be read now counts as changed, so it is not overwritten.
    case FileRead::Failed:
        return false;
    case FileRead::Ok:
        break;
    }
    // The status is tested besides the bytes: a file that has appeared since a load that found
    // none counts as changed, whatever it holds.
    return loaded.status != TicketList::Status::Missing && bytes == loaded.bytes;
}

std::string drawText(uint16_t draw) {
    return SubStrcat3(kDrawPrefix, SubLtoa(draw), kDrawUnit);
}

} // namespace

TicketSave saveTickets(std::span<const Ticket> tickets, const TicketList& loaded) {
    std::string obstacle;
    bool changed = false;
    ReplaceFile::Commit commit = ReplaceFile::Commit::Failed;
    try {
        ReplaceFile file(kTicketFileName, kTicketTempName);
        // Compared only while the lock is held; without it changed stays false and message 43 is
        // not shown.
        changed = file.locked() && !unchangedSince(loaded);
        // commit keeps its initial Failed unless the file was opened and the whole text written.
        if (!changed && file.open() && file.write(ticketsCsv(tickets)))
            commit = file.commit();
        // Kept in a string outside the try block, since file is gone by the time the messages are
        // shown.
        if (commit == ReplaceFile::Commit::Failed)
            obstacle = file.obstacle();
    } catch (const std::bad_alloc&) {
        SubMsgBox(5, 0);
        return TicketSave::Failed;
    }
    // The messages come once the lock is released, so that no message box keeps a writer
    // waiting.
    if (changed) {
        SubMsgBox(43, 0);
        return TicketSave::Changed;
    }
    switch (commit) {
    case ReplaceFile::Commit::Replaced:
        return TicketSave::Saved;
    case ReplaceFile::Commit::Unflushed:
        SubMsgBox(44, 0);
        return TicketSave::Unflushed;
    case ReplaceFile::Commit::Failed:
        break;
    }
    if (obstacle.empty())
        SubMsgBox(44, 0);
    else
        SubMsgBox(25, 0, obstacle);
    return TicketSave::Failed;
}

TicketList loadTickets() {
    TicketList list = readTickets(kTicketFileName);
    if (list.status == TicketList::Status::Damaged)
        SubMsgBox(40, 0, {kTicketFileName, SubLtoa(static_cast<uint32_t>(list.line))});
    else if (list.status == TicketList::Status::Unreadable)
        SubMsgBox(45, 0, kTicketFileName);
    return list;
}

std::string ticketText(const Ticket& t) {
    const std::string gap(kTicketGap);
    // Ways of play count from 1, so play 1 reads kTicketPlays[0] and a play of 0 would index
    // before the table.
    return std::string(kGameNames[t.game == 3 ? 0 : 1]) + gap + t.number + gap +
           std::string(kTicketPlays[t.play - 1]) + gap + SubLtoa(static_cast<uint32_t>(t.units)) +
           std::string(kTicketUnits);
}

std::string drawsText(uint16_t first, uint16_t last) {
    return first == last ? drawText(first)
                         : drawText(first) + std::string(kTicketDrawsTo) + drawText(last);
}

// Each win's ticket is an index into tickets, so the wins must come from this same list in the
// same order.
std::string winLines(std::span<const TicketWin> wins, std::span<const Ticket> tickets) {
    std::string text;
    for (const TicketWin& w : wins) {
        if (!text.empty())
            text += '\n';
        text += drawText(w.draw) + std::string(kTicketGap) + ticketText(tickets[w.ticket]) +
                std::string(kTicketGap) + amountText(w.won) + std::string(kTicketYenUnit);
    }
    return text;
}

void checkNewDraws(uint16_t first, uint16_t last) {
    // With first past last, or no draw table, there is nothing to check and the ticket file is not
    // read.
    if (first > last || !pnuminfotop)
        return;
    const TicketList list = loadTickets();
    if (!ticketsCover(list.tickets, first, last))
        return;
    const std::vector<TicketWin> wins = ticketWins(list.tickets, pnuminfotop, tkaisu, first, last);
    if (!wins.empty()) {
        SubMsgBox(41, 4, winLines(wins, list.tickets));
        return;
    }
    SubMsgBox(42, 4, drawsText(first, last));
}
