#pragma once

#include <vector>

#include "core/signal.h"
#include "ui/camera/camera_controller.h"

namespace Tavro {
class CarPhysicView;
class RaceClient;
class RaceState;
}  // namespace Tavro

// The race's cameras. The track runs along +z from the start line at z = 0, and the lanes lie at x = ±2.
namespace Tavro::UI::Camera::Race {

class CarFallowCC;
class StateModifer;

/// A camera pose. Copied, never shared.
struct CameraData {
    Vector3 position{0};
    Vector3 target{0};  ///< The point looked at.
    Vector3 up{0};
    float fov = 0;  ///< Vertical, in degrees.
};

/// What the follow camera reads of a race. The race client gives it; a test may give its own.
struct FollowedRace {
    CarPhysicView& player;
    /// Null without an opponent.
    CarPhysicView* opponent = nullptr;
    /// Metres from the start line to the finish.
    float trackLength = 0;
    /// Must be the countdown.
    RaceState* currentState = nullptr;
    Signal<RaceState&>& onStateChanged;
};

/// The lobby's overview of the start, held still.
class WaitPlayersCC final : public CameraController {
public:
    static constexpr Vector3 kPosition{3.3f, 2.94f, 36.6f};
    static constexpr float kYawDegrees = -90;
    static constexpr float kPitchDegrees = 24.8f;

    void Update() override;
};

/// One stage of the follow camera: a pose of its own, changed in place by its modifiers in their order. The
/// camera owns its stages, and each stage its modifiers.
class FallowState : public Object {
public:
    /// Blends each component; `time` is clamped to [0, 1].
    static CameraData Lerp(const CameraData& from, const CameraData& to, float time);

    /// A stage sets its own pose and then calls this, which copies it and lets the modifiers change the copy.
    virtual CameraData Update(float dT);

    CarFallowCC& owner() const { return *owner_; }

    // What the stage last computed, before its modifiers.
    Vector3 target{0};
    Vector3 position{0};
    Vector3 up = kUp;
    float fov = 50;

protected:
    explicit FallowState(CarFallowCC& owner);

    std::vector<Ref<StateModifer>> modifers;

private:
    Weak<CarFallowCC> owner_;
};

/// Beside the cars while the lights count down, breathing slightly, with a pulse on every count.
class StartingState final : public FallowState {
public:
    static constexpr Vector3 kPosition{5, 1, 3.5f};
    static constexpr Vector3 kTarget{0, 0.4f, 1.2f};

    /// Throws unless the race is counting down.
    StartingState(CarFallowCC& owner, const FollowedRace& race);

    CameraData Update(float dT) override;

private:
    float progress_;
};

/// Beside and ahead of the player's car, falling back when the player trails so that both cars stay in view.
class ProgressState final : public FallowState {
public:
    /// Starts from where `replaced` last stood.
    ProgressState(CarFallowCC& owner, const FallowState& replaced);

    CameraData Update(float dT) override;
};

/// Still, beside the finish line, turning to watch the car go through.
class FinishingState final : public FallowState {
public:
    FinishingState(CarFallowCC& owner, float finishPos);

    CameraData Update(float dT) override;

private:
    float finishPos_;
};

/// Follows the player's car from the countdown to the end of the race. It cuts to the finish once the car is
/// `kFinishDistance` from the line, and blends into the race when the cars set off.
class CarFallowCC final : public CameraController {
public:
    static constexpr float kFinishDistance = 50;
    /// Of a blend's progress, per second.
    static constexpr float kBlendSpeed = 1.5f;

    /// The race must be counting down, and hold its player; else it throws.
    explicit CarFallowCC(RaceClient& raceClient);
    explicit CarFallowCC(const FollowedRace& race);

    /// With the frame's time.
    void Update() override;

    CarPhysicView& playerPhysic() const { return *playerPhysic_; }
    /// The player's own without an opponent.
    CarPhysicView& opponentPhysic() const { return *opponentPhysic_; }
    float trackLength() const { return trackLength_; }
    float finishThreshold() const { return finishThreshold_; }
    bool finishing() const { return finishing_; }
    FallowState* currentState() const { return currentState_.get(); }
    /// Null unless a blend runs.
    FallowState* targetState() const { return stateTransition_ ? targetState_.get() : nullptr; }
    float transitionProgress() const { return transitionProgress_; }

private:
    void StateChanged(RaceState& state);
    void Apply(const CameraData& data);

    Ref<CarPhysicView> playerPhysic_;
    Ref<CarPhysicView> opponentPhysic_;
    float trackLength_;
    float finishThreshold_;
    bool finishing_ = false;
    Ref<FallowState> currentState_;
    Ref<FallowState> targetState_;
    bool stateTransition_ = false;
    float transitionProgress_ = 0;
};

}  // namespace Tavro::UI::Camera::Race
