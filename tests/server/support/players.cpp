/*
 * Builds recipes for test players as lists of deferred changes. Each builder method copies the
 * seed and adds a function to the copy through With; nothing touches a world until Apply runs the
 * functions on a player, in the order they were added. Order therefore matters: a later change
 * sees and may overwrite what an earlier one did, and some read state, such as the arena, that
 * another sets. The ready-made seeds at the end build on one another, from Newcomer through Rookie
 * to Veteran.
 */
#include "tests/server/support/players.h"

#include <algorithm>

#include "server/world/garage.h"
#include "server/world/grants.h"
#include "server/world/quests.h"
#include "server/world/shop.h"

namespace Tavro::players {

using namespace Server;

// Works on a copy, so a seed kept in a variable can be the base of several others without being
// changed by them.
Seed Seed::With(Change change) const {
    Seed seed = *this;
    seed.changes_.push_back(std::move(change));
    return seed;
}

Seed Seed::Named(std::string name) const {
    return With([name = std::move(name)](World&, Player& player) { player.name = name; });
}

Seed Seed::WithSilver(int silver) const {
    return With([=](World&, Player& player) { player.silver = silver; });
}

Seed Seed::WithGold(int gold) const {
    return With([=](World&, Player& player) { player.gold = gold; });
}

Seed Seed::WithKeys(int keys) const {
    return With([=](World&, Player& player) { player.keys = keys; });
}

Seed Seed::WithTickets(int tickets) const {
    return With([=](World&, Player& player) { player.tickets = tickets; });
}

// Sets the highest arena reached as well as the current one. Put it before changes that read
// either: WithChest uses the arena, and Veteran's cards depend on the highest.
Seed Seed::WithRating(int rating) const {
    return With([=](World& world, Player& player) {
        player.rating = rating;
        player.arena = player.maxArena = world.catalogue().arenas.GetLobyByRating(rating).index;
    });
}

Seed Seed::WithStatistic(StatisticMetric metric, int value) const {
    return With([=](World&, Player& player) { player.statistics[metric] = value; });
}

namespace {

// Folds the features into one number at once, because the array behind an initializer_list does
// not live long enough to be captured by a change that runs later.
std::uint64_t MaskOf(std::initializer_list<PlayerFlagFeature> features) {
    std::uint64_t mask = 0;
    for (const PlayerFlagFeature feature : features) {
        mask |= static_cast<std::uint64_t>(feature);
    }
    return mask;
}

}  // namespace

Seed Seed::Knowing(std::initializer_list<PlayerFlagFeature> features) const {
    return With([mask = MaskOf(features)](World&, Player& player) { player.featureFlags |= mask; });
}

// Clears the given bits and leaves the others. It must come after the Knowing that set them:
// `Rookie().NotKnowing({cardsUpgrade})` works because Rookie's flags are set first.
Seed Seed::NotKnowing(std::initializer_list<PlayerFlagFeature> features) const {
    return With([mask = MaskOf(features)](World&, Player& player) { player.featureFlags &= ~mask; });
}

// Replaces the level and count of a card that the player has already, unlike WithInstalled, which
// keeps them.
Seed Seed::WithCard(CardID card, int level, int count) const {
    return With([=](World&, Player& player) { player.garage.cards[card] = {level, count}; });
}

Seed Seed::WithInstalled(DeckSlot slot, CardID card) const {
    return With([=](World&, Player& player) {
        // Adds the card only if it is missing, so that the deck does not name a card the player
        // lacks. A card given earlier at level 5 stays at level 5.
        player.garage.cards.try_emplace(card, OwnedCard{1});
        player.garage.decks[0][slot] = card;
    });
}

Seed Seed::WithCar(CarPrefabID car) const {
    return With([=](World& world, Player& player) { OpenCar(world, player, car); });
}

// The car is opened before it is made active, so that the active car is one the player owns.
Seed Seed::Driving(CarPrefabID car) const {
    return WithCar(car).With([=](World&, Player& player) { player.garage.activeCar = car; });
}

Seed Seed::WithEverything() const {
    return With([](World& world, Player& player) {
        const Catalogue& catalogue = world.catalogue();
        for (const CardPrefab& card : catalogue.cards.prefabs()) {
            // Cards without a tier are left out, here and in Veteran.
            if (card.Tier != CardTier::none) {
                // Cards owned already keep their level and count, so WithCard may come before or
                // after this.
                player.garage.cards.try_emplace(card.Id, OwnedCard{1});
            }
        }
        for (const CarPrefab& car : catalogue.cars.prefabs()) {
            OpenCar(world, player, car.prefabID);
            for (const CarSkinVariant& body : car.skinVariants) {
                OpenKit(catalogue, player, car.prefabID, body.variantIndex);
            }
        }
        for (const DiscPrefab& disc : catalogue.cars.discs()) {
            player.garage.discs.insert(disc.Id);
        }
        const std::vector<PaintID> paints = AllPaints();
        player.garage.paints.insert(paints.begin(), paints.end());
    });
}

// The chest belongs to the arena the player is in when the change runs. The ready time is kept
// only for a chest that is being opened: at time 1000 with an open time of 600 it is 1600, while
// in any other state it is 0. Each call fills one slot, and with no empty slot left Require fails.
Seed Seed::WithChest(ChestType type, BoxSlotState state) const {
    return With([=](World& world, Player& player) {
        const auto slot = std::ranges::find(player.chests, BoxSlotState::empty, &ChestSlot::state);
        Require(slot != player.chests.end());
        const int readyAt = world.now() + world.catalogue().chests.at(type).GetOpenTime(player.arena);
        *slot = {state, {type, player.arena}, state == BoxSlotState::opening ? readyAt : 0};
    });
}

Seed Seed::WithPathScore(int score) const {
    return With([=](World&, Player& player) { player.career.pathScore = score; });
}

Seed Seed::WithSeriesProgress(int series, int stagesPassed) const {
    return With([=](World&, Player& player) { player.career.series[series] = stagesPassed; });
}

Seed Seed::WithSeasonProgress(int progress) const {
    return With([=](World&, Player& player) { player.season.progress = progress; });
}

Seed Seed::WithSeasonPass() const {
    return With([](World&, Player& player) { GrantSeasonPass(player); });
}

Seed Seed::WithTask(int slot, QuestTask task) const {
    return With([=](World& world, Player& player) {
        // Renewing comes first, so that this renewal cannot overwrite the task put in after it.
        RenewQuests(world, player);
        // Slot 1 is index 0.
        player.quests.slots.at(static_cast<std::size_t>(slot - 1)).task = task;
    });
}

Seed Seed::WithQuestBoxProgress(int progress) const {
    return With([=](World& world, Player& player) {
        // As with the task, the renewal must not come after the value is set.
        RenewQuests(world, player);
        player.quests.boxProgress = progress;
    });
}

Seed Seed::WithSpecialOffer(SpecialOfferID offer) const {
    return With([=](World& world, Player& player) { MakeSpecialOffer(world, player, offer); });
}

Seed Seed::InClan(ClanRole role, ClanID clan) const {
    return With([=](World& world, Player& player) {
        auto& members = world.EditClan(clan).members;
        // Runs before the player's role is set, or it would demote the new head too. For any role
        // but head it changes nobody.
        for (auto& [id, member] : members) {
            if (member.role == ClanRole::head && role == ClanRole::head) {
                member.role = ClanRole::viceHead;
            }
        }
        // Enters the player if the clan does not have them yet; otherwise only the role changes.
        members[player.id].role = role;
    });
}

// When two changes set the same field, the last wins: `Veteran().WithSilver(500)` sets 5000 silver
// and then 500.
void Seed::Apply(World& world, Player& player) const {
    for (const Change& change : changes_) {
        change(world, player);
    }
}

Seed Newcomer() {
    return {};
}

Seed Rookie() {
    using enum PlayerFlagFeature;
    return Newcomer()
        .Driving(CarPrefabID::VwGolfGT6)
        .Knowing({gameFirstStart, gameSelectCar, gameFirstMmrRace, gameFirstPersChest, gamePersonalQuests,
                  gamePersonalNamed, gameAccoundBindGoogle, cardsInstall, cardsUpgrade, cardsConfig});
}

Seed Veteran() {
    // Takes the cards whose unlock arena is no higher than the player's highest, and overwrites
    // the ones already owned.
    const auto addCardsSoFar = [](World& world, Player& player) {
        for (const CardPrefab& card : world.catalogue().cards.prefabs()) {
            if (card.Tier != CardTier::none && card.UnlockArena <= player.maxArena) {
                player.garage.cards[card.Id] = {.level = 2, .count = 10};
            }
        }
    };
    // The order counts. The rating sets the highest arena, which addCardsSoFar reads; the cards
    // must be there before the WithInstalled calls, which would otherwise add them at level 1
    // instead of finding them at level 2. An installed card that unlocks in a later arena does
    // come in at level 1.
    return Rookie()
        .Named("Veteran")
        .WithRating(500)
        .WithSilver(5000)
        .WithGold(1000)
        .WithKeys(20)
        .WithCar(CarPrefabID::Bmw3E30)
        .WithCar(CarPrefabID::HondaCivic)
        .WithStatistic(StatisticMetric::raceCount, 48)
        .WithStatistic(StatisticMetric::winsCount, 29)
        .WithStatistic(StatisticMetric::bestTime_Quarter, 14'350)
        .WithStatistic(StatisticMetric::bestSpeed, 43'100)
        .With(addCardsSoFar)
        .WithInstalled(DeckSlot::engine, CardID::engine_l4)
        .WithInstalled(DeckSlot::receiver, CardID::receiver_l4)
        .WithInstalled(DeckSlot::collector, CardID::collector_l4)
        .WithInstalled(DeckSlot::compressor, CardID::turbo_small_t25)
        .WithInstalled(DeckSlot::nitro, CardID::nitroSystem_dry)
        .WithInstalled(DeckSlot::tires, CardID::tires_standart)
        .WithInstalled(DeckSlot::suspention, CardID::suspention_standart)
        .WithInstalled(DeckSlot::transmission, CardID::transmission_manual)
        .WithInstalled(DeckSlot::equipment_1, CardID::filter_standart);
}

}  // namespace Tavro::players
