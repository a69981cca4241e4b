/*
 * Adds motion to a stage's pose: a zoom pulse on each count, a slow departure, a shake, a drift
 * and a surge at gear changes. Each modifier keeps its own clock or phase and writes into the pose
 * it is handed. Signals from the race only set fields, and the next `Update` turns these into
 * movement. Offsets are added to a fresh copy of the pose each frame, so they need not be taken
 * back.
 */
#include "race/cameras/state_modifers.h"

#include <stdexcept>

#include "core/random.h"
#include "engine/runtime.h"
#include "race/cameras/camera_math.h"
#include "race/client/car_physic_view.h"
#include "race/client/race_state.h"

namespace Tavro::UI::Camera::Race {
namespace {

constexpr float kQuarterTurn = 1.570796f;

// How fast the shake runs at a given velocity.
const AnimationCurve& TimingByVelocity() {
    static const AnimationCurve curve = Common::CurveDeserealize(
        "5:0.4795157:0.001436888:0.001436888;79.5:0.9842265:0.000204093:0.000204093");
    return curve;
}

// How wide the shake swings at a given velocity.
const AnimationCurve& MagnetudeByVelocity() {
    static const AnimationCurve curve =
        Common::CurveDeserealize("5:0:0.001436888:0.001436888;80.20255:0.05038873:0.000204093:0.000204093");
    return curve;
}

const AnimationCurve& ShiftOffset() {
    static const AnimationCurve curve = Common::CurveDeserealize("0:0:0:0;1:1:0:0");
    return curve;
}

/// Moves `value` towards `goal` by at most `step`.
float Towards(float value, float goal, float step) {
    // Stops at the goal: 0.98 towards 1 by a step of 0.05 gives 1.
    return value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
}

}  // namespace

TickModifer::TickModifer(FallowState& state, RaceState* current)
    : StateModifer(state),
      cvAmount_(Common::CurveDeserealize("0:0:3.870586:3.870586;0.3504868:0.997093:0:0;1:0:0:0")) {
    auto* starting = current ? current->As<State_Starting>() : nullptr;
    if (!starting) {
        throw std::logic_error("State need be State_Starting but is " +
                               (current ? EnumName(current->id) : std::string("null")));
    }
    // `tickTime_` is set after the binding, so a call made during it cannot leave a pulse running.
    starting->countdownState.BindObserver(this, &TickModifer::CountdownChanged);
    // The count that is showing already gets no pulse.
    tickTime_ = 0.8f;
}

void TickModifer::CountdownChanged(const StartingCountdown& /*countdown*/) {
    // A count that comes during a pulse starts the pulse over.
    tickTime_ = 0;
}

void TickModifer::Update(float dT, CameraData& data) {
    tickTime_ += dT;
    // The curve runs over the share of `kLength` that has passed; after that the field of view is
    // left alone.
    if (tickTime_ <= kLength) {
        data.fov += -kZoom * cvAmount_.Evaluate(tickTime_ / kLength);
    }
}

StartInertia::StartInertia(FallowState& state, const FallowState& replaced)
    : StateModifer(state),
      cvInertiaY_(Common::CurveDeserealize("0.2004482:0:0:0;0.9193426:1:0:0")),
      cvInertiaZ_(Common::CurveDeserealize("0:0:0:0;1:1:0:0")),
      initPosition_(replaced.position) {}

void StartInertia::Update(float dT, CameraData& data) {
    // The car's first metre is its launch: the camera waits for it, however long it takes.
    if (state().owner().playerPhysic().position() > 1) {
        progress_ += dT;
    }
    // The departure takes two seconds of `progress_`, and from then on the pose passes through
    // unchanged.
    const float t = 0.5f * progress_;
    if (t >= 1) {
        return;
    }
    const float side = cvInertiaY_.Evaluate(t);
    // With `side` at 0.5, a way from x = 5 to 6.1 stands at 5.55. Only the position lags; the
    // target is the new stage's from the start.
    data.position.x = initPosition_.x + (data.position.x - initPosition_.x) * side;
    data.position.y = initPosition_.y + (data.position.y - initPosition_.y) * side;
    data.position.z = initPosition_.z + (data.position.z - initPosition_.z) * cvInertiaZ_.Evaluate(t);
}

Vibration::Vibration(FallowState& state, CarPhysicView& playerPhysic)
    : StateModifer(state), playerPhysic_(playerPhysic), progress_(Engine::Rng().Value() * 100) {
    // Parses both curves now, so that the first frame does not have to.
    TimingByVelocity();
    MagnetudeByVelocity();
    playerPhysic.onSkidToggled.Subscribe(this, &Vibration::SkidToggled);
}

void Vibration::SkidToggled(bool skid) {
    skidAmplify_ = skid;
}

void Vibration::Update(float dT, CameraData& data) {
    // The skid's share grows or fades over a third of a second, so the shake does not jump when a
    // skid begins or ends.
    skidProgress_ = Towards(skidProgress_, skidAmplify_ ? 1.0f : 0.0f, 3 * dT);
    const Vector3 f = DirectionOf(data.target - data.position);
    const Vector3 u = data.up;
    const float v = playerPhysic_->velocity();
    // The phase is summed up frame by frame. Multiplying the total time by the current rate would
    // make the shake leap whenever the velocity changed.
    progress_ += (TimingByVelocity().Evaluate(v) + 20 * skidProgress_) * dT * 20;
    const float c = glm::sin(5 * progress_ + kQuarterTurn);
    const float s = glm::sin(4 * progress_) + 0.3f * glm::sin(8 * progress_);
    const float m = MagnetudeByVelocity().Evaluate(v) + 0.07f * skidProgress_;
    const Vector3 offset = 0.2f * m * (glm::cross(f, u) * c + u * s);
    data.position += offset;
    // The target moves by less than the camera, so the view turns a little as well as shifting.
    data.target += 0.6f * offset;
}

CameraFloating::CameraFloating(FallowState& state)
    : StateModifer(state), progress_(Engine::Rng().Value() * 100) {}

void CameraFloating::Update(float dT, CameraData& data) {
    delay_ += dT;
    progress_ += dT / 10;
    // While `delay_` is not above zero the pose is untouched, though the phase already runs.
    if (delay_ <= 0) {
        return;
    }
    // Grows to its full 0.15 over two seconds: at a `delay_` of 1 it is 0.075.
    const float amount = std::min(0.5f * delay_, 1.0f) * 0.15f;
    const float along = 2.3f * glm::sin(5 * progress_ + kQuarterTurn);
    const float rise = glm::sin(4 * progress_) + 0.3f * glm::sin(8 * progress_);
    // Nothing in x, so the drift keeps the camera's distance from the side of the track.
    const Vector3 offset(0, amount * rise, amount * along);
    data.position += offset;
    data.target += 0.9f * offset;
}

Shifting::Shifting(FallowState& state, CarPhysicView& playerPhysic) : StateModifer(state) {
    ShiftOffset();
    playerPhysic.onGearChanged.Subscribe(this, &Shifting::GearChanged);
}

void Shifting::GearChanged(int /*gear*/) {
    // A change while the surge still builds is part of that surge.
    currentRoutine_ = Routine::fadeIn;
}

void Shifting::Update(float dT, CameraData& data) {
    switch (currentRoutine_) {
        case Routine::idle: return;
        case Routine::fadeIn:
            // From 0 the surge builds in about 0.7 s and fades in 1.25 s. `power_` is not reset by
            // a gear change, so one during the fade builds up again from where it stands.
            power_ += 1.44f * dT;
            if (power_ >= 1) {
                power_ = 1;
                currentRoutine_ = Routine::fadeOut;
            }
            break;
        case Routine::fadeOut:
            power_ -= 0.8f * dT;
            if (power_ <= 0) {
                power_ = 0;
                currentRoutine_ = Routine::idle;
            }
            break;
    }
    // With `a` at 1 the camera goes 1 forward, and the target 1.1 forward and 0.1 down.
    const float a = kReach * ShiftOffset().Evaluate(power_);
    data.position.z += a;
    data.target.y -= 0.1f * a;
    data.target.z += 1.1f * a;
}

}  // namespace Tavro::UI::Camera::Race
