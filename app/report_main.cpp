// kazuyomi-report: the headless renderer. Loads NUMBERS.DAT from the working directory
// as the program does and writes what was asked for; messages go to standard error.

#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/backtest_command.h"
#include "app/check_command.h"
#include "app/command_line.h"
#include "app/dump.h"
#include "app/import_command.h"
#include "app/render.h"
#include "app/stats_command.h"
#include "app/tickets_command.h"
#include "platform/qt/qt_downloader.h"
#include "surface/msgbox.h"

namespace {

// In the order of the usage text.
const Subcommand* const kCommands[] = {&kDumpCommand,     &kReportCommand, &kBatchCommand,
                                       &kBacktestCommand, &kStatsCommand,  &kImportCommand,
                                       &kCheckCommand,    &kTicketsCommand};

// The program's own options, each given alone.
constexpr OptionRow kHelp{"--help", "-h", "", {}, Repeat::Once, "this text"};
constexpr OptionRow kVersion{"--version", "", "", {}, Repeat::Once, "the version"};
constexpr OptionRow kProgramOptions[] = {kHelp, kVersion};

// Kept in step with docs/kazuyomi-report.1, which the tests compare with it command by
// command, option by option.
std::string usage() {
    return usageLines(kCommands, kProgramOptions) +
           "\n"
           "Reads NUMBERS.DAT (and NUMBERS.ENV) in the current directory.\n"
           "\n" +
           descriptionLines(kCommands, kProgramOptions) +
           "\n"
           "Exit status: 0 done, 1 the data files did not load or could not be written\n"
           "(check: also an amount that breaks a prize rule; tickets: also a damaged\n"
           "NUMBERS.TKT), 2 a wrong command line or input value, 3 no win of the draw\n"
           "(tickets --check).\n";
}

// The command a word calls: the one of that name, else a report of that kind.
const Subcommand& commandCalled(const std::string& word) {
    for (const Subcommand* command : kCommands)
        if (command->name == word)
            return *command;
    return kReportCommand;
}

// The command the words name, with its exit status.
int run(const std::vector<std::string>& words) {
    if (words.size() == 1 && (words[0] == kHelp.name || words[0] == kHelp.alias)) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (words.size() == 1 && words[0] == kVersion.name) {
        std::puts("kazuyomi-report " KAZUYOMI_VERSION);
        return 0;
    }
    if (words.empty() || words[0].empty() || words[0][0] == '-') {
        std::fputs(usage().c_str(), stderr);
        return 2;
    }
    const Subcommand& command = commandCalled(words[0]);
    const std::optional<Arguments> arguments =
        parseArguments(command, words[0], {words.begin() + 1, words.end()});
    if (!arguments) {
        SubMsgBox(4, 0);
        return 2;
    }
    return command.run(*arguments);
}

} // namespace

int main(int argc, char** argv) {
    // A fault that escapes a command ends it with a message and status 1, never with an
    // abort: out of memory is message 5, anything else is told as it is.
    // import fetches its addresses through it; it makes nothing until a fetch starts.
    QtDownloader fetcher;
    setDownloader(&fetcher);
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
