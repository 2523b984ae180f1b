/*
 * Runs two dialogs: one edits the fields of a single ticket, the other a list of tickets held as a
 * working copy beside the list last loaded. Adding, editing, deleting and importing change only
 * the working copy, and each then calls fill to redraw the list, so a row's index is also the
 * ticket's index. The stored tickets are written only when the list dialog is confirmed. A ticket
 * dialog hands back its result through ticket(), which the list reads only when dlgokflg is 1.
 */
#include "entry/ticket_dialog.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "data/numinfo.h"
#include "data/text_file.h"
#include "entry/output_files.h"
#include "entry/ticket_file.h"
#include "host/dialog_host.h"
#include "host/file_chooser.h"
#include "resources/dialogs.h"
#include "resources/ticket_texts.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

namespace {

constexpr std::array<FileFilter, 2> kTicketFilters{{
    {"CSV ファイル(*.csv)", "*.csv"},
    {"すべてのファイル", "*.*"},
}};

// The radio buttons of the ways of play, straight first.
constexpr std::array<int, 4> kPlayButtons{kTicketDlgStraight, kTicketDlgBox, kTicketDlgSet,
                                          kTicketDlgMini};

} // namespace

std::string ticketListLine(const Ticket& t) {
    std::string line = ticketText(t) + std::string(kTicketGap) + drawsText(t.first, t.last);
    // An empty memo drops its gap too, so the line has no trailing blank.
    if (!t.memo.empty())
        line += std::string(kTicketGap) + t.memo;
    return line;
}

TicketDlg::TicketDlg(Ticket ticket) : TDialog(kDialogTicket.name), m_ticket(std::move(ticket)) {}

// Returns the control of the field invalidField reports, or 0 when the ticket is valid; the caller
// tests the result as a condition, so 0 must stay free of any control's meaning.
int TicketDlg::validate(int game, std::string_view number, int play, std::optional<uint32_t> units,
                        std::optional<uint32_t> first, std::optional<uint32_t> last,
                        std::string_view memo) {
    // A field that holds no number, or one past any draw, reads as 0: outside its range too.
    const auto value = [](std::optional<uint32_t> v) {
        // The comparison comes before the narrowing: 65537 cast straight to 16 bits would become 1
        // and look like a real entry.
        return static_cast<uint16_t>(v && *v <= kMaxTicketDraw ? *v : 0);
    };
    const Ticket t{game,        std::string(number), play, value(units), value(first),
                   value(last), std::string(memo)};
    switch (invalidField(t)) {
    case TicketField::None:
        return 0;
    case TicketField::Game:
        return kTicketDlgGame3;
    case TicketField::Number:
        return kTicketDlgNumber;
    case TicketField::Play:
        return kTicketDlgStraight;
    case TicketField::Units:
        return kTicketDlgUnits;
    case TicketField::First:
        return kTicketDlgFirst;
    case TicketField::Last:
        return kTicketDlgLast;
    case TicketField::Memo:
        return kTicketDlgMemo;
    }
    return 0;
}

void TicketDlg::SetupWindow() {
    controls->setChecked(m_ticket.game == 4 ? kTicketDlgGame4 : kTicketDlgGame3, true);
    controls->setText(kTicketDlgNumber, m_ticket.number);
    // Play counts from 1 and the button table from 0, so the ticket handed to the constructor must
    // have a play of 1 to 4.
    controls->setChecked(kPlayButtons[m_ticket.play - 1], true);
    controls->setText(kTicketDlgUnits, SubLtoa2(static_cast<uint32_t>(m_ticket.units)));
    controls->setText(kTicketDlgFirst, SubLtoa2(m_ticket.first));
    controls->setText(kTicketDlgLast, SubLtoa2(m_ticket.last));
    controls->setText(kTicketDlgMemo, m_ticket.memo);
    controls->setFocus(kTicketDlgNumber);
}

void TicketDlg::command(int id) {
    if (id == kTicketDlgOk)
        ok();
    else if (id == kTicketDlgCancel)
        cancel();
}

void TicketDlg::ok() {
    const int game = controls->isChecked(kTicketDlgGame4) ? 4 : 3;
    // Stays 0 when no button is checked; otherwise it is the table index plus one, so the third
    // button gives 3.
    int play = 0;
    for (size_t i = 0; i < kPlayButtons.size(); ++i)
        if (controls->isChecked(kPlayButtons[i]))
            play = static_cast<int>(i) + 1;
    const std::string number = controls->getText(kTicketDlgNumber);
    const std::optional<uint32_t> units = digitsValue(controls->getText(kTicketDlgUnits));
    const std::optional<uint32_t> first = digitsValue(controls->getText(kTicketDlgFirst));
    const std::optional<uint32_t> last = digitsValue(controls->getText(kTicketDlgLast));
    const std::string memo = controls->getText(kTicketDlgMemo);
    if (const int field = validate(game, number, play, units, first, last, memo)) {
        showInvalidInput(*this, field);
        return;
    }
    // The optionals hold values here: a missing one was turned into 0 by validate and sent back
    // above. Until this point m_ticket is untouched, so a rejected entry leaves the old ticket.
    m_ticket = {game,
                number,
                play,
                static_cast<int>(*units),
                static_cast<uint16_t>(*first),
                static_cast<uint16_t>(*last),
                memo};
    endOk();
}

TicketsDlg::TicketsDlg(DialogHost& host) : TDialog(kDialogTickets.name), m_host(host) {}

