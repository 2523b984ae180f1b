#pragma once
// The fixture of every core test: a fresh temporary working directory (files are
// opened by bare name), the globals reset, and message boxes and the wait cursor
// recorded.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/headless/scripted_message_box.h"

// Frees the draw array and puts every global of the core back to its start value.
void resetGlobals();

// The real published history as a full-form NUMBERS.DAT, or "" when it is not beside
// the project.
std::string realDataPath();

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeFile(const std::string& name, std::string_view bytes);
    std::string readFile(const std::string& name);
    // Copies a file into the working directory under the given name.
    void copyIn(const std::string& from, const std::string& name);

    ScriptedMessageBox messages;
    CountingWaitCursor cursor;
    std::string dir;

private:
    std::string m_oldDir;
};
