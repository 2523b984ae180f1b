#pragma once
// A data file rewritten safely: the new contents go to a temporary file beside it, which
// is flushed to disk and then renamed over the original in one step. The original is
// never opened for writing, so whatever fails, or wherever the program is stopped, it is
// afterwards either the old file or the new one, whole. The writers' lock (FileLock) is
// held from before the caller reads the file until the folder is flushed, so that a second
// program waits and the new contents rest on the file as it is.

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "entry/file_lock.h"

class ReplaceFile {
  public:
    // Both by bare name in the working directory. Takes the lock, waiting for another
    // writer at most the lock wait. When the target is a symbolic link, the file it points
    // at is the one replaced, and the temporary file and the lock are made beside it.
    ReplaceFile(const char* target, const char* temp);
    // An unfinished temporary file of its own is removed; then the lock is released.
    ~ReplaceFile();
    ReplaceFile(const ReplaceFile&) = delete;
    ReplaceFile& operator=(const ReplaceFile&) = delete;

    // The lock is held: the caller reads the target only now.
    bool locked() const { return m_lock && m_lock->held(); }
    // Removes whatever has the temporary file's name (a crashed writer's file: under the
    // lock no other writer is at work) and creates it anew. Call it after the target has
    // been read. False when the lock is not held, when the target exists but may not be
    // written (read-only: a rename would overrule that), or when any of this fails.
    bool open();
    // Appends bytes, written out in chunks. False once a write has failed.
    bool write(std::string_view bytes);
    enum class Commit { Replaced, Failed, Unflushed };
    // Writes the rest, flushes the file to disk, closes it, renames it over the target and
    // flushes the folder. Failed when a step up to the rename failed, also when the
    // temporary name no longer holds the file this writer made (a program that ignores the
    // lock put its own there, which is not moved): the target is then unchanged. Unflushed
    // when the folder could not be flushed: the target is the new file, but a power cut may
    // still undo the rename.
    Commit commit();
    // When the rewrite failed because a name it needs is taken by something it may not
    // remove (a folder named NUMTEMP.TMP or NUMBERS.LCK), that name; empty otherwise.
    const std::string& obstacle() const;

  private:
    bool writeBuffer();
    // The temporary name still holds the file this writer made.
    bool madeHere() const;

    std::string m_target;
    std::string m_temp;
    std::string m_folder = ".";
    std::optional<FileLock> m_lock;
    std::string m_obstacle;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_created = false;
    bool m_failed = false;
    bool m_renamed = false;
    std::string m_buffer;
};

// A failed rewrite told to the user: message 25 naming the obstacle, or message 6 when
// there is none. Shown once the ReplaceFile is gone, so that no message box keeps another
// program waiting for the lock.
void showRewriteFailure(std::string_view obstacle);
