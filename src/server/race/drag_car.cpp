/*
 * Moves one car along the strip in fixed steps. On the line Rev builds revs and boost, Launch
 * engages first gear, and Drive then turns controls into revs, boost, engine force, grip and
 * motion, in that order. Launch has to come before Drive, whose helpers index the gears by the
 * active one. Each step ends in Publish, which also feeds the delayed revs that shifts are judged
 * by.
 */
#include "server/race/drag_car.h"

#include <algorithm>

#include "core/numbers.h"

namespace Tavro::Server {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kAirDensity = 1.2f;
/// The same for every model, so that the cards alone decide a race.
constexpr float kWheelRadius = 0.32f;
constexpr float kDrivelineEfficiency = 0.92f;
constexpr float kRpmPerRadian = 60 / (2 * kPi);
constexpr float kBraking = 14;

constexpr float kIdleRpm = 900;
constexpr float kRevRise = 5000;
constexpr float kLimiterBounce = 180;
constexpr int kNeedleTremble = 50;
// Per second, on their way to the revs of the most torque.
constexpr float kClutchDrag = 5000;
constexpr float kClutchRecovery = 2200;

// A turbo wakes between these shares of the rev limit.
constexpr float kSpoolFrom = 0.25f;
constexpr float kSpoolFull = 0.55f;

/// What wildly spinning tyres lose of their traction.
constexpr float kSpinLoss = 0.2f;
/// How far they then run ahead of the road.
constexpr float kSpinFlare = 0.25f;
// In seconds: each step closes kRaceStep / kSpinResponse of the gap to the new wheelspin.
constexpr float kSpinResponse = 0.2f;

/// What the driver's timing is worth.
struct Verdict {
    PhysicEventType event;
    // How long the torque and grip factors below last.
    float seconds;
    float torque;
    float grip;
    float shiftTime = 1;
};

// An unknown event is not announced. A late launch still costs 12% of the grip for a second, and
// any other phase leaves no kick at all.
Verdict JudgeLaunch(ShiftingPhase phase) {
    switch (phase) {
        case ShiftingPhase::perfect: return {PhysicEventType::perfectStart, 1.5f, 1.15f, 1.12f};
        case ShiftingPhase::good: return {PhysicEventType::goodStart, 1.5f, 1.07f, 1.05f};
        case ShiftingPhase::late: return {PhysicEventType::unknown, 1, 1, 0.88f};
        default: return {PhysicEventType::unknown, 0, 1, 1};
    }
}

// A good shift is neutral, but its empty kick still replaces what was left of the previous one.
// Early and late shifts cost the same: less torque for a second and a shift a quarter longer.
Verdict JudgeShift(ShiftingPhase phase) {
    switch (phase) {
        case ShiftingPhase::perfect: return {PhysicEventType::perfectShift, 1, 1.1f, 1, 0.7f};
        case ShiftingPhase::good: return {PhysicEventType::goodShift, 0, 1, 1};
        case ShiftingPhase::late: return {PhysicEventType::lateShift, 1, 0.92f, 1, 1.25f};
        default: return {PhysicEventType::earlyShift, 1, 0.92f, 1, 1.25f};
    }
}

/// How much of this step a countdown still covers. Without it, a card's level could fall between two steps.
float ShareOfStep(float secondsLeft) {
    // With 0.4 of a step left this is 0.4, and it is 0 once the countdown has gone negative.
    return Clamp01(secondsLeft / kRaceStep);
}

}  // namespace

DragCar::DragCar(CarTraits traits) : traits_(std::move(traits)), rpm_(kIdleRpm) {
    state_.normalNitro = 1;
    Publish();
}

void DragCar::Rev(bool throttle) {
    state_.throttleEnabled = throttle;
    rpm_ = std::max(rpm_ + (throttle ? kRevRise : -kRevFall) * kRaceStep, kIdleRpm);
    // Held at full throttle, the revs climb to the limit, drop back by the bounce and climb again.
    if (rpm_ > traits_.maxRpm) {
        rpm_ = traits_.maxRpm - kLimiterBounce;
    }
    Spool(throttle ? 1 : 0);
    Publish();
}

