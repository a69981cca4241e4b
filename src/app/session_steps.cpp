/*
 * Takes start-up from no link at all to a loaded game state, in two steps that share one
 * ServerAPI, reached through ServerAPI::instance(). Connection_Initer makes it and completes once
 * a connect succeeds; Session_Initer, which needs it to exist, then asks for a session, loads the
 * game and completes. Each request arms the AnswerDeadline, and a signal, a window's retry or the
 * deadline carries control on. The flags connecting_ and asking_ mark an unanswered request, so
 * that a retry does not send a second one beside it.
 */
#include "app/session_steps.h"

#include "app/startup_steps.h"
#include "engine/log.h"
#include "framework/net/command_manager.h"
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

Connection_Initer::Connection_Initer(InitEnv& env)
    : Initializer(env), deadline_(Make<AnswerDeadline>(Handler<>{this, &Connection_Initer::GiveUp})) {}

void Connection_Initer::Start() {
    TryConnect();
}

// Serves the first try and the retries of the disk-full window. The ServerAPI is made once a port
// is known, and before Reconnect, which takes it from ServerAPI::instance(). Without a port the
// step stays uncompleted and start-up waits here.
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

// A server given from outside has no startOwn, and its port is returned as it is. With startOwn,
// DiskFull alone becomes an empty result that leads to another try; any other exception passes
// through to the caller.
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
    if (connecting_) {
        return;
    }
    connecting_ = true;
    ServerAPI& link = *ServerAPI::instance();
    // Subscribed before Connect, so that an answer raised inside that call is not missed.
    link.onConnected.Subscribe(this, &Connection_Initer::OnConnected);
    deadline_->Arm();
    link.Connect();
}

void Connection_Initer::OnConnected(bool success) {
    connecting_ = false;
    deadline_->Disarm();
    // Each attempt subscribes anew. A handler left here could also hear the connects that
    // Session_Initer makes later on the same link, and complete this step a second time.
    ServerAPI::instance()->onConnected.Unsubscribe(this, &Connection_Initer::OnConnected);
    if (success) {
        UI::Home::ServerUnreachable::CloseOpened();
        Complite();
        return;
    }
    // The open window tries again by itself every few seconds: its failures were told when it opened.
    if (UI::Home::ServerUnreachable::current()) {
        return;
    }
    UI::Home::ServerUnreachable::Implement(Action{this, &Connection_Initer::Reconnect});
    // A desktop cannot tell which network it would use, so the reachability is not known.
    MetricsController::LogCustomEvent("issue", {"connection", {{"failed", "unknown"}}});
    MetricsController::LogError("connection", "Connection error", "OnConnected\nConnectionIniter");
}

void Connection_Initer::GiveUp() {
    // What this attempt still brings belongs to a link that is gone.
    ServerAPI::instance()->connection().BreakConnection();
    OnConnected(false);
}

Session_Initer::Session_Initer(InitEnv& env)
    : Initializer(env), deadline_(Make<AnswerDeadline>(Handler<>{this, &Session_Initer::GiveUp})) {}

// The three handlers stay subscribed through the retries and are taken off in ProgressReady. They
// are in place before CheckSession sends the first request.
void Session_Initer::Start() {
    ServerAPI& link = *ServerAPI::instance();
    link.sessionManager().stateChanged.Subscribe(this, &Session_Initer::SessionStateChanged);
    link.onConnectionBroken.Subscribe(this, &Session_Initer::GiveUp);
    // Whatever sent it is not a server that start-up can go on with.
    link.onUnreadableMessage.Subscribe(this, &Session_Initer::GiveUp);
    CheckSession();
}

void Session_Initer::Retry() {
    // The server keeps only the session that it opened last on a link, and a check code only until the next
    // is asked for. A second attempt behind an unanswered one would leave the game with the first answer,
    // signing for a session that the server has already replaced.
    if (asking_) {
        return;
    }
    ServerAPI& link = *ServerAPI::instance();
    // The link may still be up, as after serverStarting, and is then asked again as it is.
    // Otherwise it connects first, and OnReconnected goes on to CheckSession.
    if (link.connection().isConnected()) {
        CheckSession();
        return;
    }
    asking_ = true;
    link.onConnected.Subscribe(this, &Session_Initer::OnReconnected);
    deadline_->Arm();
    link.Connect();
}

