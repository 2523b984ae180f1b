#include "data/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include "host/file_calls.h"

namespace {

// Closes the file on every way out, also when growing the bytes throws.
struct OpenFile {
    FileCalls& calls;
    int fd;
    ~OpenFile() { calls.close(fd); }
};

// Opens name for reading. Without O_NONBLOCK the open of a FIFO waits for a writer; a
// regular file reads the same either way. -1 when it cannot be opened.
int openForReading(FileCalls& calls, const char* name) {
    return calls.open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
}

bool isRegular(FileCalls& calls, int fd, struct stat& info) {
    return calls.fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// At most limit bytes of the regular file name; whole asks for all of it, so that a file
// holding more fails.
FileRead readRegular(const char* name, size_t limit, bool whole, std::string& bytes) {
    bytes.clear();
    FileCalls& calls = fileCalls();
    const int fd = openForReading(calls, name);
    if (fd < 0)
        return FileRead::Missing;
    const OpenFile file{calls, fd};
    struct stat info {};
    if (!isRegular(calls, fd, info) || (whole && static_cast<uint64_t>(info.st_size) > limit))
        return FileRead::Failed;
    // A whole file is read one byte past the limit, to see that it holds no more.
    const size_t room = whole ? limit + 1 : limit;
    // One byte more than the size, so that the read that finds the end needs no growth.
    size_t capacity =
        std::min(info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : size_t{4096}, room);
    size_t size = 0;
    while (size < room) {
        bytes.resize(capacity);
        const ssize_t got = calls.read(fd, bytes.data() + size, capacity - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            bytes.resize(size);
            return FileRead::Failed;
        }
        if (got == 0)
            break;
        size += static_cast<size_t>(got);
        if (size == capacity)
            capacity = std::min(capacity * 2, room);
    }
    // The size told may be wrong (a file still growing, or one the system makes up).
    if (whole && size > limit) {
        bytes.clear();
        return FileRead::Failed;
    }
    bytes.resize(size);
    return FileRead::Ok;
}

} // namespace

FileRead readWholeFile(const char* name, std::string& bytes) {
    return readRegular(name, kMaxTextFile, true, bytes);
}

FileRead readFilePrefix(const char* name, size_t limit, std::string& bytes) {
    return readRegular(name, limit, false, bytes);
}

TextLines::TextLines(std::string bytes) : m_text(std::move(bytes)) {
    if (const size_t eof = m_text.find('\x1a'); eof != std::string::npos)
        m_text.resize(eof);
    // Moves whole runs between carriage returns: a byte-by-byte pass costs more than the
    // parsing of the lines.
    char* out = m_text.data();
    const char* in = m_text.data();
    const char* end = in + m_text.size();
    while (in < end) {
        const char* cr = static_cast<const char*>(std::memchr(in, '\r', end - in));
        const char* runEnd = cr ? cr : end;
        std::memmove(out, in, runEnd - in);
        out += runEnd - in;
        in = cr ? cr + 1 : end;
    }
    m_text.resize(out - m_text.data());
}

size_t TextLines::nextLength() const {
    const char* from = m_text.data() + m_pos;
    const size_t length = std::min(m_text.size() - m_pos, kLineBuffer - 1);
    if (const void* lf = std::memchr(from, '\n', length))
        return static_cast<const char*>(lf) - from + 1;
    return length;
}

size_t TextLines::nextLine(char* line) {
    const size_t length = nextLength();
    std::memcpy(line, m_text.data() + m_pos, length);
    line[length] = '\0';
    m_pos += length;
    return length;
}

std::optional<std::string_view> TextLines::nextText() {
    if (m_pos == m_text.size())
        return std::nullopt;
    std::string_view line(m_text.data() + m_pos, nextLength());
    m_pos += line.size();
    if (line.back() == '\n')
        line.remove_suffix(1);
    return line;
}
