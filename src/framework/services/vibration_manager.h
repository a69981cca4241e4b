#pragma once

#include <cstdint>
#include <span>

namespace YarroSDK::Device {

/// What stands in for a power level on a device that has only on and off.
enum class PowerControllFallback { maxPower = 0, pulsWidthModulation = 1 };

/// Milliseconds: wait, on, off, on, and so on.
using VibrationPattern = std::span<const std::int64_t>;

/// The device's vibrator. While it is switched off every request is ignored. A request without `overlay`
/// first stops the vibration that is running.
class VibrationManager {
public:
    static void Init();
    /// Stops it and switches it off.
    static void Remove();
    static void SetEnabled(bool vibration);

    /// A power of 0 asks for the device's default.
    static void Vibrate(std::int64_t lengthMS, std::uint8_t power, bool overlay,
                        PowerControllFallback powerFallback);
    /// Repeats the pattern for `timeMS`, or plays it once if that is not positive.
    static void VibratePattern(VibrationPattern pattern, int timeMS, bool overlay);
    static void Stop();

    /// The pulses whose share of on-time is nearest to the power.
    static VibrationPattern GetPWM_Pattern(std::uint8_t power);
};

}  // namespace YarroSDK::Device
