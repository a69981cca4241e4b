#pragma once

#include <vector>

#include "game/player/deck.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state_component.h"
#include "rules/cards/card_config.h"

namespace Tavro {

using CardsColection = std::vector<Ref<PlayerOwnedCard>>;

/// Those that the deck does not hold, in the same order.
CardsColection FilterByDeck(CardsColection cards, const Deck& deck);

class CardsStorage {
public:
    void ParseJSON(const Json& source);

    /// In the server's order.
    const CardsColection& cards() const { return cards_; }
    /// Null for a card that the list or the catalogue lacks.
    PlayerOwnedCard* GetCard(CardID id) const;
    CardsColection GetCardsByType(CardType type) const;

private:
    CardsColection cards_;
};

/// The settings of the cards that can be tuned. To change some, send an edited copy with `ConfigurateCard`.
class CardsConfig {
public:
    void ParseJSON(const Json& source);
    /// Takes the server's settings for the cards that have some here.
    void CatchUp(const Json& source);

    /// Null for a card without settings.
    const CardConfig* Get(CardID id) const;

private:
    friend class ConfigurateCard;

    void Set(const CardConfig& config);

    std::vector<CardConfig> configs_;
};

class PlayerCards final : public PlayerStateComponent {
public:
    /// The card catalogue's numbers arrive in this map too.
    void Parse(const Json& source) override;

    Deck& activeDeck() const { return *deckManager.activeDeck.value(); }

    CardsStorage storage;
    DeckManager deckManager;
    CardsConfig configs;
};

}  // namespace Tavro