void DragCar::Launch() {
    state_.started = true;
    state_.activeGear = 1;
    // The clutch slips from the launch revs onwards, and TurnEngine takes them from here.
    clutchRpm_ = rpm_;
    const Verdict verdict = JudgeLaunch(traits_.zones.startOptiml.PhaseAt(state_.rpm));
    kick_ = {verdict.seconds, verdict.torque, verdict.grip};
    if (verdict.event != PhysicEventType::unknown) {
        kick_.seconds *= traits_.launchTimeFactor;
        kick_.grip *= traits_.launchGripFactor;
        Announce(verdict.event);
    }
    // The dashboard reads 0 until kPlaybackDelaySteps new values are in, and needleFalling reports
    // true for that long.
    recentRpm_.fill(0);
}

void DragCar::Drive(const ControlRecord& controls) {
    // One gear at a time: a target two gears up, or one that arrives during a shift, waits until
    // the shift is over.
    if (!shifting() && controls.targetGear > state_.activeGear && state_.activeGear < traits_.gears.size()) {
        ShiftUp();
    }
    // Zero while a shift lasts and a fraction in the step that ends it: with 0.4 of a step left,
    // the engine pulls for 0.6.
    const float engaged = 1 - ShareOfStep(shiftLeft_);
    const float throttle =
        engaged * static_cast<float>(controls.throttleValue) / ControlRecord::kFullThrottle;
    state_.throttleEnabled = controls.throttleValue > 0;
    state_.nitroEnabled = controls.nitroEnabled && state_.normalNitro > 0;

    // Spool and EngineForce both read the revs that this sets.
    TurnEngine();
    Spool(throttle);
    const float resistance = 0.5f * kAirDensity * traits_.dragArea * state_.velocity * state_.velocity +
                             traits_.rollingResistance * traits_.mass * kGravity;
    Move(PutDown(EngineForce(throttle)) - resistance);

    shiftLeft_ -= kRaceStep;
    // Runs only while the engine pulls, so a slow shift does not eat into its own kick.
    kick_.seconds -= kRaceStep * engaged;
    Publish();
}

void DragCar::Brake() {
    state_.throttleEnabled = false;
    state_.nitroEnabled = false;
    state_.slip = 0;
    rpm_ = MoveTowards(rpm_, kIdleRpm, kRevFall * kRaceStep);
    // Move stops at zero speed, so braking cannot push the car backwards.
    Move(-kBraking * traits_.mass);
    Publish();
}

void DragCar::Hold() {
    // Repeats the current revs, which lets the delayed dashboard catch up.
    Publish();
}

bool DragCar::needleFalling() const {
    // Seeing 7000 while the engine does 6900 counts as falling, but 6960 is within the tremble.
    return seenRpm() == 0 || state_.rpm < seenRpm() - kNeedleTremble;
}

float DragCar::DrivenRpm() const {
    // At 32 m/s without wheelspin the wheels turn at 100 radians per second, which a ratio of 5
    // makes about 4775 rpm.
    return state_.velocity * (1 + wheelspin_) / kWheelRadius * gear().ratio * kRpmPerRadian;
}

void DragCar::ShiftUp() {
    // Judged before the gear changes, because the zone belongs to the gear being left.
    const ShiftingPhase phase = traits_.zones.ZoneOf(state_.activeGear).PhaseAt(seenRpm());
    const Verdict verdict = JudgeShift(phase);
    ++state_.activeGear;
    shiftLeft_ = traits_.shiftTime * verdict.shiftTime;
    kick_ = {verdict.seconds, verdict.torque, verdict.grip};
    if (phase == ShiftingPhase::perfect) {
        kick_.torque *= traits_.shiftKickFactor;
        state_.normalNitro = Clamp01(state_.normalNitro + traits_.shiftNitroRefill);
    }
    Announce(verdict.event);
    // The revs of the old gear must not vouch for a second shift.
    recentRpm_.fill(0);
}

void DragCar::TurnEngine() {
    const float rate = clutchRpm_ > traits_.peakRpm ? kClutchDrag : kClutchRecovery;
    clutchRpm_ = MoveTowards(clutchRpm_, traits_.peakRpm, rate * kRaceStep);
    // Only first gear lets the clutch hold the revs above those of the wheels.
    const float floor = state_.activeGear == 1 ? clutchRpm_ : kIdleRpm;
    const float target = std::min(std::max(DrivenRpm(), floor), traits_.maxRpm);
    // Moves by one step's share of the time left: a quarter of the gap with four steps to go, then
    // a third, then half.
    rpm_ = shifting() ? Lerp(rpm_, target, kRaceStep / shiftLeft_) : target;
}

