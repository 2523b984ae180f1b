#pragma once
// kazuyomi-report dump: the draw history and its fortune evaluation as JSON.

#include "app/command_line.h"

// dump [--base L]: loads NUMBERS.DAT in the working directory (then only up to draw L),
// evaluates it and prints one JSON object on standard output. Returns 0 when the load
// succeeded, 1 when it failed, 2 on invalid arguments (message 4).
extern const Subcommand kDumpCommand;
