// kazuyomi-report: the headless renderer. Loads NUMBERS.DAT from the working directory
// as the program does and writes what was asked for; messages go to standard error.

#include <cstdio>
#include <string>
#include <vector>

#include "app/dump.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "dump")
        return runDump({args.begin() + 1, args.end()});
    std::fputs("usage: kazuyomi-report dump [--base L]\n", stderr);
    return 2;
}
