#include "entry/replace_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "host/file_calls.h"

namespace fs = std::filesystem;

namespace {
// The size of the chunks the temporary file is written in.
constexpr size_t kChunk = 2048;
} // namespace

ReplaceFile::~ReplaceFile() {
    if (m_fd >= 0)
        fileCalls().close(m_fd);
    if (m_created && !m_renamed)
        fileCalls().unlink(m_temp.c_str());
}

bool ReplaceFile::open() {
    FileCalls& calls = fileCalls();
    struct stat info {};
    bool known = calls.lstat(m_target.c_str(), &info) == 0;
    // Replacing the link itself would leave the file it points at stale, and the rename
    // cannot cross file systems: the link's final target is replaced, from beside it.
    if (known && S_ISLNK(info.st_mode)) {
        std::error_code error;
        const fs::path real = fs::canonical(m_target, error);
        if (error)
            return false;
        m_folder = real.parent_path().string();
        m_temp = (real.parent_path() / m_temp).string();
        m_target = real.string();
        known = calls.lstat(m_target.c_str(), &info) == 0;
    }
    // The new file keeps the permissions the user gave the old one, and has no wider ones
    // before it takes the old one's place.
    const mode_t mode = known ? info.st_mode & 07777 : 0666;
    // A name left behind may be a link to the target: writing through it would empty the
    // target, and renaming it would put the link in the target's place. Only a new file of
    // our own is written.
    if (calls.unlink(m_temp.c_str()) != 0 && errno != ENOENT)
        return false;
    m_fd = calls.open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (m_fd < 0)
        return false;
    m_created = true;
    // The umask may have narrowed the mode.
    if (known)
        calls.fchmod(m_fd, mode);
    m_buffer.reserve(kChunk);
    return true;
}

bool ReplaceFile::write(std::string_view bytes) {
    while (!m_failed && !bytes.empty()) {
        const size_t take = std::min(bytes.size(), kChunk - m_buffer.size());
        m_buffer.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (m_buffer.size() == kChunk)
            m_failed = !writeBuffer();
    }
    return !m_failed;
}

bool ReplaceFile::writeBuffer() {
    std::string_view rest = m_buffer;
    while (!rest.empty()) {
        const ssize_t put = fileCalls().write(m_fd, rest.data(), rest.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        rest.remove_prefix(static_cast<size_t>(put));
    }
    m_buffer.clear();
    return true;
}

ReplaceFile::Commit ReplaceFile::commit() {
    FileCalls& calls = fileCalls();
    if (m_fd < 0 || m_failed || !writeBuffer() || calls.fsync(m_fd) != 0) {
        m_failed = true;
        return Commit::Failed;
    }
    const int fd = std::exchange(m_fd, -1);
    if (calls.close(fd) != 0 || calls.rename(m_temp.c_str(), m_target.c_str()) != 0) {
        m_failed = true;
        return Commit::Failed;
    }
    m_renamed = true;
    // The rename itself reaches the disk with the folder; the file is whole either way.
    const int folder = calls.open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folder < 0)
        return Commit::Unflushed;
    const bool flushed = calls.fsync(folder) == 0;
    calls.close(folder);
    return flushed ? Commit::Replaced : Commit::Unflushed;
}
