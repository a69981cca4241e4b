#pragma once

#include <string>

#include "core/object.h"
#include "core/signal.h"
#include "framework/observable_value.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

class GamePrefs;
class ModelRequests;
class PlayerState;
class SystemDialogs;

/// The game server's own state. It closes the game shortly after an announced shutdown.
class ServerState final : public Object {
public:
    enum class State { stoped, starting, active, shuttingDown };

    ServerState();

    void Parse(const Json& root);

    int vesrion() const { return vesrion_; }
    /// Server time.
    int shuttingDownTime() const { return shuttingDownTime_; }
    /// Without the tutorial every feature flag reads as set.
    bool IsTutorialEnabled() const { return vesrion_ >= kFirstVersionWithTutorial; }

    Observable<State, ServerState> state{"serverState", State::active};

private:
    static constexpr int kFirstVersionWithTutorial = 32;

    void PrepareToShutDown(const Json& params);

    int vesrion_ = 0;
    int shuttingDownTime_ = 0;
};

/// What the server holds for this run. Empty until the first full state has come.
class GameState final : public Object {
public:
    /// The first full state builds the catalogues and the player; a later one only refreshes the player.
    void Parse(const Json& data);
    /// Asks for the full state until the server gives it.
    void Load(Action onLoaded);

    const Ref<PlayerState>& playerState() const { return playerState_; }
    const Ref<ServerState>& serverState() const { return serverState_; }

    /// Raised once, when both states exist. The tutorial starts from here.
    Signal<PlayerState&> OnPlayerReady;

private:
    void ParseFirst(const Json& data);
    void Tick();
    /// Loads the state again for a model that the command manager finds behind the server.
    void AskToCatchUp();
    /// Brings a model that is behind up to `data`, a state asked for after the command `lastCommand`, or
    /// asks again.
    void CatchUp(const Json& data, int lastCommand);

    Ref<PlayerState> playerState_;
    Ref<ServerState> serverState_;
};

/// The root of the game's data. Its parts can be reached from `Init` until `Shutdown`.
class Game {
public:
    /// Loads the preferences and applies their sound and vibration settings. `requests` sends the commands
    /// that the model sends by itself.
    static void Init(Ref<ModelRequests> requests);
    /// Drops the player and the catalogues.
    static void Shutdown();

    /// Needs a session and the command manager. `onLoaded` does not run if the link breaks first.
    static void LoadGameData(Action onLoaded = {}) { state().Load(std::move(onLoaded)); }

    static GamePrefs& prefs();
    /// Throws std::logic_error outside `Init` and `Shutdown`.
    static ModelRequests& requests();
    static GameState& state();
    static bool hasPlayer();
    /// The folder for what can be made again, such as cars' thumbnails.
    static std::string cashPath();

    static void SetDialogs(Weak<SystemDialogs> dialogs);
    /// Null while there are none.
    static SystemDialogs* dialogs();
};

}  // namespace Tavro