void Session_Initer::OnReconnected(bool success) {
    ServerAPI::instance()->onConnected.Unsubscribe(this, &Session_Initer::OnReconnected);
    deadline_->Disarm();
    asking_ = false;
    if (success) {
        CheckSession();
    } else {
        WaitForRetry();
    }
}

// The list is read afresh for each attempt, so an account that stays kept after a refusal is asked
// about again. The new attempt number makes a load still running from an earlier attempt stale.
void Session_Initer::CheckSession() {
    ++attempt_;
    const std::vector<SessionData> kept = GamePrefs::AccountsKeptAside();
    keptToTry_.assign(kept.begin(), kept.end());
    ContinueNext();
}

// Sends one request; the answer comes to SessionStateChanged, which calls back here when a kept
// account is refused. With A kept and C stored, the first call continues A; on invalid the second
// finds the queue empty, clears tryingKept_ and continues C, so that a further invalid is taken to
// be about C and leads to AccountUnknown.
void Session_Initer::ContinueNext() {
    asking_ = true;
    deadline_->Arm();
    const ConnectionData& stored = Game::prefs().connectionData;
    tryingKept_.reset();
    if (!keptToTry_.empty()) {
        tryingKept_ = keptToTry_.front();
        keptToTry_.pop_front();
        ServerAPI::instance()->sessionManager().ContinueSession(*tryingKept_);
    } else if (stored.isSessionDataAvailable()) {
        ServerAPI::instance()->sessionManager().ContinueSession(stored.GetSessionData());
    } else {
        StartNewSession();
    }
}

void Session_Initer::StartNewSession() {
    Engine::Log::Debug("Start new session. check auth");
    asking_ = true;
    deadline_->Arm();
    ServerAPI::instance()->sessionManager().StartNewSession_Anonimus();
    MetricsController::LogCustomEvent("session", {"start", "anonimus"});
}

void Session_Initer::SessionStateChanged(SessionState state, const SessionData& data) {
    // Cleared, and the deadline disarmed, before the switch, since ContinueNext and SessionReady
    // set both again for their own request. Doing it afterwards would leave that request without a
    // deadline.
    asking_ = false;
    if (state != SessionState::serverFull) {
        UI::Home::ServerFull::CloseOpened();
    }
    deadline_->Disarm();
    GamePrefs& prefs = Game::prefs();
    switch (state) {
        case SessionState::ready:
            prefs.connectionData.SetSessionData(data);
            // Saved before the game is loaded, so that a run that ends during the load can still
            // continue this session at the next start.
            prefs.Save();
            SessionReady();
            break;
        case SessionState::updated:
            if (tryingKept_) {
                prefs.TakeBackAccount(*tryingKept_);
            } else {
                // The stored key stays: the server has only confirmed it.
                prefs.Save();
            }
            SessionReady();
            break;
        case SessionState::invalid:
            if (tryingKept_) {
                // Not known yet: it stays kept for the next start.
                ContinueNext();
            } else {
                Engine::Log::Debug(" SessionFailed. need start new " + std::string(EnumName(state)));
                AccountUnknown();
            }
            break;
        case SessionState::serverStarting:
            UI::Home::ServerUnreachable::CloseOpened();
            UI::Home::ServerStarting::Implement({this, &Session_Initer::Retry});
            break;
        case SessionState::serverDiskFull:
            UI::Home::ServerStarting::CloseOpened();
            UI::Home::ServerUnreachable::CloseOpened();
            UI::Home::DiskFull::Implement(env().settings().server.ownFolder, {this, &Session_Initer::Retry});
            break;
        case SessionState::needUpdate:
            Engine::Log::Debug(" SessionFailed. need update game version");
            UI::Home::ServerStarting::CloseOpened();
            UI::Home::ServerUnreachable::CloseOpened();
            // This window gets no retry handler and the step is not completed, so this answer
            // takes start-up no further.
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
            UI::Home::ServerUnreachable::CloseOpened();
            UI::OpenWindow<UI::Home::NewPlayersLater>(Action{this, &Session_Initer::Retry});
            break;
        case SessionState::serverFull:
            UI::Home::ServerStarting::CloseOpened();
            UI::Home::ServerFull::Implement({this, &Session_Initer::Retry});
            break;
        case SessionState::breaked:
        case SessionState::serverUnreachable: break;
    }
}

