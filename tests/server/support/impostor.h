#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/net/listener.h"

namespace Tavro::Server {

/// Something other than the game server on its port: it accepts links and then misbehaves. It has no thread,
/// and acts only when polled, on loopback.
class Impostor {
public:
    enum class Misbehaviour {
        /// Answers each request with a whole message that is no JSON.
        garbage,
        /// Sends the first half of an answer, and then nothing.
        halfAnAnswer,
        /// Reads every request and answers none.
        silence,
        /// Closes the link once the first request has come.
        closeAfterFirstRequest,
        /// Answers the first request with 20 MB.
        hugeAnswer,
    };

    /// Takes the port beside a socket that holds it without listening. Throws std::system_error.
    Impostor(const std::string& address, int port, Misbehaviour misbehaviour);
    /// Closes the port and every link.
    ~Impostor();
    Impostor(const Impostor&) = delete;
    Impostor& operator=(const Impostor&) = delete;

    void Poll();
    /// That of the link accepted last, if it is still open.
    std::optional<Listener::Traffic> newestLinkTraffic() const;

private:
    struct Link {
        int socket = -1;
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
        /// Requests that have come whole.
        int requests = 0;
        std::string tail;
        std::string unsent;
    };

    void Serve(Link& link);
    void Answer(Link& link);

    Misbehaviour misbehaviour_;
    int listener_ = -1;
    std::vector<Link> links_;
};

}  // namespace Tavro::Server
