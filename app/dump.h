#pragma once
// kazuyomi-report dump: the draw history and its fortune evaluation as JSON.

#include <string>
#include <vector>

// Loads NUMBERS.DAT in the working directory (then only up to --base L when given),
// evaluates it and prints one JSON object on standard output. Returns 0 when the load
// succeeded, 1 when it failed, 2 on invalid arguments (message 4).
int runDump(const std::vector<std::string>& args);
