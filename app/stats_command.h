#pragma once
// kazuyomi-report stats: the figures of a statistics kind as JSON.

#include "app/command_line.h"

// stats [--range N] KIND: loads NUMBERS.DAT in the working directory and prints the figures
// the report window of statistics kind KIND (39 on) shows over the latest N draws (default
// all) as one JSON object on standard output. Returns 0 on success, 1 when the load failed,
// 2 on invalid arguments (message 4): a kind that is no statistics kind, or a range the
// range dialog would refuse.
extern const Subcommand kStatsCommand;
