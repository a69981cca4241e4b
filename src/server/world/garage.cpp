/*
 * Answers what a player owns, adds cars, bodies and cards, and turns the stored garage into a
 * loadout that can race. Stored data stays as the player left it: LookOf and ConfigOf fall back on
 * the catalogue where nothing is stored, and LoadoutOf drops cards that do not fit, in the result
 * and not in the garage.
 */
#include "server/world/garage.h"

#include <algorithm>

#include "server/world/progress.h"
#include "server/world/quests.h"

namespace Tavro::Server {
namespace {

bool GoesWith(const CardCatalogue& cards, CardID card, const DeckSnapshot& deck) {
    const bool isInDeck =
        std::ranges::any_of(kEquipmentSlots, [&](DeckSlot slot) { return deck[slot].id == card; });
    const CardPrefab* prefab = cards.GetPrefab(card);
    // An unknown card is refused before its prefab is used. A card already in an equipment slot is
    // refused too, so the same equipment cannot count twice.
    return prefab && !isInDeck && !cards.CheckCompatibility(*prefab, deck);
}

}  // namespace

bool HasCar(const Player& player, CarPrefabID car) {
    return ValueAt(player.garage.cars, car).isOpen;
}

bool HasKit(const Player& player, CarPrefabID car, int variant) {
    // Does not depend on the car being open, since a body can be granted before its car.
    return ValueAt(player.garage.cars, car).looks.contains(variant);
}

void OpenCar(World& world, Player& player, CarPrefabID car) {
    if (!HasCar(player, car)) {
        // Guarded by HasCar, so the statistic counts a car once.
        player.garage.cars[car].isOpen = true;
        OpenKit(world.catalogue(), player, car, 0);
        CountStatistic(world, player, StatisticMetric::carsCount);
    }
}

void OpenKit(const Catalogue& catalogue, Player& player, CarPrefabID car, int variant) {
    // Read before the entry is created, because LookOf takes an existing entry for the player's
    // own look. For a body already held this writes the same look back, so paint is kept.
    const CarVisual look = LookOf(catalogue, player, car, variant);
    player.garage.cars[car].looks[variant] = look;
}

int AddCards(World& world, Player& player, CardID card, int count) {
    OwnedCard& owned = player.garage.cards[card];
    if (owned.level == 0) {
        // Level 0 marks a card not yet owned. This replaces the whole entry, so it must come
        // before the count is raised.
        owned = {.level = 1, .isNew = true};
    }
    AdvanceQuest(world, player, QuestTaskID::misc_earn_any_cards, count);
    return Earn(owned.count, count);
}

void ReadSettings(CardConfig& config, const Json& settings) {
    config.Parse(settings, [](const ContentIssue&) {});
    // Parsing ignores the issues it finds, so clamping must follow to bring the accepted values
    // into range.
    config.Clamp();
}

std::optional<CardConfig> ConfigOf(const Catalogue& catalogue, const Player& player, CardID card) {
    const CardPrefab* prefab = catalogue.cards.GetPrefab(card);
    std::optional<CardConfig> config = prefab ? CreateFactoryConfiguration(*prefab) : std::nullopt;
    if (config && player.garage.configs.contains(card)) {
        // Saved settings are laid over the factory ones and clamped at every read, so they follow
        // the card's present limits.
        ReadSettings(*config, player.garage.configs.at(card));
    }
    return config;
}

CarVisual LookOf(const Catalogue& catalogue, const Player& player, CarPrefabID car, int variant) {
    if (HasKit(player, car, variant)) {
        return player.garage.cars.at(car).looks.at(variant);
    }
    return Required(Required(catalogue.cars.GetPrefab(car)).GetVariantDesc(variant)).defaultVisual;
}

Loadout LoadoutOf(const Catalogue& catalogue, const Player& player, CarPrefabID car) {
    const Garage& garage = player.garage;
    Loadout loadout{car, LookOf(catalogue, player, car, ValueAt(garage.cars, car).activeVariant)};
    const int slotsCount = catalogue.cars.GetPrefab(car)->slotsCount;
    for (const auto& [slot, card] : garage.decks.at(static_cast<std::size_t>(garage.activeDeck))) {
        // Basic slots are numbered below equipment_1 and pass. With a slotsCount of 2, equipment_1
        // and the slot after it pass too, and later ones are skipped.
        const bool hasSlot = static_cast<int>(slot) < static_cast<int>(DeckSlot::equipment_1) + slotsCount;
        // Checked against the cards placed so far, so of two that clash, the one met first stays.
        if (hasSlot && GoesWith(catalogue.cards, card, loadout.deck)) {
            loadout.deck[slot] = {card, ValueAt(garage.cards, card).level};
        }
    }
    loadout.deck.SetSlotsCount(slotsCount);
    MakeReadyToRace(catalogue, player, loadout.deck);
    return loadout;
}

void MakeReadyToRace(const Catalogue& catalogue, const Player& player, DeckSnapshot& deck) {
    // Stock parts go in first, so that settings are stored for the complete deck.
    deck.FillWithStockParts();
    deck.StoreConfig([&](CardID card) { return ConfigOf(catalogue, player, card); });
}

Json DescribeCar(const Loadout& loadout) {
    return Json::Map{{"id", loadout.car}, {"vis", loadout.visual.ToJSON()}};
}

}  // namespace Tavro::Server
