#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "rules/cards/bonus_prefab.h"

namespace Tavro {

class CardCatalogue;
struct CardInfo;

enum class SpecModificetorType {
    relativeBonus,  ///< Factors of 1 or more, multiplied.
    relativePenalty,
    absoluteBonus,  ///< Amounts of 0 or more, added.
    absolutePenalty,
    directChange,  ///< Amounts of either sign, added in full.
};

struct Bonus {
    SpecModificatorID modifer{};
    BonusSource source;
    float value = 0;
};

/// All bonuses to one quantity. The largest counts in full and each further one less.
struct SpecModificator {
    /// Amplifiers are settled in earlier queues than the bonuses that they scale.
    static constexpr int kMaxQueue = 3;

    SpecModificatorID id{};
    SpecModificetorType type{};
    float stackFactor = 0;  ///< The higher, the more the lesser bonuses count.
    std::vector<Bonus> bonuses;
    float stackedValue = 0;

    /// Both throw std::invalid_argument for a quantity that no bonus may aim at.
    static SpecModificator Create(SpecModificatorID id);
    static int GetModiferQueue(SpecModificatorID id);

    /// Reports and drops a factor below 1. Throws for a negative amount, and for the penalty kinds, which no
    /// card uses.
    void AddBonus(const Bonus& bonus, const IssueSink& report);
    void Finalize();
};

/// The stacked bonuses of a set of cards.
class SpecModificators {
public:
    SpecModificators() = default;
    /// Cards that the catalogue does not know bring nothing.
    SpecModificators(const CardCatalogue& catalogue, std::span<const CardInfo> cards,
                     const IssueSink& report);

    /// Null where no card has such a bonus.
    const SpecModificator* GetModifer(SpecModificatorID id) const;
    /// The stacked value, or 1 without a bonus.
    float Factor(SpecModificatorID id) const;
    /// The stacked value, or 0 without a bonus.
    float Amount(SpecModificatorID id) const;

private:
    void Register(const BonusPrefab& prefab, int level, const IssueSink& report);

    std::array<std::optional<SpecModificator>, static_cast<std::size_t>(SpecModificatorID::count)> table_;
};

}  // namespace Tavro
