#pragma once
// The desktop seams for tests: a font chooser that answers from a script, a help viewer
// that records its keywords, a process starter that records what would have started,
// settings held in memory and a downloader that answers from a script.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/downloader.h"
#include "host/font_chooser.h"
#include "host/help_viewer.h"
#include "host/process_starter.h"
#include "host/settings.h"

class ScriptedFontChooser : public FontChooser {
  public:
    // OK with answer when it is set, else cancel.
    bool choose(LogFont& font) override;

    std::optional<LogFont> answer;
    std::vector<LogFont> offered; // the description each dialog opened with
};

class RecordingHelpViewer : public HelpViewer {
  public:
    void showTopic(std::string_view keyword) override { keywords.emplace_back(keyword); }

    std::vector<std::string> keywords;
};

class RecordingProcessStarter : public ProcessStarter {
  public:
    std::string browserEntryCommand() override { return entryCommand; }
    std::string browserVariable() override { return variable; }
    bool startDetached(const std::vector<std::string>& argv) override;

    std::string entryCommand;
    std::string variable;
    std::vector<std::vector<std::string>> started;
};

class MemorySettings : public Settings {
  public:
    std::string value(std::string_view key, std::string_view fallback) override;
    // Stores the value unless failing is set.
    bool setValue(std::string_view key, std::string_view value) override;

    std::map<std::string, std::string, std::less<>> values;
    bool failing = false;
};

class ScriptedDownloader : public Downloader {
  public:
    // Each address's answer from answers; an address without one is a 404.
    std::vector<Fetched> fetch(std::span<const std::string> addresses) override;

    std::map<std::string, Fetched, std::less<>> answers;
    std::vector<std::vector<std::string>> asked; // the addresses of each fetch
};
