#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "app/init_env.h"
#include "framework/net/answer_deadline.h"
#include "framework/net/session_manager.h"

// The two steps of start-up that talk to the game server. Neither waits for the server for ever: a server
// that accepts the link and then says nothing, or something that cannot be read, or closes it, is given up on
// as one that cannot be reached, and tried again by itself.
namespace Tavro::App {

/// Makes the link to the game server and connects it. While that fails, it tries again every few seconds,
/// and the player may try at once. The game's own server is started first, and tried again every few
/// seconds while its folder has no room.
class Connection_Initer final : public Initializer {
public:
    explicit Connection_Initer(InitEnv& env);
    void Start() override;
    std::string Describe() const override { return "Connection_Initer"; }

    /// The retry of the unreachable-server window. Does nothing while an attempt is on its way.
    void Reconnect();

private:
    void TryConnect();
    /// The port, or none while the game's own server cannot start.
    std::optional<int> PortOfServer();
    void OnConnected(bool success);
    void GiveUp();

    Ref<AnswerDeadline> deadline_;
    bool connecting_ = false;
};

/// Continues the stored session or starts a new one, then loads the whole game state. The accounts kept
/// aside are tried first, and the first that the server knows again becomes this device's. A stored account
/// that the server does not know is kept aside, the player is told so, and a new one is started. A starting
/// server is asked again every few seconds; a stopped server, a failed session, a broken link or one that
/// brings nothing readable in time are tried again every few seconds, and the player may retry at once; a
/// network that has made too many new players waits for the player to retry, and a server without room on
/// its disk is asked again every few seconds, as is a full server. It asks again only once the last attempt
/// is answered or given up.
class Session_Initer final : public Initializer {
public:
    explicit Session_Initer(InitEnv& env);
    void Start() override;
    std::string Describe() const override { return "Session_Initer"; }

    /// The retry of the server-starting, full-server and unreachable-server windows.
    void Retry();

private:
    void CheckSession();
    /// Continues the next kept account, or else the stored one, or starts a new one.
    void ContinueNext();
    void StartNewSession();
    void SessionStateChanged(SessionState state, const SessionData& data);
    void AccountUnknown();
    void WaitForRetry();
    void SessionReady();
    void ProgressReady();
    void OnReconnected(bool success);
    /// The link broke, brought what cannot be read, or nothing in time: the attempt ends as one to a server
    /// that cannot be reached.
    void GiveUp();

    Ref<AnswerDeadline> deadline_;
    /// An attempt to connect, start or continue a session, or load the state is on its way and has not been
    /// answered.
    bool asking_ = false;
    /// Told apart, so that what an attempt that was given up brings later is left alone.
    int attempt_ = 0;
    std::deque<SessionData> keptToTry_;
    /// The kept account being continued, if it is one.
    std::optional<SessionData> tryingKept_;
};

}  // namespace Tavro::App
