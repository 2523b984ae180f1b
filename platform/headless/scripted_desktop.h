#pragma once
// The desktop seams for tests: a font chooser that answers from a script, a help viewer
// that records its keywords and a process starter that records what would have started.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/font_chooser.h"
#include "host/help_viewer.h"
#include "host/process_starter.h"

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
    std::string setting(std::string_view key, std::string_view fallback) override;
    bool startDetached(const std::vector<std::string>& argv) override;

    std::string entryCommand;
    std::string variable;
    std::map<std::string, std::string, std::less<>> settings;
    std::vector<std::vector<std::string>> started;
};
