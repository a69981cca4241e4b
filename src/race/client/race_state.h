#pragma once

#include "framework/observable_value.h"
#include "rules/race/state_frame.h"

namespace Tavro {

/// One state of a race, as the playback has reached it. Waiting, driving and the expired state have nothing
/// but their time, and are told apart by `id`.
class RaceState : public Object {
public:
    explicit RaceState(RaceStateID id) : id(id) {}

    /// Seconds in this state, as the race server counts them.
    float time() const { return time_; }
    /// Whether the cars are racing, in either type of race.
    bool isDriving() const { return id == RaceStateID::dragProcess || id == RaceStateID::dragProProcess; }

    /// Null for a state of another class.
    template <class State>
    State* As() {
        return dynamic_cast<State*>(this);
    }

    virtual void ApplySnapshot(const StateFrame& snapshot, int /*playerIndex*/) {
        time_ = snapshot.stateTime;
    }

    const RaceStateID id;

private:
    float time_ = 0;
};

/// The countdown.
class State_Starting final : public RaceState {
public:
    State_Starting() : RaceState(RaceStateID::starting) {}

    /// Seconds until the countdown moves on.
    float changeDelay() const { return changeDelay_; }

    void ApplySnapshot(const StateFrame& snapshot, int playerIndex) override;

    /// On a bad link it may skip a value.
    Observable<StartingCountdown, State_Starting> countdownState{"startingCountdown"};

private:
    float changeDelay_ = 0;
};

/// Any of the four ended states; its `id` chooses the result screen. It keeps the first results it is given.
class State_Ending final : public RaceState {
public:
    using RaceState::RaceState;

    const RaceResult& playerResult() const { return playerResult_; }
    /// All zero in a solo race.
    const RaceResult& opponentResult() const { return opponentResult_; }
    /// All zero but in a rating race.
    const CurrentRaceReward& raceReward() const { return raceReward_; }

    void ApplySnapshot(const StateFrame& snapshot, int playerIndex) override;

private:
    RaceResult playerResult_;
    RaceResult opponentResult_;
    CurrentRaceReward raceReward_;
    bool resultApplayed_ = false;
};

}  // namespace Tavro
