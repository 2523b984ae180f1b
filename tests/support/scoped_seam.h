#pragma once
// The seams' backends as the tests install them: for a scope, with the one before put
// back at its end, also when a failed assertion leaves the test early; and every seam at
// its default again, which the fixtures do in TearDown as a net.

#include <functional>

#include "host/today.h"

class Downloader;
class FileCalls;
class FileChooser;
class FontChooser;
class HelpViewer;
class MessageBoxBackend;
class PrinterBackend;
class ProcessStarter;
class Settings;

class ScopedSeam {
  public:
    // The backend, which must outlive the scope.
    explicit ScopedSeam(MessageBoxBackend& box);
    explicit ScopedSeam(FileCalls& calls);
    explicit ScopedSeam(PrinterBackend& printer);
    explicit ScopedSeam(FileChooser& chooser);
    explicit ScopedSeam(FontChooser& chooser);
    explicit ScopedSeam(HelpViewer& viewer);
    explicit ScopedSeam(ProcessStarter& starter);
    explicit ScopedSeam(Settings& settings);
    explicit ScopedSeam(Downloader& downloader);
    // The date fixed; the clock again after.
    explicit ScopedSeam(YearMonth today);
    ~ScopedSeam();
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

  private:
    std::function<void()> m_restore;
};

// Every seam back at its default backend: standard error, no wait cursor, the POSIX
// calls, no printer, choosers that cancel, no help or browser, no settings, no downloads,
// the clock.
void resetSeams();
