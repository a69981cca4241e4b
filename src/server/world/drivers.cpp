/*
 * Fills the world with computer drivers and their clans, and draws cars, decks and opponents for a
 * given rating or strength. Populate settles a rating for each name, turns it into a strength with
 * StrengthAt, has BuildGarage choose a car and fill a deck to match, and then invents statistics
 * from a simulated run with that garage. Clans come last, because their members are picked from
 * the drivers already in the world. DrawLoadout and DrawDeck use the same steps on a temporary
 * player, so nothing of theirs is stored in the world.
 */
#include "server/world/drivers.h"

#include <cmath>

#include "core/numbers.h"
#include "server/race/race_server.h"
#include "server/world/clan_life.h"
#include "server/world/draw.h"
#include "server/world/garage.h"

namespace Tavro::Server {
namespace {

// Population draws come from one generator with this seed, so their sequence decides the outcome.
// One draw more or fewer, or a changed order, gives different results to every driver that
// follows.
constexpr std::uint64_t kPopulationSeed = 402;
constexpr int kTopRating = 3300;
// Test runs share this one skill, so at the same length their times differ by car and deck and not
// by driver.
constexpr float kSteadySkill = 0.8f;
constexpr std::size_t kNeighbourCount = 12;

RaceResult SteadyRun(const Catalogue& catalogue, const Loadout& loadout, RaceLength length) {
    const RaceSetup setup{.kind = RaceKind::test,
                          .info = {.length = length},
                          .entrants = {{loadout.car, loadout.deck, kSteadySkill}}};
    // The setup has a single entrant, so the first racer is the one asked about.
    return SimulateRace(catalogue.cards, catalogue.cars, setup).racers[0].result;
}

// Puts the card into the deck if there is room for it. It never replaces a card, so whoever calls
// it first with a card for a slot wins.
void Install(const CardCatalogue& cards, DeckCards& deck, const CardPrefab& card) {
    if (!card.isEquipment()) {
        const auto slot = static_cast<DeckSlot>(card.Type);
        const CardPrefab* engine = cards.GetPrefab(ValueAt(deck, DeckSlot::engine));
        // A part without an engine type fits any engine. The others must match the engine in the
        // deck, and while there is none, L4 is assumed.
        const bool fits = card.engineType == EngineType::unknown || slot == DeckSlot::engine ||
                          card.engineType == (engine ? engine->engineType : EngineType::L4);
        if (fits) {
            deck.emplace(slot, card.Id);
        }
        return;
    }
    for (const DeckSlot slot : kEquipmentSlots) {
        // Equipment goes into the first free slot, but the search stops at a card of the same
        // type. With types A and B in the first two slots, another A stops at the first and is
        // dropped, while a C goes on to the third. If other types fill the slots, the card is left
        // out.
        if (deck.emplace(slot, card.Id).second || cards.GetPrefab(deck[slot])->Type == card.Type) {
            return;
        }
    }
}

void ChooseCar(const Catalogue& catalogue, Random& random, Garage& garage, int arena) {
    const auto isRecent = [&](CarPrefabID id) {
        return static_cast<int>(catalogue.cars.GetPrefab(id)->carClass) >= arena - 1;
    };
    // For arena 5 this keeps cars of class 4 and up. If the arena has none, its older cars stay in
    // the draw.
    const std::vector<CarPrefabID> cars = Preferring(catalogue.CarsOf(arena), isRecent);
    const CarPrefab& car = *catalogue.cars.GetPrefab(random.Pick(cars));
    CarVisual look = (arena > 1 ? random.Pick(car.skinVariants) : car.skinVariants.front()).defaultVisual;
    if (random.Chance(0.6f)) {
        look.paintBody = PaintID{random.Range(1, static_cast<int>(PaintID::gloss_sky) + 1)};
    }
    garage.activeCar = car.prefabID;
    // The drawn body is stored as the active one together with its look. LookOf then finds the new
    // paint here; without the entry it would return the default look.
    garage.cars[car.prefabID] = {true, look.variant, {{look.variant, look}}};
}

/// A past that fits the rating.
void InventHistory(const Catalogue& catalogue, Random& random, Player& driver) {
    using enum StatisticMetric;
    // The other counts are derived from this one, so that they agree with each other. A rating of
    // 1400 gives 5 + 200 = 205 races before the random extra, and from 205 races follow 136 opened
    // chests and 41 quests.
    const int races = 5 + driver.rating / 7 + random.Range(0, 20);
    // The best time and speed come from a real simulation of the driver's own car and deck, so the
    // garage must be built before this.
    const RaceResult best =
        SteadyRun(catalogue, LoadoutOf(catalogue, driver, driver.garage.activeCar), RaceLength::quarter);
    driver.statistics = {
        {raceCount, races},
        {winsCount, races * random.Range(50, 65) / 100},
        {chestOpened, races * 2 / 3},
        {questComplited, races / 5},
        {offerBought, races / 9},
        {cardUpdateCount, races / 2},
        {carsCount, driver.maxArena + random.Range(0, driver.maxArena)},
        {bestTime_Quarter, AddHalfAndTruncate(best.finishTime * 1000)},
        {bestSpeed, AddHalfAndTruncate(best.finishSpeed * 1000)},
    };
    driver.totalDonation = random.Range(0, races * 3);
}

std::vector<std::string> DrawNames(const Json& rules, Random& random) {
    std::vector<std::string> names;
    for (const Json& first : rules["firstParts"]) {
        for (const Json& second : rules["secondParts"]) {
            names.push_back(first.AsString() + second.AsString());
        }
    }
    random.Shuffle(names);
    // Shuffling before the cut mixes the first and second parts. The smaller of the two sizes is
    // taken because resize would otherwise add empty names.
    names.resize(std::min<std::size_t>(names.size(), rules.GetUInt("count")));
    return names;
}

void FoundClan(World& world, const Json& rules) {
    Clan& clan = world.AddClan();
    clan.name = rules.GetString("name");
    clan.info = rules.GetString("info");
    clan.privacy = rules.GetEnum<ClanPrivacy>("privacy");
    clan.ratingThreshold = rules.GetInt("rt");
    clan.region = rules.GetInt("loc");

    std::vector<PlayerID> candidates;
    for (const auto& [id, driver] : world.players()) {
        // Drivers already in a clan are passed over, so clans founded earlier have the first
        // choice.
        if (driver.isComputer && driver.rating >= clan.ratingThreshold && !world.ClanOf(id)) {
            candidates.push_back(id);
        }
    }
    // Seeded by the clan's id, so the same clan draws the same members from the same candidates.
    Random(clan.id).Shuffle(candidates);
    candidates.resize(std::min<std::size_t>(candidates.size(), rules.GetUInt("members")));
    constexpr std::array kRoles{ClanRole::head,    ClanRole::viceHead, ClanRole::recruter,
                                ClanRole::veteran, ClanRole::veteran,  ClanRole::newbie};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Roles go by place in the shuffled list, and from the sixth member on everyone takes the
        // last role: place 9 becomes min(9, 5) = 5, a newbie.
        clan.members[candidates[i]].role = kRoles[std::min(i, kRoles.size() - 1)];
    }
    StartTheChat(world, clan);
}

/// Cards of about that strength, on the first deck.
void FillDeck(const Catalogue& catalogue, Random& random, Player& player, float strength) {
    const float arenasPassed = strength * static_cast<float>(catalogue.arenaCount());

    // Engines first, because other parts must match them; otherwise the newest, because a slot is filled
    // once.
    std::vector<const CardPrefab*> cards;
    for (const CardPrefab& card : catalogue.cards.prefabs()) {
        cards.push_back(&card);
    }
    // Descending order puts true before false, hence engines first, and then higher arenas before
    // lower ones. The sort is stable, so ties keep the catalogue's order and the draws stay
    // repeatable.
    std::ranges::stable_sort(cards, std::greater(), [](const CardPrefab* card) {
        return std::pair(card->Type == CardType::engine, card->UnlockArena);
    });
    for (const CardPrefab* card : cards) {
        // With 4.5 arenas passed, a card of arena 5 has age 0.5: a common one is owned with chance
        // 0.5, a rarer one with 0.35. Older cards come closer to certain, and a card of arena 6
        // has a negative age.
        const float age = arenasPassed - static_cast<float>(card->UnlockArena - 1);
        if (card->Tier != CardTier::none &&
            random.Chance(age * (card->Tier == CardTier::common ? 1 : 0.7f))) {
            // At strength 0.5 growth lies between 0.3 and 0.6, so a card with 11 levels ends up
            // between levels 4 and 7. The card is owned at that level even if Install finds no
            // place for it.
            const float growth = Clamp01(strength * random.Range(0.6f, 1.2f));
            player.garage.cards[card->Id].level =
                1 + AddHalfAndTruncate(growth * static_cast<float>(card->upgradeTable.maxLevel - 1));
            Install(catalogue.cards, player.garage.decks.front(), *card);
        }
    }
}

}  // namespace

