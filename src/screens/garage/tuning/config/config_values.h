#pragma once

#include <cstdint>
#include <string>

namespace Tavro::UI::ConfigValues {

/// Nitro rows run from 0 to this, shown as 20% to 100% of the flow.
inline constexpr int kNitroSteps = 80;
/// Where every electronics and nitro row goes on a reset.
inline constexpr std::int16_t kResetStep = 40;
/// The ride height and tyre pressure with the row in the middle.
inline constexpr float kBaseClearance = 0.15f;
inline constexpr float kBasePressure = 2.6f;

/// The share of the turbo's boost, and of the engine's torque, that a setting lets through: "30%".
std::string BoostText(int setting);
std::string EcuText(int setting);

/// A stored byte keeps its value through both, for the 81 bytes that a row can give.
std::int16_t NitroToSlider(std::uint8_t setting);
std::uint8_t NitroToConfig(std::int16_t step);
std::string NitroText(std::int16_t step);

/// In millimetres, without the unit.
std::string ClearanceText(std::int16_t step);
/// In bar, three decimals.
float Pressure(std::int16_t step);
std::string PressureText(std::int16_t step);
/// The ratio that a gear's setting makes of its base.
std::string GearText(std::int16_t step, float baseRatio, int accuracy);

/// A figure's change, coloured by whether it helps: "<* c:8c8;>+12</>". Zero is plain.
std::string SignedBonus(float value, int decimals, bool riseIsBetter);

}  // namespace Tavro::UI::ConfigValues
