/*
 * Talks to the server over a raw loopback socket, without the game's own network code. Request
 * wraps a call in a signed envelope, and Exchange sends it and then receives until the answer with
 * the same id has come. TakeIn sorts what arrives into answers by request id and events in order
 * of arrival. When built from a TestServer, the client polls that server while it sends or waits,
 * as both run on the test's thread; when built from a port alone, somebody else must run the
 * server.
 */
#include "tests/server/support/wire_client.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "rules/signature.h"

namespace Tavro::Server {
namespace {

/// Each attempt that finds nothing waits a millisecond.
constexpr int kMaxAttempts = 10'000;

}  // namespace

WireClient::WireClient(TestServer& server, const std::string& from) : WireClient(server.port(), from) {
    server_ = &server;
}

WireClient::WireClient(int port, const std::string& from)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Binding the near end to `from` decides which address the server sees. Its port is 0, so the
    // system picks a free one.
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    sockaddr_in local{AF_INET, 0, {}};
    const int yes = 1;
    // Small messages go out at once instead of waiting to be joined with later ones.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    if (inet_pton(AF_INET, from.c_str(), &local.sin_addr) != 1 ||
        bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        // Closed by hand, because the destructor does not run when a constructor throws.
        close(socket_);
        throw std::invalid_argument("Not a loopback address of this machine: " + from);
    }
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket_);
        throw std::runtime_error("Nobody listens");
    }
}

WireClient::~WireClient() {
    close(socket_);
}

Json WireClient::SignUp() {
    const Json session =
        Request("system.StartNewSession", Json::Map{{"method", "0"}, {"protocol", "4"}})["responce"];
    // The id and secret go in before LoadFullState, whose request has to be signed as the new
    // player.
    id_ = session.GetUInt64("userID");
    secret_ = session.GetString("secureCode");
    Adopt(session);
    return LoadFullState();
}

// Proves who the player is by signing the code the server gives with the secret. The id and secret
// are taken over whatever the answer says, so a caller has to look at the answer's status to learn
// whether it was accepted.
Json WireClient::Continue(PlayerID player, const std::string& secret) {
    const Json check = Request("system.GetSessionCheckCode")["responce"];
    const std::uint64_t code = SignRequest(player, check.GetUInt64("requestCode"), secret);
    Json answer = Request("system.ContinueSession", Json::Map{{"userID", std::to_string(player)},
                                                              {"authCode", std::to_string(code)},
                                                              {"requestTime", check.GetString("requestTime")},
                                                              {"protocol", "4"}});
    id_ = player;
    secret_ = secret;
    Adopt(answer["responce"]);
    return answer;
}

void WireClient::Adopt(const Json& session) {
    // A session without a request id leaves the numbering as it was.
    nextRequestID_ = session.GetUInt64("requestID", nextRequestID_);
    lastCommandID_ = session.GetInt("commandID");
}

Json WireClient::Request(std::string_view method, Json params) {
    return Exchange(Envelope(method, std::move(params)));
}

Json WireClient::Exchange(const Json& envelope) {
    SendBytes(Framed(envelope.Encode()));
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // The answers are searched before the link's state is looked at, so an answer that came
        // just ahead of the closing is still returned. Answers to other ids stay stored.
        const bool isOpen = Receive();
        if (auto answer = answers_.extract(envelope["request"].GetInt("id"))) {
            return answer.mapped();
        }
        if (!isOpen) {
            break;
        }
    }
    throw std::runtime_error("No answer");
}

Json WireClient::Envelope(std::string_view method, Json params) {
    // One number serves as the request's id, its `rid` and a part of the signature. If the next is
    // 7, all three use 7 and the following request gets 8.
    const std::uint64_t requestID = nextRequestID_++;
    return Json::Map{
        {"credentials",
         Json::Map{{"userId", id_}, {"sig", SignRequest(id_, requestID, secret_)}, {"rid", requestID}}},
        {"request",
         Json::Map{{"method", method}, {"id", requestID}, {"v", 4}, {"params", std::move(params)}}}};
}

Json WireClient::Batch(Json::List commands) {
    return Request("command.Execute", Json::Map{{"commands", std::move(commands)}})["responce"]["status"];
}

Json WireClient::Command(std::string_view name, Json arguments) {
    // Counted up before use: after command 4 this one is 5. A refused command uses up its number
    // too.
    arguments["id"] = ++lastCommandID_;
    arguments["name"] = name;
    // The time of the server's world, or 0 when there is no server at hand to ask.
    arguments["executeTime"] = server_ ? server_->world().now() : 0;
    return Batch(Json::List(1, arguments)).GetJSON(0);
}

bool WireClient::Try(std::string_view name, Json arguments) {
    // A missing state reads as -1 and so counts as a failure.
    return Command(name, std::move(arguments)).GetInt("state", -1) == 0;
}

void WireClient::SendBytes(std::string_view bytes) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            return;  // The link is closed, which the caller finds out.
        }
        // A send that would block returns -1, which counts as 0 bytes here. If 60 of 100 bytes are
        // taken, the loop goes on with the other 40.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (bytes.empty()) {
            return;
        }
        if (server_) {
            // The socket is full until the server reads, and on this thread it reads only when
            // polled.
            server_->Poll();
        }
        pollfd writable{socket_, POLLOUT, 0};
        poll(&writable, 1, 1);
    }
    throw std::runtime_error("The server does not read");
}

// Gives the server up to 10,000 rounds, each waiting a millisecond at most when nothing comes.
// Messages that arrive meanwhile are kept.
bool WireClient::IsDropped() {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (!Receive()) {
            return true;
        }
    }
    return false;
}

std::vector<Json> WireClient::TakeEvents(std::string_view name) {
    // The server keeps its order, so whatever it has pushed by now comes before the second answer.
    Request("system.Ping");
    Request("system.Ping");
    std::vector<Json> taken;
    for (const Json& event : events_) {
        if (event.GetString("name") == name) {
            taken.push_back(event["params"]);
        }
    }
    // Removes only the events of this name; the others wait for a later call.
    std::erase_if(events_, [&](const Json& event) { return event.GetString("name") == name; });
    return taken;
}

// One step of waiting. True means that the link is still open, not that something has come.
bool WireClient::Receive() {
    if (server_) {
        server_->Poll();
    }
    pollfd readable{socket_, POLLIN, 0};
    if (poll(&readable, 1, 1) == 0) {
        return true;
    }
    return TakeIn();
}

// Neither waits nor polls the server. It reads all that is waiting, since a closing shows only
// after the data sent ahead of it.
bool WireClient::IsOpen() {
    pollfd readable{socket_, POLLIN, 0};
    while (poll(&readable, 1, 0) > 0) {
        if (!TakeIn()) {
            return false;
        }
    }
    return true;
}

// Reads once, and only when poll has reported something, as the socket blocks. One read may
// complete no message or several; each goes through the loop.
bool WireClient::TakeIn() {
    std::array<char, 16384> buffer;
    const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
    if (count <= 0) {
        return false;
    }
    splitter_.Append({buffer.data(), static_cast<std::size_t>(count)});
    while (const auto text = splitter_.Next()) {
        const Json message = Json::Parse(*text);
        events_.insert(events_.end(), message["events"].begin(), message["events"].end());
        answers_[message.GetInt("reqId")] = message;
    }
    return true;
}

ApiSystemResponceCode StatusOf(const Json& answer) {
    return answer["status"].GetEnum<ApiSystemResponceCode>("code");
}

}  // namespace Tavro::Server
