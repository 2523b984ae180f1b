/*
 * Answers desktop requests from members the test fills beforehand, and keeps font, process and
 * download requests for it to read afterwards. These requests are logged before the answer is
 * chosen, so a cancelled dialog or an unknown address is recorded too.
 */
#include "platform/headless/scripted_desktop.h"

bool ScriptedFontChooser::choose(LogFont& font) {
    offered.push_back(font);
    if (!answer)
        return false;
    // Copied, not consumed: later dialogs get the same answer until the test changes it. On cancel
    // font stays as it was.
    font = *answer;
    return true;
}

bool RecordingProcessStarter::startDetached(const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
}

std::string MemorySettings::value(std::string_view key, std::string_view fallback) {
    const auto it = values.find(key);
    return it == values.end() ? std::string(fallback) : it->second;
}

bool MemorySettings::setValue(std::string_view key, std::string_view value) {
    if (failing)
        return false;
    values.insert_or_assign(std::string(key), std::string(value));
    return true;
}

std::vector<Fetched> ScriptedDownloader::fetch(std::span<const std::string> addresses) {
    asked.emplace_back(addresses.begin(), addresses.end());
    std::vector<Fetched> out;
    for (const std::string& address : addresses) {
        const auto it = answers.find(address);
        // One result per address, in the order asked and with duplicates repeated, so results
        // match addresses by index.
        out.push_back(it == answers.end() ? Fetched{FetchFailure::Status, 404, {}, {}}
                                          : it->second);
    }
    return out;
}
