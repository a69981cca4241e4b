#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"

namespace Tavro::Server {

using LinkID = std::uint64_t;

/// What a link may cost the server. No party of friends on one network comes near the defaults.
struct LinkLimits {
    /// Links open at once, and fewer if the process may not open so many files. A full server closes its
    /// oldest link that has no session to let a new one in. When every link has a session, it answers the new
    /// one's first request with `error_serverFull` and closes it.
    int links = 16'384;
    /// Links open at once from one address, with a session or without; more are turned away.
    int linksPerAddress = 32;
    /// Seconds in which a request must arrive whole: the first from the link's opening, each later one from
    /// its first byte.
    double requestTime = 10;
    /// Seconds without a whole request that end a link. The game pings after 16 seconds of silence, and
    /// answers every pushed event.
    double idleTime = 120;
    /// Bytes of answers that the peer has not taken yet, past which its requests wait.
    std::size_t unsentBytes = 64 << 10;
    /// Bytes of requests still arriving that all links together may hold; past it, the link that holds most
    /// is closed. A request may be as long as a message, but the game's are a few kilobytes.
    std::size_t arrivingBytes = 64 << 20;
    /// Bytes that a request may have before its link has a session; a longer one ends the link. Every sign-in
    /// fits in a few hundred. With a session a request may be as long as a message.
    std::size_t requestBytesBeforeSession = 64 << 10;
    /// Values, of any kind, that one request may hold; a request with more ends its link. They cost the
    /// server some fifty times their length in the text, and the game's requests hold a few hundred.
    std::size_t requestValues = 1 << 16;
    /// Seconds in which a peer must take in what it is sent, and an idle link answer the system's probes;
    /// past them it is taken for gone. A peer that resets its link is let go at once.
    int goneTime = 30;
};

/// The game server's TCP port. Turns connections into links that carry whole messages, and does nothing but
/// inside `Poll`. A peer that sends too much, too slowly or nothing, or reads too little, loses its link;
/// one that reads slowly is read slowly. Each poll reads only so much of each link, and hands over at most
/// one long request, so that a peer that sends long ones is heard in turn with the rest.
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

    /// Port 0 takes any free one. Throws std::runtime_error, saying why it cannot listen. The clock times
    /// the limits, and outlives this.
    Listener(const std::string& address, int port, Handler& handler, const Clock& clock,
             const LinkLimits& limits = {});
    ~Listener();

    int port() const;
    /// Our own address on this link, which is therefore one that the peer can reach.
    std::string LocalAddress(LinkID link) const;
    /// The peer's IPv4 address on this link.
    std::string PeerAddress(LinkID link) const;

    /// Does what is ready, but stops taking on more once `budget` seconds have gone, even while peers keep it
    /// busy. If nothing is ready, waits up to `wait` seconds for something.
    void Poll(double wait, double budget);
    /// How many links it holds open at most, after the process's limit of files.
    int capacity() const;
    /// Both ignore a link that is no more. What is sent waits for `Release`, but counts at once against the
    /// link's unsent bytes.
    void Send(LinkID link, std::string message);
    void Close(LinkID link);
    /// Lets out all that has been sent, in its order: the server does so once what it answered is stored.
    void Release();
    /// The link has a session, so a full server keeps it.
    void SignedIn(LinkID link);
    /// It came while every link had a session, and is to be told so with `Refuse`.
    bool CameWhenFull(LinkID link) const;
    /// Sends the message as `Send` does, reads nothing more, and closes the link once the peer has taken it.
    void Refuse(LinkID link, std::string message);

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
