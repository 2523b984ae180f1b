#pragma once
// The seam behind the system calls that read and rewrite the data files, so that a test
// can make any one of them fail, or stop the program there. The base class makes the
// POSIX calls themselves.

#include <sys/stat.h>
#include <sys/types.h>

class FileCalls {
  public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, size_t size);
    virtual ssize_t write(int fd, const void* buffer, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int fstat(int fd, struct stat* info);
    // Does not follow a link, so that the rewrite can tell one.
    virtual int lstat(const char* path, struct stat* info);
    virtual int fchmod(int fd, mode_t mode);
    // Whether the file may be opened so (W_OK: written), for the program's own ids.
    virtual int access(const char* path, int mode);
    // The advisory lock of the two writers (LOCK_EX, LOCK_NB, LOCK_UN).
    virtual int flock(int fd, int operation);
};

// Installs the calls used from now on; nullptr restores the POSIX ones. The object must
// outlive its installation.
void setFileCalls(FileCalls* calls);
FileCalls& fileCalls();
