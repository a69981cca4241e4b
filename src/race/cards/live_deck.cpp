/*
 * Turns the player's live deck into the snapshot that the rules work on. Compatibility is judged
 * on the installed cards alone, at level 1 and without stock parts.
 */
#include "race/cards/live_deck.h"

#include <algorithm>

#include "catalogues/cards.h"
#include "game/player/player_cards.h"

namespace Tavro {
namespace {

DeckSnapshot InstalledCards(const Deck& deck) {
    DeckSnapshot snapshot;
    for (const DeckBinding& binding : deck.cards()) {
        snapshot[binding.slot] = {binding.card->Id, 1};
    }
    return snapshot;
}

}  // namespace

DeckSnapshot TakeSnapshot(const Deck& deck, const PlayerCards& cards) {
    DeckSnapshot snapshot = InstalledCards(deck);
    // Comes before the loop, which looks up the card in each slot, so stock parts get the player's
    // level too.
    snapshot.FillWithStockParts();
    for (const auto& slots : {kBasicSlots, kEquipmentSlots}) {
        for (const DeckSlot slot : slots) {
            if (const PlayerOwnedCard* owned = cards.storage.GetCard(snapshot[slot].id)) {
                // An owned card at level 0 still counts as level 1.
                snapshot[slot].level = std::max(owned->level.value(), 1);
            }
        }
    }
    snapshot.StoreConfig([&cards](CardID card) { return cards.configs.Get(card); });
    return snapshot;
}

std::optional<CompatibilityConflict> CheckCompatibility(const CardPrefab& card, const Deck& deck) {
    return Cards::catalogue().CheckCompatibility(card, InstalledCards(deck));
}

}  // namespace Tavro
