#include "server/matches/rivals.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "server/catalogue/catalogue.h"
#include "server/world/drivers.h"

namespace Tavro::Server {
namespace {

/// Of the strength that the drivers of an arena show in their profiles.
constexpr float kParStrength = 0.88f;
constexpr float kPullOfTheArena = 0.25f;
// As shares of the player's time.
constexpr float kMaxRivalAdvantage = 0.006f;
constexpr float kMaxPlayerAdvantage = 0.01f;
/// Over a beginner's first points of rating the rival's car is slower by up to this share of the player's
/// time: all of it at the first race and none once the rating has come to `kBeginnersUntil`, so that a
/// newcomer who still shifts late and forgets the nitro wins now and then.
constexpr float kBeginnersGift = 0.05f;
constexpr int kBeginnersUntil = 100;

constexpr int kCandidateCount = 16;

/// Decks of one strength differ widely, so this searches by strength and keeps the best of all it has tried.
Loadout FindLoadout(const Catalogue& catalogue, Random& random, float targetTime, float strength) {
    Loadout best;
    float bestMiss = targetTime;
    for (int i = 0; i < kCandidateCount; ++i) {
        const Loadout candidate = DrawLoadout(catalogue, random, strength);
        const float miss = ReferenceTime(catalogue, candidate) - targetTime;
        if (std::abs(miss) < bestMiss) {
            bestMiss = std::abs(miss);
            best = candidate;
        }
        strength = Clamp01(strength + miss / targetTime / 2);
    }
    return best;
}

Racer SeriesRival(const World& world, int series, int stage) {
    const Catalogue& catalogue = world.catalogue();
    const Json& rival = SeriesStage(catalogue, series, stage)["rival"];
    Random random(static_cast<std::uint64_t>(series * 100 + stage));
    const PlayerID driver = 1 + random.Index(catalogue.files.drivers.GetUInt("count"));
    return {driver, FindLoadout(catalogue, random, rival.GetFloat("quarterTime"), 0.5f),
            rival.GetFloat("skill")};
}

}  // namespace

Racer DrawRival(World& world, const Racer& player) {
    const Catalogue& catalogue = world.catalogue();
    Random& random = world.random();
    const int rating = world.players().at(player.id).rating;
    const float strength = StrengthAt(catalogue, rating);

    const float own = ReferenceTime(catalogue, player.loadout);
    const float usual = ReferenceTime(catalogue, DrawLoadout(catalogue, random, strength * kParStrength));
    const float pull =
        std::clamp((usual - own) * kPullOfTheArena, -own * kMaxRivalAdvantage, own * kMaxPlayerAdvantage);
    const float gift =
        rating < kBeginnersUntil
            ? own * kBeginnersGift * (1 - static_cast<float>(rating) / static_cast<float>(kBeginnersUntil))
            : 0;
    const float skill = Lerp(0.3f, 0.45f, strength) + random.Range(-0.2f, 0.2f);
    return {DrawDriver(world, rating), FindLoadout(catalogue, random, own + pull + gift, strength), skill};
}

Racer DrawNovice(World& world) {
    return {DrawDriver(world, 0), DrawLoadout(world.catalogue(), world.random(), 0), 0.0f};
}

Racer ChampionshipRival(World& world, const Championship& championship) {
    std::vector<Standing> drivers = StandingsOf(world, championship);
    std::erase_if(drivers, [&](const Standing& each) { return !world.players().at(each.player).isComputer; });
    const Standing& rival = world.random().Pick(drivers);
    return {rival.player, *rival.entry.loadout, world.random().Range(0.5f, 0.9f)};
}

Match StageMatch(const World& world, const Racer& player, int series, int stage) {
    const Json& race = SeriesStage(world.catalogue(), series, stage)["race"];
    Match match{.kind = RaceKind::series,
                .info = {RaceType::drag, race.GetEnum<RaceLength>("_l"), race.GetEnum<MapID>("_m")},
                .racers = {player},
                .series = series,
                .stage = stage};
    if (race.GetInt("_s") == 0) {
        match.racers.push_back(SeriesRival(world, series, stage));
    }
    for (const char* key : {"target", "hcp"}) {
        if (const std::optional<MatchRule> rule = MatchRule::Parse(race[key])) {
            match.rules.push_back(*rule);
        }
    }
    return match;
}

}  // namespace Tavro::Server
