#include "data/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include "host/file_calls.h"

FileRead readWholeFile(const char* name, std::string& bytes) {
    bytes.clear();
    FileCalls& calls = fileCalls();
    const int fd = calls.open(name, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return FileRead::Missing;
    // One byte more than the size, so that the read that finds the end needs no growth.
    struct stat info {};
    size_t capacity =
        ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 4096;
    FileRead result = FileRead::Ok;
    size_t size = 0;
    for (;;) {
        bytes.resize(capacity);
        const ssize_t got = calls.read(fd, bytes.data() + size, capacity - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            result = FileRead::Failed;
        if (got <= 0)
            break;
        size += static_cast<size_t>(got);
        if (size == capacity)
            capacity *= 2;
    }
    bytes.resize(size);
    calls.close(fd);
    return result;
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
