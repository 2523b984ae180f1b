/*
 * Each chooser call records what it was given in shown, then takes the front entry of a queue as
 * its answer. Single-file open and save calls share one queue, so a test must fill it in the order
 * the dialogs will appear; multi-file calls have their own.
 */
#include "platform/headless/scripted_file_chooser.h"

std::optional<std::string>
ScriptedFileChooser::chooseOpenFile(std::string_view folder, std::span<const FileFilter> filters) {
    shown.push_back({{}, std::string(folder), {filters.begin(), filters.end()}});
    // A queued nullopt also means cancel, but uses up its turn; an empty queue cancels every
    // further call.
    if (answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

std::optional<std::string>
ScriptedFileChooser::chooseSaveFile(std::string_view title, std::string_view name,
                                    std::span<const FileFilter> filters) {
    shown.push_back({std::string(title), std::string(name), {filters.begin(), filters.end()}});
    if (answers.empty())
        return std::nullopt;
    // Moved out before pop_front destroys the element.
    std::optional<std::string> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedFileChooser::chooseOpenFiles(std::string_view title,
                                                              std::string_view folder,
                                                              std::span<const FileFilter> filters) {
    shown.push_back({std::string(title), std::string(folder), {filters.begin(), filters.end()}});
    // Cancelling is reported as an empty list.
    if (fileLists.empty())
        return {};
    std::vector<std::string> answer = std::move(fileLists.front());
    fileLists.pop_front();
    return answer;
}
