/*
 * Turns the steps of a simulated race into times, counts and a winner. A TimingBox is given one
 * car after each step and compares it with the step before, which places a crossing inside the
 * step. NameWinner later weighs the finished records against the rules, judging the first racer
 * and using the second as its rival. ApplyHandicaps keeps no state and only trims a driver's
 * controls.
 */
#include "server/race/referee.h"

#include <algorithm>

#include "core/numbers.h"
#include "rules/race/state_frame.h"

namespace Tavro::Server {
namespace {

constexpr float kSixtyMph = 60 / kMphPerMetrePerSecond;
constexpr float kHundredMph = 100 / kMphPerMetrePerSecond;

/// By how many seconds the racer is ahead. A rival who never finished is beaten by any margin.
float Lead(const RacerOutcome& racer, const RacerOutcome* rival) {
    return rival && rival->result.raceEnded ? rival->result.finishTime - racer.result.finishTime
                                            : RaceResult::kNever;
}

// Limits are inclusive. A rule that is no win condition counts as met, so handicaps in the same
// list cannot cost the win.
bool Meets(const MatchRule& rule, const RacerOutcome& racer, const RacerOutcome* rival) {
    switch (rule.id) {
        case MatchComponentId::WinConditionTime: return racer.result.finishTime <= rule.value;
        case MatchComponentId::WinConditionTo60: return racer.result.to60 <= rule.value;
        case MatchComponentId::WinConditionTo100: return racer.result.to100 <= rule.value;
        case MatchComponentId::WinConditionSpeed: return racer.topSpeed >= rule.value;
        case MatchComponentId::WinConditionTimeDiff: return Lead(racer, rival) >= rule.value;
        case MatchComponentId::WinConditionShift:
            return static_cast<float>(racer.perfectShifts) >= rule.value;
        case MatchComponentId::WinConditionPerfect:
            return static_cast<float>(racer.perfectShifts + (racer.perfectStart ? 1 : 0)) >= rule.value;
        default: return true;
    }
}

}  // namespace

TimingBox::TimingBox(float trackLength) : trackLength_(trackLength) {
    // Marks a speed not reached yet; a car that never gets there keeps it.
    record_.result.to60 = RaceResult::kNever;
    record_.result.to100 = RaceResult::kNever;
}

void TimingBox::Measure(const CarSnapshot& car, float time) {
    // The record is frozen at the finish, so later steps add neither distance nor shifts.
    if (finished()) {
        return;
    }
    RaceResult& result = record_.result;
    // `time` is the end of the step, so a share of 0.25 lies three quarters of a step before it.
    const auto timeAt = [time](float shareOfStep) { return time - (1 - shareOfStep) * kRaceStep; };
    const auto timeSprint = [&](float& seconds, float speed) {
        // Only the first crossing counts, even if the car slows down and passes the speed again.
        if (seconds == RaceResult::kNever && car.velocity >= speed) {
            seconds = timeAt(InverseLerp(lastVelocity_, car.velocity, speed));
        }
    };
    timeSprint(result.to60, kSixtyMph);
    timeSprint(result.to100, kHundredMph);

    if (car.position >= trackLength_) {
        const float share = InverseLerp(lastPosition_, car.position, trackLength_);
        result.raceEnded = true;
        result.finishTime = timeAt(share);
        result.finishSpeed = Lerp(lastVelocity_, car.velocity, share);
    }
    record_.distance = std::min(car.position, trackLength_);
    // In the finishing step the speed on the line counts, not the one reached beyond it.
    record_.topSpeed = std::max(record_.topSpeed, finished() ? result.finishSpeed : car.velocity);
    record_.nitroSeconds += car.nitroEnabled ? kRaceStep : 0;
    // The index carries over between steps, so events counted before are passed over.
    while (eventsCounted_ < car.events.size()) {
        Count(car.events[eventsCounted_++].eventType);
    }
    // Kept for the next step, and set last because the interpolation above needs the old values.
    lastPosition_ = car.position;
    lastVelocity_ = car.velocity;
}

void TimingBox::Count(PhysicEventType event) {
    switch (event) {
        case PhysicEventType::perfectStart: record_.perfectStart = true; break;
        case PhysicEventType::goodStart: record_.goodStart = true; break;
        case PhysicEventType::perfectShift: ++record_.perfectShifts; break;
        case PhysicEventType::goodShift: ++record_.goodShifts; break;
        default: ++record_.missedShifts; break;
    }
}

ControlRecord ApplyHandicaps(ControlRecord controls, std::span<const MatchRule> rules) {
    for (const MatchRule& rule : rules) {
        if (rule.id == MatchComponentId::Handicap_NoNitro) {
            controls.nitroEnabled = false;
        } else if (rule.id == MatchComponentId::Handicap_ShiftLimit) {
            // With several limits the lowest holds: under 4 and 3, a wish for gear 5 becomes 3.
            controls.targetGear = std::min(controls.targetGear, Truncate(rule.value));
        }
    }
    return controls;
}

void NameWinner(std::span<RacerOutcome> racers, std::span<const MatchRule> rules) {
    RacerOutcome& first = racers.front();
    RacerOutcome* rival = racers.size() > 1 ? &racers[1] : nullptr;
    const bool achieved =
        std::ranges::any_of(rules, &MatchRule::isWinCondition)
            ? std::ranges::all_of(rules, [&](const MatchRule& rule) { return Meets(rule, first, rival); })
            : Lead(first, rival) >= 0;
    // Checked apart from the rules, since a count of shifts can be met without finishing.
    first.result.winner = first.result.raceEnded && achieved;
    if (rival) {
        // A rival who finishes also wins when the first racer was quicker but missed a condition.
        rival->result.winner = rival->result.raceEnded && !first.result.winner;
    }
}

}  // namespace Tavro::Server
