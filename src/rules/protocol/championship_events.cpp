/*
 * Turns the championship events into keyed maps for the wire and back into structs. Each `Read`
 * takes the keys that its `Write` puts, so a key has to change in both together. The entry and the
 * rewards pass through as ready JSON, and their inner shape is not looked at here.
 */
#include "rules/protocol/championship_events.h"

namespace Tavro::Protocol {

Json ChampionshipEntryUpdated::Write() const {
    return Json::Map{{"cid", championship}, {"_prt", entry}};
}

ChampionshipEntryUpdated ChampionshipEntryUpdated::Read(const Json& params) {
    return {.championship = params.GetUInt64("cid"), .entry = params.GetJSON("_prt")};
}

Json ChampionshipEntrantCount::Write() const {
    return Json::Map{{"pool", pool}, {"cid", championship}, {"partCount", count}};
}

ChampionshipEntrantCount ChampionshipEntrantCount::Read(const Json& params) {
    return {.pool = params.GetInt("pool"),
            .championship = params.GetUInt64("cid"),
            .count = params.GetInt("partCount")};
}

Json ChampionshipEnded::Write() const {
    return Json::Map{{"rewards", rewards}};
}

ChampionshipEnded ChampionshipEnded::Read(const Json& params) {
    return {.rewards = params.GetJSON("rewards")};
}

}  // namespace Tavro::Protocol
