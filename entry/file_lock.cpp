#include "entry/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <vector>

#include "host/file_calls.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds lockWait = kLockWait;
// Between two tries of a lock another program holds.
constexpr std::chrono::milliseconds kRetry{10};

// A lock this program holds, and how many holders share it.
struct Held {
    dev_t device;
    ino_t inode;
    int fd;
    int depth;
};
std::vector<Held> heldLocks;

// The data file's name with the extension .LCK, beside it.
std::string lockPathOf(const FilePlace& place) {
    const std::string name = fs::path(place.path).stem().string() + ".LCK";
    return place.folder == "." ? name : (fs::path(place.folder) / name).string();
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

std::optional<FilePlace> placeOf(const char* name) {
    struct stat info {};
    if (fileCalls().lstat(name, &info) != 0 || !S_ISLNK(info.st_mode))
        return FilePlace{name, "."};
    // Replacing the link itself would leave the file it points at stale, and a rename
    // cannot cross file systems: the link's final target is the file.
    std::error_code error;
    const fs::path real = fs::canonical(name, error);
    if (error)
        return std::nullopt;
    return FilePlace{real.string(), real.parent_path().string()};
}

void setLockWait(std::chrono::milliseconds wait) {
    lockWait = wait;
}

FileLock::FileLock(const FilePlace& place) {
    lock(place);
}

FileLock::FileLock(const char* name) {
    if (const std::optional<FilePlace> place = placeOf(name))
        lock(*place);
}

FileLock::~FileLock() {
    if (m_fd < 0)
        return;
    const auto it = std::ranges::find(heldLocks, m_fd, &Held::fd);
    if (it == heldLocks.end() || --it->depth > 0)
        return;
    // Closing the file releases the lock.
    fileCalls().close(it->fd);
    heldLocks.erase(it);
}

void FileLock::lock(const FilePlace& place) {
    FileCalls& calls = fileCalls();
    const std::string path = lockPathOf(place);
    const Clock::time_point deadline = Clock::now() + lockWait;
    for (;;) {
        // Read access is enough for the lock, so a lock file another user made serves too.
        const int fd = calls.open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EISDIR || errno == ELOOP)
                m_obstacle = path;
            return;
        }
        struct stat opened {};
        if (calls.fstat(fd, &opened) != 0) {
            calls.close(fd);
            return;
        }
        const auto held = std::ranges::find_if(heldLocks, [&](const Held& h) {
            return h.device == opened.st_dev && h.inode == opened.st_ino;
        });
        if (held != heldLocks.end()) {
            calls.close(fd);
            ++held->depth;
            m_fd = held->fd;
            return;
        }
        int locked = calls.flock(fd, LOCK_EX | LOCK_NB);
        while (locked != 0 && (errno == EWOULDBLOCK || errno == EINTR) && Clock::now() < deadline) {
            std::this_thread::sleep_for(kRetry);
            locked = calls.flock(fd, LOCK_EX | LOCK_NB);
        }
        if (locked != 0) {
            calls.close(fd);
            return;
        }
        // A lock file removed while this one waited locks nothing: the next writer makes and
        // locks a new one.
        struct stat named {};
        if (calls.lstat(path.c_str(), &named) == 0 && sameFile(named, opened)) {
            heldLocks.push_back({opened.st_dev, opened.st_ino, fd, 1});
            m_fd = fd;
            return;
        }
        calls.close(fd);
        if (Clock::now() >= deadline)
            return;
    }
}
