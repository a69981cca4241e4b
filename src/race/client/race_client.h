#pragma once

#include <optional>
#include <vector>

#include "race/client/car_physic_view.h"
#include "race/client/player_controll.h"
#include "race/client/race_state.h"
#include "race/client/timeline.h"
#include "rules/race/buffer_writer.h"

namespace Tavro {

class Car;
class IRaceDisplay;
class MatchData;
class RaceConnection;
class RaceEnv;
class RaceScript;

struct RaceParticipant {
    RaceParticipant& SetTrack(int lane);
    /// From now on the car follows the view.
    RaceParticipant& BindCar(Ref<Car> bound);

    int index = 0;
    bool isPlayer = false;
    Ref<CarPhysicView> physicView;
    /// Empty until the countdown.
    Ref<Car> car;
};

/// One race in progress. The race server runs it: this sends the driver's controls, plays the server's key
/// frames back, and enters each state when the playback reaches it. The kinds of race differ only in which
/// states they have.
class RaceClient final : public Object {
public:
    /// Throws for a race type or a script that does not exist, and for a claim without a known car.
    explicit RaceClient(MatchData& match);
    ~RaceClient() override;
    /// With its connection.
    void Remove() override;

    void Update(float dT);
    /// Leaves out of the picture the cars' wheels that their bodies hide from that point.
    void HideWheelsBehindTheBodiesFrom(Vector3 eye);

    /// Lets the match's rules and the script hide and tint the parts of a newly built display.
    void BindHUD(IRaceDisplay& display);

    MatchData& matchData() const { return *match_; }
    /// Null until the race environment has taken the race.
    RaceEnv* owner() const { return owner_.get(); }
    void SetEnvironment(Weak<RaceEnv> owner) { owner_ = std::move(owner); }
    RaceConnection& connection() const { return *connection_; }
    void SetConnection(Ref<RaceConnection> connection);
    /// Null but in the training race.
    RaceScript* script() const { return script_.get(); }

    int playerIndex() const { return playerIndex_; }
    RaceParticipant& player() { return participants_[static_cast<std::size_t>(playerIndex_)]; }
    /// Null in a solo race.
    RaceParticipant* opponent();
    float playbackTime() const { return timeline_.playbackTime(); }

    /// Null until the playback reaches the first key frame.
    RaceState* currentState() const { return currentState_.get(); }
    bool IsIn(RaceStateID id) const { return currentState_ && currentState_->id == id; }
    /// Null for a state that this race does not have.
    RaceState* GetState(RaceStateID id) const;
    State_Starting& starting() const { return *starting_; }

    // The race server's chunks. Each throws if its chunk makes no sense.
    void ParseInitChank(Chank& chank);
    void AddKeyframe(Chank& chank);
    void AddPhysicSnapshot(Chank& chank);
    void ParseMetadata(Chank& chank);

    PlayerControll playerControll;

    /// The new state already has its time and its results.
    Signal<RaceState&> onStateChanged;
    /// At the end of every update.
    Signal<> OnUpdate;

private:
    void Created() override;
    void CreateParticipants();
    void PrepareStates();

    void ApplyPhysicsSnapshot(const PhysicsSnapshot& physics);
    void ApplyStateSnapshot(const StateFrame& snapshot);
    void EnableCarEffects();
    void SynchControls(float dT);
    void SendControlState();

    Ref<MatchData> match_;
    Weak<RaceEnv> owner_;
    Ref<RaceConnection> connection_;
    Ref<RaceScript> script_;
    Timeline timeline_;

    /// By the race server's index.
    std::vector<RaceParticipant> participants_;
    /// The match's word for it, until the race server gives its own.
    int playerIndex_ = 0;
    bool dataInitd_ = false;

    Ref<State_Starting> starting_;
    std::vector<Ref<RaceState>> statesCash_;
    Ref<RaceState> currentState_;
    /// Seconds since the last request.
    float pingDelay_ = 0;
    RequestBufferWriter controlBuffer_;
    /// The first key frame of the ended state, whose results stand.
    std::optional<StateFrame> endedFrame_;
};

}  // namespace Tavro
