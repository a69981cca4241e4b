#pragma once

#include <string>
#include <vector>

#include "core/enum_names.h"

namespace Tavro {

struct CardPrefab;

/// The properties that card views list. The value is part of the key of the line's text.
NAMED_ENUM(CharID, int, bestStart_time = 10, bestStart_time_bonus, bestStart_grip_bonus,
           equipment_electronics_bonus = 80, engine_base_catoff = 100, engine_base_power, engine_boost = 105,
           engine_torque_bonus = 110, engine_cutoff_bonus, engine_peak_bonus, engine_intake_bonus = 120,
           engine_rpm_bonus, nitro_base_power = 130, nitro_base_capacity, nitro_configRange,
           nitro_economy = 135, nitro_bonus_capacity, nitro_consume, turbo_power = 140, turbo_amplifer,
           transmission_time = 150, transmission_ShiftAnyTime, body_dragKoef = 161, body_frontalArea,
           body_mass = 165, body_massCentarY, body_mass_reduce, wheel_base_grip = 180, wheel_grip_mutipler,
           wheel_friction = 185, wheel_slipLeveling = 190, wheel_slipFreeBonus, wheel_slipInclanation,
           buff_flywheel_buff = 501, buff_nitro_shift_restore);

/// One line of a card view: a property at one level and at the next.
struct Characteristic {
    enum class Kind { Float, Int, Persents, String };

    CharID Id{};
    Kind kind = Kind::Float;
    float currentValue = 0;
    float upgradedValue = 0;
    int precision = 0;    ///< Decimals, up to 3.
    bool invert = false;  ///< Less is better.
    int MinLevel = 0;     ///< The level from which the property works.
    bool IsAblility = false;

    /// The line in the current language, with colour markup. `animationProgress` runs from 0 to 1 during a
    /// level-up and moves the value towards the next level's; what is still to come follows it.
    std::string GetString(bool upgrade, float animationProgress) const;
};

/// The lines of a card at a level. One that reads a bonus which the card lacks is left out.
std::vector<Characteristic> GetCharacteristics(const CardPrefab& card, int level);

}  // namespace Tavro
