#pragma once

#include "core/animation_curve.h"
#include "race/cameras/car_fallow_cc.h"

namespace Tavro {
enum class StartingCountdown : std::uint8_t;
}

namespace Tavro::UI::Camera::Race {

/// Changes a stage's pose in place, every frame, after the stage has set it. Its stage owns it.
class StateModifer : public Object {
public:
    virtual void Update(float dT, CameraData& data) = 0;

protected:
    explicit StateModifer(FallowState& state) : state_(state) {}

    FallowState& state() const { return *state_; }

private:
    Weak<FallowState> state_;
};

/// Narrows the view for a moment on each count of the countdown, but not for the count it finds.
class TickModifer final : public StateModifer {
public:
    /// Of one pulse, in seconds.
    static constexpr float kLength = 0.4f;
    /// Degrees at the pulse's peak.
    static constexpr float kZoom = 1.3f;

    /// Throws unless `current` is the countdown.
    TickModifer(FallowState& state, RaceState* current);

    void Update(float dT, CameraData& data) override;

private:
    void CountdownChanged(const StartingCountdown& countdown);

    AnimationCurve cvAmount_;
    float tickTime_ = 0;
};

/// Keeps the camera where the countdown left it until the car has gone its first metre, then lets it catch
/// up within two seconds. Only the position lags; the aim follows at once.
class StartInertia final : public StateModifer {
public:
    StartInertia(FallowState& state, const FallowState& replaced);

    void Update(float dT, CameraData& data) override;

private:
    AnimationCurve cvInertiaY_;
    AnimationCurve cvInertiaZ_;
    const Vector3 initPosition_;
    float progress_ = 0;
};

/// Shakes the camera harder the faster the car goes, and harder still while its tyres skid.
class Vibration final : public StateModifer {
public:
    Vibration(FallowState& state, CarPhysicView& playerPhysic);

    void Update(float dT, CameraData& data) override;

private:
    void SkidToggled(bool skid);

    Ref<CarPhysicView> playerPhysic_;
    bool skidAmplify_ = false;
    float skidProgress_ = 0;
    float progress_;
};

/// A slow drift along the track and up and down, fading in from a second after the race began.
class CameraFloating final : public StateModifer {
public:
    explicit CameraFloating(FallowState& state);

    void Update(float dT, CameraData& data) override;

private:
    float delay_ = -1;
    float progress_;
};

/// Pushes the camera forward and tips it down a little on every gear change.
class Shifting final : public StateModifer {
public:
    enum class Routine { idle, fadeIn, fadeOut };

    /// Metres along the track at full power.
    static constexpr float kReach = 0.35f;

    Shifting(FallowState& state, CarPhysicView& playerPhysic);

    void Update(float dT, CameraData& data) override;

    Routine currentRoutine() const { return currentRoutine_; }
    float power() const { return power_; }

private:
    void GearChanged(int gear);

    Routine currentRoutine_ = Routine::idle;
    float power_ = 0;
};

}  // namespace Tavro::UI::Camera::Race
