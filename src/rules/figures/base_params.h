#pragma once

#include <array>
#include <cstddef>
#include <vector>

// What the basic cards bring to a car at one level, before any bonus.
namespace Tavro {

inline constexpr std::size_t kTorqueTableLength = 7;

struct BaseEngineParams {
    float minTorque = 0;
    float maxTorque = 0;
    int maxRPM = 0;
    float peak = 0;  ///< Where the torque peaks, as a share of `maxRPM`.
    float slopLow = 0;
    float slopHigh = 0;
    std::array<float, kTorqueTableLength> curve{};  ///< 0 is `minTorque` and 1 `maxTorque`.

    /// The power number on an engine's card.
    int GetSimplePower() const;
};

struct BaseNitroParams {
    float capacity = 0;  ///< Seconds.
    float power = 0;     ///< Percent of extra torque.
};

/// Grip is shown to the player as what it has above this.
inline constexpr float kShownGripBase = 700;

struct TireParams {
    float grip = 0;      ///< Thousandths of the load on the tyre.
    float friction = 0;  ///< Rolling resistance, as a share of the car's weight.
};

struct BaseTrasmissionParams {
    float time = 0;            ///< Seconds for a shift.
    std::vector<float> gears;  ///< The final drive, then each gear.
};

}  // namespace Tavro
