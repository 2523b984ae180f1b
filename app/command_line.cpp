/*
 * Builds a Qt parser from a command's option table, checks what Qt does not (repeats, choices,
 * operands) and copies the accepted words into Arguments. The usage and description texts are
 * rendered from the same rows, through shown and label, so a change to a row reaches both sides.
 * Words pass through Qt as Latin-1 and come back by the same route. No state is kept between
 * calls.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

constexpr std::string_view kProgram = "kazuyomi-report";
constexpr size_t kLineWidth = 90;  // the usage lines wrap before it
constexpr size_t kLabelWidth = 16; // the descriptions begin two columns after it

// Each byte as one character, so that every word comes back as it was: a file name need
// not be UTF-8.
QString qtText(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
std::string bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// The name without its dashes, as the parser takes it.
QString qtName(std::string_view name) {
    // "--range" becomes "range" and "-o" becomes "o". A name needs at least one character that is
    // not a dash, or substr throws.
    return qtText(name.substr(name.find_first_not_of('-')));
}

QStringList qtNames(const OptionRow& row) {
    QStringList names{qtName(row.name)};
    if (!row.alias.empty())
        names << qtName(row.alias);
    return names;
}

std::string joined(std::span<const std::string_view> words, std::string_view between) {
    std::string text;
    for (const std::string_view word : words)
        text.append(text.empty() ? "" : between).append(word);
    return text;
}

// The option as a usage line shows it: "[--format ops|png|pdf]", "[--set NAME=VALUE]...".
std::string shown(const OptionRow& row) {
    std::string text = "[" + std::string(row.name);
    if (!row.valueName.empty())
        text += " " + (row.choices.empty() ? std::string(row.valueName) : joined(row.choices, "|"));
    return text + (row.repeat == Repeat::Every ? "]..." : "]");
}

// One usage line, wrapped under its first word after the command's.
std::string usageLine(std::string_view prefix, std::string_view name,
                      const std::vector<std::string>& words) {
    std::string text, line = std::string(prefix) + std::string(kProgram) + " " + std::string(name);
    // For "usage: kazuyomi-report dump" the line is 27 characters, so the indent is 28: a wrapped
    // line starts with 27 spaces, and the space put before each word makes up the last column.
    const size_t indent = line.size() + 1;
    for (const std::string& word : words) {
        // A line may fill all 90 columns: after those 27 characters and a space, a word of 62
        // stays and one of 63 wraps. Words are not split, so a very long one may pass the limit.
        if (line.size() + 1 + word.size() > kLineWidth) {
            text += line + "\n";
            line = std::string(indent - 1, ' ');
        }
        line += " " + word;
    }
    return text + line + "\n";
}

std::string descriptionLine(std::string label, std::string_view description) {
    // Pads but never cuts: "--play PLAY" grows from 11 to 16 characters, while a longer label
    // keeps its length and pushes its description to the right.
    label.resize(std::max(label.size(), kLabelWidth), ' ');
    return "  " + label + "  " + std::string(description) + "\n";
}

std::string label(const OptionRow& row) {
    std::string text(row.name);
    if (!row.valueName.empty())
        text += " " + std::string(row.valueName);
    if (!row.alias.empty())
        text += ", " + std::string(row.alias);
    return text;
}

} // namespace

std::optional<Arguments> parseArguments(const Subcommand& command, std::string word,
                                        const std::vector<std::string>& words) {
    QCommandLineParser parser;
    for (const OptionRow& row : command.options)
        parser.addOption(QCommandLineOption(qtNames(row), QString(), qtText(row.valueName)));
    QStringList list{qtText(kProgram)}; // the program's name, which the parser passes over
    for (const std::string& w : words)
        list << qtText(w);
    // parse reports an unknown option or a missing value by returning false; process would end the
    // program instead.
    if (!parser.parse(list))
        return std::nullopt;

    Arguments arguments{std::move(word), {}, {}};
    const QStringList found = parser.optionNames(); // a name each time it was given
    for (const OptionRow& row : command.options) {
        qsizetype times = 0;
        // Qt lists each occurrence under the spelling that was typed, so the counts of name and
        // alias are added: one use of each makes 2, which Repeat::Once refuses.
        for (const QString& name : qtNames(row))
            times += found.count(name);
        if (times == 0)
            continue;
        if (times > 1 && row.repeat == Repeat::Once)
            return std::nullopt;
        // Indexing creates the entry even when no value follows, which is how Arguments::has sees
        // a switch.
        std::vector<std::string>& values = arguments.options[std::string(row.name)];
        for (const QString& value : parser.values(qtName(row.name))) {
            values.push_back(bytes(value));
            // Each value is checked, including those that a later one overrides under
            // Repeat::LastHolds.
            if (!row.choices.empty() &&
                std::ranges::find(row.choices, values.back()) == row.choices.end())
                return std::nullopt;
        }
    }
    for (const QString& operand : parser.positionalArguments()) {
        if (operand.isEmpty())
            return std::nullopt;
        arguments.operands.push_back(bytes(operand));
    }
    // Refuses both mismatches at once: operands given to a command that takes none, and none given
    // to one that needs them.
    if (arguments.operands.empty() != command.operands.empty())
        return std::nullopt;
    return arguments;
}

std::string usageLines(std::span<const Subcommand* const> commands,
                       std::span<const OptionRow> programOptions) {
    std::string text;
    for (const Subcommand* command : commands) {
        std::vector<std::string> words;
        for (const OptionRow& row : command->options)
            words.push_back(shown(row));
        if (!command->operands.empty())
            words.emplace_back(command->operands);
        text += usageLine(text.empty() ? "usage: " : "       ", command->name, words);
    }
    std::vector<std::string_view> names;
    for (const OptionRow& row : programOptions) {
        names.push_back(row.name);
        if (!row.alias.empty())
            names.push_back(row.alias);
    }
    return text + "       " + std::string(kProgram) + " " + joined(names, " | ") + "\n";
}

std::string descriptionLines(std::span<const Subcommand* const> commands,
                             std::span<const OptionRow> programOptions) {
    std::string text;
    std::vector<std::string_view> listed;
    for (const Subcommand* command : commands) {
        std::string name(command->name);
        if (!command->operands.empty())
            name += " " + std::string(command->operands);
        text += descriptionLine(name, command->description);
        for (const OptionRow& row : command->options) {
            // An option shared by several commands is recognised by its name alone, so the label
            // and description come from the first command's row.
            if (std::ranges::find(listed, row.name) != listed.end())
                continue;
            listed.push_back(row.name);
            text += descriptionLine(label(row), row.description);
        }
    }
    for (const OptionRow& row : programOptions)
        text += descriptionLine(label(row), row.description);
    return text;
}
