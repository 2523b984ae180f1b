#include "entry/replace_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "host/file_calls.h"
#include "surface/msgbox.h"

namespace fs = std::filesystem;

namespace {
// The size of the chunks the temporary file is written in.
constexpr size_t kChunk = 2048;
} // namespace

ReplaceFile::ReplaceFile(const char* target, const char* temp) : m_target(target), m_temp(temp) {
    const std::optional<FilePlace> place = placeOf(target);
    if (!place)
        return;
    m_target = place->path;
    m_folder = place->folder;
    if (m_folder != ".")
        m_temp = (fs::path(m_folder) / temp).string();
    m_lock.emplace(*place);
}

ReplaceFile::~ReplaceFile() {
    if (m_fd >= 0)
        fileCalls().close(m_fd);
    if (m_created && !m_renamed && madeHere())
        fileCalls().unlink(m_temp.c_str());
}

bool ReplaceFile::madeHere() const {
    struct stat now {};
    return fileCalls().lstat(m_temp.c_str(), &now) == 0 && now.st_dev == m_device &&
           now.st_ino == m_inode;
}

const std::string& ReplaceFile::obstacle() const {
    return m_obstacle.empty() && m_lock ? m_lock->obstacle() : m_obstacle;
}

bool ReplaceFile::open() {
    if (!locked())
        return false;
    FileCalls& calls = fileCalls();
    struct stat info {};
    const bool known = calls.lstat(m_target.c_str(), &info) == 0;
    // A file without a write bit is read-only for root too: the user made it so.
    if (known && (!(info.st_mode & 0222) || calls.access(m_target.c_str(), W_OK) != 0))
        return false;
    // The new file keeps the permissions the user gave the old one, and has no wider ones
    // before it takes the old one's place.
    const mode_t mode = known ? info.st_mode & 07777 : 0666;
    // A name left behind may be a link to the target: writing through it would empty the
    // target, and renaming it would put the link in the target's place. Only a new file of
    // our own is written.
    if (calls.unlink(m_temp.c_str()) != 0 && errno != ENOENT) {
        if (errno == EISDIR || errno == EPERM)
            m_obstacle = m_temp;
        return false;
    }
    m_fd = calls.open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (m_fd < 0)
        return false;
    m_created = true;
    struct stat made {};
    if (calls.fstat(m_fd, &made) != 0) {
        calls.close(std::exchange(m_fd, -1));
        calls.unlink(m_temp.c_str());
        m_created = false;
        return false;
    }
    m_device = made.st_dev;
    m_inode = made.st_ino;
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
    if (calls.close(fd) != 0 || !madeHere() ||
        calls.rename(m_temp.c_str(), m_target.c_str()) != 0) {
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

void showRewriteFailure(std::string_view obstacle) {
    if (obstacle.empty())
        SubMsgBox(6, 0);
    else
        SubMsgBox(25, 0, obstacle);
}
