#pragma once
// The web browser the browser commands start, and the two pages they open.

#include <string>
#include <string_view>
#include <vector>

// The settings of the two pages, and the page each opens when it is not set. The support
// page has no address of its own until one is set: the command then shows the help's
// questions and answers, which is where support starts.
inline constexpr std::string_view kLotteryPageKey = "browser/lotteryPage";
inline constexpr std::string_view kLotteryPageDefault =
    "https://www.mizuhobank.co.jp/takarakuji/check/numbers/numbers3/index.html";
inline constexpr std::string_view kSupportPageKey = "browser/supportPage";

// The argument vector that starts the browser on address ("" for none): the desktop
// entry's command with its field codes filled in, else the first command of BROWSER
// (its %s filled in), else xdg-open. Without a page the plain xdg-open has nothing to
// open, and the vector is empty. The address is always one argument of its own.
std::vector<std::string> browserCommand(std::string_view entryCommand,
                                        std::string_view browserVariable, std::string_view address);
