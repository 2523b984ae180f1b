// The default backends of the desktop seams: nothing is chosen, shown, started, kept or
// fetched.

#include "host/downloader.h"
#include "host/font_chooser.h"
#include "host/help_viewer.h"
#include "host/process_starter.h"
#include "host/settings.h"

namespace {

class NoFontChooser : public FontChooser {
  public:
    bool choose(LogFont&) override { return false; }
};

class NoHelpViewer : public HelpViewer {
  public:
    void showTopic(std::string_view) override {}
};

class NoProcessStarter : public ProcessStarter {
  public:
    std::string browserEntryCommand() override { return {}; }
    std::string browserVariable() override { return {}; }
    bool startDetached(const std::vector<std::string>&) override { return false; }
};

class NoSettings : public Settings {
  public:
    // The fallback comes back for every key, in line with setValue below, which refuses to store
    // anything. It is copied into a string of its own, so the result does not depend on the
    // caller's buffer.
    std::string value(std::string_view, std::string_view fallback) override {
        return std::string(fallback);
    }
    bool setValue(std::string_view, std::string_view) override { return false; }
};

class NoDownloader : public Downloader {
  public:
    std::vector<Fetched> fetch(std::span<const std::string> addresses) override {
        // One failed entry per address keeps the result as long as the request: three addresses
        // give three Network failures, and an empty span gives an empty vector.
        return std::vector<Fetched>(addresses.size(), {FetchFailure::Network, 0, {}, {}});
    }
};

NoFontChooser noChooser;
// Starts at the default and is never set to null, which is why fontChooser() can dereference it
// unchecked. The other four pairs keep the same rule.
FontChooser* currentChooser = &noChooser;
NoHelpViewer noViewer;
HelpViewer* currentViewer = &noViewer;
NoProcessStarter noStarter;
ProcessStarter* currentStarter = &noStarter;
NoSettings noSettings;
Settings* currentSettings = &noSettings;
NoDownloader noDownloader;
Downloader* currentDownloader = &noDownloader;

} // namespace

// Null puts the default back. Only the pointer is kept, so the caller still owns the backend and
// must replace it here before destroying it.
void setFontChooser(FontChooser* chooser) {
    currentChooser = chooser ? chooser : &noChooser;
}
FontChooser& fontChooser() {
    return *currentChooser;
}
void setHelpViewer(HelpViewer* viewer) {
    currentViewer = viewer ? viewer : &noViewer;
}
HelpViewer& helpViewer() {
    return *currentViewer;
}
void setProcessStarter(ProcessStarter* starter) {
    currentStarter = starter ? starter : &noStarter;
}
ProcessStarter& processStarter() {
    return *currentStarter;
}
void setSettings(Settings* settings) {
    currentSettings = settings ? settings : &noSettings;
}
Settings& settings() {
    return *currentSettings;
}
void setDownloader(Downloader* downloader) {
    currentDownloader = downloader ? downloader : &noDownloader;
}
// A reference obtained here does not follow a later setDownloader call.
Downloader& downloader() {
    return *currentDownloader;
}
