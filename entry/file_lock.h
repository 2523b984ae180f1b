#pragma once
// The lock of the data files' writers. The window program stays open for hours while a
// cron job imports, so two programs may rewrite the same file at once; every rewrite
// (ReplaceFile) holds this lock from reading the file to the flush of its folder, and a
// second writer waits for it a bounded time. It is an flock on a lock file beside the data
// file, NUMBERS.LCK for NUMBERS.DAT, NUMBERS.ENV and NUMBERS.EV2 alike. The lock file is
// never removed: a writer could then lock a new one while another still holds the old.

#include <chrono>
#include <optional>
#include <string>

// Where a data file really lies: the file a symbolic link finally points at, else the
// name itself; and its folder, "." for a bare name.
struct FilePlace {
    std::string path;
    std::string folder;
};
// nullopt when the name is a link that cannot be followed.
std::optional<FilePlace> placeOf(const char* name);

// How long a writer waits for another program's lock: kLockWait, unless a test sets less.
inline constexpr std::chrono::milliseconds kLockWait{5000};
void setLockWait(std::chrono::milliseconds wait);

class FileLock {
  public:
    // Takes the lock of the data file at place, waiting at most the lock wait. Within one
    // program the lock nests: a command that holds it over its reading and its decisions
    // lets the rewrite it then runs take it again.
    explicit FileLock(const FilePlace& place);
    // The lock of the data file name (placeOf).
    explicit FileLock(const char* name);
    // Releases it when the program's outermost holder goes.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when another program held it all the wait, or the lock file cannot be made.
    bool held() const { return m_fd >= 0; }
    // Not held because the lock file's name is taken by something that is no file (a
    // folder, a link): that name. Empty otherwise.
    const std::string& obstacle() const { return m_obstacle; }

  private:
    void lock(const FilePlace& place);

    int m_fd = -1;
    std::string m_obstacle;
};
