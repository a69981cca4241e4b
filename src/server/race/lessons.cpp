/*
 * Picks the hint for each step of the training race and tells the caller when the race's clock
 * must stand still. OnTheLine serves the countdown and OnTheRun the run; both set current_ from
 * the car and the controls, then let Waits decide. Call one of them once per step, since waiting
 * and time in third gear are counted in calls.
 */
#include "server/race/lessons.h"

#include "server/race/drag_car.h"

namespace Tavro::Server {
namespace {

using enum QuestState;

/// A step's number must fit 15 bits, so after this many the race goes on whatever the player does.
constexpr int kPatienceSteps = 18'000;
constexpr int kStepsBeforeNitro = 90;

bool DueToShift(const DragCar& car) {
    const CarSnapshot& state = car.state();
    return !car.shifting() && !car.needleFalling() &&
           state.rpm >= car.traits().zones.ZoneOf(state.activeGear).perfectRMP;
}

}  // namespace

// Once the player is asked to let go, the earlier hints do not come back: releasing moves on to
// starting_throttle_off, and pressing again stays there.
bool Lessons::OnTheLine(const DragCar& car, const ControlRecord& controls, float secondsToGo) {
    const bool pressed = controls.throttleValue > 0;
    if (current_ == starting_wait_throttle_off || current_ == starting_throttle_off) {
        current_ = pressed ? current_ : starting_throttle_off;
    } else if (!pressed) {
        current_ = starting_wait_throttle_on;
    } else {
        // Let go from here, the revs fall from the limiter into the middle of the zone just at the signal.
        const float surplus =
            car.traits().maxRpm - static_cast<float>(car.traits().zones.startOptiml.perfectRMP);
        current_ = secondsToGo * DragCar::kRevFall <= surplus ? starting_wait_throttle_off
                                                              : starting_throttle_normal;
    }
    return Waits();
}

bool Lessons::OnTheRun(const DragCar& car, const ControlRecord& controls) {
    current_ = NextOnTheRun(car, controls);
    return Waits();
}

QuestState Lessons::NextOnTheRun(const DragCar& car, const ControlRecord& controls) {
    if (!car.state().started) {
        return controls.throttleValue > 0 ? process_acceleration : process_wait_throttle;
    }
    if (controls.targetGear <= 1) {
        return DueToShift(car) ? process_wait_shift_first : process_acceleration;
    }
    if (controls.targetGear == 2) {
        return car.state().activeGear == 2 && DueToShift(car) ? process_wait_shift_second
                                                              : process_secondGear;
    }
    // Nitro counts only once it has been asked for; from then on the wait for the finish is final,
    // even if nitroEnabled is cleared.
    if (current_ == process_wait_finish || (current_ == process_wait_nitro && controls.nitroEnabled)) {
        return process_wait_finish;
    }
    // The first 89 calls to get here give process_thirdGear, the 90th asks for nitro.
    return ++stepsInThird_ < kStepsBeforeNitro ? process_thirdGear : process_wait_nitro;
}

// All hints share one budget of waiting; once it is spent, they go on changing but no longer stop
// the clock.
bool Lessons::Waits() {
    switch (current_) {
        case starting_wait_throttle_on:
        case starting_wait_throttle_off:
        case process_wait_throttle:
        case process_wait_shift_first:
        case process_wait_shift_second:
        case process_wait_nitro: return ++stepsWaited_ <= kPatienceSteps;
        default: return false;
    }
}

}  // namespace Tavro::Server
