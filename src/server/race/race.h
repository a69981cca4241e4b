#pragma once

#include <optional>
#include <vector>

#include "server/race/computer_driver.h"
#include "server/race/drag_car.h"
#include "server/race/lessons.h"
#include "server/race/referee.h"

namespace Tavro {
class CarCatalogue;
}

namespace Tavro::Server {

/// One race, from waiting for its players to the cars standing beyond the finish. It knows no clock and no
/// socket: the same setup, and the same controls at the same steps, give the same race.
class Race {
public:
    /// Throws std::invalid_argument for a setup that cannot be raced.
    Race(const CardCatalogue& cards, const CarCatalogue& cars, const RaceSetup& setup);

    /// The two ways out of waiting for the players.
    void BeginCountdown();
    void Expire();

    /// A record that is older than the one in force is ignored.
    void SetControls(std::size_t participant, const ControlRecord& controls);
    /// Moves on by `kRaceStep` seconds.
    void Step();

    int step() const { return step_; }
    RaceStateID state() const { return state_; }
    bool solo() const { return lanes_.size() == 1; }
    /// Ended or expired. From then on `outcome` is final.
    bool over() const { return IsEnded(state_) || state_ == RaceStateID::expired; }
    bool carsAtRest() const;
    const RaceOutcome& outcome() const { return outcome_; }

    /// Without the rewards, which are not the race's to give.
    StateFrame frame() const;
    /// The missing car of a solo race stands on the line and has had no controls.
    const CarSnapshot& car(std::size_t participant) const;
    std::int16_t controlsVersion(std::size_t participant) const;
    /// Nothing unless this is the training race.
    std::optional<QuestState> lesson() const;

private:
    struct Lane {
        DragCar car;
        TimingBox timing;
        std::optional<ComputerDriver> driver;
        ControlRecord controls;
    };

    void Enter(RaceStateID state);
    float stateTime() const { return static_cast<float>(stateSteps_) * kRaceStep; }
    float secondsToGo() const;
    ControlRecord ControlsOnTheRun(const Lane& lane) const;

    void StepCountdown();
    void StepRun();
    void StepLane(Lane& lane);
    bool RunIsOver() const;
    void End();

    RaceKind kind_;
    RaceType type_;
    std::vector<MatchRule> rules_;
    std::vector<Lane> lanes_;
    std::optional<Lessons> lessons_;

    RaceStateID state_ = RaceStateID::waitPlayers;
    int step_ = 0;
    int stateSteps_ = 0;  ///< Without those in which a lesson made the clock wait.
    RaceOutcome outcome_;
};

}  // namespace Tavro::Server
