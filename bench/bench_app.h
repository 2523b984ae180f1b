#pragma once
// What the drawing benchmarks share: the application they draw with, and a history of
// draws loaded as at start in a working directory of its own.

#include <filesystem>

#include "platform/headless/scripted_message_box.h"

// The application, offscreen, with widgets, made once.
void ensureGuiApplication();

// A synthetic history of draws in a fresh working directory, loaded and evaluated; the
// old directory and the message box come back when it goes.
class BenchHistory {
  public:
    explicit BenchHistory(int draws);
    ~BenchHistory();
    BenchHistory(const BenchHistory&) = delete;
    BenchHistory& operator=(const BenchHistory&) = delete;

    // False when the history did not load.
    bool loaded() const { return m_loaded; }
    const std::filesystem::path dir;

  private:
    std::filesystem::path m_oldDir;
    ScriptedMessageBox m_messages;
    bool m_loaded = false;
};
