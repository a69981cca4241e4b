#include "app/session_steps.h"

#include "app/startup_steps.h"
#include "engine/log.h"
#include "framework/net/command_manager.h"
#include "framework/net/connection.h"
#include "framework/net/server_api.h"
#include "framework/services/metrics_controller.h"
#include "game/game.h"
#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "game/prefs/game_prefs.h"
#include "screens/common/server_state_windows.h"
#include "server/store/database.h"
#include "ui/sprites/atlas.h"

namespace Tavro::App {

void Connection_Initer::Start() {
    TryConnect();
}

void Connection_Initer::TryConnect() {
    const std::optional<int> port = PortOfServer();
    if (!port) {
        UI::Home::DiskFull::Implement(env().settings().server.ownFolder,
                                      {this, &Connection_Initer::TryConnect});
        return;
    }
    UI::Home::DiskFull::CloseOpened();
    Make<ServerAPI>(
        ServerAPI_Config{{.addresV4 = env().settings().server.host, .port = *port}, kProtocolVersion});
    Reconnect();
}

std::optional<int> Connection_Initer::PortOfServer() {
    const ServerAddress& server = env().settings().server;
    if (!server.startOwn) {
        return server.port;
    }
    try {
        return server.startOwn();
    } catch (const Server::DiskFull& full) {
        Engine::Log::Debug(full.what());
        return std::nullopt;
    }
}

void Connection_Initer::Reconnect() {
    ServerAPI& link = *ServerAPI::instance();
    link.onConnected.Subscribe(this, &Connection_Initer::OnConnected);
    link.Connect();
}

void Connection_Initer::OnConnected(bool success) {
    ServerAPI::instance()->onConnected.Unsubscribe(this, &Connection_Initer::OnConnected);
    if (success) {
        Complite();
        return;
    }
    UI::OpenWindow<UI::Home::ServerUnreachable>(Action{this, &Connection_Initer::Reconnect});
    // A desktop cannot tell which network it would use, so the reachability is not known.
    MetricsController::LogCustomEvent("issue", {"connection", {{"failed", "unknown"}}});
    MetricsController::LogError("connection", "Connection error", "OnConnected\nConnectionIniter");
}

void Session_Initer::Start() {
    ServerAPI::instance()->sessionManager().stateChanged.Subscribe(this,
                                                                   &Session_Initer::SessionStateChanged);
    CheckSession();
}

void Session_Initer::Retry() {
    // The server keeps only the session that it opened last on a link, and a check code only until the next
    // is asked for. A second attempt behind an unanswered one would leave the game with the first answer,
    // signing for a session that the server has already replaced.
    if (!asking_) {
        CheckSession();
    }
}

void Session_Initer::CheckSession() {
    const ConnectionData& stored = Game::prefs().connectionData;
    if (stored.isSessionDataAvailable()) {
        asking_ = true;
        ServerAPI::instance()->sessionManager().ContinueSession(stored.GetSessionData());
    } else {
        StartNewSession();
    }
}

void Session_Initer::StartNewSession() {
    Engine::Log::Debug("Start new session. check auth");
    asking_ = true;
    ServerAPI::instance()->sessionManager().StartNewSession_Anonimus();
    MetricsController::LogCustomEvent("session", {"start", "anonimus"});
}

void Session_Initer::SessionStateChanged(SessionState state, const SessionData& data) {
    asking_ = false;
    if (state != SessionState::serverFull) {
        UI::Home::ServerFull::CloseOpened();
    }
    GamePrefs& prefs = Game::prefs();
    switch (state) {
        case SessionState::ready:
            prefs.connectionData.SetSessionData(data);
            prefs.Save();
            SessionReady();
            break;
        case SessionState::updated:
            // The stored key stays: the server has only confirmed it.
            prefs.Save();
            SessionReady();
            break;
        case SessionState::invalid:
            Engine::Log::Debug(" SessionFailed. need start new " + std::string(EnumName(state)));
            prefs.connectionData.ClearSessionData();
            StartNewSession();
            break;
        case SessionState::serverStarting:
            UI::Home::ServerStarting::Implement({this, &Session_Initer::Retry});
            break;
        case SessionState::serverDiskFull:
            UI::Home::ServerStarting::CloseOpened();
            UI::Home::DiskFull::Implement(env().settings().server.ownFolder, {this, &Session_Initer::Retry});
            break;
        case SessionState::needUpdate:
            Engine::Log::Debug(" SessionFailed. need update game version");
            UI::Home::ServerStarting::CloseOpened();
            UI::Home::UpdateCheckWindow::Implement();
            break;
        case SessionState::serverStoped:
            Engine::Log::Debug(" SessionFailed. serverStoped");
            WaitForRetry();
            break;
        case SessionState::startFailed:
        case SessionState::updateFailed: WaitForRetry(); break;
        case SessionState::tryLater:
            UI::Home::ServerStarting::CloseOpened();
            UI::OpenWindow<UI::Home::NewPlayersLater>(Action{this, &Session_Initer::Retry});
            break;
        case SessionState::serverFull:
            UI::Home::ServerStarting::CloseOpened();
            UI::Home::ServerFull::Implement({this, &Session_Initer::RetryOnNewLink});
            break;
        case SessionState::breaked:
        case SessionState::serverUnreachable: break;
    }
}

void Session_Initer::RetryOnNewLink() {
    ServerAPI& link = *ServerAPI::instance();
    if (link.connection().isConnected()) {
        Retry();
    } else if (link.connection().connectionState() != ConnectionState::connecting) {
        link.onConnected.Subscribe(this, &Session_Initer::Reconnected);
        link.Connect();
    }
}

/// A link that cannot be made is tried again by the window that is open.
void Session_Initer::Reconnected(bool success) {
    ServerAPI::instance()->onConnected.Unsubscribe(this, &Session_Initer::Reconnected);
    if (success) {
        Retry();
    }
}

void Session_Initer::WaitForRetry() {
    UI::Home::ServerStarting::CloseOpened();
    UI::Home::DiskFull::CloseOpened();
    UI::OpenWindow<UI::Home::ServerUnreachable>(Action{this, &Session_Initer::Retry});
}

void Session_Initer::SessionReady() {
    UI::Home::ServerStarting::CloseOpened();
    UI::Home::ServerFull::CloseOpened();
    UI::Home::DiskFull::CloseOpened();
    ServerAPI& link = *ServerAPI::instance();
    link.sessionManager().stateChanged.Unsubscribe(this, &Session_Initer::SessionStateChanged);
    CommandManager::Create(link);
    // The refused commands stay queued and go again by themselves, so the window only tells why nothing is
    // taken meanwhile.
    CommandManager::instance()->serverDiskFull.Subscribe(
        env().settings().owner, [folder = env().settings().server.ownFolder](bool isFull) {
            if (isFull) {
                UI::Home::DiskFull::Implement(folder);
            } else {
                UI::Home::DiskFull::CloseOpened();
            }
        });
    Game::LoadGameData({this, &Session_Initer::ProgressReady});
}

void Session_Initer::ProgressReady() {
    // The lessons of the name and the account come after the quests, and need the guide as well.
    const Flags& flags = *Player().Flags;
    if (flags.GetFlag(PlayerFlagFeature::gamePersonalQuests) &&
        flags.GetFlag(PlayerFlagFeature::gamePersonalNamed) &&
        flags.GetFlag(PlayerFlagFeature::gameAccoundBindGoogle)) {
        Complite();
        return;
    }
    LoadAtlasOrStandIn("tutorial", {this, [this] { Complite(); }});
}

}  // namespace Tavro::App
