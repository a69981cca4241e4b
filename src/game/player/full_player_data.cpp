#include "game/player/full_player_data.h"

#include "core/json.h"
#include "game/thousandths.h"

namespace Tavro {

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
    const Json& common = source.GetJSON("common");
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
