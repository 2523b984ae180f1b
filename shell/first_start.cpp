/*
 * Settles the folder the program works in and fills it at a first start. enterDataFolder() changes
 * the working directory, then seedWorkingDirectory() asks through FirstStartDlg and has copyIn()
 * copy what was chosen. The change of directory has to come first, because the checks and the
 * copies use bare file names.
 */
#include "shell/first_start.h"

#include <cstdlib>
#include <filesystem>

#include "data/text_file.h"
#include "entry/replace_file.h"
#include "host/dialog_host.h"
#include "surface/msgbox.h"

namespace {

// Copies from into the working directory under name; false after the message.
bool copyIn(const std::string& from, const char* name) {
    std::string bytes;
    if (readWholeFile(from.c_str(), bytes) != FileRead::Ok) {
        SubMsgBox(1, 0);
        return false;
    }
    const std::string temp = std::string(name) + ".TMP";
    std::string obstacle;
    {
        // The block ends the life of file before the message is shown; the obstacle is saved from
        // it first.
        ReplaceFile file(name, temp.c_str());
        if (file.open() && file.write(bytes) && file.commit() != ReplaceFile::Commit::Failed)
            return true;
        obstacle = file.obstacle();
    }
    showRewriteFailure(obstacle);
    return false;
}

} // namespace

void FirstStartDlg::SetupWindow() {
    controls->setChecked(kFirstStartDlgSample, true);
    controls->setText(kFirstStartDlgFolder, m_folder);
}

void FirstStartDlg::command(int id) {
    if (id == kFirstStartDlgOk) {
        // The choice is read before endOk() ends the dialog, as the caller looks only at empty.
        empty = controls->isChecked(kFirstStartDlgEmpty);
        endOk();
    } else if (id == kFirstStartDlgCancel) {
        cancel();
    }
}

bool seedWorkingDirectory(DialogHost& host, const std::string& samples) {
    std::error_code error;
    if (std::filesystem::exists("NUMBERS.DAT", error))
        return true;
    FirstStartDlg dialog(std::filesystem::current_path(error).string());
    host.execute(dialog);
    // A cancel is no failure: true lets the start go on.
    if (dlgokflg != 1)
        return true;
    if (dialog.empty)
        return copyIn(samples + "/EMPTY/NUMBERS.DAT", "NUMBERS.DAT");
    // An existing NUMBERS.ENV is the player's; only a missing one comes from the sample.
    return copyIn(samples + "/NUMBERS.DAT", "NUMBERS.DAT") &&
           (std::filesystem::exists("NUMBERS.ENV", error) ||
            copyIn(samples + "/NUMBERS.ENV", "NUMBERS.ENV"));
}

bool enterDataFolder(DialogHost& host, const std::string& samples) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists("NUMBERS.DAT", error))
        return true;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path folder;
    if (xdg && fs::path(xdg).is_absolute())
        folder = xdg;
    else if (home && *home)
        folder = fs::path(home) / ".local/share";
    folder /= "kazuyomi";
    // With HOME=/home/a and no XDG_DATA_HOME this is /home/a/.local/share/kazuyomi. Without either
    // variable the path is just kazuyomi, which is relative: it is not made, and message 6
    // follows.
    if (!folder.is_relative()) {
        // The error code decides, not the return value, which is also false when the folder
        // already exists.
        fs::create_directories(folder, error);
        if (!error)
            fs::current_path(folder, error);
    }
    if (folder.is_relative() || error) {
        SubMsgBox(6, 0);
        return false;
    }
    // The working directory has changed by now, so a relative samples path would be looked up from
    // the data folder.
    return seedWorkingDirectory(host, samples);
}
