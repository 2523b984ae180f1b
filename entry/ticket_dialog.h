#pragma once
// The dialogs of the player's tickets: the list of NUMBERS.TKT with its add, edit, delete,
// import and export, and the dialog of one ticket. Nothing is written until the list's OK.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tickets.h"
#include "host/dialog.h"

class DialogHost;

// One ticket, added or edited: OK keeps the fields when they make a ticket; otherwise
// message 4 and the focus on the field to correct.
class TicketDlg : public TDialog {
  public:
    explicit TicketDlg(Ticket ticket);

    // 0 when OK may keep the fields, else the id of the first one to correct: the number
    // not the game's count of digits, Mini for Numbers 4, units outside 1 to 99, a draw
    // outside 1 to 9999 or the last before the first, a memo with a control character;
    // nullopt stands for a field that holds no number.
    static int validate(int game, std::string_view number, int play, std::optional<uint32_t> units,
                        std::optional<uint32_t> first, std::optional<uint32_t> last,
                        std::string_view memo);

    void SetupWindow() override;
    void command(int id) override;
    void ok();

    // The ticket as the dialog ended: the fields kept on OK.
    const Ticket& ticket() const { return m_ticket; }

  private:
    Ticket m_ticket;
};

// The list of the tickets, read from NUMBERS.TKT as it opens (a damaged file: message 40,
// and an empty list). OK saves the list (saveTickets); when another program saved the file
// meanwhile, its list is shown instead and the dialog stays open. Cancel keeps the file as
// it was, asking first when the list was changed.
class TicketsDlg : public TDialog {
  public:
    // host: where the dialog of one ticket opens.
    explicit TicketsDlg(DialogHost& host);

    void SetupWindow() override;
    void command(int id) override;
    // Esc and the close box, as the Cancel button.
    void EvClose() override;

    // The list as it stands in the dialog.
    const std::vector<Ticket>& tickets() const { return m_tickets; }

  private:
    // The list's lines anew, the line select chosen (-1 for none).
    void fill(int select);
    void add();
    void edit();
    void remove();
    // A CSV file of the same columns takes the list's place; a damaged one is refused with
    // message 40 naming its line, one that cannot be read with message 45.
    void importList();
    // The list as CSV to a file the user names, written whole or not at all (message 26).
    void exportList();
    void ok();
    // Cancel: with the list changed, only once message 46 was answered with OK.
    void close();

    DialogHost& m_host;
    TicketList m_loaded;
    std::vector<Ticket> m_tickets;
    std::string m_head;
};

// A list line of a ticket: the game, the number, the way of play, the units, the draws and
// the memo.
std::string ticketListLine(const Ticket& ticket);
