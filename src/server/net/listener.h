#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tavro::Server {

using LinkID = std::uint64_t;

/// The game server's TCP port. Turns connections into links that carry whole messages, and does nothing but
/// inside `Poll`. A peer that sends too much, or reads too little, loses its link.
class Listener {
public:
    class Handler {
    public:
        virtual void Received(LinkID link, std::string_view message) = 0;
        /// The peer has gone. Not called for `Close`.
        virtual void Lost(LinkID link) = 0;

    protected:
        ~Handler() = default;
    };

    /// Port 0 takes any free one. Throws std::runtime_error, saying why it cannot listen.
    Listener(const std::string& address, int port, Handler& handler);
    ~Listener();

    int port() const;
    /// Our own address on this link, which is therefore one that the peer can reach.
    std::string LocalAddress(LinkID link) const;
    /// The peer's IPv4 address on this link.
    std::string PeerAddress(LinkID link) const;

    /// Does what is ready. If nothing is, waits up to so many seconds for something.
    void Poll(double wait = 0);
    /// Both ignore a link that is no more.
    void Send(LinkID link, std::string message);
    void Close(LinkID link);

    /// The bytes that have come over a link, and those that have been handed to it.
    struct Traffic {
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
    };
    /// That of the link opened last, if it is still open.
    std::optional<Traffic> newestLinkTraffic() const;

private:
    class Sockets;
    std::unique_ptr<Sockets> sockets_;
};

}  // namespace Tavro::Server
