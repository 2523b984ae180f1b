#include "platform/headless/scripted_desktop.h"

bool ScriptedFontChooser::choose(LogFont& font) {
    offered.push_back(font);
    if (!answer)
        return false;
    font = *answer;
    return true;
}

std::string RecordingProcessStarter::setting(std::string_view key, std::string_view fallback) {
    const auto it = settings.find(key);
    return it == settings.end() ? std::string(fallback) : it->second;
}

bool RecordingProcessStarter::startDetached(const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
}
