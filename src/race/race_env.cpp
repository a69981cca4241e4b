#include "race/race_env.h"

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "engine/time.h"
#include "framework/net/server_api.h"
#include "framework/net/session_manager.h"
#include "framework/services/metrics_controller.h"
#include "framework/timer.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "race/arena_location.h"
#include "race/cameras/effect_camera.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "race/client/race_client.h"
#include "race/client/race_connection.h"
#include "race/match/claim_commands.h"
#include "race/match/match_data.h"
#include "ui/audio/music_manager.h"
#include "ui/gui.h"

namespace Tavro {
namespace {

/// Where a car waits for its race, on the way to its lane.
struct StartPlace {
    Vector3 position;
    float yawDegrees;
};

constexpr StartPlace kPlayerPlace{{-1.31f, 0, 33.84f}, 40};
constexpr StartPlace kOpponentPlace{{-1.31f, 0, 39.15f}, 135};

Ref<Car> Place(const Claim& claim, const StartPlace& place) {
    Ref<Car> car = Make<Car>(claim.car);
    car->GetSkin()
        .Configure({.loadPilot = true, .steerEnabled = false})
        .SetTransform(place.position, AngleAxis(place.yawDegrees, kUp))
        .InitModel(false);
    return car;
}

/// The server's reason for a claim that it has no room for.
constexpr std::string_view kRacesFull = "racesFull";

bool ReachedTheStart(RaceStateID state) {
    return state == RaceStateID::starting || state == RaceStateID::dragProcess ||
           state == RaceStateID::dragProProcess;
}

}  // namespace

RaceEnv::RaceEnv(Ref<MatchData> match) : matchData_(std::move(match)) {}

void RaceEnv::Created() {
    // The GUI takes the camera when it is made.
    SetCamera(Make<UI::Camera::RaceCamera>());
    SetGui(makeGui ? makeGui(*this) : Make<UI::GUI>(*this));
    loadTime_ = Engine::Time::realtimeSinceStartup();
    location_ = Make<ArenaLocation>(matchData_->RaceInfo.map, *this);
    location_->LoadScene();
    raceMusic_ = Engine::Resources::Load<Engine::AudioClip>("music/race");

    matchData_->onRegistred.Subscribe(this, &RaceEnv::ClaimRegistred);
    matchData_->onRefused.Subscribe(this, &RaceEnv::ClaimRefused);
    matchData_->OnMatched.Subscribe(this, &RaceEnv::ClaimMatched);
    matchData_->onRaceStarted.Subscribe(this, &RaceEnv::StartRace);
    PushEscapeAction({this, &RaceEnv::CancelOnEscape});
    if (const Ref<ServerAPI>& link = ServerAPI::instance()) {
        link->sessionManager().stateChanged.Subscribe(this, &RaceEnv::SessionChanged);
    }
}

void RaceEnv::TryCanselClaim() {
    const Ref<CancelClaim> cancel = Send<CancelClaim>();
    cancel->onSuccess = {this, [this] { Environment::PopCurrentEnvironment(this); }};
    // The server matches a claim and tells of it before it answers a later cancel. A claim that it matched
    // without the game hearing of it was told on a link that has dropped since, and nothing more will come
    // for it, so the lobby is left rather than waited in for ever.
    cancel->onNothingToCancel = {this, [this] {
                                     if (!removed() && (!matchData_->IsMatched() || mayHaveLostTheMatch())) {
                                         Leave();
                                     }
                                 }};
}

void RaceEnv::Leave() {
    if (!std::exchange(leaving_, true)) {
        Environment::PopCurrentEnvironment(this);
    }
}

void RaceEnv::Activation() {
    Environment::Activation();
    if (raceMusic_) {
        UI::MusicManager::Play(raceMusic_);
    }
}

void RaceEnv::Deactivation() {
    Environment::Deactivation();
    UI::MusicManager::Disable(false);
}

void RaceEnv::SceneReady() {
    Environment::SceneReady();
    if (sceneGO()) {
        ShowTheFinish(*sceneGO(), matchData_->RaceInfo.trackLength());
    }
    const double elapsed = Engine::Time::realtimeSinceStartup() - loadTime_;
    if (elapsed > kMinimumLoadTime) {
        SendClaim();
    } else {
        Timer::Once(static_cast<float>(kMinimumLoadTime - elapsed), {this, &RaceEnv::SendClaim},
                    "CreateClaim", this);
    }
}

void RaceEnv::Update() {
    if (raceClient_) {
        raceClient_->Update(Engine::Time::deltaTime());
    }
    Environment::Update();
    if (GetCamera()) {
        passing_.Follow(GetCamera()->position(), Engine::Time::deltaTime());
    }
    if (raceClient_ && GetCamera()) {
        raceClient_->HideWheelsBehindTheBodiesFrom(GetCamera()->position());
    }
}

void RaceEnv::Remove() {
    if (removed()) {
        return;
    }
    Environment::Remove();
    passing_.Stop();
    if (const Ref<ServerAPI>& link = ServerAPI::instance()) {
        link->sessionManager().stateChanged.Unsubscribe(this, &RaceEnv::SessionChanged);
    }
    for (const Ref<Car>& car : {playerCar_, opponentCar_}) {
        if (car) {
            car->Remove();
        }
    }
    if (raceClient_) {
        raceClient_->Remove();
    }
    matchData_->Remove();
}

void RaceEnv::SendClaim() {
    if (!removed()) {
        matchData_->SendRegisterRequest();
    }
}

void RaceEnv::ClaimRegistred() {
    if (removed()) {
        return;
    }
    playerCar_ = Place(matchData_->PlayerClaim, kPlayerPlace);
    EvensManager::Execute(onClaimReady, *matchData_, "RaceEnv.CreateClaim");
    MetricsController::LogCustomEvent("race", {"claim", std::to_string(Player().Common->arenaIndex.value())});
}

void RaceEnv::ClaimMatched(const Claim* opponent) {
    if (!removed() && opponent) {
        opponentCar_ = Place(*opponent, kOpponentPlace);
    }
}

void RaceEnv::StartRace(const RaceStarted& started) {
    if (removed()) {
        return;
    }
    const Ref<RaceClient> race = Make<RaceClient>(*matchData_);
    // Made before the connection, so that a bad address leaves nothing open.
    const Ref<RaceConnection> connection = Make<RaceConnection>(*race, started.sessionID);
    race->SetConnection(connection);
    raceClient_ = race;
    connection->ConnectToServer(started.address);
    // The screens subscribe first, so that they hear each state before the cars are bound to it.
    EvensManager::Execute(onRaceCreated, *race, "RaceEnv.RaceCreated");
    AttachRace(*race);
}

void RaceEnv::AttachRace(RaceClient& race) {
    race.onStateChanged.Subscribe(this, &RaceEnv::RaceStateChanged);
    race.connection().onStateChanged.Subscribe(this, &RaceEnv::ConnectionStateChanged);
    race.SetEnvironment(*this);
}

void RaceEnv::RaceStateChanged(const RaceState& state) {
    // The countdown may be lost on a bad link; the cars still have to be there for the race.
    if (!ReachedTheStart(state.id) || std::exchange(clientPrepaired_, true)) {
        return;
    }
    if (playerCar_) {
        raceClient_->player().SetTrack(0).BindCar(playerCar_);
    }
    if (RaceParticipant* rival = raceClient_->opponent(); rival && opponentCar_) {
        rival->SetTrack(1).BindCar(opponentCar_);
    }
}

void RaceEnv::ClaimRefused() {
    if (matchData_->refusal() == kRacesFull && !onServerFull.empty()) {
        EvensManager::Execute(onServerFull, "RaceEnv.ServerFull");
    } else {
        Leave();
    }
}

void RaceEnv::ConnectionStateChanged(ConnectionState state) {
    if (state == ConnectionState::failed || state == ConnectionState::broken) {
        EvensManager::Execute(onInterrupted, "RaceEnv.Interrupted");
    }
}

void RaceEnv::SessionChanged(SessionState state, const SessionData& /*session*/) {
    if ((state == SessionState::ready || state == SessionState::updated) && matchData_->isRegistred()) {
        sessionRenewed_ = true;
    }
}

bool RaceEnv::CancelOnEscape() {
    // After a new session a matched claim may be cancelled too: its start may have been lost with the link,
    // and the server's answer tells whether it still waits.
    if (matchData_->isRegistred() && (!matchData_->IsMatched() || mayHaveLostTheMatch())) {
        TryCanselClaim();
    }
    return false;
}

}  // namespace Tavro
