/*
 * Reads chest rules from JSON and works out what a chest holds, costs and how long it takes to
 * open at a given arena. `ChestRules::Parse` wraps each content's rule in a `ChestContentAmount`,
 * a variant over four kinds of rule, and leaves the optional empty where the key is absent. The
 * range calls are dispatched by visiting that variant, while a probability exists for one kind
 * alone.
 */
#include "rules/chest.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/json.h"
#include "core/numbers.h"

namespace Tavro {
namespace {

constexpr int kPriceStep = 10;

// Rounds to the nearest multiple: 47 with step 10 gives 4.7, then 5, then 50. The product is
// formed in 64 bits and clamped, since rounding up near the largest int could pass its limit.
// `step` must not be 0.
int RoundToStep(int value, int step) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t rounded =
        std::int64_t{step} * AddHalfAndTruncate(static_cast<float>(value) / static_cast<float>(step));
    return static_cast<int>(std::clamp<std::int64_t>(rounded, Limits::min(), Limits::max()));
}

// NaN differs from itself under ==, so two NaNs are matched explicitly; otherwise a figure that
// became NaN would keep the loop in `GetRange` from stopping early.
bool Same(float first, float second) {
    return first == second || (first != first && second != second);
}

std::optional<ChestContentAmount> AmountUnder(const Json& source, std::string_view key) {
    const Json* rule = source.TryGetJSON(key);
    return rule ? std::optional(ChestContentAmount::Parse(*rule)) : std::nullopt;
}

}  // namespace

Range<int> ReducedExponentRange::GetRange(int arena) const {
    // The floor comes from `valueFactor` alone and serves the spread too, so a `deltaFactor` below
    // it climbs towards it instead of falling.
    const float floor = std::max(valueFactor * ONE_DEV_SQUARE_TWO, MIN_FACTOR);
    auto value = static_cast<float>(valueStart);
    auto spread = static_cast<float>(deltaStart);
    float fade = 1;
    // Arena 1 takes no step and keeps the start figures. With `valueStart` 100 and `valueFactor` 2
    // the floor is about 1.414: arena 2 multiplies by 2 and gives 200, arena 3 multiplies by 1.414
    // + 0.586 * 0.7 = 1.824 and gives about 365.
    for (int step = 1; step < arena; ++step) {
        const float nextValue = value * (floor + (valueFactor - floor) * fade);
        const float nextSpread = spread * (floor + (deltaFactor - floor) * fade);
        const float nextFade = fade * FACTOR_REDUCE;
        // Once the fade no longer changes, every step multiplies by the same factors, and figures that have
        // stopped moving (at 0 or past the largest float) never move again. An absurd arena from the wire
        // then costs a few thousand steps, not billions.
        if (Same(nextFade, fade) && Same(nextValue, value) && Same(nextSpread, spread)) {
            break;
        }
        value = nextValue;
        spread = nextSpread;
        fade = nextFade;
    }
    // Adding 0.5 before truncating rounds to the nearest whole number. The lower end is held at 0
    // or above and the upper end at the lower or above, so negative corrections cannot turn the
    // range round.
    const int min = std::max(Truncate(value + 0.5f + valueCorrection), 0);
    return {min, std::max(Truncate(value + spread + 0.5f + valueCorrection + deltaCorrection), min)};
}

float ProbabilicticAmount::GetProbability(int arena) const {
    // At the last arena and beyond the sum need not come to exactly `maxProbabiloty`, and near a word's
    // threshold that decides the word.
    const float progress =
        maxArena != 0 ? static_cast<float>(std::min(maxArena, arena)) / static_cast<float>(maxArena) : 1.0f;
    // Progress is counted from arena 0, so arena 1 is already past the start: from 0.1 to 0.5 over
    // 10 arenas, arena 5 gives 0.1 + 0.4 * 0.5 = 0.3.
    return startProbability + (maxProbabiloty - startProbability) * progress;
}

