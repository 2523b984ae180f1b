/*
 * Turns the parsed --range, --play and --game words into numbers, loads and evaluates the draw
 * history, and prints the simulated winnings as JSON. Mini play of Numbers 4 is refused before the
 * load, a bad range only after it. The history lives in shared globals (pnuminfotop, tkaisu) that
 * InitRtn fills and freeNumInfo releases, so the simulation has to run between those two calls.
 */
#include "app/backtest_command.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/backtest.h"
#include "fortune/fortune.h"
#include "shell/range_dialog.h"
#include "surface/msgbox.h"

using Json = nlohmann::ordered_json;

namespace {

// By way of play, from kPlayStraight.
constexpr std::string_view kPlayNames[] = {"straight", "box", "set", "mini"};
constexpr std::string_view kGames[] = {"3", "4"};

Json figures(const PlayFigures& f) {
    return {{"tickets", f.tickets},
            {"paid", f.paid},
            {"won", f.won},
            {"net", f.net},
            {"return_pct", f.returnPct},
            {"winning_draws", f.winningDraws},
            {"longest_dry", f.longestDry},
            {"running", f.running}};
}

int invalid() {
    SubMsgBox(4, 0);
    return 2;
}

int runBacktestCommand(const Arguments& arguments) {
    const std::optional<std::string> range = arguments.last("--range");
    const std::optional<std::string> playName = arguments.last("--play");
    // The position in kPlayNames plus one is the way of play: "set" is at index 2 and gives 3, and
    // kPlayNames[3 - 1] gives the name back for the output. The option's choices keep other words
    // out, so the search finds an entry.
    const int play =
        playName ? int(std::ranges::find(kPlayNames, *playName) - kPlayNames) + 1 : kPlayBox;
    const int game = arguments.last("--game") == "4" ? 4 : 3;
    if (play == kPlayMini && game == 4)
        return invalid();

    if (InitRtn() != 1)
        return 1;
    InitTblMak();
    uint16_t used = tkaisu;
    if (range) {
        const std::optional<uint16_t> parsed = parseRange(*range);
        if (!parsed) {
            freeNumInfo();
            return invalid();
        }
        // A parsed 0 is valid and leaves all loaded draws in use, just as a missing --range does.
        if (*parsed != 0)
            used = *parsed;
    }
    const Backtest bt = runBacktest(pnuminfotop, tkaisu, used, game, play);
    freeNumInfo();

    Json methods = Json::array();
    for (int m = 0; m < 7; ++m) {
        Json entry = {{"method", m + 1}};
        // The figures join the object after "method", which stays first because ordered_json keeps
        // insertion order.
        entry.update(figures(bt.methods[m]));
        methods.push_back(std::move(entry));
    }
    const Json document = {
        {"game", game},
        {"play", kPlayNames[play - 1]},
        {"range", used},
        {"methods", std::move(methods)},
        {"random", {{"mean", figures(bt.mean)}, {"p5", figures(bt.p5)}, {"p95", figures(bt.p95)}}}};
    std::cout << document.dump() << '\n';
    return 0;
}

constexpr OptionRow kOptions[] = {
    kRangeOption,
    {"--play", "", "PLAY", kPlayNames, Repeat::Once,
     "backtest: straight, box (the default), set or mini"},
    {"--game", "", "GAME", kGames, Repeat::Once, "backtest: Numbers 3 (the default) or Numbers 4"},
};

} // namespace

const Subcommand kBacktestCommand{"backtest", "", kOptions,
                                  "each method's yen won or lost, against random tickets, as JSON",
                                  runBacktestCommand};
