/*
 * Drives a car for the computer by giving the same kind of controls that a player sends. Seeded
 * random draws fix when it starts to rev, which revs it launches and shifts at and when it thinks
 * of nitro, and skill narrows their spread. OnTheLine only reads the state, while OnTheRun counts
 * steps and moves the throttle, so it has to be called once for each step.
 */
#include "server/race/computer_driver.h"

#include <algorithm>

#include "core/numbers.h"
#include "server/race/drag_car.h"

namespace Tavro::Server {
namespace {

// How widely a beginner and a master scatter around the centre of a zone, in rpm.
constexpr float kBeginnerScatter = 560;
constexpr float kMasterScatter = 50;

/// The longest that a beginner forgets about the nitro.
constexpr float kNitroDither = 7;
/// Nitro is wasted on spinning tyres, but more so if it is still in the bottle at the finish.
constexpr float kNitroAtLatest = 5;
constexpr int kStepsToTrustGrip = 30;

constexpr int kFeatherStep = 4;

float Scatter(float skill) {
    return Lerp(kBeginnerScatter, kMasterScatter, skill);
}

}  // namespace

// The generator and the skill come first because the later members draw from them. Changing the
// order of the draws changes how a given seed drives.
ComputerDriver::ComputerDriver(float skill, std::uint64_t seed, const DragCar& car)
    : random_(seed),
      skill_(Clamp01(skill)),
      revFrom_(random_.Range(2.5f, 4.0f)),
      launchRpm_(
          random_.Normal(static_cast<float>(car.traits().zones.startOptiml.perfectRMP), Scatter(skill_))),
      nitroFrom_(random_.Range(0.0f, kNitroDither * (1 - skill_))) {
    AimForNextShift(car);
}

ControlRecord ComputerDriver::OnTheLine(const DragCar& car, float secondsToGo) const {
    // The revs left at the signal if the throttle closed now: 6000 with two seconds to go fall to
    // 3000.
    const float rpmAtGo = static_cast<float>(car.state().rpm) - DragCar::kRevFall * secondsToGo;
    const bool revving = secondsToGo < revFrom_ && rpmAtGo < launchRpm_;
    return {.throttleValue = revving ? ControlRecord::kFullThrottle : std::uint8_t{0}};
}

ControlRecord ComputerDriver::OnTheRun(const DragCar& car, float secondsGone) {
    const CarSnapshot& state = car.state();
    const bool inGear = state.activeGear == controls_.targetGear && !car.shifting();
    // The needle test keeps revs that are still coming down after a launch or shift from setting
    // off another.
    if (inGear && !car.needleFalling() && static_cast<float>(car.seenRpm()) >= shiftRpm_) {
        ++controls_.targetGear;
        AimForNextShift(car);
    }

    // Half of the nitro's gain is allowed for in advance: at a gain of 0.5, a slip of 0.7 counts
    // as 0.875 and passes.
    const bool gripToSpare = inGear && state.slip * (1 + car.traits().nitroGain / 2) < 1;
    stepsWithGrip_ = gripToSpare ? stepsWithGrip_ + 1 : 0;
    if (secondsGone >= nitroFrom_ && (stepsWithGrip_ >= kStepsToTrustGrip || secondsGone >= kNitroAtLatest)) {
        // Nothing switches it off again.
        controls_.nitroEnabled = true;
    }
    FeatherThrottle(state.slip);
    return controls_;
}

void ComputerDriver::AimForNextShift(const DragCar& car) {
    const auto centre = static_cast<float>(car.traits().zones.ZoneOf(controls_.targetGear).perfectRMP);
    // The engine is held at maxRpm, so a higher aim would never be reached.
    shiftRpm_ = std::min(random_.Normal(centre, Scatter(skill_)), car.traits().maxRpm);
}

void ComputerDriver::FeatherThrottle(float slip) {
    const float toleratedSlip = Lerp(1.5f, 1.02f, skill_);
    // Worked out as int, so that a step past either end is clamped instead of wrapping in a byte.
    const int throttle = controls_.throttleValue + (slip > toleratedSlip ? -kFeatherStep : kFeatherStep);
    controls_.throttleValue =
        static_cast<std::uint8_t>(std::clamp<int>(throttle, 1, ControlRecord::kFullThrottle));
}

}  // namespace Tavro::Server
