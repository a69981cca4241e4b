/*
 * Holds the root of the game's data and keeps the player's model in step with the server. After
 * Init has made the preferences and an empty GameState, Load asks for the full state and retries
 * when it is refused. The first answer builds the catalogues, then the player and the server
 * state, and raises OnPlayerReady; later answers refresh the same player and, if the command
 * manager is behind, go on to CatchUp. The parts live in file-level references, so prefs, requests
 * and state need Init to have run. Shutdown releases them before it empties the catalogues.
 */
#include "game/game.h"

#include "catalogues/achivement.h"
#include "catalogues/arenas_manager.h"
#include "catalogues/cards.h"
#include "catalogues/cars.h"
#include "core/json.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/net/api_responce.h"
#include "framework/net/command_manager.h"
#include "framework/net/server_api.h"
#include "framework/services/metrics_controller.h"
#include "framework/timer.h"
#include "game/meta/car_collection.h"
#include "game/meta/career_data.h"
#include "game/meta/chest_prefab.h"
#include "game/meta/season.h"
#include "game/meta/shop.h"
#include "game/model_requests.h"
#include "game/player/player_state.h"
#include "game/prefs/game_prefs.h"
#include "game/server_events.h"
#include "game/system_dialogs.h"
#include "rules/protocol/ending_events.h"
#include "rules/protocol/methods.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

// Seconds between a refused full state and the next request, both in Load and in AskToCatchUp.
constexpr float kLoadRetryDelay = 3;
/// Seconds that the game outlasts the server.
constexpr float kCloseDelay = 3;

Ref<GamePrefs> gamePrefs;
Ref<ModelRequests> modelRequests;
Ref<GameState> gameState;
// Weak, so this reference does not keep the dialogs alive.
Weak<SystemDialogs> systemDialogs;

void ReportRefused(const ApiResponce& answer) {
    DevTools::Report("Full state refused, code " + std::to_string(static_cast<int>(answer.stateCode)),
                     answer.error, ReportLevel::error);
}

/// The id of the command registered last, or 0 before there is a manager.
int LastCommand() {
    const Ref<CommandManager>& commands = CommandManager::instance();
    return commands ? commands->lastID() : 0;
}

// Must run before OnPlayerReady is raised: car collections subscribe to that signal as they are
// built, and it is raised once.
void ParseInitData(const Json& data) {
    ChestPrefab::ParseInit(data.GetJSON("chestPrefab"));
    Season::ParseInitData(data.GetJSON("season"));
    Shop::ParseInitData(data.GetJSON("shop"));
    Cars::ParseInitData(data.GetJSON("cars"));
    CarCollection::ParseInitData(data.GetJSON("carsCol"));
    ArenasManager::ParseInitData(data.GetJSON("arenas"));
    Achivements::Achivement::ParseInitData(data.GetJSON("achiv"));
    CareerData::ParseInitData(data.GetJSON("career"));
}

}  // namespace

ServerState::ServerState() {
    OnServerEvent(Protocol::ShutdownAnnounced::kName, {this, &ServerState::PrepareToShutDown});
}

void ServerState::Parse(const Json& root) {
    vesrion_ = root.GetInt("version");
    const auto received = root.GetEnum<State>("state");
    // The time is stored before the state changes, so that an observer of the state already reads
    // the right shuttingDownTime.
    if (received == State::shuttingDown) {
        shuttingDownTime_ = root.GetInt("sdTime");
    }
    state.SetValue(received);
}

void ServerState::PrepareToShutDown(const Json& params) {
    // A repeated announcement must not start a second closing timer or move the time already
    // stored.
    if (state.value() == State::shuttingDown) {
        return;
    }
    Engine::Log::Debug("## Server shitingdown! ");
    shuttingDownTime_ = Protocol::ShutdownAnnounced::Read(params).time;
    state.SetValue(State::shuttingDown);
    // With a shutdown at 1000 and a server time of 940, 60 seconds are left and the game closes
    // after 63.
    const int secondsLeft = SaturatedDifference(shuttingDownTime_, Application::serverTime());
    Timer::Once(static_cast<float>(secondsLeft) + kCloseDelay, {this, &Application::Close}, "ClosebyServer");
}

void GameState::Load(Action onLoaded) {
    // Taken before the request goes out, because commands sent while the answer is on its way are
    // not part of the state it brings. A retry calls Load again and so takes a fresh id.
    const int lastCommand = LastCommand();
    const auto onAnswer = [this, lastCommand, onLoaded = std::move(onLoaded)](const ApiResponce& answer) {
        if (!answer.succeeded()) {
            ReportRefused(answer);
            Timer::Once(kLoadRetryDelay, {this, [this, onLoaded] { Load(onLoaded); }}, "Reload full state");
            return;
        }
        // Has to be read before Parse, which creates the player on the first answer. A first state
        // needs no catching up.
        const bool later = playerState_ != nullptr;
        Parse(answer.data);
        Engine::Log::Debug("Parsed ");
        if (later) {
            CatchUp(answer.data, lastCommand);
        }
        onLoaded();
    };
    if (const Ref<CommandManager>& commands = CommandManager::instance()) {
        // Load can run many times, by its own retry among others. Dropping the old subscription
        // first keeps one AskToCatchUp call for one signal.
        commands->onBehind.Unsubscribe(this, &GameState::AskToCatchUp);
        commands->onBehind.Subscribe(this, &GameState::AskToCatchUp);
    }
    ServerAPI::instance()->Execute(Protocol::Methods::GameLoadFullState, {}, {this, onAnswer});
}

