#pragma once

#include <span>

#include "rules/race/car_snapshot.h"
#include "rules/race/race_request.h"
#include "server/race/race_setup.h"

namespace Tavro::Server {

/// Times one car from the start signal to the finish line, to a fraction of a step.
class TimingBox {
public:
    explicit TimingBox(float trackLength);

    /// Takes the car after each step. `time` is the race's clock at the end of that step.
    void Measure(const CarSnapshot& car, float time);

    bool finished() const { return record_.result.raceEnded; }
    const RacerOutcome& record() const { return record_; }

private:
    void Count(PhysicEventType event);

    float trackLength_;
    float lastPosition_ = 0;
    float lastVelocity_ = 0;
    std::size_t eventsCounted_ = 0;
    RacerOutcome record_;
};

/// What the handicaps among the rules leave of a driver's wishes.
ControlRecord ApplyHandicaps(ControlRecord controls, std::span<const MatchRule> rules);

/// Marks the winner among one or two racers. The rules bind the first; it wins a dead heat.
void NameWinner(std::span<RacerOutcome> racers, std::span<const MatchRule> rules);

}  // namespace Tavro::Server