void TicketsDlg::SetupWindow() {
    // Kept before the first fill, which overwrites the control: each later count must go into the
    // original text with its insert mark.
    m_head = controls->getText(kTicketsDlgHead);
    m_loaded = loadTickets();
    m_tickets = m_loaded.tickets;
    fill(m_tickets.empty() ? -1 : 0);
}

// Rebuilds the whole list and selects the given row; -1 selects none, as callers pass for an empty
// list.
void TicketsDlg::fill(int select) {
    controls->setText(kTicketsDlgHead,
                      withInserts(m_head, {SubLtoa(static_cast<uint32_t>(m_tickets.size()))}));
    controls->clearItems(kTicketsDlgList);
    for (const Ticket& t : m_tickets)
        controls->addItem(kTicketsDlgList, ticketListLine(t));
    if (select >= 0)
        controls->selectItem(kTicketsDlgList, select);
    for (const int id : {kTicketsDlgEdit, kTicketsDlgDelete})
        controls->setEnabled(id, !m_tickets.empty());
}

void TicketsDlg::command(int id) {
    switch (id) {
    case kTicketsDlgAdd:
        add();
        break;
    case kTicketsDlgEdit:
    case kTicketsDlgList: // a line double-clicked
        edit();
        break;
    case kTicketsDlgDelete:
        remove();
        break;
    case kTicketsDlgImport:
        importList();
        break;
    case kTicketsDlgExport:
        exportList();
        break;
    case kTicketsDlgOk:
        ok();
        break;
    case kTicketsDlgCancel:
        close();
        break;
    default:
        break;
    }
}

void TicketsDlg::EvClose() {
    close();
}

void TicketsDlg::close() {
    // Compares contents, not whether something was done: a ticket added and deleted again closes
    // without the question.
    if (m_tickets == m_loaded.tickets || SubMsgBox(46, 3) == MsgAnswer::Ok)
        cancel();
}

void TicketsDlg::add() {
    // The next draw, one unit of straight, as a ticket bought today is.
    Ticket fresh;
    const uint16_t next = static_cast<uint16_t>(std::min<uint32_t>(chgtkaisu + 1u, kMaxTicketDraw));
    fresh.first = fresh.last = next;
    TicketDlg dialog(fresh);
    m_host.execute(dialog);
    if (dlgokflg != 1)
        return;
    m_tickets.push_back(dialog.ticket());
    fill(static_cast<int>(m_tickets.size()) - 1);
}

void TicketsDlg::edit() {
    const int line = controls->selectedItem(kTicketsDlgList);
    // A double-click arrives here too, even when the edit button is disabled, so the row is
    // checked first.
    if (line < 0 || line >= static_cast<int>(m_tickets.size()))
        return;
    TicketDlg dialog(m_tickets[line]);
    m_host.execute(dialog);
    if (dlgokflg != 1)
        return;
    m_tickets[line] = dialog.ticket();
    fill(line);
}

void TicketsDlg::remove() {
    const int line = controls->selectedItem(kTicketsDlgList);
    if (line < 0 || line >= static_cast<int>(m_tickets.size()))
        return;
    m_tickets.erase(m_tickets.begin() + line);
    // Selects the row that moved up, or the new last one: deleting row 2 of three gives min(2, 1)
    // = 1, and deleting the only row gives min(0, -1) = -1.
    fill(std::min(line, static_cast<int>(m_tickets.size()) - 1));
}

void TicketsDlg::importList() {
    const std::optional<std::string> path = fileChooser().chooseOpenFile({}, kTicketFilters);
    if (!path)
        return;
    const TicketList read = readTickets(path->c_str());
    switch (read.status) {
    case TicketList::Status::Ok:
        // The file's tickets replace the working copy rather than join it. m_loaded stays as it
        // was, so closing still asks if the two differ.
        m_tickets = read.tickets;
        fill(m_tickets.empty() ? -1 : 0);
        break;
    case TicketList::Status::Damaged:
        SubMsgBox(40, 0, {*path, SubLtoa(static_cast<uint32_t>(read.line))});
        break;
    case TicketList::Status::Missing:
    case TicketList::Status::Unreadable:
        SubMsgBox(45, 0, *path);
        break;
    }
}

void TicketsDlg::exportList() {
    const std::optional<std::string> path =
        fileChooser().chooseSaveFile(kTicketsExportTitle, kTicketsExportName, kTicketFilters);
    if (!path)
        return;
    try {
        OutputFiles file;
        // Exports the working copy, unsaved edits included. Both calls show their own message on
        // failure, so the results need no further handling.
        if (file.add(*path, ticketsCsv(m_tickets)))
            file.commit();
    } catch (const std::bad_alloc&) {
        SubMsgBox(5, 0);
    }
}

void TicketsDlg::ok() {
    switch (saveTickets(m_tickets, m_loaded)) {
    case TicketSave::Saved:
    // The dialog ends as after a full save.
    case TicketSave::Unflushed:
        endOk();
        break;
    case TicketSave::Changed:
        // The fresh list replaces the edits and becomes the new basis for close and the next save;
        // the dialog stays open.
        m_loaded = loadTickets();
        m_tickets = m_loaded.tickets;
        fill(m_tickets.empty() ? -1 : 0);
        break;
    // The dialog stays open with the edits in place, so OK can be pressed again.
    case TicketSave::Failed:
        break;
    }
}
