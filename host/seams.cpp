// The default backends of the seams: standard error, no cursor, the POSIX calls, no
// printer, a file chooser that cancels, the clock.

#include "host/file_calls.h"
#include "host/file_chooser.h"
#include "host/message_box.h"
#include "host/printer.h"
#include "host/today.h"
#include "host/wait_cursor.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// These defaults serve until a setter installs another object, and again once a setter is given
// null. Apart from currentCursor the pointers are therefore never null, and the accessors
// dereference them unchecked.
StderrMessageBox stderrBox;
MessageBoxBackend* currentBox = &stderrBox;
// Null is a valid state here, so WaitCursor tests it before each call.
WaitCursorBackend* currentCursor = nullptr;
FileCalls posixCalls;
FileCalls* currentCalls = &posixCalls;

// No printer: every print dialog is cancelled.
class NoPrinter : public PrinterBackend {
  public:
    void print(std::string_view, PageOrientation, const PrintJob&) override {}
};
NoPrinter noPrinter;
PrinterBackend* currentPrinter = &noPrinter;
class CancellingChooser : public FileChooser {
  public:
    std::optional<std::string> chooseOpenFile(std::string_view,
                                              std::span<const FileFilter>) override {
        return std::nullopt;
    }
    std::vector<std::string> chooseOpenFiles(std::string_view, std::string_view,
                                             std::span<const FileFilter>) override {
        return {};
    }
    std::optional<std::string> chooseSaveFile(std::string_view, std::string_view,
                                              std::span<const FileFilter>) override {
        return std::nullopt;
    }
};
CancellingChooser cancellingChooser;
FileChooser* currentChooser = &cancellingChooser;
std::optional<YearMonth> fixedToday;
} // namespace

void setMessageBoxBackend(MessageBoxBackend* backend) {
    currentBox = backend ? backend : &stderrBox;
}

MessageBoxBackend& messageBoxBackend() {
    return *currentBox;
}

// The view need not end in a NUL, so its length goes in as the precision, which printf takes as an
// int. Nobody is asked: the first button of the kind's row is the answer, so kind 2 gives Yes,
// while kind 9, outside the table, falls back to row 0 and gives Ok.
MsgAnswer StderrMessageBox::show(int, int kind, std::string_view text) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    return buttonKind(kind).buttons[0];
}

void setWaitCursorBackend(WaitCursorBackend* backend) {
    currentCursor = backend;
}

WaitCursor::WaitCursor() {
    if (currentCursor)
        currentCursor->begin();
}

// Looks the backend up afresh instead of remembering the one that got begin(). Change the backend
// only while no WaitCursor lives, or begin() and end() go to different objects and lose their
// pairing.
WaitCursor::~WaitCursor() {
    if (currentCursor)
        currentCursor->end();
}

// The leading :: picks the POSIX function, here and in the wrappers below; without it the name
// would find the member itself, which would then call itself without end. Results and errno reach
// the caller unchanged.
int FileCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t FileCalls::read(int fd, void* buffer, size_t size) {
    return ::read(fd, buffer, size);
}
ssize_t FileCalls::write(int fd, const void* buffer, size_t size) {
    return ::write(fd, buffer, size);
}
int FileCalls::fsync(int fd) {
    return ::fsync(fd);
}
int FileCalls::close(int fd) {
    return ::close(fd);
}
int FileCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}
int FileCalls::unlink(const char* path) {
    return ::unlink(path);
}
int FileCalls::fstat(int fd, struct stat* info) {
    return ::fstat(fd, info);
}
int FileCalls::lstat(const char* path, struct stat* info) {
    return ::lstat(path, info);
}
int FileCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int FileCalls::access(const char* path, int mode) {
    return ::access(path, mode);
}
int FileCalls::flock(int fd, int operation) {
    return ::flock(fd, operation);
}

void setFileCalls(FileCalls* calls) {
    currentCalls = calls ? calls : &posixCalls;
}

FileCalls& fileCalls() {
    return *currentCalls;
}

void setPrinterBackend(PrinterBackend* backend) {
    currentPrinter = backend ? backend : &noPrinter;
}

PrinterBackend& printerBackend() {
    return *currentPrinter;
}

void setFileChooser(FileChooser* chooser) {
    currentChooser = chooser ? chooser : &cancellingChooser;
}

FileChooser& fileChooser() {
    return *currentChooser;
}

YearMonth currentYearMonth() {
    if (fixedToday)
        return *fixedToday;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1};
}

void setToday(std::optional<YearMonth> date) {
    fixedToday = date;
}
