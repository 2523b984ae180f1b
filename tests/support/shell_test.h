#pragma once
// The fixture of the headless shell tests: NumbersWindow on a headless MDI client and a
// scripted dialog host, started as the program starts.

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_mdi.h"
#include "shell/numbers_window.h"
#include "tests/support/core_test.h"

// Draws with varied winning numbers and fixed prizes.
inline std::vector<FixtureDraw> fixtureDraws(int count) {
    std::vector<FixtureDraw> out;
    for (int i = 0; i < count; ++i)
        out.push_back({std::to_string(100 + i * 37 % 900), 90000,
                       std::to_string(1000 + i * 731 % 9000), 800000});
    return out;
}

class ShellFixture : public CoreTest {
  protected:
    // Starts the shell as the program does: the draws load before any window exists.
    NumbersWindow& start() {
        window = std::make_unique<NumbersWindow>(mdi, dialogs);
        window->EvCreate();
        window->SetupWindow();
        return *window;
    }
    NumbersWindow& startWith(int count) {
        writeFile("NUMBERS.DAT", compactFile(fixtureDraws(count)));
        return start();
    }
    bool enabled(uint16_t id) {
        TCommandEnabler ce{id};
        window->commandEnable(ce);
        return ce.enabled;
    }

    HeadlessMdi mdi;
    ScriptedDialogHost dialogs;
    std::unique_ptr<NumbersWindow> window;
};
