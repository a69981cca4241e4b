#pragma once

#include <string>
#include <vector>

#include "rules/cards/prefab_value.h"
#include "rules/content_issue.h"

namespace Tavro {

/// The quantities of a car that bonuses aim at.
NAMED_ENUM(SpecModificatorID, int, amplifer_turbo, amplifer_intake, amplifer_rpm_bonus,
           specs_engineCurve_low_bonus, specs_engineCurve_low_penalty, specs_engineCurve_high_bonus,
           specs_engineCurve_high_penalty, specs_engineCurve_peak_bonus, specs_engineCurve_peak_penalty,
           specs_engineCurve_slop_high_bonus, specs_engineCurve_slop_high_penalty,
           specs_engineCurve_slop_low_bonus, specs_engineCurve_slop_low_penalty, specs_engineCurve_rpm_bonus,
           specs_engineCurve_rpm_penalty, specs_engineTorque_minimum, specs_engineTorque_maximum,
           specs_nitroPower_bonus, specs_nitroPower_penalty, specs_nitroEconomy_bonus,
           specs_nitroConsume_penalty, specs_nitroCapacity_bonus, specs_wheel_grip_multipler, specs_boost,
           race_bestStart_time, race_bestStart_time_multypler, race_bestStart_grip_multypler,
           specs_mass_bonus, specs_mass_penalty, specs_wheel_slipInclanation_decrease, amplifer_electronics,
           count);

NAMED_ENUM(BonusSourceType, int, car, card, skill, arena);

NAMED_ENUM(ConstraintID, int, none, minLevel);

struct BonusSource {
    BonusSourceType type = BonusSourceType::car;
    int id = 0;

    std::string ToString() const;
};

/// One bonus of a catalogue card.
struct BonusPrefab {
    SpecModificatorID Modficator{};
    BonusSource Source;
    PrefabValue Values;
    bool IsAbility = false;
    /// The post-process that the bonus asks of its card, if any.
    std::string BindedMethod;
    /// That post-process once it is bound: the amplifiers whose stacked values scale the bonus, in order.
    std::vector<SpecModificatorID> bonusPostProcess;
    /// The card levels that must all be reached for the bonus to count.
    std::vector<int> minLevels;

    /// A constraint of an unknown kind is reported and left out.
    static BonusPrefab Parse(const Json& bonus, BonusSource source, const IssueSink& report);

    bool Passed(int level) const;
    /// The level from which card views show the bonus as working; 0 when it always does.
    int GetMinLevel() const { return minLevels.empty() ? 0 : minLevels.front(); }
};

}  // namespace Tavro
