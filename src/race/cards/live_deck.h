#pragma once

#include <optional>

#include "rules/cards/card_catalogue.h"
#include "rules/cards/deck_snapshot.h"

// The rules know a deck only as a snapshot. These take one of the player's own.
namespace Tavro {

class Deck;
class PlayerCards;

/// With stock parts in the empty slots, each card at the player's level of it, and copies of their settings.
DeckSnapshot TakeSnapshot(const Deck& deck, const PlayerCards& cards);

/// What stands in the way of installing the card, if anything.
std::optional<CompatibilityConflict> CheckCompatibility(const CardPrefab& card, const Deck& deck);

}  // namespace Tavro
