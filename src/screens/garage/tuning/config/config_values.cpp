/*
 * Turns the tuning rows' settings into the texts and figures that a player reads. Nitro converts
 * both ways, between a stored byte and a slider step; the rest only produce a text or a pressure.
 */
#include "screens/garage/tuning/config/config_values.h"

#include <fmt/core.h>

#include "core/numbers.h"
#include "rules/cards/card_config.h"

namespace Tavro::UI::ConfigValues {
namespace {

constexpr float kClearanceTravel = 0.05f;
constexpr float kPressureBelow = 0.01f;
constexpr float kPressureAbove = 0.015f;

std::string Percent(float share) {
    return fmt::format("{}%", AddHalfAndTruncate(share * 100));
}

}  // namespace

std::string BoostText(int setting) {
    return Percent(BoostConfig::TransformConfigToValue(setting));
}

std::string EcuText(int setting) {
    return Percent(ECUConfig::TransformConfigToValue(setting));
}

std::int16_t NitroToSlider(std::uint8_t setting) {
    return static_cast<std::int16_t>(AddHalfAndTruncate(static_cast<float>(setting) / 255 * kNitroSteps));
}

std::uint8_t NitroToConfig(std::int16_t step) {
    // A step spans about 3.19 byte values, so the rounding never moves it to a neighbour: step 40
    // gives 127.5, stored as 128, which reads back as 40.16 and so as 40.
    return static_cast<std::uint8_t>(AddHalfAndTruncate(static_cast<float>(step) / kNitroSteps * 255));
}

std::string NitroText(std::int16_t step) {
    const float flow = static_cast<float>(step) / kNitroSteps;
    // The added 20.5 is the floor of 20% plus the half that makes truncation round: step 40 shows
    // 60%.
    return fmt::format("{}%", Truncate(flow * kNitroSteps + 20.5f));
}

std::string ClearanceText(std::int16_t step) {
    const float clearance =
        kBaseClearance + static_cast<float>(step) / SuspensionConfig::CONFIG_RANGE * kClearanceTravel;
    return std::to_string(AddHalfAndTruncate(clearance * 1000));
}

float Pressure(std::int16_t step) {
    const float value = static_cast<float>(step);
    // Each side has its own slope: step -10 gives 2.5, step 10 gives 2.75.
    return kBasePressure + value * (step < 0 ? kPressureBelow : kPressureAbove);
}

std::string PressureText(std::int16_t step) {
    return fmt::format("{:.3f}", Pressure(step));
}

std::string GearText(std::int16_t step, float baseRatio, int accuracy) {
    const float ratio = baseRatio + static_cast<float>(step) * static_cast<float>(accuracy) * 0.001f;
    return fmt::format("{:.3f}", ratio);
}

std::string SignedBonus(float value, int decimals, bool riseIsBetter) {
    if (value == 0) {
        return "0";
    }
    // Where a fall helps, -3 counts as better; its minus comes from the number itself.
    const bool better = (value > 0) == riseIsBetter;
    return fmt::format("<* c:{};>{}{:.{}f}</>", better ? "8c8" : "c88", value > 0 ? "+" : "", value,
                       decimals);
}

}  // namespace Tavro::UI::ConfigValues
