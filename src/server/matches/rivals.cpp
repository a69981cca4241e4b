#include "server/matches/rivals.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "core/numbers.h"
#include "server/catalogue/catalogue.h"
#include "server/world/drivers.h"
#include "server/world/garage.h"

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

/// The drivers among whom a rival is drawn.
constexpr std::size_t kOwnerChoice = 3;

struct Found {
    Loadout loadout;
    float strength = 0;
};

/// Decks of one strength differ widely, so this searches by strength and keeps the best of all it has tried.
/// Without a driver it tries any car; with one, only that driver's own.
Found FindLoadout(const Catalogue& catalogue, Random& random, float targetTime, float strength,
                  const Player* driver = nullptr) {
    Found best;
    float bestMiss = targetTime;
    for (int i = 0; i < kCandidateCount; ++i) {
        const Loadout candidate = driver ? DrawDeck(catalogue, random, *driver, strength)
                                         : DrawLoadout(catalogue, random, strength);
        const float miss = ReferenceTime(catalogue, candidate) - targetTime;
        if (std::abs(miss) < bestMiss) {
            bestMiss = std::abs(miss);
            best = {candidate, strength};
        }
        strength = Clamp01(strength + miss / targetTime / 2);
    }
    return best;
}

/// The driver who stands for a car that was found to take `targetTime`: one who owns that model, else one who
/// owns a car of its class, nearest among them by `distance`. The driver comes in their own car and look,
/// so that each driver is met in one car only and has the rating that goes with it; a car other than the one
/// found gets a deck of its own for that time.
template <class Distance>
std::optional<Racer> OwnerOf(const World& world, const Found& found, float targetTime, Random& random,
                             Distance distance) {
    const Catalogue& catalogue = world.catalogue();
    const CarClass wanted = catalogue.cars.GetPrefab(found.loadout.car)->carClass;
    // Other models of the class come after every owner of the model itself.
    std::vector<std::tuple<bool, float, PlayerID>> owners;
    for (const auto& [id, driver] : world.players()) {
        if (driver.isComputer && catalogue.cars.GetPrefab(driver.garage.activeCar)->carClass == wanted) {
            owners.emplace_back(driver.garage.activeCar != found.loadout.car, distance(driver), id);
        }
    }
    if (owners.empty()) {
        return {};
    }
    std::ranges::sort(owners);
    const std::size_t sameModel = static_cast<std::size_t>(
        std::ranges::count_if(owners, [](const auto& owner) { return !std::get<0>(owner); }));
    const std::size_t choice = std::min(kOwnerChoice, sameModel > 0 ? sameModel : owners.size());
    const Player& driver = world.players().at(std::get<2>(owners.at(random.Index(choice))));
    if (driver.garage.activeCar != found.loadout.car) {
        return Racer{
            driver.id, FindLoadout(catalogue, random, targetTime, found.strength, &driver).loadout, {}};
    }
    Loadout loadout = LoadoutOf(catalogue, driver, driver.garage.activeCar);
    loadout.deck = found.loadout.deck;
    return Racer{driver.id, std::move(loadout), {}};
}

Racer SeriesRival(const World& world, int series, int stage) {
    const Catalogue& catalogue = world.catalogue();
    const Json& rival = SeriesStage(catalogue, series, stage)["rival"];
    Random random(static_cast<std::uint64_t>(series * 100 + stage));
    const float targetTime = rival.GetFloat("quarterTime");
    const Found found = FindLoadout(catalogue, random, targetTime, 0.5f);
    // A stage's rival is as far on as the car that the stage gives them.
    std::optional<Racer> owner = OwnerOf(world, found, targetTime, random, [&](const Player& driver) {
        return std::abs(StrengthAt(catalogue, driver.rating) - found.strength);
    });
    if (!owner) {
        owner = Racer{1 + random.Index(catalogue.files.drivers.GetUInt("count")), found.loadout, {}};
    }
    owner->skill = rival.GetFloat("skill");
    return *owner;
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
    const float targetTime = own + pull + gift;
    const Found found = FindLoadout(catalogue, random, targetTime, strength);
    std::optional<Racer> owner = OwnerOf(world, found, targetTime, random, [&](const Player& driver) {
        return static_cast<float>(std::abs(driver.rating - rating));
    });
    if (!owner) {
        owner = Racer{DrawDriver(world, rating), found.loadout, {}};
    }
    owner->skill = skill;
    return *owner;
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
