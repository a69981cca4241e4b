/*
 * Derives the running season from the clock and the catalogue's epoch and length, so that no
 * season has to be started or stored for the world.
 */
#include "server/world/season.h"

#include <algorithm>

#include "server/catalogue/catalogue.h"

namespace Tavro::Server {
namespace {

constexpr int kMaxProgress = 160;

int LengthOf(const Json& rules) {
    return rules.GetInt("days") * 86400;
}

}  // namespace

int CurrentSeason(const World& world) {
    const Json& rules = world.catalogue().files.season;
    // With 30 days a season lasts 2592000 seconds, so 2600000 seconds after the epoch it is season
    // 2.
    return (world.now() - rules.GetInt("epoch")) / LengthOf(rules) + 1;
}

Json DescribeSeason(const World& world, int season) {
    const Json& rules = world.catalogue().files.season;
    return Json::Map{{"id", season},
                     {"expire", rules.GetInt("epoch") + season * LengthOf(rules)},
                     {"stages", rules["stages"]}};
}

void AddSeasonProgress(const World& world, Player& player, int points) {
    // Points are dropped if the player's record still belongs to an earlier season.
    if (player.season.season == CurrentSeason(world)) {
        player.season.progress = std::min(player.season.progress + points, kMaxProgress);
    }
}

}  // namespace Tavro::Server
