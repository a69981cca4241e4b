#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "rules/cards/bonus_prefab.h"
#include "rules/cards/card_ids.h"
#include "rules/figures/base_params.h"

namespace Tavro {

struct UpgradeCost {
    int cardCount = 0;
    int silverCount = 0;

    /// The price of an upgrade that does not exist.
    static const UpgradeCost maxLevel;

    bool operator==(const UpgradeCost&) const = default;
};

inline constexpr UpgradeCost UpgradeCost::maxLevel{std::numeric_limits<int>::max(),
                                                   std::numeric_limits<int>::max()};

/// The price of each level of one tier.
struct UpgradeTable {
    int maxLevel = 0;
    std::vector<UpgradeCost> upgradeData;

    /// From `level` to the next. Levels beyond the table pay its last price.
    UpgradeCost CostAt(int level) const;
};

/// Some copies of one card, as a shop offers them.
struct CardStack {
    CardID card = CardID::none;
    int count = 0;

    static CardStack Parse(const Json& stack);
};

/// The level at which a flywheel's `rpmBuff` and a tank's `restore` begin to work.
inline constexpr int kAbilityLevel = 4;

/// A card's own numbers. Each family of cards has a few of them, and the rest read as missing.
struct CardNumbers {
    // Engines.
    PrefabValue minTorque, maxTorque, maxRPM, peakValue, slopLow, slopHigh;
    std::optional<std::array<PrefabValue, kTorqueTableLength>> torqueCurve;

    PrefabValue boostPower;           ///< Turbos.
    PrefabValue basePower{15};        ///< Nitro systems, in percent.
    PrefabValue capacity{2};          ///< Nitro systems, in seconds; tanks, as a factor.
    std::optional<PrefabValue> grip;  ///< Tyres.
    PrefabValue friction;             ///< Tyres.
    PrefabValue switchTime;           ///< Transmissions, in seconds.
    std::vector<float> gears;         ///< Transmissions: the final drive, then each gear.

    // Card views show these. Where a bonus of the card says the same, it is the bonus that acts on the car.
    std::optional<PrefabValue> gripBonus;                       ///< Suspensions and differentials.
    PrefabValue rpmBonus, rpmBuff;                              ///< Flywheels.
    PrefabValue turboBonus;                                     ///< Intercoolers.
    PrefabValue restore;                                        ///< Tanks.
    PrefabValue massReduction, startGripBonus, startTimeBonus;  ///< Weight reduction.
    PrefabValue slipLeveling;                                   ///< Traction control.
};

/// A card's entry in the `CardCatalogue`. Its identity is fixed in code; the rest comes from the server.
struct CardPrefab {
    CardID Id = CardID::none;
    CardType Type = CardType::equipment;
    EngineType engineType = EngineType::unknown;

    CardTier Tier = CardTier::none;
    int UnlockArena = 0;
    /// The place of the card's configuration in the player's list of them; -1 when it has none.
    int configOffset = -1;
    UpgradeTable upgradeTable;
    /// Bonuses that scale other bonuses.
    std::vector<BonusPrefab> amplifers;
    /// Bonuses to the car's figures.
    std::vector<BonusPrefab> modifers;
    CardNumbers numbers;

    /// Reads the card's object of the catalogue. Throws std::invalid_argument for a value that is no number.
    void SetData(const Json& data, const IssueSink& report);

    bool configuratable() const { return configOffset != -1; }
    bool isEquipment() const { return IsEquipment(Type); }
    /// Whether the slot is one for this kind of part.
    bool Fits(DeckSlot slot) const;
    /// The card's first bonus to a quantity, or null.
    const BonusPrefab* GetModificator(SpecModificatorID id) const;

    /// Engines and tyres that never received their data throw std::runtime_error.
    BaseEngineParams GetEngineParams(int level) const;
    TireParams GetTireParams(int level) const;
    BaseNitroParams GetNitroParams(int level) const;
    BaseTrasmissionParams GetTransmissionParams(int level) const;
};

}  // namespace Tavro
