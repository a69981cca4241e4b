#pragma once

#include "core/process_wide.h"
#include "framework/net/session_manager.h"
#include "race/cameras/passing_smear.h"
#include "ui/environment.h"

namespace YarroSDK::Engine {
class AudioClip;
}

namespace Tavro {

class ArenaLocation;
class Car;
class MatchData;
class RaceClient;
class RaceState;
enum class ConnectionState;
struct Claim;
struct RaceStarted;

/// The environment of one race: it loads the arena, claims the race, stands the cars at the start and steps
/// the race client. The match, the race and its connection end with it.
///
///     Environment::PushEnvironment(Make<RaceEnv>(Make<MMR_Match>()));
class RaceEnv final : public Environment {
public:
    /// The claim goes out no sooner than this many seconds after the environment was made.
    static constexpr float kMinimumLoadTime = 4;

    /// Builds the race's screens; `app/` sets it. They subscribe before the environment does, so they hear of
    /// each step first. Without it the race gets an empty GUI.
    static inline ProcessWide<Ref<YarroSDK::UI::GUI> (*)(RaceEnv& environment)> makeGui = nullptr;

    /// Its GUI becomes the active one at once.
    explicit RaceEnv(Ref<MatchData> match);

    MatchData& matchData() const { return *matchData_; }
    /// Null until the race has started.
    RaceClient* raceClient() const { return raceClient_.get(); }

    /// Leaves the race if the game server agrees.
    void TryCanselClaim();
    /// Pops this environment, once, if it is the current one.
    void Leave();

    void Activation() override;
    void Deactivation() override;
    void SceneReady() override;
    void Update() override;
    void Remove() override;

    /// The claim is registered, and the player's car stands at the start.
    Signal<MatchData&> onClaimReady;
    /// The race client exists and has entered no state yet. Raised before the environment subscribes to the
    /// race, so that the screens hear each of its states first.
    Signal<RaceClient&> onRaceCreated;
    /// The race server never answered or fell silent. The screens say so, and then call `Leave`.
    Signal<> onInterrupted;
    /// The race server has no room for another race. The screens say so, and then call `Leave`.
    Signal<> onServerFull;

private:
    void Created() override;
    void SendClaim();
    void ClaimRegistred();
    void ClaimRefused();
    void ClaimMatched(const Claim* opponent);
    void StartRace(const RaceStarted& started);
    void AttachRace(RaceClient& race);
    void RaceStateChanged(const RaceState& state);
    void ConnectionStateChanged(ConnectionState state);
    bool CancelOnEscape();
    void SessionChanged(SessionState state, const SessionData& session);
    /// A claim that the server may have matched or started without the game hearing of it: a new session
    /// began after it was sent, and no race has come since.
    bool mayHaveLostTheMatch() const { return sessionRenewed_ && !raceClient_; }

    Ref<MatchData> matchData_;
    Ref<ArenaLocation> location_;
    double loadTime_ = 0;
    Ref<Engine::AudioClip> raceMusic_;
    Ref<Car> playerCar_;
    UI::Camera::PassingSmear passing_;
    Ref<Car> opponentCar_;
    Ref<RaceClient> raceClient_;
    bool clientPrepaired_ = false;
    bool leaving_ = false;
    bool sessionRenewed_ = false;
};

}  // namespace Tavro