ChestContentAmount ChestContentAmount::Parse(const Json& source) {
    const auto id = source.GetEnum<ChestContentAmountID>("_i");
    switch (id) {
        case ChestContentAmountID::reducedExponent:
            // Factors below 1, including a missing one that reads as 0, are raised to 1.
            return ChestContentAmount(ReducedExponentRange{
                source.GetInt("vs"), source.GetInt("ds"), std::max(source.GetFloat("vf"), 1.0f),
                std::max(source.GetFloat("df"), 1.0f), source.GetFloat("vc"), source.GetFloat("dc")});
        case ChestContentAmountID::propobilictic:
            return ChestContentAmount(
                ProbabilicticAmount{source.GetFloat("sp"), source.GetFloat("mp"), source.GetInt("ma")});
        case ChestContentAmountID::constant: return ChestContentAmount(ConstantAmount{source.GetInt("cnt")});
        case ChestContentAmountID::fixedRange:
            return ChestContentAmount(FixedRangeRange{source.GetInt("min"), source.GetInt("max")});
        default: throw std::runtime_error("Unknown ChestContentAmountID " + EnumName(id));
    }
}

ChestContentAmountID ChestContentAmount::id() const {
    // The enum starts with `umknown` at 0 and the variant at index 0, hence the 1:
    // `FixedRangeRange` has index 3 and id 4. Reordering either list alone would give wrong ids.
    return static_cast<ChestContentAmountID>(rule_.index() + 1);
}

Range<int> ChestContentAmount::GetRange(int arena) const {
    return std::visit([arena](const auto& rule) { return rule.GetRange(arena); }, rule_);
}

Range<int> ChestContentAmount::GetRange(int arena, int roundStep) const {
    const Range<int> range = GetRange(arena);
    return {RoundToStep(range.min, roundStep), RoundToStep(range.max, roundStep)};
}

std::optional<float> ChestContentAmount::GetProbability(int arena) const {
    const auto* chance = std::get_if<ProbabilicticAmount>(&rule_);
    return chance ? std::optional(chance->GetProbability(arena)) : std::nullopt;
}

ChestRules ChestRules::Parse(const Json& source) {
    ChestRules chest{
        .type = source.GetEnum<ChestType>("type"),
        .referenceType = source.GetEnum<ChestType>("rType"),
        .CategoryFilter = source.GetEnum<CardCategory>("ctg"),
        .Silver = AmountUnder(source, "slv"),
        .Gold = AmountUnder(source, "gld"),
        .Keys = AmountUnder(source, "ks"),
        .Cost = AmountUnder(source, "cst"),
        .cardsNormal = AmountUnder(source, "cNorm"),
        .cardsRare = AmountUnder(source, "cRare"),
        .cardsUnique = AmountUnder(source, "cUniq"),
        .Car = AmountUnder(source, "car"),
        .Skin = AmountUnder(source, "skn"),
        .Paints = AmountUnder(source, "pnt"),
        .Discs = AmountUnder(source, "dsc"),
    };
    if (const Json* times = source.TryGetArray("time")) {
        // The list starts with the default time, which must go before the catalogue's times are
        // added. An empty "time" leaves it empty, and `GetOpenTime` then returns the default.
        chest.openTime.clear();
        for (const Json& seconds : *times) {
            chest.openTime.push_back(seconds.AsInt());
        }
    }
    return chest;
}

int ChestRules::GetOpenTime(int arena) const {
    if (openTime.empty()) {
        return kDefaultOpenTime;
    }
    // Arenas up to 2 use entry 0, and arenas past the list use its last entry: with three entries,
    // arena 3 reads entry 1 and arena 7 reads entry 2.
    return openTime[std::min(static_cast<std::size_t>(std::max(arena, 2) - 2), openTime.size() - 1)];
}

int ChestRules::GetPrice(int arena) const {
    // The price is the lower end of the cost range, rounded to a multiple of 10.
    return Cost ? Cost->GetRange(arena, kPriceStep).min : 0;
}

}  // namespace Tavro
