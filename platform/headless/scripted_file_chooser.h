#pragma once
// The headless file chooser: records where it was asked to start and what it offered,
// and answers from a script.

#include <deque>
#include <vector>

#include "host/file_chooser.h"

class ScriptedFileChooser : public FileChooser {
  public:
    std::optional<std::string> chooseOpenFile(std::string_view folder,
                                              std::span<const FileFilter> filters) override;
    std::vector<std::string> chooseOpenFiles(std::string_view title, std::string_view folder,
                                             std::span<const FileFilter> filters) override;

    std::optional<std::string> chooseSaveFile(std::string_view title, std::string_view name,
                                              std::span<const FileFilter> filters) override;

    struct Shown {
        std::string title;  // empty for the chooser of one file
        std::string folder; // the proposed name of a save chooser
        std::vector<FileFilter> filters;
    };
    std::vector<Shown> shown;
    // Answers of chooseOpenFile and chooseSaveFile given in turn; when empty, the chooser is
    // cancelled.
    std::deque<std::optional<std::string>> answers;
    // The answers of chooseOpenFiles in turn; when empty, it is cancelled.
    std::deque<std::vector<std::string>> fileLists;
};
