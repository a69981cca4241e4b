/*
 * Reads a card's bonus from JSON and tells whether a card level is high enough for it.
 */
#include "rules/cards/bonus_prefab.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/json.h"

namespace Tavro {

std::string BonusSource::ToString() const {
    return fmt::format("src({}/{})", EnumName(type), id);
}

BonusPrefab BonusPrefab::Parse(const Json& bonus, BonusSource source, const IssueSink& report) {
    // The presence of "ia" alone marks an ability; its value is not read.
    BonusPrefab parsed{.Modficator = bonus.GetEnum<SpecModificatorID>("id"),
                       .Source = source,
                       .Values = PrefabValue::Parse(bonus["val"]),
                       .IsAbility = bonus.Contains("ia"),
                       .BindedMethod = bonus.GetString("method")};
    for (const Json& constraint : bonus.GetArray("cnst")) {
        if (const auto kind = constraint.GetEnum<ConstraintID>("id"); kind == ConstraintID::minLevel) {
            parsed.minLevels.push_back(constraint.GetInt("lvl"));
        } else {
            // The bonus itself is kept, so only the constraints that were understood limit it.
            report({"bonus", "Unknown constraint " + EnumName(kind), "Bonus", "Parse\nBonusConstraint"});
        }
    }
    return parsed;
}

// With minimum levels 3 and 5, level 4 fails and level 5 passes. Without any, every level passes.
bool BonusPrefab::Passed(int level) const {
    return std::ranges::all_of(minLevels, [level](int minLevel) { return level >= minLevel; });
}

}  // namespace Tavro
