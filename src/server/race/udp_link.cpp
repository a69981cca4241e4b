/*
 * Carries datagrams over one UDP socket and can imitate a bad network. Without faults, Send
 * transmits at once and Poll passes arrivals straight on. With them, HoldBack drops, doubles or
 * delays datagrams in a queue for each direction, ordered by due time. Both queues are emptied
 * only by Poll, so it has to be called regularly for delayed datagrams to move.
 */
#include "server/race/udp_link.h"

#include <system_error>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <fmt/core.h>

#include "core/clock.h"

namespace Tavro::Server {
namespace {

using asio::ip::udp;

/// Longer than any request, so that one which is cut to this size is still seen to be wrong.
constexpr std::size_t kReceiveBufferSize = 512;
/// A flood must not keep the races from being stepped.
constexpr int kMaxDatagramsPerPoll = 2048;
// Added to the delay of some datagrams, so that later ones can overtake them.
constexpr double kReorderDelay = 0.05;

}  // namespace

struct UdpLink::Socket {
    explicit Socket(const udp::endpoint& endpoint) : socket(context, endpoint) { socket.non_blocking(true); }

    // Declared before the socket, which needs it when built and must be destroyed first.
    asio::io_context context;
    udp::socket socket;
};

UdpLink::UdpLink(const Clock& clock, const std::string& host, std::uint16_t port) : clock_(clock) {
    try {
        // A host that is not an IPv4 address throws here too and gets the same message.
        socket_ = std::make_unique<Socket>(udp::endpoint(asio::ip::make_address_v4(host), port));
    } catch (const std::system_error& error) {
        // Asio's own message names neither the address nor what it was for.
        throw std::system_error(error.code(), fmt::format("Cannot listen for races on {}:{}", host, port));
    }
}

// Defined here because deleting the Socket needs its full type, which the header lacks.
UdpLink::~UdpLink() = default;

std::uint16_t UdpLink::port() const {
    // Asked of the socket, since port 0 lets the system choose one.
    return socket_->socket.local_endpoint().port();
}

void UdpLink::Send(const Peer& to, Bytes datagram) {
    if (faulty()) {
        HoldBack(outgoing_, to, datagram);
    } else {
        Transmit(to, datagram);
    }
}

void UdpLink::Poll(const std::function<void(const Peer&, Bytes)>& receive) {
    std::array<std::uint8_t, kReceiveBufferSize> buffer{};
    for (int count = 0; count < kMaxDatagramsPerPoll; ++count) {
        udp::endpoint sender;
        std::error_code error;
        const std::size_t size = socket_->socket.receive_from(asio::buffer(buffer), sender, 0, error);
        // Normally this means that nothing is waiting; any other error also ends the round.
        if (error) {
            break;
        }
        ++arrived_;
        ++byPort_[sender.port()].second;
        const Peer from{sender.address().to_v4().to_uint(), sender.port()};
        if (faulty()) {
            HoldBack(incoming_, from, {buffer.data(), size});
        } else {
            // The bytes lie in the shared buffer, which the next datagram overwrites.
            receive(from, {buffer.data(), size});
        }
    }
    // Done even without faults, so datagrams held before they were switched off still get out.
    Release(incoming_, receive);
    Release(outgoing_, [this](const Peer& to, Bytes datagram) { Transmit(to, datagram); });
}

std::uint64_t UdpLink::transmittedCount(std::uint16_t port) const {
    const auto found = byPort_.find(port);
    return found == byPort_.end() ? 0 : found->second.first;
}

std::uint64_t UdpLink::arrivedCount(std::uint16_t port) const {
    const auto found = byPort_.find(port);
    return found == byPort_.end() ? 0 : found->second.second;
}

bool UdpLink::faulty() const {
    return faults_.loss > 0 || faults_.repeat > 0 || faults_.reorder > 0 || faults_.delay > 0 ||
           faults_.spread > 0;
}

void UdpLink::HoldBack(Queue& queue, const Peer& peer, Bytes datagram) {
    if (random_.Chance(faults_.loss)) {
        return;
    }
    for (int copies = random_.Chance(faults_.repeat) ? 2 : 1; copies > 0; --copies) {
        // Each copy draws its own delay, so a repeat may come first. With a delay of 0.1, a spread
        // of 0.04 and a draw of 0.5 it waits 0.12, or 0.17 if reordered.
        const double spread = faults_.spread > 0 ? faults_.spread * random_.Value() : 0;
        const double delay = faults_.delay + spread + (random_.Chance(faults_.reorder) ? kReorderDelay : 0);
        queue.emplace(clock_.monotonicTime() + delay, Held{peer, {datagram.begin(), datagram.end()}});
    }
}

void UdpLink::Release(Queue& queue, const std::function<void(const Peer&, Bytes)>& pass) const {
    while (!queue.empty() && queue.begin()->first <= clock_.monotonicTime()) {
        // Taken out of the queue first, so the bytes stay valid whatever the callback does to the
        // queue.
        const Held held = std::move(queue.extract(queue.begin()).mapped());
        pass(held.peer, held.bytes);
    }
}

void UdpLink::Transmit(const Peer& to, Bytes datagram) {
    ++transmitted_;
    ++byPort_[to.port].first;
    // Receives the error in place of an exception and is not looked at, so a failed send passes
    // for a loss.
    std::error_code lost;
    const udp::endpoint receiver(asio::ip::address_v4(to.address), to.port);
    socket_->socket.send_to(asio::buffer(datagram.data(), datagram.size()), receiver, 0, lost);
}

}  // namespace Tavro::Server
