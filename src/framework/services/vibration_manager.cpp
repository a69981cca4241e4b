/*
 * Plays vibrations through the engine's service and imitates strength where the device cannot set
 * it. Calls go through MakeWay, which stops the current vibration unless the new one is an
 * overlay, and then to the single Vibrator. Without a Vibrator, because vibration is disabled or
 * unavailable, requests do nothing. Timed patterns repeat until a timer calls Stop.
 */
#include "framework/services/vibration_manager.h"

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "engine/services/services.h"
#include "engine/services/vibration_service.h"
#include "framework/timer.h"

namespace YarroSDK::Device {
namespace {

using Engine::VibrationService;

constexpr int kFirstLevelWithEffects = 26;
/// From this power up, an older device is simply left on.
constexpr int kLegacyFullPower = 248;

// The pattern alternates pauses and pulses in milliseconds, beginning with a pause of 0. A row of
// 40 on and 60 off runs the motor 40% of the time, which feels weaker than running it throughout.
struct Pulses {
    int highestPower;
    std::array<std::int64_t, 7> pattern;
};

// Must stay sorted by highestPower for the binary search, and must end at 255 so that every power
// finds a row.
constexpr Pulses kPulses[] = {
    {37, {0, 13, 87, 10, 90, 13, 87}},  {63, {0, 20, 80, 20, 80, 20, 80}},
    {88, {0, 30, 70, 30, 70, 30, 70}},  {114, {0, 40, 60, 40, 60, 40, 60}},
    {139, {0, 50, 50, 50, 50, 50, 50}}, {165, {0, 60, 40, 60, 40, 60, 40}},
    {190, {0, 70, 30, 70, 30, 70, 30}}, {215, {0, 80, 20, 80, 20, 80, 20}},
    {255, {0, 90, 10, 90, 10, 90, 10}},
};

class Vibrator final : public Object {
public:
    explicit Vibrator(VibrationService& device)
        : device_(device),
          legacy_(device.sdkLevel() < kFirstLevelWithEffects),
          hasPowerControll_(!legacy_ && device.hasAmplitudeControl()) {}

    void Remove() override {
        // Stop leaves the device alone once removed() holds, so it has to run before
        // Object::Remove.
        Stop();
        Object::Remove();
    }

    void Vibrate(std::int64_t lengthMS, std::uint8_t power, PowerControllFallback fallback) {
        if (hasPowerControll_) {
            // Keeps the device's own default within the valid range; a default of 0 or less
            // becomes 1.
            const int defaultAmplitude =
                std::clamp(device_.defaultAmplitude(), 1, VibrationService::kFullAmplitude);
            // Power 0 asks for the default strength here, while the pulse fallback below maps it
            // to the weakest row.
            device_.Vibrate(lengthMS, power == 0 ? defaultAmplitude : power);
        } else if (fallback == PowerControllFallback::pulsWidthModulation &&
                   !(legacy_ && power >= kLegacyFullPower)) {
            // At power 250 a newer device without amplitude control still gets pulses of 90 on and
            // 10 off, while a legacy one takes the plain vibration below.
            Repeat(VibrationManager::GetPWM_Pattern(power), lengthMS);
        } else {
            device_.Vibrate(lengthMS, VibrationService::kFullAmplitude);
        }
    }

    void VibratePattern(VibrationPattern pattern, int timeMS) {
        // Without a positive time the pattern plays once and needs no timer.
        if (timeMS > 0) {
            Repeat(pattern, timeMS);
        } else {
            device_.VibratePattern(pattern, false);
        }
    }

    void Stop() {
        // Cancelled first, so that a timer left from this vibration cannot cut short a later one.
        Timer::Cancel(stopTimer_);
        if (!removed()) {
            device_.Cancel();
        }
    }

private:
    void Repeat(VibrationPattern pattern, std::int64_t timeMS) {
        device_.VibratePattern(pattern, true);
        // The pattern repeats without an end of its own, so this timer is what stops it: 1500 ms
        // becomes 1.5 seconds.
        stopTimer_ =
            Timer::Once(static_cast<float>(timeMS) / 1000, {this, &Vibrator::Stop}, "vibration.stop");
    }

    VibrationService& device_;
    // Declared before hasPowerControll_, whose initializer reads it; members are initialized in
    // declaration order.
    bool legacy_;
    bool hasPowerControll_;
    Ref<Timer> stopTimer_;
};

Ref<Vibrator> activeVibrator;

/// Whether a vibration can start.
bool MakeWay(bool overlay) {
    if (!overlay) {
        VibrationManager::Stop();
    }
    return static_cast<bool>(activeVibrator);
}

}  // namespace

void VibrationManager::Init() {
    if (activeVibrator) {
        return;
    }
    Engine::Log::Debug("Vibrator_Android.Create");
    VibrationService& device = Engine::Services::vibration();
    // If the device is unavailable, activeVibrator stays empty and a later Init tries again.
    if (device.available()) {
        activeVibrator = Make<Vibrator>(device);
    } else {
        Engine::Log::Debug("Vibrator activation error. Activity is null");
    }
}

void VibrationManager::Remove() {
    if (activeVibrator) {
        std::exchange(activeVibrator, nullptr)->Remove();
    }
}

void VibrationManager::SetEnabled(bool vibration) {
    vibration ? Init() : Remove();
}

void VibrationManager::Vibrate(std::int64_t lengthMS, std::uint8_t power, bool overlay,
                               PowerControllFallback powerFallback) {
    if (MakeWay(overlay)) {
        activeVibrator->Vibrate(lengthMS, power, powerFallback);
    }
}

void VibrationManager::VibratePattern(VibrationPattern pattern, int timeMS, bool overlay) {
    if (MakeWay(overlay)) {
        activeVibrator->VibratePattern(pattern, timeMS);
    }
}

void VibrationManager::Stop() {
    if (activeVibrator) {
        activeVibrator->Stop();
    }
}

VibrationPattern VibrationManager::GetPWM_Pattern(std::uint8_t power) {
    // Finds the first row whose highestPower is not below the power: 63 gets the row for 63, and
    // 64 the row for 88.
    return std::ranges::lower_bound(kPulses, power, {}, &Pulses::highestPower)->pattern;
}

}  // namespace YarroSDK::Device
