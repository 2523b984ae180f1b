/*
 * Swaps a host backend for a test's own and undoes the swap when the scope ends. swapIn takes the
 * seam's setter and getter, notes the current backend, installs the new one and returns the
 * function that the destructor calls. Nested scopes on one seam therefore unwind to the backend
 * each of them found.
 */
#include "tests/support/scoped_seam.h"

#include <optional>

#include "host/downloader.h"
#include "host/file_calls.h"
#include "host/file_chooser.h"
#include "host/font_chooser.h"
#include "host/help_viewer.h"
#include "host/message_box.h"
#include "host/printer.h"
#include "host/process_starter.h"
#include "host/settings.h"
#include "host/wait_cursor.h"

namespace {

// Installs backend and returns what puts the one before it back.
template <class Backend>
std::function<void()> swapIn(void (*install)(Backend*), Backend& (*current)(), Backend& backend) {
    // Read before the install, or the address kept would be that of the new backend.
    Backend* before = &current();
    install(&backend);
    return [install, before] { install(before); };
}

} // namespace

ScopedSeam::ScopedSeam(MessageBoxBackend& box)
    : m_restore(swapIn(setMessageBoxBackend, messageBoxBackend, box)) {}
ScopedSeam::ScopedSeam(FileCalls& calls) : m_restore(swapIn(setFileCalls, fileCalls, calls)) {}
ScopedSeam::ScopedSeam(PrinterBackend& printer)
    : m_restore(swapIn(setPrinterBackend, printerBackend, printer)) {}
ScopedSeam::ScopedSeam(FileChooser& chooser)
    : m_restore(swapIn(setFileChooser, fileChooser, chooser)) {}
ScopedSeam::ScopedSeam(FontChooser& chooser)
    : m_restore(swapIn(setFontChooser, fontChooser, chooser)) {}
ScopedSeam::ScopedSeam(HelpViewer& viewer) : m_restore(swapIn(setHelpViewer, helpViewer, viewer)) {}
ScopedSeam::ScopedSeam(ProcessStarter& starter)
    : m_restore(swapIn(setProcessStarter, processStarter, starter)) {}
ScopedSeam::ScopedSeam(Settings& kept) : m_restore(swapIn(setSettings, settings, kept)) {}
ScopedSeam::ScopedSeam(Downloader& fetcher)
    : m_restore(swapIn(setDownloader, downloader, fetcher)) {}

// The earlier date is not remembered: an inner date scope ends at the clock, even inside an outer
// one.
ScopedSeam::ScopedSeam(YearMonth today) : m_restore([] { setToday(std::nullopt); }) {
    setToday(today);
}

ScopedSeam::~ScopedSeam() {
    m_restore();
}

void resetSeams() {
    setMessageBoxBackend(nullptr);
    // ScopedSeam has no constructor for the wait cursor, so this call is what undoes a test's
    // cursor backend.
    setWaitCursorBackend(nullptr);
    setFileCalls(nullptr);
    setPrinterBackend(nullptr);
    setFileChooser(nullptr);
    setFontChooser(nullptr);
    setHelpViewer(nullptr);
    setProcessStarter(nullptr);
    setSettings(nullptr);
    setDownloader(nullptr);
    setToday(std::nullopt);
}
