#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "rules/cards/card_config.h"
#include "rules/cards/card_prefab.h"

namespace Tavro {

struct DeckSnapshot;

/// An installed card that does not go with the new one.
struct ActiveCardConflict {
    const CardPrefab* card = nullptr;
};

/// An installed card of the new one's family, which it would replace.
struct ActiveCardSwapOrConflict {
    const CardPrefab* card = nullptr;
    DeckSlot slot = DeckSlot::error;
};

using CompatibilityConflict = std::variant<ActiveCardConflict, ActiveCardSwapOrConflict>;

/// Every card of the game. The entries exist from the start and stay where they are while their data is read.
class CardCatalogue {
public:
    /// Registers every kind of card, still without its numbers.
    CardCatalogue();
    /// From an object with "upgradeTable" and "prefabs". Throws std::runtime_error at the first fault in it.
    static CardCatalogue Load(const Json& cards);

    /// The tables of the four tiers. Reports, then throws std::runtime_error, if one is missing.
    void SetUpgradeTables(const Json& list, const IssueSink& report);
    /// Reports and skips a card that is unknown. Reports, then throws, for an unknown tier.
    void ParsePrefabData(const Json& list, const IssueSink& report);

    /// Null for an id that names no card.
    const CardPrefab* GetPrefab(CardID id) const;
    /// In the order of their ids.
    std::span<const CardPrefab> prefabs() const { return prefabs_; }
    /// Reports, then throws std::invalid_argument, for an unknown tier.
    const UpgradeTable& GetUpgradeTable(CardTier tier, const IssueSink& report) const;
    /// The cards that an arena unlocks, in the order of their ids.
    std::vector<CardID> GetArenaCards(int arena) const;

    /// What stands in the way of installing a card. Give it the deck's own cards, without stock parts.
    std::optional<CompatibilityConflict> CheckCompatibility(const CardPrefab& card,
                                                            const DeckSnapshot& deck) const;
    /// The card's default configuration. Reports a card that should not be asked for one.
    std::optional<CardConfig> CreateConfig(CardID id, const IssueSink& report) const;

private:
    std::optional<CompatibilityConflict> FindEngineMismatch(const CardPrefab& card, CardID installed) const;

    std::vector<CardPrefab> prefabs_;
    std::array<UpgradeTable, 4> upgradeTables_;
};

}  // namespace Tavro
