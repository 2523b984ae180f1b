#pragma once
// kazuyomi-report backtest: the money simulation of the fortune methods as JSON.

#include "app/command_line.h"

// backtest [--range N] [--play PLAY] [--game 3|4]: loads NUMBERS.DAT in the working
// directory, evaluates it and prints the figures of every method and of random buying as
// one JSON object on standard output. Returns 0 on success, 1 when the load failed, 2 on
// invalid arguments (message 4), mini play of Numbers 4 and a range the range dialog would
// refuse included.
extern const Subcommand kBacktestCommand;
