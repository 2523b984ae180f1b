#pragma once
// Reading the program's text files (NUMBERS.DAT, NUMBERS.ENV): a whole file by bare name,
// then split into lines the way a text-mode fgets into a 255-character buffer splits it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The largest file read, far beyond any data file (65,535 draws in the full form take
// about 4 MB), so that a stray huge file is refused before it is read whole.
inline constexpr size_t kMaxTextFile = size_t{64} << 20;

enum class FileRead { Ok, Missing, Failed };

// Reads the whole file into bytes; a link is followed. Missing when it cannot be opened.
// Failed after a read error, with the bytes read before it, and with no bytes when it is
// not a regular file (a FIFO, a device, a folder) or is larger than kMaxTextFile; such a
// file is not read at all. An allocation that fails throws std::bad_alloc.
FileRead readWholeFile(const char* name, std::string& bytes);

// Reads at most the first limit bytes of a regular file (a link is followed), however
// large it is. Missing and Failed as for readWholeFile.
FileRead readFilePrefix(const char* name, size_t limit, std::string& bytes);

// A line is read into 255 characters: at most 254 of them and the NUL.
inline constexpr size_t kLineBuffer = 255;

// The line end a rewrite puts after a line from TextLines::nextText so that it reads back
// as the same line: CR LF, but none after a piece of 254 characters, which the reader ends
// there anyway (a line end would come back as an empty line).
inline std::string_view rewrittenLineEnd(std::string_view line) {
    return line.size() == kLineBuffer - 1 ? "" : "\r\n";
}

class TextLines {
  public:
    // Carriage returns are dropped and the first Ctrl-Z ends the text.
    explicit TextLines(std::string bytes);

    // Copies the next line, up to and including its LF but at most 254 characters, into
    // line (kLineBuffer characters) and ends it with a NUL; the rest of a longer line comes
    // as the next line. Returns the length copied, 0 when nothing is left.
    size_t nextLine(char* line);
    // The next line as nextLine splits it, without its LF; nullopt when nothing is left.
    std::optional<std::string_view> nextText();

  private:
    // The length of the next line, its LF included.
    size_t nextLength() const;

    std::string m_text;
    size_t m_pos = 0;
};
