#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "rules/chest.h"

namespace Tavro {

/// One kind of chest in the catalogue, which the first full state fills.
struct ChestPrefab : ChestRules {
    /// Throws for a second entry of one kind or an unknown amount rule; the entries before it stay.
    static void ParseInit(const Json& source);
    static void RegisterPrefab(ChestPrefab prefab);
    static void Shutdown();

    /// Null for a kind that the catalogue lacks.
    static const ChestPrefab* Get(ChestType type);
    /// Holds nothing and opens in a day.
    static const ChestPrefab& defaultPrefab();

    std::string name() const;

    // For an entry made in code; each returns the entry, so that they chain.
    ChestPrefab& SetOpenTime(std::vector<int> seconds);
    ChestPrefab& SetCategoryFilter(CardCategory filter);
    ChestPrefab& SetSilver(std::optional<ChestContentAmount> amount);
    ChestPrefab& SetGold(std::optional<ChestContentAmount> amount);
    ChestPrefab& SetKeys(std::optional<ChestContentAmount> amount);
    ChestPrefab& SetCost(std::optional<ChestContentAmount> amount);
    ChestPrefab& SetCards(std::optional<ChestContentAmount> normal, std::optional<ChestContentAmount> rare,
                          std::optional<ChestContentAmount> unique);
    ChestPrefab& SetCar(std::optional<ChestContentAmount> amount);
    ChestPrefab& SetSkin(std::optional<ChestContentAmount> amount);
    ChestPrefab& SetPaints(std::optional<ChestContentAmount> amount);
    ChestPrefab& SetDiscs(std::optional<ChestContentAmount> amount);
};

/// One row of a chest's contents: "5", "2 - 4", or a word for a chance.
std::string ToText(const ChestContentAmount& amount, int arena);

/// A chest as owned or offered.
struct ChestDescription {
    ChestDescription() = default;
    /// An unknown kind is reported and takes the default entry.
    ChestDescription(ChestType type, int arena);
    static ChestDescription Parse(const Json& source);

    /// The arena at which its amounts, time and price are taken.
    int GetArena() const;
    /// Seconds.
    int GetOpenTime() const { return prefab->GetOpenTime(GetArena()); }
    /// Gold.
    int GetPrice() const { return prefab->GetPrice(GetArena()); }

    bool operator==(const ChestDescription&) const = default;

    ChestType type = ChestType::none;
    /// Never null.
    const ChestPrefab* prefab = &ChestPrefab::defaultPrefab();
    /// 0 stands for the highest arena that the player has reached.
    int arena = 0;
};

}  // namespace Tavro
