/*
 * Turns the server's JSON for a profile into plain values, with a nested parser for the deck, car,
 * clan and statistics.
 */
#include "game/player/full_player_data.h"

#include <fmt/core.h>

#include "catalogues/thousandths.h"
#include "core/json.h"
#include "framework/dev_tools.h"

namespace Tavro {

// The three records are sent as integers and go through FromThousandths to become floats. The
// counts are taken as they come.
PlayerStatistic PlayerStatistic::Parse(const Json& source) {
    return {.winsCount = source.GetInt("wins"),
            .raceCount = source.GetInt("races"),
            .chestOpened = source.GetInt("chests"),
            .quests = source.GetInt("quests"),
            .offers = source.GetInt("offers"),
            .cardUpdateCount = source.GetInt("cardUpdateCount"),
            .carsCount = source.GetInt("carsCount"),
            .bestQuarter = FromThousandths(source.GetInt("bestTimeQ")),
            .bestMile = FromThousandths(source.GetInt("bestTimeM")),
            .bestSpeed = FromThousandths(source.GetInt("bestSpeed"))};
}

void FullPlayerData::Parse(const Json& source) {
    // A profile can do without a clan, and even without its common part, but not without these.
    for (const char* needed : {"car", "stats"}) {
        // A missing key is reported but does not end the parse by an early return; the reads below
        // still ask for it.
        if (!source.TryGetJSON(needed)) {
            DevTools::Report("Bad profile", fmt::format("no \"{}\"", needed), ReportLevel::error);
        }
    }
    const Json& common = source.GetJSON("common");
    // From here every field is assigned, so an object that is parsed again keeps nothing from the
    // profile it held before.
    uid = common.GetUInt64("uid");
    name = common.GetString("name");
    mmr = common.GetInt("mmr");
    maxArena = common.GetInt("maxArena");
    totalDonation = common.GetInt("totalDonation");
    activeDeck = DeckSnapshot::Parse(source.GetJSON("deck"));
    activeCar = CarInfo::Parse(source.GetJSON("car"));
    playerClanData = PlayerClanData::Parse(source.GetJSON("clan"));
    statistic = PlayerStatistic::Parse(source.GetJSON("stats"));
}

}  // namespace Tavro
