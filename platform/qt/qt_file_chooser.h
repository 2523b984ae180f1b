/*
 * Lets the program ask for one file to open, several to open or one to save, waiting for the
 * user's answer each time.
 */
#pragma once
// The file-open chooser as Qt's QFileDialog, over the dialog that is open.

#include "host/file_chooser.h"

class QtFileChooser : public FileChooser {
  public:
    std::optional<std::string> chooseOpenFile(std::string_view folder,
                                              std::span<const FileFilter> filters) override;
    // name is the file name suggested at first; nullopt means cancelled.
    std::optional<std::string> chooseSaveFile(std::string_view title, std::string_view name,
                                              std::span<const FileFilter> filters) override;
    std::vector<std::string> chooseOpenFiles(std::string_view title, std::string_view folder,
                                             std::span<const FileFilter> filters) override;
};
