#pragma once

#include "rules/race/race_request.h"
#include "rules/race/state_frame.h"

namespace Tavro::Server {

class DragCar;

/// Leads a new player through the training race. At each point where something must be pressed, the race's
/// clock waits, so that following the hints gives a perfect launch and two perfect shifts.
class Lessons {
public:
    QuestState current() const { return current_; }

    /// Each takes one step, and tells whether the clock waits in it.
    bool OnTheLine(const DragCar& car, const ControlRecord& controls, float secondsToGo);
    bool OnTheRun(const DragCar& car, const ControlRecord& controls);

private:
    QuestState NextOnTheRun(const DragCar& car, const ControlRecord& controls);
    bool Waits();

    QuestState current_ = QuestState::none;
    int stepsWaited_ = 0;
    int stepsInThird_ = 0;
};

}  // namespace Tavro::Server
