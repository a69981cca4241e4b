#pragma once

#include "framework/net/server_api.h"
#include "rules/framing.h"
#include "tests/framework/support/framework_test.h"
#include "tests/framework/support/loopback_socket.h"

namespace YarroSDK {

/// The game server's end of a real socket, played by the test line by line. Every call runs the frames that
/// it needs, in which no time passes, so its effect on the client is there when it returns.
///
///     ScriptedServer server{*this};
///     server.StartSession();
///     Make<BuyGold>()->Register();
///     server.Answer(server.NextBatch(), Json::Map{{"status", ...}});
class ScriptedServer {
public:
    static constexpr std::uint64_t kUserId = 7;
    static constexpr const char* kSecret = "secret";
    /// The first command of the session gets this id.
    static constexpr int kFirstCommandId = 46;

    /// Makes ServerAPI::instance, aimed at this server and not yet connected.
    explicit ScriptedServer(WatchedTest& test);

    /// Connects the link, or reconnects it.
    void Connect();
    /// Connects, opens a session and makes CommandManager::instance.
    void StartSession();
    /// Hangs up, and waits until the client has noticed.
    void Drop();

    /// The text of the next message, whatever it is.
    std::string NextMessage();
    /// The "request" of the next message that is not a ping.
    Json NextRequest();
    /// Lets the time between two batches pass, and returns the request that carries the commands.
    Json NextBatch();

    void Answer(const Json& request, Json responce = Json::Map{});
    void Refuse(const Json& request, ApiSystemResponceCode code);
    /// Pushes one event that needs no acknowledgement.
    void Push(std::string_view name, Json params = Json::Map{});
    /// Frames and sends any text, and waits until the client has processed it.
    void Send(std::string message);
    /// Sends bytes as they are, and does not wait.
    void SendRaw(std::string_view bytes) const { peer_.value().Send(bytes); }

private:
    WatchedTest& test_;
    LoopbackSocket listener_ = LoopbackSocket::TcpListener();
    std::optional<LoopbackSocket> peer_;
    MessageSplitter splitter_;
};

}  // namespace YarroSDK
