#pragma once
// A data file rewritten safely: the new contents go to a temporary file beside it, which
// is flushed to disk and then renamed over the original in one step. The original is
// never opened for writing, so whatever fails, or wherever the program is stopped, it is
// afterwards either the old file or the new one, whole.

#include <string>
#include <string_view>

class ReplaceFile {
  public:
    // Both by bare name in the working directory.
    ReplaceFile(const char* target, const char* temp) : m_target(target), m_temp(temp) {}
    // An unfinished temporary file is removed.
    ~ReplaceFile();
    ReplaceFile(const ReplaceFile&) = delete;
    ReplaceFile& operator=(const ReplaceFile&) = delete;

    // Removes whatever has the temporary file's name and creates it anew. When the target
    // is a symbolic link, the file it points at is the one replaced, and the temporary
    // file is made in that file's folder. Call it after the target has been read. False
    // when any of this fails.
    bool open();
    // Appends bytes, written out in chunks. False once a write has failed.
    bool write(std::string_view bytes);
    enum class Commit { Replaced, Failed, Unflushed };
    // Writes the rest, flushes the file to disk, closes it, renames it over the target and
    // flushes the folder. Failed when a step up to the rename failed: the target is then
    // unchanged. Unflushed when the folder could not be flushed: the target is the new
    // file, but a power cut may still undo the rename.
    Commit commit();

  private:
    bool writeBuffer();

    std::string m_target;
    std::string m_temp;
    std::string m_folder = ".";
    int m_fd = -1;
    bool m_created = false;
    bool m_failed = false;
    bool m_renamed = false;
    std::string m_buffer;
};
