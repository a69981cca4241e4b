#pragma once

#include "rules/framing.h"
#include "tests/server/support/test_server.h"

namespace Tavro::Server {

/// Speaks the game protocol by hand over a real socket, so that a test can say what the game never would. It
/// polls the server while it waits, and throws std::runtime_error if the link closes meanwhile.
class WireClient {
public:
    /// From a loopback address of its own choosing, as from another machine.
    explicit WireClient(TestServer& server, const std::string& from = "127.0.0.1");
    /// To a server that runs by itself.
    explicit WireClient(int port, const std::string& from = "127.0.0.1");
    WireClient(const WireClient&) = delete;
    ~WireClient();

    /// Starts a session and returns the full state.
    Json SignUp();
    /// Continues the session that another client has started, and returns the answer.
    Json Continue(PlayerID player, const std::string& secret);
    Json LoadFullState() { return Request("game.loadFullState")["responce"]; }

    /// These two return the whole answer.
    Json Request(std::string_view method, Json params = Json::Map{});
    Json Exchange(const Json& envelope);
    /// Signed, with the next request id.
    Json Envelope(std::string_view method, Json params = Json::Map{});
    /// Returns the list of statuses.
    Json Batch(Json::List commands);
    /// Sends it with the next command id, and returns its status.
    Json Command(std::string_view name, Json arguments = Json::Map{});
    /// Whether the command was executed.
    bool Try(std::string_view name, Json arguments = Json::Map{});

    /// Polls the server while the link takes no more, and throws std::runtime_error if it never does.
    void SendBytes(std::string_view bytes);
    /// Waits for the server to close the link; false if it does not.
    bool IsDropped();
    /// Without waiting: whether the link is open, as far as the server has gone by now. Takes in what has
    /// come.
    bool IsOpen();
    /// Whether the answer to this request has come in, and not been taken.
    bool HasAnswer(const Json& envelope) const { return answers_.contains(envelope["request"].GetInt("id")); }
    /// The parameters of the events of that name that have come since it was last asked for.
    std::vector<Json> TakeEvents(std::string_view name);

    PlayerID id() const { return id_; }
    const std::string& secret() const { return secret_; }

private:
    /// False once the link is closed.
    bool Receive();
    /// Reads what is there; false if the link is closed.
    bool TakeIn();
    void Adopt(const Json& session);

    TestServer* server_ = nullptr;
    int socket_;
    MessageSplitter splitter_;
    std::map<int, Json> answers_;
    std::vector<Json> events_;
    PlayerID id_ = 0;
    std::string secret_;
    std::uint64_t nextRequestID_ = 0;
    int lastCommandID_ = 0;
};

ApiSystemResponceCode StatusOf(const Json& answer);

}  // namespace Tavro::Server
