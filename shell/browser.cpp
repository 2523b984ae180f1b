#include "shell/browser.h"

#include <optional>

namespace {

// Splits a command line into words at blanks; double quotes keep blanks in a word and a
// backslash takes the next character as it is, as a desktop entry's Exec value quotes.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            if (word)
                words.push_back(*word);
            word.reset();
            continue;
        }
        if (!word)
            word.emplace();
        if (c == '"')
            quoted = !quoted;
        else if (c == '\\' && i + 1 < line.size())
            word->push_back(line[++i]);
        else
            word->push_back(c);
    }
    if (word)
        words.push_back(*word);
    return words;
}

// The command of line: its first word is the program, taken as it is; in the words after
// it the address codes are filled in by the address, %% by % and any other code by
// nothing, and a word left empty by a code is dropped. When no word took the address, it
// is appended as a word of its own. Empty when there is no program.
std::vector<std::string> commandOf(std::string_view line, std::string_view addressCodes,
                                   std::string_view address) {
    const std::vector<std::string> words = splitWords(line);
    if (words.empty() || words[0].empty() || words[0].find('%') != std::string::npos)
        return {};
    std::vector<std::string> argv{words[0]};
    bool placed = false;
    for (size_t w = 1; w < words.size(); ++w) {
        const std::string& word = words[w];
        std::string filled;
        bool hadCode = false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (word[i] != '%' || i + 1 == word.size()) {
                filled.push_back(word[i]);
                continue;
            }
            const char code = word[++i];
            if (code == '%') {
                filled.push_back('%');
                continue;
            }
            hadCode = true;
            if (addressCodes.find(code) != std::string_view::npos && !placed) {
                filled.append(address);
                placed = true;
            }
        }
        if (!filled.empty() || !hadCode)
            argv.push_back(filled);
    }
    if (!placed && !address.empty())
        argv.emplace_back(address);
    return argv;
}

} // namespace

std::vector<std::string> browserCommand(std::string_view entryCommand,
                                        std::string_view browserVariable,
                                        std::string_view address) {
    std::vector<std::string> argv = commandOf(entryCommand, "uUfF", address);
    // BROWSER lists commands separated by colons; the first is the user's choice.
    if (argv.empty())
        argv = commandOf(browserVariable.substr(0, browserVariable.find(':')), "s", address);
    if (argv.empty() && !address.empty())
        argv = {"xdg-open", std::string(address)};
    return argv;
}
