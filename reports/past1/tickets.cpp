// TNumbersMDIChild::drawTickets: 購入番号の成績 (kind 53), what the player's own tickets of
// NUMBERS.TKT cost and won over their draws drawn so far: the totals overall and per game,
// a row per ticket with its memo and its wins under it, and the running balance as a graph of one
// column per draw.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "data/numinfo.h"
#include "reports/graph.h"
#include "reports/layout.h"
#include "reports/primitives.h"
#include "reports/report_window.h"
#include "resources/messages.h"
#include "resources/report_texts.h"
#include "resources/ticket_texts.h"
#include "surface/helpers.h"
#include "surface/msgbox.h"

namespace {

// The totals' colours, all the tickets first; the graph's lines take the same.
constexpr std::array<Rgb, 3> kSumColours{Colour::Black, Colour::Blue, Colour::Green};

// The columns of the list, in digit cells: texts on the left of theirs, the rest on the
// right.
struct Column {
    int cells;
    bool left;
};
constexpr std::array<Column, 9> kListColumns{{{13, true},
                                              {5, true},
                                              {11, true},
                                              {4, false},
                                              {16, false},
                                              {7, false},
                                              {12, false},
                                              {12, false},
                                              {12, false}}};
constexpr size_t kBalanceColumn = 8;
// The totals' fields after their row label.
constexpr std::array<int, 5> kSumCells{10, 14, 14, 14, 10};

// The graph's lines, from its title: the top step, 0 yen, the horizontal axis.
constexpr int kGraphTop = 1;
constexpr int kZeroLine = 5;
constexpr int kGraphBottom = 10;
constexpr int kSteps = kZeroLine - kGraphTop;
// Below the axis: the draw counts, then the axis's name.
constexpr int kGraphLines = kGraphBottom + 5;

std::string yen(int64_t value) {
    return amountText(value) + std::string(kTicketYenUnit);
}

std::string drawText(int64_t draw) {
    return amountText(draw) + std::string(kDrawUnit);
}

// The grid step: the smallest 1, 2 or 5 times a power of ten with which kSteps steps
// hold the largest absolute value.
int64_t scaleStep(int64_t largest) {
    for (int64_t power = 1;; power *= 10)
        for (int64_t step : {power, 2 * power, 5 * power})
            if (step * kSteps >= largest)
                return step;
}

// A row of the list: each text in its column from x = 1; the column red in red (none
// when red is past the columns).
void drawListRow(ReportSurface& surface, int y, const std::array<std::string, 9>& texts,
                 size_t red = kListColumns.size()) {
    int x = 1;
    for (size_t i = 0; i < texts.size(); ++i) {
        surface.setTextColor(i == red ? Colour::Red : Colour::Black);
        if (!texts[i].empty() && !kListColumns[i].left) {
            x = drawRight(surface, x, y, texts[i], kListColumns[i].cells);
            continue;
        }
        if (!texts[i].empty())
            surface.textOut(x, y, texts[i]);
        x += fieldWidth(surface, kListColumns[i].cells);
    }
    surface.setTextColor(Colour::Black);
}

// A row of the totals: its label (none on the headings' row) and its fields after the
// labels' column.
void drawSumRow(ReportSurface& surface, int y, std::string_view label, Rgb colour,
                const std::array<std::string, 5>& fields, bool redBalance) {
    surface.setTextColor(colour);
    if (!label.empty())
        surface.textOut(1, y, label);
    int x = SubTxtyok(surface, kTicketsSumRows[0], 1);
    for (size_t i = 0; i < fields.size(); ++i) {
        surface.setTextColor(redBalance && i == 3 ? Colour::Red : Colour::Black);
        x = drawRight(surface, x, y, fields[i], kSumCells[i]);
    }
    surface.setTextColor(Colour::Black);
}

} // namespace

