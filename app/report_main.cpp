// kazuyomi-report: the headless renderer. Loads NUMBERS.DAT from the working directory
// as the program does and writes what was asked for; messages go to standard error.

#include <cstdio>
#include <string>
#include <vector>

#include "app/backtest_command.h"
#include "app/dump.h"
#include "app/import_command.h"
#include "app/render.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "dump")
        return runDump({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "backtest")
        return runBacktestCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "import")
        return runImport({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "batch")
        return runBatch({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] != "" && args[0][0] != '-')
        return runRender(args[0], {args.begin() + 1, args.end()});
    std::fputs("usage: kazuyomi-report dump [--base L]\n"
               "       kazuyomi-report KIND [--range N] [--format ops|png|pdf] [-o FILE]\n"
               "       kazuyomi-report batch [--format ops|pdf] [-o FILE] SPEC...\n"
               "       kazuyomi-report backtest [--range N] [--play straight|box|set|mini]"
               " [--game 3|4]\n"
               "       kazuyomi-report import [--apply] [--replace] FILE...\n",
               stderr);
    return 2;
}
