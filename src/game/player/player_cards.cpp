/*
 * Loads the player's cards, decks and card settings from one JSON object and answers lookups among
 * them. PlayerCards::Parse hands each section to its owner, starting with the catalogue's numbers.
 * Lookups are linear searches that give null when nothing fits.
 */
#include "game/player/player_cards.h"

#include <algorithm>

#include "catalogues/cards.h"
#include "core/json.h"

namespace Tavro {

// Takes the list by value, so erasing leaves the caller's list whole, though both refer to the
// same cards.
CardsColection FilterByDeck(CardsColection cards, const Deck& deck) {
    std::erase_if(cards, [&](const Ref<PlayerOwnedCard>& card) { return deck.Contains(card->prefab); });
    return cards;
}

void CardsStorage::ParseJSON(const Json& source) {
    for (const Json& card : source.GetArray("list")) {
        cards_.push_back(Make<PlayerOwnedCard>(card));
    }
}

PlayerOwnedCard* CardsStorage::GetCard(CardID id) const {
    // A card without a prefab is passed over, so a card returned from here can have its prefab
    // used without a check.
    const auto found =
        std::ranges::find_if(cards_, [id](const auto& card) { return card->id == id && card->prefab; });
    return found != cards_.end() ? found->get() : nullptr;
}

CardsColection CardsStorage::GetCardsByType(CardType type) const {
    CardsColection found = cards_;
    std::erase_if(found, [type](const auto& card) { return !card->prefab || card->prefab->Type != type; });
    return found;
}

void CardsConfig::ParseJSON(const Json& source) {
    for (const Json& stored : source.GetArray("list")) {
        // An entry that ParseConfig cannot turn into settings is skipped, and the rest still load.
        if (std::optional<CardConfig> config = Cards::ParseConfig(stored)) {
            configs_.push_back(std::move(*config));
        }
    }
}

void CardsConfig::CatchUp(const Json& source) {
    for (const Json& stored : source.GetArray("list")) {
        if (const std::optional<CardConfig> config = Cards::ParseConfig(stored)) {
            Set(*config);
        }
    }
}

const CardConfig* CardsConfig::Get(CardID id) const {
    const auto found = std::ranges::find(configs_, id, &CardConfig::id);
    return found != configs_.end() ? &*found : nullptr;
}

// Changes settings that are already held and ignores an unknown id, so CatchUp never adds a card
// to the list.
void CardsConfig::Set(const CardConfig& config) {
    if (const auto found = std::ranges::find(configs_, config.id, &CardConfig::id); found != configs_.end()) {
        found->CopyFrom(config);
    }
}

void PlayerCards::Parse(const Json& source) {
    Cards::SetUpgradeTables(source.GetArray("upgradeTable"));
    Cards::ParsePrefabData(source.GetArray("prefabs"));
    storage.ParseJSON(source.GetJSON("owned"));
    deckManager.ParseJSON(source.GetJSON("decks"));
    configs.ParseJSON(source.GetJSON("config"));
}

}  // namespace Tavro
