#pragma once
// kazuyomi-report check: the stored amounts of NUMBERS.DAT against the prize rules.

#include <nlohmann/json.hpp>
#include <span>

#include "app/command_line.h"
#include "data/prize_rules.h"

// check: loads NUMBERS.DAT in the working directory and prints, as a JSON list, every
// rule a draw's amounts break. 0 when none does, 1 when some do, and when the load failed
// (its messages on standard error, nothing printed).
extern const Subcommand kCheckCommand;

// The findings as the check and import commands print them: a list of
// {"draw", "game", "rule", "amounts"}, the rule by its key.
nlohmann::ordered_json findingsJson(std::span<const AmountFinding> findings);
