#pragma once
// Files the user names (an export, a rendered report) written whole or not at all, beside
// where they go.

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "surface/msgbox.h"

// Output files that appear whole or not at all: each is written to a new temporary file
// beside it (so that the rename stays on its file system) and flushed to disk, and only
// commit renames them over the outputs. Whatever fails, a full disk say, the outputs stay
// as they were, and no temporary file is left behind. Files may be added from several
// threads at once.
class OutputFiles {
  public:
    OutputFiles() : m_umask(currentUmask()) {}
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;
    ~OutputFiles() {
        for (const Pending& p : m_pending)
            unlink(p.temp.c_str());
    }

    // False, with message 26 naming the file, when it could not be written. Once a file
    // failed, every later one fails unwritten and unnamed: one message tells the failure.
    bool add(const std::string& path, std::string_view bytes) {
        if (hasFailed())
            return false;
        struct stat info {};
        const bool exists = stat(path.c_str(), &info) == 0;
        if (exists && S_ISDIR(info.st_mode))
            return failed(path);
        // A device or a pipe (/dev/null, /dev/stdout) takes the bytes as they come: there
        // is no file to keep whole, and nothing may take its place.
        if (exists && !S_ISREG(info.st_mode))
            return writeInto(path, bytes) || failed(path);
        std::string target = path;
        // A link stays a link: the file it points at is the one replaced.
        struct stat link {};
        if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            std::error_code error;
            target = std::filesystem::weakly_canonical(path, error).string();
            if (error)
                return failed(path);
        }
        std::string temp = target + ".XXXXXX";
        const int fd = mkostemp(temp.data(), O_CLOEXEC); // always a new file (O_EXCL)
        if (fd < 0)
            return failed(path);
        {
            const std::scoped_lock lock(m_lock);
            m_pending.push_back({temp, target});
        }
        // The output keeps its permissions; a new one gets those of a new file, not
        // mkostemp's 0600.
        const mode_t mode = exists ? info.st_mode & 07777 : 0666 & ~m_umask;
        bool ok = fchmod(fd, mode) == 0 && writeAll(fd, bytes) && fsync(fd) == 0;
        ok = close(fd) == 0 && ok;
        return ok || failed(path);
    }

    // Renames every file written over its output. False, with message 26, when a rename
    // failed.
    bool commit() {
        while (!m_pending.empty()) {
            const Pending& p = m_pending.front();
            if (std::rename(p.temp.c_str(), p.target.c_str()) != 0)
                return failed(p.target);
            m_pending.erase(m_pending.begin());
        }
        return true;
    }

  private:
    struct Pending {
        std::string temp, target;
    };

    bool failed(const std::string& path) {
        const std::scoped_lock lock(m_lock);
        if (!m_failed)
            SubMsgBox(26, 0, path);
        m_failed = true;
        return false;
    }
    bool hasFailed() {
        const std::scoped_lock lock(m_lock);
        return m_failed;
    }
    // Read once: reading it sets it for a moment, which no other thread may see.
    static mode_t currentUmask() {
        const mode_t mask = umask(0);
        umask(mask);
        return mask;
    }
    static bool writeInto(const std::string& path, std::string_view bytes) {
        const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok = writeAll(fd, bytes);
        return close(fd) == 0 && ok;
    }
    static bool writeAll(int fd, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t put = write(fd, bytes.data(), bytes.size());
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            bytes.remove_prefix(static_cast<size_t>(put));
        }
        return true;
    }

    const mode_t m_umask;
    std::mutex m_lock; // over the list and the failure
    std::vector<Pending> m_pending;
    bool m_failed = false;
};
