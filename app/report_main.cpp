// kazuyomi-report: the headless renderer. Loads NUMBERS.DAT from the working directory
// as the program does and writes what was asked for; messages go to standard error.

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "app/backtest_command.h"
#include "app/dump.h"
#include "app/import_command.h"
#include "app/render.h"
#include "surface/msgbox.h"

namespace {

// Kept in step with docs/kazuyomi-report.1, which a test compares option by option.
constexpr char kUsage[] =
    "usage: kazuyomi-report dump [--base L]\n"
    "       kazuyomi-report KIND [--range N] [--record N] [--set NAME=VALUE]...\n"
    "                            [--format ops|png|pdf] [--print] [-o FILE]\n"
    "       kazuyomi-report batch [--format ops|pdf] [-o FILE] SCREEN...\n"
    "       kazuyomi-report backtest [--range N] [--play straight|box|set|mini] [--game 3|4]\n"
    "       kazuyomi-report import [--apply] [--replace] FILE...\n"
    "       kazuyomi-report --help | -h | --version\n"
    "\n"
    "Reads NUMBERS.DAT (and NUMBERS.ENV) in the current directory.\n"
    "\n"
    "  dump              the history and its evaluation as one JSON object\n"
    "  --base L          only draws 1 to L, as the base draw change does\n"
    "  KIND              a report by its display kind number\n"
    "  --range N         the last N draws, as the range dialog takes them\n"
    "  --record N        the chosen draw, counted from 0\n"
    "  --set NAME=VALUE  a setting as a dialog would leave it\n"
    "  --format FORMAT   ops (JSON lines, the default), png or pdf\n"
    "  --print           ops of the single print on A4 at 96 dpi, with its page breaks\n"
    "  -o FILE           the output file; standard output without it\n"
    "  batch SCREEN...   several reports on one page, SCREEN being KIND[:NAME=VALUE,...][@L]\n"
    "  backtest          each method's yen won or lost, against random tickets, as JSON\n"
    "  --play PLAY       backtest: straight, box (the default), set or mini\n"
    "  --game 3|4        backtest: Numbers 3 (the default) or Numbers 4\n"
    "  import FILE...    a preview of merging published CSV files, as JSON\n"
    "  --apply           and the merge into NUMBERS.DAT\n"
    "  --replace         with --apply: also replace draws that differ\n"
    "  --help, -h        this text\n"
    "  --version         the version\n"
    "\n"
    "Exit status: 0 done, 1 the data files did not load or could not be written,\n"
    "2 a wrong command line or input value.\n";

// The command the words name, with its exit status.
int run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::puts("kazuyomi-report " KAZUYOMI_VERSION);
        return 0;
    }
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
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // A fault that escapes a command ends it with a message and status 1, never with an
    // abort: out of memory is message 5, anything else is told as it is.
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::bad_alloc&) {
        // The command's own message backend may have gone with its frame.
        setMessageBoxBackend(nullptr);
        SubMsgBox(5, 0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kazuyomi-report: %s\n", e.what());
    }
    return 1;
}