void Populate(World& world) {
    const Catalogue& catalogue = world.catalogue();
    Random random(kPopulationSeed);
    PlayerID id = 0;
    for (const std::string& name : DrawNames(catalogue.files.drivers, random)) {
        // Most are in the first arenas, as most players are.
        const float standing = random.Value();
        // Squaring pulls ratings down: a standing of 0.5 gives 0.25 * 3300 = 825, so about half of
        // the drivers are below that.
        Player driver{.id = ++id, .name = name, .rating = Truncate(standing * standing * kTopRating)};
        driver.arena = driver.maxArena = catalogue.arenas.GetLobyByRating(driver.rating).index;
        BuildGarage(catalogue, random, driver, StrengthAt(catalogue, driver.rating));
        InventHistory(catalogue, random, driver);
        world.AddComputerDriver(std::move(driver));
    }
    // Drivers are added on every call, but clans only if the world has none, so that existing
    // clans are not founded twice.
    if (world.clans().empty()) {
        world.Transaction([&] {
            for (const Json& rules : catalogue.files.drivers["clans"]) {
                FoundClan(world, rules);
            }
        });
    }
}

float StrengthAt(const Catalogue& catalogue, int rating) {
    const ArenaInfo& arena = catalogue.arenas.GetLobyByRating(rating);
    // The upper end is capped at kTopRating, so that progress in the last arena is measured up to
    // a rating that drivers can reach. In the third of 10 arenas, halfway through, the strength is
    // (2 + 0.5) / 10 = 0.25.
    const float progress =
        InverseLerp(static_cast<float>(arena.minRating),
                    static_cast<float>(std::min(arena.maxRating, kTopRating)), static_cast<float>(rating));
    return (static_cast<float>(arena.index - 1) + progress) / static_cast<float>(catalogue.arenaCount());
}