void GameState::AskToCatchUp() {
    const Ref<CommandManager>& commands = CommandManager::instance();
    // The retry timer also ends up here, possibly after the model has caught up by another way, so
    // the need is tested again. Without a player there is nothing to update, and Load will bring
    // the first state.
    if (!commands || !commands->behind() || !playerState_) {
        return;
    }
    const int lastCommand = commands->lastID();
    const auto onAnswer = [this, lastCommand](const ApiResponce& answer) {
        if (!answer.succeeded()) {
            ReportRefused(answer);
            Timer::Once(kLoadRetryDelay, {this, [this] { AskToCatchUp(); }}, "Catch up with the server");
            return;
        }
        // Goes straight to CatchUp and not through Parse, so no new session is reported to the
        // metrics.
        CatchUp(answer.data, lastCommand);
    };
    // Without a link the answer would not come; the link's return loads the state anyway.
    ServerAPI::instance()->Execute(Protocol::Methods::GameLoadFullState, {}, {this, onAnswer});
}

void GameState::CatchUp(const Json& data, int lastCommand) {
    CommandManager* commands = CommandManager::instance().get();
    // Tested again because another answer may have brought the model up to date since this state
    // was asked for.
    if (!commands || !commands->behind()) {
        return;
    }
    // A command sent after the state was asked for is not in it.
    if (!commands->CaughtUp(lastCommand)) {
        // This state is too old to use. With an empty queue a newer one is asked for at once,
        // under the newest command id; while commands are still queued the method leaves without
        // touching the player.
        if (commands->commands().empty()) {
            AskToCatchUp();
        }
        return;
    }
    Engine::Log::Debug("Catching up with what the server did while its answers were lost");
    const Json& player = data.GetJSON("playerState");
    playerState_->UpdateFullData(player);
    // The season is replaced before the player's own CatchUp, so that step already runs with the
    // season of this state.
    Season::SetNewSeason(Make<Season>(data.GetJSON("season").GetJSON("current")));
    playerState_->CatchUp(player);
}

void GameState::Parse(const Json& data) {
    // The player's existence alone decides between a refresh and a first build, which is why
    // ParseFirst must never leave a half-read player behind.
    if (playerState_) {
        playerState_->UpdateFullData(data.GetJSON("playerState"));
    } else {
        ParseFirst(data);
    }
    MetricsController::SessionStarted(std::to_string(playerState_->Uid()), playerState_->Session().IsFirst);
}

void GameState::ParseFirst(const Json& data) {
    // Throws before the player exists if a catalogue is bad, for instance a career series with two
    // equal stage ids. The next state then starts again from here.
    ParseInitData(data);
    playerState_ = Make<PlayerState>();
    serverState_ = Make<ServerState>();
    try {
        playerState_->Parse(data.GetJSON("playerState"));
    } catch (...) {
        // Half a player must not pass for a whole one when the next state comes.
        playerState_ = {};
        throw;
    }
    serverState_->Parse(data.GetJSON("server"));
    // Subscribed only after the player has been parsed, since Tick uses playerState_ without a
    // test.
    Application::onTimeTick.Subscribe(this, &GameState::Tick);
    EvensManager::Execute(OnPlayerReady, *playerState_, "PlayerReady");
}

void GameState::Tick() {
    playerState_->Update();
    Season::UpdateSeasons();
}

void Game::Init(Ref<ModelRequests> requests) {
    modelRequests = std::move(requests);
    gamePrefs = GamePrefs::TryLoadOrCreate();
    // Car collections reach for this object in their constructors, so it must exist before a full
    // state is parsed.
    gameState = Make<GameState>();
}

void Game::Shutdown() {
    if (gameState) {
        // Remove comes before the reference is dropped, as the call needs the object.
        gameState->Remove();
    }
    gameState = {};
    gamePrefs = {};
    modelRequests = {};
    systemDialogs = {};
    CarCollection::Shutdown();
    Season::Shutdown();
    ChestPrefab::Shutdown();
    ArenasManager::Shutdown();
    Cars::Shutdown();
    Cards::Shutdown();
}

GamePrefs& Game::prefs() {
    return *gamePrefs;
}

ModelRequests& Game::requests() {
    return *modelRequests;
}

GameState& Game::state() {
    return *gameState;
}

bool Game::hasPlayer() {
    // Can be asked before Init and after Shutdown, when state() has no object to give.
    return gameState && gameState->playerState();
}

std::string Game::cashPath() {
    return Engine::Platform::dataFolder() + "/game_cash";
}

void Game::SetDialogs(Weak<SystemDialogs> dialogs) {
    systemDialogs = std::move(dialogs);
}

SystemDialogs* Game::dialogs() {
    return systemDialogs.get();
}

}  // namespace Tavro
