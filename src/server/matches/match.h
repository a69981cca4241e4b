#pragma once

#include "server/race/race_setup.h"
#include "server/world/world.h"

namespace Tavro::Server {

struct Racer {
    PlayerID id = 0;
    Loadout loadout;
    /// Only a computer driver has one.
    std::optional<float> skill;
};

/// A race as the game server sees it: who drives what, and what hangs on the result.
struct Match {
    RaceKind kind = RaceKind::rating;
    RaceInfo info;
    /// By participant index. Whoever claimed it is first.
    std::vector<Racer> racers;
    std::vector<MatchRule> rules;
    int series = 0;
    int stage = 0;
    ChampionshipID championship = 0;
};

RaceSetup SetupOf(const Match& match, std::uint64_t seed);

/// Gives the players what they have earned, and returns what their result screens show of it.
RacePayout Settle(World& world, const Match& match, const RaceOutcome& outcome);

/// A stage of the career in the catalogue. Refuses one that is not there.
const Json& SeriesStage(const Catalogue& catalogue, int series, int stage);

}  // namespace Tavro::Server
