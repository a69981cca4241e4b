#pragma once

#include "app/init_env.h"

namespace YarroSDK {
enum class SessionState;
struct SessionData;
}  // namespace YarroSDK

// The two steps of start-up that talk to the game server.
namespace Tavro::App {

/// Makes the link to the game server and connects it. While that fails, the player retries by hand. The
/// game's own server is started first, and tried again every few seconds while its folder has no room.
class Connection_Initer final : public Initializer {
public:
    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "Connection_Initer"; }

    /// The retry of the unreachable-server window.
    void Reconnect();

private:
    void TryConnect();
    /// The port, or none while the game's own server cannot start.
    std::optional<int> PortOfServer();
    void OnConnected(bool success);
};

/// Continues the stored session or starts a new one, then loads the whole game state. A refused stored
/// session is replaced by a new one; a starting server is asked again every few seconds; a stopped server
/// or a failed session waits for the player to retry, as does a network that has made too many new players,
/// a server without room on its disk is asked again every few seconds, and a full one as often over a new
/// link. It asks again only once the last attempt is answered.
class Session_Initer final : public Initializer {
public:
    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "Session_Initer"; }

    /// The retry of the server-starting and unreachable-server windows.
    void Retry();
    /// The retry of the full-server window: the server has closed the link.
    void RetryOnNewLink();

private:
    void CheckSession();
    void StartNewSession();
    void SessionStateChanged(SessionState state, const SessionData& data);
    void WaitForRetry();
    void Reconnected(bool success);
    void SessionReady();
    void ProgressReady();

    /// An attempt to start or continue a session is on its way and has not been answered.
    bool asking_ = false;
};

}  // namespace Tavro::App
