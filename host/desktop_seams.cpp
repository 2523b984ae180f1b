// The default backends of the desktop seams: nothing is chosen, shown or started.

#include "host/font_chooser.h"
#include "host/help_viewer.h"
#include "host/process_starter.h"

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
    std::string setting(std::string_view, std::string_view fallback) override {
        return std::string(fallback);
    }
    bool startDetached(const std::vector<std::string>&) override { return false; }
};

NoFontChooser noChooser;
FontChooser* currentChooser = &noChooser;
NoHelpViewer noViewer;
HelpViewer* currentViewer = &noViewer;
NoProcessStarter noStarter;
ProcessStarter* currentStarter = &noStarter;

} // namespace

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
