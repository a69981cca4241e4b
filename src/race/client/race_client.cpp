/*
 * Turns the race server's chunks into a played-back race and sends the driver's controls the other
 * way. Key frames and physics snapshots go into the timeline as they arrive. Update asks the
 * timeline for the moment to show, passes its physics to the car views and its state to the
 * matching RaceState, then updates the cars and sends controls or a ping. Participants are ordered
 * by the server's index, so the player may be at 0 or 1. Created has to run first, as it fills the
 * participants and states that the rest relies on.
 */
#include "race/client/race_client.h"

#include <stdexcept>
#include <typeinfo>

#include <fmt/core.h>

#include "catalogues/cards.h"
#include "framework/event.h"
#include "framework/fault.h"
#include "framework/services/metrics_controller.h"
#include "game/game.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "race/client/race_connection.h"
#include "race/client/race_script.h"
#include "race/effects/effects_system.h"
#include "race/match/match_kinds.h"
#include "rules/figures/specifications.h"
#include "ui/environment.h"

namespace Tavro {
namespace {

// Seconds.
constexpr float kControlResendDelay = 0.02f;
constexpr float kPingDelay = 0.33f;

/// The ended state that the race server sends for this kind of match.
RaceStateID EndedStateOf(const MatchData& match) {
    if (dynamic_cast<const MMR_Match*>(&match)) {
        return RaceStateID::ended_mmr;
    }
    if (dynamic_cast<const TestCarMatch*>(&match)) {
        return RaceStateID::ended_testing;
    }
    if (dynamic_cast<const ChampMatch*>(&match)) {
        return RaceStateID::ended_simple;
    }
    if (dynamic_cast<const SeriesMatch*>(&match)) {
        return RaceStateID::ended_custom;
    }
    if (const auto* scripted = dynamic_cast<const ScriptedMatch*>(&match)) {
        switch (scripted->scriptID) {
            case ScriptedRaceID::firstTrainingRace: return RaceStateID::ended_simple;
            case ScriptedRaceID::firstMmrRace: return RaceStateID::ended_mmr;
        }
        // The race type only picks the wording; an unknown script is rejected for both.
        const bool isPro = match.RaceInfo.raceType == RaceType::dragPro;
        throw std::invalid_argument((isPro ? "Unknon drag pro script " : "Unknon drag scriot type ") +
                                    EnumName(scripted->scriptID));
    }
    throw std::invalid_argument(std::string("There is no race for the match ") + typeid(match).name());
}

RaceParticipant MakeParticipant(int index, const Claim& claim) {
    if (!claim.car.carPrefab) {
        throw std::invalid_argument("The claim of " + claim.playerInfo.name + " names no known car");
    }
    return {index, claim.isPlayer,
            Make<CarPhysicView>(index, Cards::GetSpecifications(*claim.car.carPrefab, claim.deck))};
}

void LogPlaybackFault(std::string_view message, const Fault& fault) {
    MetricsController::LogError("Race", message, fault.stackTrace);
}

}  // namespace

RaceParticipant& RaceParticipant::SetTrack(int lane) {
    physicView->SetTrack(lane);
    return *this;
}

RaceParticipant& RaceParticipant::BindCar(Ref<Car> bound) {
    car = std::move(bound);
    car->BindPhysic(*physicView);
    return *this;
}

RaceClient::RaceClient(MatchData& match) : match_(match) {
    if (match.RaceInfo.raceType != RaceType::drag && match.RaceInfo.raceType != RaceType::dragPro) {
        throw std::invalid_argument("There is no race of type " + EnumName(match.RaceInfo.raceType));
    }
    // The result is dropped. The call is made so that a match without an ended state throws from
    // the constructor, and not later in PrepareStates.
    EndedStateOf(match);
}

RaceClient::~RaceClient() = default;

void RaceClient::Created() {
    // The order counts: the script and RaceReady are both handed this race, so its participants
    // and states are filled in first.
    CreateParticipants();
    PrepareStates();
    const auto* scripted = dynamic_cast<const ScriptedMatch*>(match_.get());
    if (scripted && scripted->scriptID == ScriptedRaceID::firstTrainingRace) {
        script_ = Make<RaceScript>(*this);
    }
    match_->RaceReady(*this);
}

void RaceClient::CreateParticipants() {
    const MatchData& match = *match_;
    if (match.SoloRace || !match.OpponentClaim) {
        participants_.push_back(MakeParticipant(0, match.PlayerClaim));
        return;
    }
    // Until the race server names the player's index, the match's word for the opponent's stands.
    playerIndex_ = match.OpponentIndex() == 1 ? 0 : 1;
    participants_.resize(2);
    // With the opponent at 1 the player goes to 0, otherwise to 1, and 1 - playerIndex_ is then
    // the other slot.
    participants_[static_cast<std::size_t>(playerIndex_)] = MakeParticipant(playerIndex_, match.PlayerClaim);
    participants_[static_cast<std::size_t>(1 - playerIndex_)] =
        MakeParticipant(1 - playerIndex_, *match.OpponentClaim);
}

void RaceClient::PrepareStates() {
    const bool pro = match_->RaceInfo.raceType == RaceType::dragPro;
    starting_ = Make<State_Starting>();
    statesCash_ = {Make<RaceState>(RaceStateID::waitPlayers), Make<RaceState>(RaceStateID::expired),
                   starting_, Make<RaceState>(pro ? RaceStateID::dragProProcess : RaceStateID::dragProcess),
                   Make<State_Ending>(EndedStateOf(*match_))};
}

void RaceClient::Remove() {
    if (removed()) {
        return;
    }
    if (connection_) {
        // The connection goes first, as its updater is what hands chunks to this race. The cars
        // are not removed here.
        connection_->Remove();
    }
    if (script_) {
        script_->Remove();
    }
    for (RaceParticipant& participant : participants_) {
        participant.physicView->Remove();
    }
    Object::Remove();
}

void RaceClient::SetConnection(Ref<RaceConnection> connection) {
    connection_ = std::move(connection);
    // Chunk types that the connection does not handle itself reach the script through this signal.
    if (script_) {
        connection_->onCustomChank.Subscribe(script_, &RaceScript::CustomChankProcess);
    }
    match_->RaceConnected(*connection_);
}

void RaceClient::BindHUD(IRaceDisplay& display) {
    for (const Ref<MatchComponent>& component : match_->components()) {
        component->BindHUD(display);
    }
    if (script_) {
        script_->BindHUD(display);
    }
}

RaceParticipant* RaceClient::opponent() {
    return participants_.size() > 1 ? &participants_[static_cast<std::size_t>(1 - playerIndex_)] : nullptr;
}

RaceState* RaceClient::GetState(RaceStateID id) const {
    for (const Ref<RaceState>& state : statesCash_) {
        if (state->id == id) {
            return state.get();
        }
    }
    return nullptr;
}

void RaceClient::Update(float dT) {
    if (removed()) {
        return;
    }
    // Physics and state are applied under separate Protect calls, so a failure in one is logged
    // and the other still goes ahead. Without a playback the views and the state stay as they
    // were.
    if (const std::optional<Playback> playback = timeline_.Update(dT)) {
        // Where it failed: 1 reading the key frames' physics, 3 applying it.
        int stage = 1;
        if (const std::optional<Fault> fault = Protect([&] {
                if (!playback->physics) {
                    throw std::logic_error("The key frame's physics never came");
                }
                stage = 3;
                ApplyPhysicsSnapshot(*playback->physics);
            })) {
            LogPlaybackFault(fmt::format("InterpolatePhysics # {}", stage), *fault);
        }
        if (const std::optional<Fault> fault = Protect([&] { ApplyStateSnapshot(playback->state); })) {
            LogPlaybackFault(fmt::format("InterpolateState # {} \n3", fault->message), *fault);
        }
    }
    for (const RaceParticipant& participant : participants_) {
        if (participant.car) {
            participant.car->Update(dT);
        }
    }
    // This is outside the playback block, so controls and pings go out even before there is a key
    // frame to show.
    SynchControls(dT);
    EvensManager::Execute(OnUpdate, "Race.OnUpdate");
    if (script_) {
        script_->Update();
    }
}

void RaceClient::HideWheelsBehindTheBodiesFrom(Vector3 eye) {
    for (const RaceParticipant& participant : participants_) {
        if (participant.car && participant.car->hasSkin()) {
            participant.car->GetSkin().HideWheelsBehindTheBodyFrom(eye);
        }
    }
}

void RaceClient::ParseInitChank(Chank& chank) {
    if (dataInitd_) {
        return;
    }
    const int index = chank.ReadByte();
    // Checked before anything is stored: index 1 in a solo race throws and leaves dataInitd_
    // false, so a later chunk can still name the player.
    if (static_cast<std::size_t>(index) >= participants_.size()) {
        throw std::out_of_range(fmt::format("The race has no participant {}", index));
    }
    playerIndex_ = index;
    dataInitd_ = true;
}

void RaceClient::AddKeyframe(Chank& chank) {
    // Should this one be dropped or fail, the physics that follows it must not go to the one before.
    timeline_.SkipKeyframe();
    // One older than all that are kept is dropped before its state is read, whatever that state is.
    if (chank.ReadShort() < timeline_.minIndex()) {
        return;
    }
    // The first number was read only for the age check; StateFrame::Read needs the chunk from its
    // beginning.
    chank.ResetReader();
    StateFrame frame = StateFrame::Read(chank, match_->SoloRace);
    // Rejected on arrival, so a state that this race lacks never gets into the timeline.
    if (!GetState(frame.stateID)) {
        throw std::invalid_argument("unknown state! " + EnumName(frame.stateID));
    }
    if (IsEnded(frame.stateID)) {
        // The server repeats its last word until it hears this, so only the first body counts.
        if (endedFrame_) {
            // A repeated frame still joins the timeline, but with the first one's results and
            // rewards in place of its own.
            frame.results = endedFrame_->results;
            frame.rewards = endedFrame_->rewards;
        } else {
            endedFrame_ = frame;
        }
        if (connection_) {
            // The disconnected state does not hold back the acknowledgement, as SendRequest
            // refuses only notConencted and a removed connection. Every repeated ended frame is
            // acknowledged again, which covers an answer lost on the way.
            connection_->SetState(ConnectionState::disconencted);
            connection_->SendRequest(RequestCode::endingAcknowledge);
        }
    }
    timeline_.AddKeyframe(frame);
}

void RaceClient::AddPhysicSnapshot(Chank& chank) {
    timeline_.AddPhysicSnapshot(PhysicsSnapshot::Read(chank));
}

void RaceClient::ParseMetadata(Chank& chank) {
    const std::int16_t first = chank.ReadShort();
    const std::int16_t second = chank.ReadShort();
    // The chunk holds a version for each server index, 0 first and then 1. Once ours equals the
    // record's version, SynchControls stops resending.
    playerControll.SetServerVersion(playerIndex_ == 0 ? first : second);
}

void RaceClient::ApplyPhysicsSnapshot(const PhysicsSnapshot& physics) {
    participants_.front().physicView->Update(physics.carA);
    if (participants_.size() > 1) {
        participants_[1].physicView->Update(physics.carB);
    }
}

void RaceClient::ApplyStateSnapshot(const StateFrame& snapshot) {
    // The same state again only takes the new values; onStateChanged is kept for entering another
    // one.
    if (currentState_ && currentState_->id == snapshot.stateID) {
        return currentState_->ApplySnapshot(snapshot, playerIndex_);
    }
    RaceState* state = GetState(snapshot.stateID);
    if (!state) {
        throw std::invalid_argument("unknown state! " + EnumName(snapshot.stateID));
    }
    // Filled in before it becomes current. If this throws, currentState_ stays as it was, and the
    // next playback of this state tries to enter it again.
    state->ApplySnapshot(snapshot, playerIndex_);
    currentState_ = state;
    if (state->id == RaceStateID::starting) {
        // By then the race environment has bound the cars.
        Environment::ExecuteAfterUpdate({this, &RaceClient::EnableCarEffects}, "Race.EnableCarEffects");
    }
    EvensManager::Execute(onStateChanged, *state, "Race.StateChanged");
}

void RaceClient::EnableCarEffects() {
    // This is queued once for each entry into the starting state, so a car that has no skin by
    // then is passed over.
    for (const RaceParticipant& participant : participants_) {
        if (participant.car && participant.car->hasSkin()) {
            participant.car->GetSkin().effects().Enable();
        }
    }
}

void RaceClient::SynchControls(float dT) {
    if (!connection_) {
        return;
    }
    pingDelay_ += dT;
    // With updates of 0.016 s an unconfirmed change goes out on the second, at 0.032, and again on
    // every second one until the server confirms it. Sending restarts the shared count, so a ping
    // goes out only after more than 0.33 s without controls.
    if (pingDelay_ >= kControlResendDelay && playerControll.needSynch()) {
        SendControlState();
        pingDelay_ = 0;
    }
    if (pingDelay_ > kPingDelay) {
        connection_->SendRequest(RequestCode::ping);
        pingDelay_ = 0;
    }
}

void RaceClient::SendControlState() {
    // Without a player or a server state there is no version to ask for, so the record is written
    // for kAnalogueThrottleVersion.
    const ServerState* server = Game::hasPlayer() ? Game::state().serverState().get() : nullptr;
    controlBuffer_.Clear();
    playerControll.GetSendData().Write(controlBuffer_,
                                       server ? server->vesrion() : ControlRecord::kAnalogueThrottleVersion);
    connection_->SendRequest(RequestCode::controllState, controlBuffer_.bytes());
}

}  // namespace Tavro
