#pragma once
// kazuyomi-report tickets: the player's tickets of NUMBERS.TKT and what they won, as JSON.

#include "app/command_line.h"

// tickets [--check DRAW]: loads NUMBERS.DAT and NUMBERS.TKT in the working directory and
// prints {"tickets": [{ticket…, "results": [{"draw", "won"}]}], "spent", "won", "balance"}
// over the draws drawn so far. With --check, the wins of draw DRAW instead:
// {"draw", "wins": [{ticket…, "won"}], "won"}, and the status says whether there are any:
// 0 with wins, 3 without. 1 when NUMBERS.DAT does not load or NUMBERS.TKT is damaged or
// unreadable (its message), 2 for a DRAW that is not a stored draw (message 4).
extern const Subcommand kTicketsCommand;