void BuildGarage(const Catalogue& catalogue, Random& random, Player& player, float strength) {
    // Turns a strength back into an arena number, the reverse of StrengthAt: 0.25 of 10 arenas is
    // 2.5, which gives arena 3.
    ChooseCar(catalogue, random, player.garage,
              Truncate(strength * static_cast<float>(catalogue.arenaCount())) + 1);
    FillDeck(catalogue, random, player, strength);
}

Loadout DrawLoadout(const Catalogue& catalogue, Random& random, float strength) {
    Player owner;
    BuildGarage(catalogue, random, owner, strength);
    return LoadoutOf(catalogue, owner, owner.garage.activeCar);
}

Loadout DrawDeck(const Catalogue& catalogue, Random& random, const Player& driver, float strength) {
    Player owner;
    owner.garage.activeCar = driver.garage.activeCar;
    // The driver's entry for the car brings its active body and looks along, so LoadoutOf shows
    // the car as the driver has it, with a new deck.
    owner.garage.cars[owner.garage.activeCar] = ValueAt(driver.garage.cars, driver.garage.activeCar);
    FillDeck(catalogue, random, owner, strength);
    return LoadoutOf(catalogue, owner, owner.garage.activeCar);
}

float ReferenceTime(const Catalogue& catalogue, const Loadout& loadout, RaceLength length) {
    return SteadyRun(catalogue, loadout, length).finishTime;
}

PlayerID DrawDriver(World& world, int rating) {
    std::vector<std::pair<int, PlayerID>> byDistance;
    for (const auto& [id, driver] : world.players()) {
        if (driver.isComputer) {
            byDistance.emplace_back(std::abs(driver.rating - rating), id);
        }
    }
    // Pairs sort by distance first and then by id, so equal distances have a fixed order.
    std::ranges::sort(byDistance);
    // Draws among the nearest kNeighbourCount. The world needs at least that many computer
    // drivers, because at() throws for a place past the end.
    return byDistance.at(world.random().Index(kNeighbourCount)).second;
}

}  // namespace Tavro::Server
