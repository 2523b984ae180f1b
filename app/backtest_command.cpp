#include "app/backtest_command.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "data/numbers_dat.h"
#include "data/numinfo.h"
#include "fortune/backtest.h"
#include "fortune/fortune.h"
#include "shell/range_dialog.h"
#include "surface/msgbox.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kPlayNames[] = {"straight", "box", "set", "mini"};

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

} // namespace

int runBacktestCommand(const std::vector<std::string>& args) {
    std::optional<std::string> range;
    int play = 0;
    int game = 0;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return invalid();
        const std::string& value = args[i + 1];
        if (args[i] == "--range" && !range) {
            range = value;
        } else if (args[i] == "--play" && play == 0) {
            for (int p = 0; p < 4; ++p)
                if (value == kPlayNames[p])
                    play = p + 1;
            if (play == 0)
                return invalid();
        } else if (args[i] == "--game" && game == 0 && (value == "3" || value == "4")) {
            game = value[0] - '0';
        } else {
            return invalid();
        }
    }
    if (play == 0)
        play = kPlayBox;
    if (game == 0)
        game = 3;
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
        if (*parsed != 0)
            used = *parsed;
    }
    const Backtest bt = runBacktest(pnuminfotop, tkaisu, used, game, play);
    freeNumInfo();

    Json methods = Json::array();
    for (int m = 0; m < 7; ++m) {
        Json entry = {{"method", m + 1}};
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