void TNumbersMDIChild::drawTickets(ReportSurface& surface, int32_t pageWidth, int mode) {
    const ReportLayout layout(*this, surface, mode);
    // Read at creation; a batch screen, which has no creation, reads the file when it draws.
    if (mode == kModeCreate || !ticketList)
        ticketList = std::make_unique<const TicketList>(readTickets(kTicketFileName));
    const TicketList& list = *ticketList;

    surface.setTextColor(Colour::Black);
    surface.textOut(1, layout.line(0), kTicketsTitle);
    surface.textOut(1, layout.line(1), SubStrcat3(kDrawPrefix, SubLtoa(tkaisu), kTicketsThrough));
    surface.textOut(1, layout.line(2), kTicketsPrice);
    std::string refusal;
    if (list.status == TicketList::Status::Damaged)
        refusal = withInserts(messageText(40),
                              {kTicketFileName, SubLtoa(static_cast<uint32_t>(list.line))});
    else if (list.status == TicketList::Status::Unreadable)
        refusal = withInserts(messageText(45), {kTicketFileName});
    else if (list.tickets.empty())
        refusal = kTicketsNone;
    if (!refusal.empty()) {
        surface.textOut(1, layout.line(4), refusal);
        layout.endBatch(5);
        return;
    }

    const TicketFigures f = ticketFigures(list.tickets, pnuminfotop, tkaisu);
    int line = 4;
    {
        std::array<std::string, 5> headings;
        std::copy(kTicketsSumHeadings.begin(), kTicketsSumHeadings.end(), headings.begin());
        drawSumRow(surface, layout.line(line++), {}, Colour::Black, headings, false);
    }
    for (size_t s = 0; s < f.sums.size(); ++s) {
        const TicketTotals& t = f.sums[s];
        drawSumRow(surface, layout.line(line++), kTicketsSumRows[s], kSumColours[s],
                   {drawText(t.draws), yen(t.spent), yen(t.won), yen(t.balance()),
                    amountText(t.returnPct()) + std::string(kTicketsPercent)},
                   t.balance() < 0);
    }

    ++line;
    {
        std::array<std::string, 9> headings;
        std::copy(kTicketsListHeadings.begin(), kTicketsListHeadings.end(), headings.begin());
        drawListRow(surface, layout.line(line++), headings);
    }
    for (size_t i = 0; i < list.tickets.size(); ++i) {
        // A blank line between tickets, so that a ticket's memo and wins are not read as
        // the next one's.
        if (i > 0)
            ++line;
        const Ticket& t = list.tickets[i];
        const TicketTotals& sum = f.totals[i];
        const std::string range =
            t.first == t.last
                ? drawText(t.first)
                : amountText(t.first) + std::string(kTicketDrawsTo) + drawText(t.last);
        const int y = layout.line(line++);
        drawListRow(surface, y,
                    {std::string(gameName(t.game)), t.number, std::string(kTicketPlays[t.play - 1]),
                     SubLtoa(static_cast<uint32_t>(t.units)) + std::string(kTicketUnits), range,
                     drawText(sum.draws), yen(sum.spent), yen(sum.won), yen(sum.balance())},
                    sum.balance() < 0 ? kBalanceColumn : kListColumns.size());
        // The memo on a line of its own, from the number's column: it may be long.
        if (!t.memo.empty())
            surface.textOut(1 + fieldWidth(surface, kListColumns[0].cells), layout.line(line++),
                            t.memo);
        for (const TicketDraw& r : f.results[i]) {
            if (r.won == 0)
                continue;
            drawListRow(surface, layout.line(line++),
                        {"", "", "", "", SubStrcat3(kDrawPrefix, drawText(r.draw)),
                         std::string(kTicketsWin), "", yen(r.won), ""});
        }
    }

    ++line;
    if (f.first == 0) {
        surface.textOut(1, layout.line(line), kTicketsNotDrawn);
        layout.endBatch(line + 1);
        return;
    }
    surface.setTextColor(Colour::Magenta);
    surface.textOut(layout.x(5) + 1, layout.line(line), kTicketsGraph);
    const int top = line + kGraphTop;
    const int zero = line + kZeroLine;
    const int bottom = line + kGraphBottom;

    int64_t largest = 0;
    for (const std::vector<int64_t>& running : f.running)
        for (const int64_t v : running)
            largest = std::max(largest, std::abs(v));
    const int64_t step = scaleStep(largest);
    const auto yOf = [&](int64_t v) {
        return layout.line(zero) + layout.hh - static_cast<int>(v * layout.h / step);
    };
    GraphPlan graph{6, top, bottom, Colour::Olive, 7, {}, {}, {}};
    for (int l = top; l <= top + 2 * kSteps; ++l)
        graph.labels.push_back({l, amountText((zero - l) * step)});
    graph.labels.push_back({bottom + 4, std::string(kTicketsDraws)});
    // The games' lines first, so that the line of all the tickets stays on top of them; a
    // game without a drawn ticket has none.
    for (const size_t s : {size_t{1}, size_t{2}, size_t{0}})
        if (f.sums[s].draws > 0)
            graph.series.push_back({kSumColours[s], [&, s](int k) {
                                        return yOf(f.running[s][static_cast<size_t>(k - f.first)]);
                                    }});
    drawGraph(layout, pageWidth, graph, f.first, f.last);
    layout.endBatch(line + kGraphLines);
}
