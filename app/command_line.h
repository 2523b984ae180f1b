#pragma once
// The command line of kazuyomi-report. Each command is a row with a small table of its
// options; its parser and the usage text are both made from them, so that what the usage
// says is what the command takes.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How often an option may be given.
enum class Repeat {
    Once,      // at most once
    LastHolds, // any number of times, the last value holding
    Every,     // any number of times, every value counting, in order ("..." in the usage)
};

struct OptionRow {
    std::string_view name;                     // as typed: "--range", "-o"
    std::string_view alias;                    // a second name, or ""
    std::string_view valueName;                // "N"; "" for an option that takes no value
    std::span<const std::string_view> choices; // the values it takes, as the usage line shows
                                               // them; any value when empty
    Repeat repeat;
    std::string_view description; // its line in the usage text
};

// The range dialog's entry, as the reports and the backtest take it.
inline constexpr OptionRow kRangeOption{
    "--range", "", "N", {}, Repeat::Once, "the last N draws, as the range dialog takes them"};

// A command's words as its parser read them.
struct Arguments {
    std::string command; // the command's word: its name, or a report's kind
    // Each option given, by its name as the table writes it, with its values in the order
    // given (none for an option without a value).
    std::map<std::string, std::vector<std::string>, std::less<>> options;
    std::vector<std::string> operands;

    bool has(std::string_view option) const { return options.contains(option); }
    // The values given to the option; none when it was not given.
    const std::vector<std::string>& values(std::string_view option) const {
        static const std::vector<std::string> none;
        const auto it = options.find(option);
        return it == options.end() ? none : it->second;
    }
    // The value given last, nullopt when the option was not given.
    std::optional<std::string> last(std::string_view option) const {
        const std::vector<std::string>& given = values(option);
        return given.empty() ? std::nullopt : std::optional(given.back());
    }
};

struct Subcommand {
    std::string_view name;     // its word; the report command's stands for the kind
    std::string_view operands; // as the usage names them, one or more; "" when it takes none
    std::span<const OptionRow> options;
    std::string_view description; // its line in the usage text
    // The exit status: 0 done, 1 the data files did not load or could not be written, 2 a
    // wrong command line or input value, with its message.
    int (*run)(const Arguments& arguments);
};

// The words after a command's word as the command's options and operands; nullopt when
// they are not: an unknown option, a value missing, a second one of an option given once,
// a value not among its choices, an empty operand, an operand the command does not take or
// none where it takes some. A value may follow its option as the next word, after "=" or,
// for a one-letter option, joined to it; "--" ends the options.
std::optional<Arguments> parseArguments(const Subcommand& command, std::string word,
                                        const std::vector<std::string>& words);

// The usage lines of the commands, then of the program's own options (given alone), as
// the usage text begins: "usage: kazuyomi-report dump [--base L]\n       …".
std::string usageLines(std::span<const Subcommand* const> commands,
                       std::span<const OptionRow> programOptions);

// Every command and option with its description, one a line, each option under the first
// command that takes it.
std::string descriptionLines(std::span<const Subcommand* const> commands,
                             std::span<const OptionRow> programOptions);
