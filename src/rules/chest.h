#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "core/range.h"
#include "rules/cards/card_ids.h"
#include "rules/chest_type.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

NAMED_ENUM(ChestContentAmountID, int, umknown, reducedExponent, propobilictic, constant, fixedRange);

/// A value and a spread that grow with the arena, by factors that fade towards a common floor.
struct ReducedExponentRange {
    static constexpr float ONE_DEV_SQUARE_TWO = 0.70710707f;
    static constexpr float FACTOR_REDUCE = 0.7f;
    static constexpr float MIN_FACTOR = 1.05f;

    int valueStart = 0;
    int deltaStart = 0;
    float valueFactor = 1;
    float deltaFactor = 1;
    float valueCorrection = 0;
    float deltaCorrection = 0;

    Range<int> GetRange(int arena) const;
};

/// One item that may or may not be in the chest.
struct ProbabilicticAmount {
    float startProbability = 0;
    float maxProbabiloty = 0;
    int maxArena = 0;

    Range<int> GetRange(int /*arena*/) const { return {}; }
    float GetProbability(int arena) const;
};

struct ConstantAmount {
    int count = 0;

    Range<int> GetRange(int /*arena*/) const { return {count, count}; }
};

struct FixedRangeRange {
    int min = 0;
    int max = 0;

    Range<int> GetRange(int /*arena*/) const { return {min, max}; }
};

/// How much of one kind of content a chest holds at each arena. Both ends of a range can come up.
class ChestContentAmount {
public:
    /// Throws std::runtime_error for an unknown kind of rule.
    static ChestContentAmount Parse(const Json& source);

    ChestContentAmountID id() const;
    Range<int> GetRange(int arena) const;
    /// With both ends rounded to the nearest multiple of `roundStep`.
    Range<int> GetRange(int arena, int roundStep) const;
    /// Only a content that is left to chance has one, and its range is 0 to 0.
    std::optional<float> GetProbability(int arena) const;

private:
    // In the order of ChestContentAmountID.
    using Rule = std::variant<ReducedExponentRange, ProbabilicticAmount, ConstantAmount, FixedRangeRange>;

    explicit ChestContentAmount(Rule rule) : rule_(rule) {}

    Rule rule_;
};

/// One kind of chest, as the catalogue gives it. A content without a rule is not in the chest.
struct ChestRules {
    static constexpr int kDefaultOpenTime = 86400;

    ChestType type = ChestType::none;
    ChestType referenceType = ChestType::none;
    /// Seconds, one entry for each arena from the second on.
    std::vector<int> openTime{kDefaultOpenTime};
    CardCategory CategoryFilter = CardCategory::undef;
    std::optional<ChestContentAmount> Silver, Gold, Keys, Cost;
    std::optional<ChestContentAmount> cardsNormal, cardsRare, cardsUnique;
    std::optional<ChestContentAmount> Car, Skin, Paints, Discs;

    /// Throws std::runtime_error for an unknown kind of rule.
    static ChestRules Parse(const Json& source);

    /// The kind whose name and icon this one shows.
    ChestType infoType() const { return referenceType != ChestType::none ? referenceType : type; }
    int GetOpenTime(int arena) const;
    /// The shop's price in gold; 0 for a chest that is not sold.
    int GetPrice(int arena) const;
};

inline constexpr int kChestSlotCount = 4;
/// A slot may be finished this many seconds before its time.
inline constexpr int kChestFinishTolerance = 5;

/// The gold that it costs to skip the rest of a chest's wait.
constexpr int ForcedOpenCost(int secondsLeft) {
    return (secondsLeft > 0 ? secondsLeft : 0) / 600 + 10;
}

}  // namespace Tavro
