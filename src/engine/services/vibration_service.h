#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace YarroSDK::Engine {

/// The device's vibrator.
class VibrationService {
public:
    static constexpr int kFullAmplitude = 255;

    virtual ~VibrationService() = default;

    /// False when the platform cannot hand the vibrator out.
    virtual bool available() const = 0;
    virtual int sdkLevel() const = 0;
    virtual bool hasAmplitudeControl() const = 0;
    virtual int defaultAmplitude() const = 0;

    virtual void Vibrate(std::int64_t milliseconds, int amplitude) = 0;
    /// The pattern is in milliseconds: wait, on, off, on, and so on.
    virtual void VibratePattern(std::span<const std::int64_t> pattern, bool repeat) = 0;
    virtual void Cancel() = 0;
};

/// A desk does not shake: this only remembers what it was last asked to play.
class LocalVibration final : public VibrationService {
public:
    struct Effect {
        std::vector<std::int64_t> pattern;
        int amplitude = kFullAmplitude;
        bool repeat = false;

        bool operator==(const Effect&) const = default;
    };

    bool present = true;
    int level = 26;
    bool amplitudeControl = true;
    std::optional<Effect> playing;

    bool available() const override { return present; }
    int sdkLevel() const override { return level; }
    bool hasAmplitudeControl() const override { return amplitudeControl; }
    int defaultAmplitude() const override { return kFullAmplitude / 2; }

    void Vibrate(std::int64_t milliseconds, int amplitude) override {
        playing = Effect{{0, milliseconds}, amplitude, false};
    }

    void VibratePattern(std::span<const std::int64_t> pattern, bool repeat) override {
        playing = Effect{{pattern.begin(), pattern.end()}, kFullAmplitude, repeat};
    }

    void Cancel() override { playing.reset(); }
};

}  // namespace YarroSDK::Engine
