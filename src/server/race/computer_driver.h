#pragma once

#include "core/random.h"
#include "rules/race/race_request.h"

namespace Tavro::Server {

class DragCar;

/// Drives with what a player has, the dashboard and three buttons, and misses the zones as a player would.
class ComputerDriver {
public:
    /// `skill` runs from 0 to 1.
    ComputerDriver(float skill, std::uint64_t seed, const DragCar& car);

    ControlRecord OnTheLine(const DragCar& car, float secondsToGo) const;
    /// `secondsGone` counts from the start signal.
    ControlRecord OnTheRun(const DragCar& car, float secondsGone);

private:
    void AimForNextShift(const DragCar& car);
    void FeatherThrottle(float slip);

    Random random_;
    float skill_;
    float revFrom_;  ///< Seconds before the start.
    float launchRpm_;
    float nitroFrom_;  ///< Seconds after the start.
    float shiftRpm_ = 0;
    int stepsWithGrip_ = 0;
    ControlRecord controls_{.throttleValue = ControlRecord::kFullThrottle};
};

}  // namespace Tavro::Server
