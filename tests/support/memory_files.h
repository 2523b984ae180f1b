#pragma once
// The file seam kept in memory: a folder of named byte strings with no links, so that a
// file is read and rewritten without touching the disk or flushing anything (the fuzz
// targets), and a call that goes around the seam shows.

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

#include "host/file_calls.h"

class MemoryFiles : public FileCalls {
  public:
    // The folder's files by bare name.
    std::map<std::string, std::string, std::less<>> files;

    int open(const char* path, int flags, mode_t) override {
        if (flags & O_DIRECTORY)
            return std::string_view(path) == "." ? add(path, true) : fail(ENOENT);
        auto it = files.find(path);
        if (it != files.end() && (flags & O_CREAT) && (flags & O_EXCL))
            return fail(EEXIST);
        if (it == files.end() && !(flags & O_CREAT))
            return fail(ENOENT);
        if (it == files.end()) {
            files.emplace(path, std::string());
            m_inodes[path] = m_nextInode++;
        } else if (flags & O_TRUNC) {
            it->second.clear();
        }
        return add(path, false);
    }
    ssize_t read(int fd, void* buffer, size_t size) override {
        std::string* bytes = contents(fd);
        if (!bytes)
            return fail(EBADF);
        Open* file = opened(fd);
        const size_t take =
            file->pos < bytes->size() ? std::min(size, bytes->size() - file->pos) : 0;
        bytes->copy(static_cast<char*>(buffer), take, file->pos);
        file->pos += take;
        return static_cast<ssize_t>(take);
    }
    ssize_t write(int fd, const void* buffer, size_t size) override {
        std::string* bytes = contents(fd);
        if (!bytes)
            return fail(EBADF);
        Open* file = opened(fd);
        bytes->resize(std::max(bytes->size(), file->pos));
        bytes->replace(file->pos, size, static_cast<const char*>(buffer), size);
        file->pos += size;
        return static_cast<ssize_t>(size);
    }
    int fsync(int fd) override { return opened(fd) ? 0 : fail(EBADF); }
    int close(int fd) override { return m_open.erase(fd) ? 0 : fail(EBADF); }
    int rename(const char* from, const char* to) override {
        auto it = files.find(from);
        if (it == files.end())
            return fail(ENOENT);
        const ino_t inode = inodeOf(from);
        std::string bytes = std::move(it->second);
        files.erase(it);
        m_inodes.erase(from);
        files[to] = std::move(bytes);
        m_inodes[to] = inode;
        return 0;
    }
    int unlink(const char* path) override {
        auto it = files.find(path);
        if (it == files.end())
            return fail(ENOENT);
        files.erase(it);
        m_inodes.erase(path);
        return 0;
    }
    int fstat(int fd, struct stat* info) override {
        const Open* file = opened(fd);
        if (file && file->folder)
            return folderStat(info);
        const std::string* bytes = contents(fd);
        return bytes ? fileStat(*bytes, file->inode, info) : fail(EBADF);
    }
    int lstat(const char* path, struct stat* info) override {
        if (std::string_view(path) == ".")
            return folderStat(info);
        auto it = files.find(path);
        return it == files.end() ? fail(ENOENT) : fileStat(it->second, inodeOf(path), info);
    }
    int fchmod(int fd, mode_t) override { return opened(fd) ? 0 : fail(EBADF); }
    int access(const char* path, int) override {
        return std::string_view(path) == "." || files.contains(path) ? 0 : fail(ENOENT);
    }
    // One program alone in the folder: every lock is free.
    int flock(int fd, int) override { return opened(fd) ? 0 : fail(EBADF); }

    // Every file gone and none open.
    void clear() {
        files.clear();
        m_inodes.clear();
        m_open.clear();
        m_next = kFirstFd;
    }

  private:
    struct Open {
        std::string name;
        size_t pos = 0;
        bool folder = false;
        ino_t inode = 0; // of the file it was opened on, which a rename may move away
    };

    static int fail(int error) {
        errno = error;
        return -1;
    }
    static int fileStat(const std::string& bytes, ino_t inode, struct stat* info) {
        *info = {};
        info->st_mode = S_IFREG | 0644;
        info->st_ino = inode;
        info->st_size = static_cast<off_t>(bytes.size());
        return 0;
    }
    // A file put into files directly gets its number when it is first looked at.
    ino_t inodeOf(const std::string& name) {
        auto [it, added] = m_inodes.try_emplace(name, m_nextInode);
        m_nextInode += added;
        return it->second;
    }
    static int folderStat(struct stat* info) {
        *info = {};
        info->st_mode = S_IFDIR | 0755;
        return 0;
    }
    int add(const char* path, bool folder) {
        const int fd = m_next++;
        m_open[fd] = {path, 0, folder, folder ? 0 : inodeOf(path)};
        return fd;
    }
    // Far above the real descriptors, so that a stray real call on one fails.
    static constexpr int kFirstFd = 1 << 20;

    Open* opened(int fd) {
        auto it = m_open.find(fd);
        return it == m_open.end() ? nullptr : &it->second;
    }
    // The bytes of an open file; null for a folder, and once its name is gone, for this
    // folder keeps no file without a name.
    std::string* contents(int fd) {
        const Open* file = opened(fd);
        auto it = file && !file->folder ? files.find(file->name) : files.end();
        return it == files.end() ? nullptr : &it->second;
    }

    std::map<int, Open> m_open;
    int m_next = kFirstFd;
    std::map<std::string, ino_t, std::less<>> m_inodes;
    ino_t m_nextInode = 1;
};
