/*
 * Builds the starting state of a player from the catalogue's rules and, once the first rated race
 * is over, hands out its chest and records the lesson as learnt.
 */
#include "server/world/newcomer.h"

#include "server/catalogue/catalogue.h"
#include "server/world/chests.h"
#include "server/world/progress.h"
#include "server/world/season.h"

namespace Tavro::Server {

Player& AddNewcomer(World& world) {
    const Json& rules = world.catalogue().files.newcomer;
    Player& player = world.AddPlayer();
    // AddPlayer has already given the id, so player 1234 is called usr1234.
    player.name = "usr" + std::to_string(player.id);
    player.account.since = world.now();
    player.silver = rules.GetInt("silver");
    player.gold = rules.GetInt("gold");
    player.tickets = rules.GetInt("tickets");
    player.season.season = CurrentSeason(world);
    for (const Json& paint : rules["paints"]) {
        player.garage.paints.insert(PaintID{paint.AsInt()});
    }
    for (const Json& disc : rules["discs"]) {
        player.garage.discs.insert(disc.AsInt());
    }
    return player;
}

void FinishFirstRatedRace(World& world, Player& player) {
    // LearnFeature sets this flag at the end, so a second call does nothing. Only the first slot
    // is looked at, and a chest already there is kept.
    if (!player.Knows(PlayerFlagFeature::gameFirstMmrRace)) {
        // A win has brought the chest already, but the next lesson needs one after a loss too.
        if (player.chests.front().state == BoxSlotState::empty) {
            PlaceChest(world, player, {ChestType::newbie, 1});
        }
        LearnFeature(world, player, PlayerFlagFeature::gameFirstMmrRace);
    }
}

}  // namespace Tavro::Server
