/*
 * Runs the prize rules over the loaded draws and prints the broken ones as a JSON list;
 * findingsJson has external linkage because the import command builds its "suspect" list with it.
 */
#include "app/check_command.h"

#include <iostream>

#include "data/numbers_dat.h"
#include "data/numinfo.h"

using Json = nlohmann::ordered_json;

Json findingsJson(std::span<const AmountFinding> findings) {
    Json list = Json::array();
    for (const AmountFinding& f : findings) {
        Json item(Json::value_t::object);
        item["draw"] = f.draw;
        item["game"] = f.game;
        item["rule"] = ruleKey(f.rule);
        item["amounts"] = f.amounts;
        list.push_back(std::move(item));
    }
    return list;
}

namespace {

int runCheck(const Arguments&) {
    if (InitRtn() != 1) {
        freeNumInfo();
        return 1;
    }
    const std::vector<AmountFinding> findings = checkAmounts(pnuminfotop, tkaisu, usefilfmt == 1);
    freeNumInfo();
    std::cout << findingsJson(findings).dump() << '\n';
    // Findings give status 1 too, so a script tells them from a failed load by the list on
    // standard output.
    return findings.empty() ? 0 : 1;
}

} // namespace

const Subcommand kCheckCommand{
    "check", "", {}, "the stored amounts against the prize rules, as JSON", runCheck};
