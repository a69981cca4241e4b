#pragma once

#include "commands/game_command.h"
#include "rules/cards/card_config.h"
#include "rules/protocol/methods.h"

namespace Tavro {

class Deck;
class PlayerOwnedCard;
struct CardPrefab;

class ChangeActiveDeck final : public GameCommand {
public:
    explicit ChangeActiveDeck(int deckIndex);

private:
    void Apply() override;
    void Revert() override;

    int deckIndex_;
    int pastIndex_;
};

/// Works on the deck that is active when it is made.
class PlaceCardToDeck final : public GameCommand {
public:
    /// No card empties the slot.
    PlaceCardToDeck(DeckSlot slot, const CardPrefab* card);

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    Ref<Deck> deck_;
    DeckSlot slot_;
    const CardPrefab* card_;
    const CardPrefab* pastCard_;
};

class UpgradeCard final : public GameCommand {
public:
    explicit UpgradeCard(PlayerOwnedCard& card);

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    Ref<PlayerOwnedCard> card_;
    int pastLevel_ = 0;
    int pastCount_ = 0;
    int predictedLevel_ = 0;
    int predictedCount_ = 0;
};

/// Marks a new card as seen. It stays seen even if the server refuses.
class LookupCard final : public GameCommand {
public:
    explicit LookupCard(PlayerOwnedCard& card);

private:
    void Apply() override;

    Ref<PlayerOwnedCard> card_;
};

/// Makes an edited copy of a card's configuration the player's.
class ConfigurateCard final : public GameCommand {
public:
    explicit ConfigurateCard(CardConfig edited);

    /// The player's configuration has become another than the edited one: the server's, or the earlier one.
    Reply<> onModification{this, Protocol::Methods::CardConfig};

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;
    void GetJSON(JSON_Writer& writer) const override;

    CardConfig edited_;
    CardConfig undoVersion_;
};

}  // namespace Tavro
