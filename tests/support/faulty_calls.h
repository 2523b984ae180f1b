#pragma once
// A file seam for tests: records every call and makes one chosen call fail, write short,
// or stop the program there.

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "host/file_calls.h"

// The recorded calls from the first one named so on, a run of the same call as one step;
// empty when there is no such call.
inline std::vector<std::string> stepsFrom(const std::vector<std::string>& calls,
                                          const std::string& call) {
    std::vector<std::string> steps;
    std::unique_copy(std::find(calls.begin(), calls.end(), call), calls.end(),
                     std::back_inserter(steps));
    return steps;
}

// Makes one chosen call of the file seam (counted from 0) fail, write short, or stop the
// program there, and records every call.
class FaultyCalls : public FileCalls {
  public:
    enum class Fault { None, Fail, Short, Stop };

    FaultyCalls(Fault fault = Fault::None, size_t at = 0) : m_fault(fault), m_at(at) {}

    int open(const char* path, int flags, mode_t mode) override {
        if (hit("open " + std::string(path)))
            return -1;
        const int fd = FileCalls::open(path, flags, mode);
        m_paths[fd] = path;
        return fd;
    }
    ssize_t read(int fd, void* buffer, size_t size) override {
        return hit("read " + m_paths[fd]) ? -1 : FileCalls::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* buffer, size_t size) override {
        const bool shortWrite = m_fault == Fault::Short && calls.size() == m_at;
        if (hit("write " + m_paths[fd]))
            return -1;
        return FileCalls::write(fd, buffer, shortWrite ? size / 2 : size);
    }
    int fsync(int fd) override { return hit("fsync " + m_paths[fd]) ? -1 : FileCalls::fsync(fd); }
    int close(int fd) override { return hit("close " + m_paths[fd]) ? -1 : FileCalls::close(fd); }
    int rename(const char* from, const char* to) override {
        return hit("rename " + std::string(from)) ? -1 : FileCalls::rename(from, to);
    }
    int unlink(const char* path) override {
        return hit("unlink " + std::string(path)) ? -1 : FileCalls::unlink(path);
    }
    int flock(int fd, int operation) override {
        return hit("flock " + m_paths[fd]) ? -1 : FileCalls::flock(fd, operation);
    }

    std::vector<std::string> calls;

  private:
    // True when the call is to fail.
    bool hit(std::string what) {
        const bool chosen = calls.size() == m_at;
        calls.push_back(std::move(what));
        if (chosen && m_fault == Fault::Stop)
            _exit(0);
        if (chosen && m_fault == Fault::Fail) {
            errno = EIO;
            return true;
        }
        return false;
    }

    Fault m_fault;
    size_t m_at;
    std::map<int, std::string> m_paths;
};
