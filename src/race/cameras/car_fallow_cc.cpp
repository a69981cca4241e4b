/*
 * Places the race camera once a frame. `CarFallowCC::Update` chooses the stage, the stage works
 * out a pose from the cars' positions and passes a copy through its modifiers, and `Apply` gives
 * the result to the camera. A signal that the race is driving starts a blend from the current
 * stage into a `ProgressState`. The finish depends on the player's position alone and cuts in at
 * once, dropping a blend that still runs.
 */
#include "race/cameras/car_fallow_cc.h"

#include <glm/gtc/quaternion.hpp>

#include "core/animation_curve.h"
#include "core/random.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "race/cameras/camera_math.h"
#include "race/cameras/state_modifers.h"
#include "race/client/car_physic_view.h"
#include "race/client/race_state.h"

namespace Tavro::UI::Camera::Race {
namespace {

// What the gap between the cars adds to the camera's z.
const AnimationCurve& CameraByDistance() {
    static const AnimationCurve curve = Common::CurveDeserealize(
        "-7.935455:-6.497854:1.420988:1.420988;0:-0.1307039:0.1733578:0.1733578;1:0:0:0;"
        "9.970139:-1.460053:-0.2513217:-0.2513217");
    return curve;
}

// What the same gap adds to the z of the point looked at.
const AnimationCurve& TargetByDistance() {
    static const AnimationCurve curve = Common::CurveDeserealize(
        "-8.347825:1.009819:-0.005221769:-0.005221769;0:0:-0.1419774:-0.1419774;"
        "9.97014:-1.616628:-0.2513217:-0.2513217");
    return curve;
}

// Moves the point looked at along the track as the car passes the line, which turns the standing
// camera after it.
const AnimationCurve& FinishZOffset() {
    static const AnimationCurve curve = Common::CurveDeserealize(
        "-16.61978:-5.614212:0.03051229:0.03051229;0:0:0.9657812:0.9657812;"
        "10.93061:3.531087:0.05318573:0.05318573;39.99712:4.272984:0:0");
    return curve;
}

// Raises the finish camera by the car's distance from the line.
const AnimationCurve& FinishYOffset() {
    static const AnimationCurve curve = Common::CurveDeserealize("-9.8:0:0:0;0:0.3247424:0:0");
    return curve;
}

}  // namespace

void WaitPlayersCC::Update() {
    const float yaw = glm::radians(kYawDegrees);
    const float pitch = glm::radians(kPitchDegrees);
    // Yaw turns from +z and a positive pitch looks down: -90 and 24.8 degrees give about (-0.91,
    // -0.42, 0).
    const Vector3 forward(glm::sin(yaw) * glm::cos(pitch), -glm::sin(pitch), glm::cos(yaw) * glm::cos(pitch));
    camera()->SetPosition(kPosition);
    camera()->SetRotation(LookRotation(forward, kUp));
}

FallowState::FallowState(CarFallowCC& owner) : owner_(owner) {
    modifers.reserve(5);
}

CameraData FallowState::Lerp(const CameraData& from, const CameraData& to, float time) {
    const float t = glm::clamp(time, 0.0f, 1.0f);
    return {from.position + (to.position - from.position) * t, from.target + (to.target - from.target) * t,
            from.up + (to.up - from.up) * t, from.fov + (to.fov - from.fov) * t};
}

CameraData FallowState::Update(float dT) {
    // Modifiers change only this copy. Their offsets therefore do not pile up from frame to frame,
    // and `position` stays the bare pose that `StartInertia` reads from a replaced stage.
    CameraData data{position, target, up, fov};
    for (const Ref<StateModifer>& modifer : modifers) {
        modifer->Update(dT, data);
    }
    return data;
}

StartingState::StartingState(CarFallowCC& owner, const FollowedRace& race)
    : FallowState(owner), progress_(Engine::Rng().Value() * 50) {
    modifers.push_back(Make<TickModifer>(*this, race.currentState));
}

CameraData StartingState::Update(float dT) {
    // Set afresh each frame, because the breathing below is added to these same fields and would
    // otherwise drift.
    position = kPosition;
    target = kTarget;
    const Vector3 f = DirectionOf(target - position);
    progress_ += 0.4f * dT;
    const float s = glm::sin(progress_);
    // The sideways swing runs a quarter faster than the rise, so the path repeats only after four
    // rises and five swings.
    const float k = glm::sin(1.25f * progress_ + 1.570796f);
    const Vector3 offset = 0.07f * (up * s + glm::cross(f, up) * k);
    position += offset;
    target += 0.3f * offset;
    return FallowState::Update(dT);
}

ProgressState::ProgressState(CarFallowCC& owner, const FallowState& replaced) : FallowState(owner) {
    CarPhysicView& player = owner.playerPhysic();
    // Must come first: it pulls the whole position back towards the old one, and would damp or
    // wipe out the offsets of modifiers that ran before it.
    modifers.push_back(Make<StartInertia>(*this, replaced));
    modifers.push_back(Make<Vibration>(*this, player));
    modifers.push_back(Make<CameraFloating>(*this));
    modifers.push_back(Make<Shifting>(*this, player));
}

CameraData ProgressState::Update(float dT) {
    const float p = owner().playerPhysic().position();
    // Positive while the player leads: 100 against 105 gives -5. Without an opponent both views
    // are the player's, and the gap stays 0.
    const float gap = p - owner().opponentPhysic().position();
    position = {6.1f, 1.6f, p + 4 + CameraByDistance().Evaluate(gap)};
    target = {0, 0.4f, p + 0.7f + TargetByDistance().Evaluate(gap)};
    return FallowState::Update(dT);
}

FinishingState::FinishingState(CarFallowCC& owner, float finishPos)
    : FallowState(owner), finishPos_(finishPos) {}

CameraData FinishingState::Update(float dT) {
    // Metres past the line, for a point 1.2 ahead of the car's position. It is negative on the
    // approach: 50 metres before the line it is -48.8.
    const float t = owner().playerPhysic().position() + 1.2f - finishPos_;
    position = {6.1f, 1.2f + FinishYOffset().Evaluate(t), finishPos_};
    target = {0, 0.4f, finishPos_ + FinishZOffset().Evaluate(t)};
    fov = 50;
    return FallowState::Update(dT);
}

CarFallowCC::CarFallowCC(const FollowedRace& race)
    : playerPhysic_(race.player),
      opponentPhysic_(race.opponent ? *race.opponent : race.player),
      trackLength_(race.trackLength),
      finishThreshold_(race.trackLength - kFinishDistance) {
    // The stages' curves are parsed with the first camera, not in its first frame.
    CameraByDistance();
    TargetByDistance();
    FinishZOffset();
    FinishYOffset();
    currentState_ = Make<StartingState>(*this, race);
    race.onStateChanged.Subscribe(this, &CarFallowCC::StateChanged);
}

void CarFallowCC::StateChanged(RaceState& state) {
    if (state.isDriving()) {
        // The old stage stays current and goes on being updated until the blend ends.
        targetState_ = Make<ProgressState>(*this, *currentState_);
        stateTransition_ = true;
        transitionProgress_ = 0;
    }
}

void CarFallowCC::Update() {
    const float dT = Engine::Time::deltaTime();
    // On a 402 metre track this holds from 352 on. `finishing_` stays set, so the stage is made
    // once.
    if (playerPhysic_->position() >= finishThreshold_ && !finishing_) {
        finishing_ = true;
        currentState_ = Make<FinishingState>(*this, trackLength_);
        stateTransition_ = false;
        targetState_ = nullptr;
    }
    if (!currentState_) {
        return;
    }
    CameraData data = currentState_->Update(dT);
    if (stateTransition_) {
        // At 1.5 a second a blend lasts about two thirds of a second.
        transitionProgress_ += kBlendSpeed * dT;
        if (transitionProgress_ >= 1) {
            stateTransition_ = false;
            currentState_ = std::exchange(targetState_, nullptr);
            // The new stage has not been updated yet in this frame. It gets its one update here,
            // or in the branch below while the blend goes on.
            data = currentState_->Update(dT);
        } else {
            data = FallowState::Lerp(data, targetState_->Update(dT), transitionProgress_);
        }
    }
    Apply(data);
}

void CarFallowCC::Apply(const CameraData& data) {
    camera()->SetPosition(data.position);
    camera()->SetRotation(LookRotation(data.target - data.position, data.up));
    SetFov(data.fov);
}

}  // namespace Tavro::UI::Camera::Race
