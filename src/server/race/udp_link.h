#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "rules/race/chank.h"
#include "server/race/race_server.h"

namespace Tavro::Server {

/// An IPv4 peer.
struct Peer {
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    bool operator==(const Peer&) const = default;
};

/// The race server's socket. It never blocks, and a datagram that cannot be sent is lost like any other.
class UdpLink {
public:
    /// Throws std::system_error if it cannot listen there.
    UdpLink(const Clock& clock, const std::string& host, std::uint16_t port);
    ~UdpLink();

    std::uint16_t port() const;
    void SetFaults(const LinkFaults& faults) { faults_ = faults; }

    void Send(const Peer& to, Bytes datagram);
    /// Datagrams that have left, after the faults, and those that have arrived, before them.
    std::uint64_t transmittedCount() const { return transmitted_; }
    std::uint64_t arrivedCount() const { return arrived_; }
    /// The same, for the peers at one port.
    std::uint64_t transmittedCount(std::uint16_t port) const;
    std::uint64_t arrivedCount(std::uint16_t port) const;
    /// Hands over what has arrived, and lets go of what the faults have held back for long enough.
    void Poll(const std::function<void(const Peer& from, Bytes datagram)>& receive);

private:
    struct Socket;

    struct Held {
        Peer peer;
        std::vector<std::uint8_t> bytes;
    };

    /// By the time at which each is due.
    using Queue = std::multimap<double, Held>;

    bool faulty() const;
    void HoldBack(Queue& queue, const Peer& peer, Bytes datagram);
    void Release(Queue& queue, const std::function<void(const Peer&, Bytes)>& pass) const;
    void Transmit(const Peer& to, Bytes datagram);

    const Clock& clock_;
    std::unique_ptr<Socket> socket_;
    LinkFaults faults_;
    Random random_;
    Queue incoming_;
    Queue outgoing_;
    std::uint64_t transmitted_ = 0;
    std::uint64_t arrived_ = 0;
    /// By port: transmitted, arrived.
    std::map<std::uint16_t, std::pair<std::uint64_t, std::uint64_t>> byPort_;
};

}  // namespace Tavro::Server
