/*
 * Carries a race through waiting, countdown and run until it has ended or expired. Step hands each
 * tick to StepCountdown or StepRun, which take every lane's controls, from its player or its
 * computer driver, and move the cars; Enter restarts the state's own clock at each change. Time is
 * counted in whole steps, never read from a clock. Lane 0 is special: the lessons watch it and the
 * handicaps bind it, and no other.
 */
#include "server/race/race.h"

#include <algorithm>
#include <stdexcept>

#include "rules/cars/car_catalogue.h"
#include "rules/figures/specifications.h"

namespace Tavro::Server {
namespace {

constexpr int kStepsPerCount = 100;
constexpr int kCounts = 3;
// 450 steps: 150 of lead-in, then three counts of 100.
constexpr int kCountdownSteps = 150 + kCounts * kStepsPerCount;

// In seconds. The first is about all that a key frame's time can hold.
constexpr float kTimeLimit = 65;
constexpr float kWaitForSecondCar = 10;
constexpr float kRunOut = 1;

RaceStateID EndedStateOf(RaceKind kind) {
    switch (kind) {
        case RaceKind::rating: return RaceStateID::ended_mmr;
        case RaceKind::test: return RaceStateID::ended_testing;
        case RaceKind::series: return RaceStateID::ended_custom;
        default: return RaceStateID::ended_simple;
    }
}

CarTraits TraitsOf(const CardCatalogue& cards, const CarCatalogue& cars, const Entrant& entrant) {
    const CarPrefab* car = cars.GetPrefab(entrant.car);
    if (!car) {
        throw std::invalid_argument("Unknown car " + EnumName(entrant.car));
    }
    return {cards, Specifications(cards, *car, entrant.deck)};
}

}  // namespace

Race::Race(const CardCatalogue& cards, const CarCatalogue& cars, const RaceSetup& setup)
    : kind_(setup.kind), type_(setup.info.raceType), rules_(setup.rules) {
    if (setup.entrants.empty() || setup.entrants.size() > outcome_.racers.size()) {
        throw std::invalid_argument("A race takes one car or two");
    }
    // One generator seeds the computer drivers in the order of the entrants, so the same setup
    // gives each driver the same seed again.
    Random seeds(setup.seed);
    for (const Entrant& entrant : setup.entrants) {
        CarTraits traits = TraitsOf(cards, cars, entrant);
        // lanes_ is empty only for the first entrant, so a second car keeps its own shift zones.
        if (kind_ == RaceKind::training && lanes_.empty() && !traits.zones.shiftOptimal.empty()) {
            traits.zones.shiftOptimal.front() = kTrainingShiftZone;
            lessons_.emplace();
        }
        Lane& lane =
            lanes_.emplace_back(Lane{DragCar(std::move(traits)), TimingBox(setup.info.trackLength())});
        if (entrant.skill) {
            lane.driver.emplace(*entrant.skill, seeds.Next(), lane.car);
        }
    }
}

void Race::BeginCountdown() {
    Enter(RaceStateID::starting);
}

void Race::Expire() {
    outcome_.expired = true;
    Enter(RaceStateID::expired);
}

// Throws std::out_of_range for a participant without a lane.
void Race::SetControls(std::size_t participant, const ControlRecord& controls) {
    ControlRecord& inForce = lanes_.at(participant).controls;
    if (controls.IsNewerThan(inForce)) {
        inForce = controls;
    }
}

void Race::Step() {
    ++step_;
    if (state_ == RaceStateID::starting) {
        StepCountdown();
    } else if (state_ == RaceStateID::dragProcess || state_ == RaceStateID::dragProProcess) {
        StepRun();
    } else {
        ++stateSteps_;
        for (Lane& lane : lanes_) {
            lane.car.Brake();
        }
    }
}

void Race::Enter(RaceStateID state) {
    state_ = state;
    stateSteps_ = 0;
}

float Race::secondsToGo() const {
    return static_cast<float>(kCountdownSteps - stateSteps_) * kRaceStep;
}

void Race::StepCountdown() {
    for (Lane& lane : lanes_) {
        if (lane.driver) {
            lane.controls = lane.driver->OnTheLine(lane.car, secondsToGo());
        }
        lane.car.Rev(lane.controls.throttleValue > 0);
    }
    // Returning before the count freezes the time to go, while the revs above still answer the
    // throttle.
    if (lessons_ && lessons_->OnTheLine(lanes_[0].car, lanes_[0].controls, secondsToGo())) {
        return;
    }
    if (++stateSteps_ == kCountdownSteps) {
        Enter(type_ == RaceType::dragPro ? RaceStateID::dragProProcess : RaceStateID::dragProcess);
    }
}

ControlRecord Race::ControlsOnTheRun(const Lane& lane) const {
    ControlRecord controls = lane.controls;
    // Only the pro race leaves the throttle to the driver.
    if (type_ != RaceType::dragPro) {
        controls.throttleValue = ControlRecord::kFullThrottle;
    }
    // This compares addresses, so the lane passed must be the element of lanes_ itself; a copy of
    // the first lane would escape the handicaps.
    return &lane == &lanes_.front() ? ApplyHandicaps(controls, rules_) : controls;
}

void Race::StepRun() {
    const Lane& pupil = lanes_.front();
    // Once the pupil has finished, no lesson can hold up the end of the run. In a held step
    // stateSteps_ stands still, so waiting costs neither car any time.
    if (lessons_ && !pupil.timing.finished() && lessons_->OnTheRun(pupil.car, ControlsOnTheRun(pupil))) {
        for (Lane& lane : lanes_) {
            lane.car.Hold();
        }
        return;
    }
    ++stateSteps_;
    for (Lane& lane : lanes_) {
        StepLane(lane);
    }
    if (RunIsOver()) {
        End();
    }
}

void Race::StepLane(Lane& lane) {
    if (lane.timing.finished()) {
        lane.car.Brake();
        return;
    }
    if (lane.driver) {
        lane.controls = lane.driver->OnTheRun(lane.car, stateTime());
    }
    const ControlRecord controls = ControlsOnTheRun(lane);
    // Without throttle the car stays on the line while the clock runs on, so a late launch counts
    // against it.
    if (!lane.car.state().started) {
        if (controls.throttleValue == 0) {
            lane.car.Rev(false);
            return;
        }
        lane.car.Launch();
    }
    lane.car.Drive(controls);
    lane.timing.Measure(lane.car.state(), stateTime());
}

// A car still running counts as finishing at 65. With finishes at 12 and 15 the run ends at 16, a
// second after the last; with one at 12 and the other car still out, at 22, ten seconds after the
// first; with none, at 65.
bool Race::RunIsOver() const {
    float deadline = kTimeLimit;
    float lastFinish = 0;
    for (const Lane& lane : lanes_) {
        const float finish = lane.timing.finished() ? lane.timing.record().result.finishTime : kTimeLimit;
        deadline = std::min(deadline, finish + kWaitForSecondCar);
        lastFinish = std::max(lastFinish, finish);
    }
    return stateTime() >= std::min(deadline, lastFinish + kRunOut);
}

void Race::End() {
    std::ranges::transform(lanes_, outcome_.racers.begin(),
                           [](const Lane& lane) { return lane.timing.record(); });
    // The records must be in place before this call. Only the lanes in use are passed, so a solo
    // race leaves the empty second racer out.
    NameWinner(std::span(outcome_.racers).first(lanes_.size()), rules_);
    Enter(EndedStateOf(kind_));
}

bool Race::carsAtRest() const {
    return std::ranges::all_of(lanes_, [](const Lane& lane) { return lane.car.state().velocity == 0; });
}

StateFrame Race::frame() const {
    StateFrame frame{.step = step_, .stateID = state_, .stateTime = stateTime()};
    if (state_ == RaceStateID::starting) {
        const int stepsToGo = kCountdownSteps - stateSteps_;
        // The minus one keeps the last step of a count within it: with 301 steps to go, countdown
        // is 0 and changes in one step; with 300 it is 1 and changes in 100. The cap lets the
        // whole lead-in, from 450 to 301, share countdown 0.
        const int countsToCome = std::min((stepsToGo - 1) / kStepsPerCount, kCounts);
        frame.countdown = static_cast<StartingCountdown>(kCounts - countsToCome);
        frame.changeDelay = static_cast<float>(stepsToGo - countsToCome * kStepsPerCount) * kRaceStep;
    }
    frame.results = {outcome_.racers[0].result, outcome_.racers[1].result};
    return frame;
}

const CarSnapshot& Race::car(std::size_t participant) const {
    // Static, because the function returns a reference, which must outlive the call.
    static const CarSnapshot kAbsent;
    return participant < lanes_.size() ? lanes_[participant].car.state() : kAbsent;
}

std::int16_t Race::controlsVersion(std::size_t participant) const {
    return participant < lanes_.size() ? lanes_[participant].controls.version : std::int16_t{0};
}

std::optional<QuestState> Race::lesson() const {
    return lessons_ ? std::optional(lessons_->current()) : std::nullopt;
}

}  // namespace Tavro::Server
