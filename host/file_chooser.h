#pragma once
// The seam behind the system's file-open chooser: the GUI shows Qt's, tests answer from
// a script.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One entry of the chooser's filter list: the name shown and the pattern it selects.
struct FileFilter {
    std::string_view name;
    std::string_view pattern;
};

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // Shows the chooser over the dialog that is open, starting in folder (empty: where the
    // chooser likes), with the first filter selected. Only an existing file can be
    // chosen; the working directory stays as it is. The file's full UTF-8 name, or
    // nullopt when the user cancelled.
    virtual std::optional<std::string> chooseOpenFile(std::string_view folder,
                                                      std::span<const FileFilter> filters) = 0;
    // The same, for one or more files at once, under the title given; none when the user
    // cancelled.
    virtual std::vector<std::string> chooseOpenFiles(std::string_view title,
                                                     std::string_view folder,
                                                     std::span<const FileFilter> filters) = 0;
    // The name of a file to write, under the title given, name proposed; choosing an
    // existing file asks first whether to replace it. nullopt when the user cancelled.
    virtual std::optional<std::string> chooseSaveFile(std::string_view title, std::string_view name,
                                                      std::span<const FileFilter> filters) = 0;
};

// Installs the chooser used from now on; nullptr restores the default, which cancels.
// The chooser must outlive its installation.
void setFileChooser(FileChooser* chooser);
FileChooser& fileChooser();
