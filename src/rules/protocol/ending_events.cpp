/*
 * Carries one number for each event, a championship's id in 64 unsigned bits or the stop time as
 * an int, under the same key in `Write` and `Read`.
 */
#include "rules/protocol/ending_events.h"

#include "core/json.h"

namespace Tavro::Protocol {

Json ChampionshipForcedEnded::Write() const {
    return Json::Map{{"cid", championship}};
}

ChampionshipForcedEnded ChampionshipForcedEnded::Read(const Json& params) {
    return {.championship = params.GetUInt64("cid")};
}

Json ShutdownAnnounced::Write() const {
    return Json::Map{{"time", time}};
}

ShutdownAnnounced ShutdownAnnounced::Read(const Json& params) {
    return {.time = params.GetInt("time")};
}

}  // namespace Tavro::Protocol