void Session_Initer::AccountUnknown() {
    GamePrefs& prefs = Game::prefs();
    // Read before the account is put aside, so that the window can name it whatever happens to the
    // stored data. No new account is started here: that is left to Retry and ContinueNext, once
    // the window calls back.
    const std::uint64_t user = prefs.connectionData.clientID();
    prefs.KeepAccountAside();
    UI::Home::ServerStarting::CloseOpened();
    UI::Home::ServerUnreachable::CloseOpened();
    UI::OpenWindow<UI::Home::UnknownAccount>(user, Action{this, &Session_Initer::Retry});
}

// Called by the deadline, a broken link or an unreadable message. With no request under way there
// is nothing to end: a link that breaks while a window waits is connected anew by Retry. Because
// asking_ is cleared before BreakConnection, a break signalled from inside that call returns at
// the check.
void Session_Initer::GiveUp() {
    if (!asking_) {
        return;
    }
    ++attempt_;
    asking_ = false;
    deadline_->Disarm();
    ServerAPI& link = *ServerAPI::instance();
    link.onConnected.Unsubscribe(this, &Session_Initer::OnReconnected);
    // Whatever this link still brings is not taken: its requests are dropped with it.
    if (link.connection().isConnected() ||
        link.connection().connectionState() == YarroSDK::ConnectionState::connecting) {
        link.connection().BreakConnection();
    }
    WaitForRetry();
}

void Session_Initer::WaitForRetry() {
    UI::Home::ServerStarting::CloseOpened();
    UI::Home::DiskFull::CloseOpened();
    UI::Home::ServerUnreachable::Implement(Action{this, &Session_Initer::Retry});
}

void Session_Initer::SessionReady() {
    UI::Home::ServerStarting::CloseOpened();
    UI::Home::ServerFull::CloseOpened();
    UI::Home::DiskFull::CloseOpened();
    UI::Home::ServerUnreachable::CloseOpened();
    if (const Ref<CommandManager>& commands = CommandManager::instance()) {
        // An earlier attempt came this far before its link was lost.
        commands->SessionRestarted();
    } else {
        // Reached while there is no manager yet, so a later attempt does not subscribe the handler
        // below again. The handler belongs to the owner from the settings and copies the folder,
        // since it must go on working after this step has ended.
        CommandManager::Create(*ServerAPI::instance());
        // The refused commands stay queued and go again by themselves, so the window only tells why nothing
        // is taken meanwhile.
        CommandManager::instance()->serverDiskFull.Subscribe(
            env().settings().owner, [folder = env().settings().server.ownFolder](bool isFull) {
                if (isFull) {
                    UI::Home::DiskFull::Implement(folder);
                } else {
                    UI::Home::DiskFull::CloseOpened();
                }
            });
    }
    // The load counts as part of the attempt, so a broken link or a silence during it reaches
    // GiveUp.
    asking_ = true;
    deadline_->Arm();
    // The attempt number is copied into the callback. If a load begun as attempt 1 is given up,
    // attempt_ becomes 2 and the next CheckSession makes it 3, so the late callback compares 1
    // with 3 and is ignored.
    Game::LoadGameData({this, [this, attempt = attempt_] {
                            if (attempt == attempt_) {
                                ProgressReady();
                            }
                        }});
}

void Session_Initer::ProgressReady() {
    asking_ = false;
    deadline_->Disarm();
    ServerAPI& link = *ServerAPI::instance();
    link.sessionManager().stateChanged.Unsubscribe(this, &Session_Initer::SessionStateChanged);
    link.onConnectionBroken.Unsubscribe(this, &Session_Initer::GiveUp);
    link.onUnreadableMessage.Unsubscribe(this, &Session_Initer::GiveUp);
    // The lessons of the name and the account come after the quests, and need the guide as well.
    const Flags& flags = *Player().Flags;
    // All three flags must be set to skip the atlas: with the quests and the name done but the
    // account not, it is still loaded.
    if (flags.GetFlag(PlayerFlagFeature::gamePersonalQuests) &&
        flags.GetFlag(PlayerFlagFeature::gamePersonalNamed) &&
        flags.GetFlag(PlayerFlagFeature::gameAccoundBindGoogle)) {
        Complite();
        return;
    }
    LoadAtlasOrStandIn("tutorial", {this, [this] { Complite(); }});
}

}  // namespace Tavro::App