void DragCar::Spool(float throttle) {
    // At 40% of the rev limit the turbo is halfway between its bounds, so full throttle aims for
    // half boost.
    const float target = throttle * InverseLerp(kSpoolFrom, kSpoolFull, rpm_ / traits_.maxRpm);
    spool_ = MoveTowards(spool_, target, kRaceStep / traits_.spoolTime);
}

float DragCar::BurnNitro() {
    if (!state_.nitroEnabled) {
        return 1;
    }
    // A wider valve gives more power for much less time.
    const float wanted = gear().nitroStrength * gear().nitroStrength * kRaceStep / traits_.nitroSeconds;
    // The last drops may not fill a step: if 0.01 is wanted and 0.004 is left, the step gets 40%
    // of the gain.
    const float burnt = std::min(wanted, state_.normalNitro);
    state_.normalNitro -= burnt;
    return 1 + traits_.nitroGain * gear().nitroStrength * burnt / wanted;
}

float DragCar::EngineForce(float throttle) {
    // Looks at the wheels' revs, since rpm_ itself is capped at the limit. Returning here also
    // spares the nitro, as during a shift.
    if (throttle <= 0 || DrivenRpm() >= traits_.maxRpm) {
        return 0;
    }
    const float boost = 1 + traits_.boostGain * spool_ * gear().boostShare;
    const float kick = Lerp(1.0f, kick_.torque, ShareOfStep(kick_.seconds));
    const float torque =
        traits_.torque.Evaluate(rpm_ / traits_.maxRpm) * gear().torqueShare * boost * kick * BurnNitro();
    return throttle * torque * gear().ratio * kDrivelineEfficiency / kWheelRadius;
}

float DragCar::Traction() const {
    // Acceleration moves weight onto the driven axle, which allows more acceleration, until it carries all.
    const float grip = traits_.grip * Lerp(1.0f, kick_.grip, ShareOfStep(kick_.seconds));
    // Solves load = drivenLoad + grip * weightTransfer * load. With 0.5 at rest, a grip of 1 and a
    // transfer of 0.2 this is 0.5 / 0.8 = 0.625. The lower bound of the divisor keeps the load
    // from exceeding 1.
    const float load = traits_.drivenLoad / std::max(1 - grip * traits_.weightTransfer, traits_.drivenLoad);
    return grip * load * traits_.mass * kGravity;
}

float DragCar::PutDown(float force) {
    const float traction = Traction();
    state_.slip = force / traction;
    // Twice the force that the tyres hold gives a spin of 0.5 without levelling, which leaves 90%
    // of the traction.
    const float spin = state_.slip > 1 ? (1 - 1 / state_.slip) * (1 - traits_.slipLeveling) : 0;
    wheelspin_ = Lerp(wheelspin_, spin * kSpinFlare, kRaceStep / kSpinResponse);
    return std::min(force, traction * (1 - spin * kSpinLoss));
}

void DragCar::Move(float force) {
    const float velocity = std::max(state_.velocity + force / traits_.mass * kRaceStep, 0.0f);
    // Taken from the clamped speed, so a car that stands reports no deceleration.
    state_.acceleration = (velocity - state_.velocity) / kRaceStep;
    // The mean of the old and new speeds, so the old one must not be overwritten yet.
    state_.position += (state_.velocity + velocity) / 2 * kRaceStep;
    state_.velocity = velocity;
}

void DragCar::Announce(PhysicEventType type) {
    // Events are numbered from 1 in the order they happen.
    state_.events.push_back({static_cast<std::uint8_t>(state_.events.size() + 1), type});
}

void DragCar::Publish() {
    state_.rpm = static_cast<std::int16_t>(AddHalfAndTruncate(rpm_));
    recentRpm_[recentIndex_] = state_.rpm;
    // The index now points at the oldest entry, which seenRpm reads and the next step overwrites.
    recentIndex_ = (recentIndex_ + 1) % recentRpm_.size();
}

}  // namespace Tavro::Server
