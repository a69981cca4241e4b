/*
 * Wraps one IPv4 socket descriptor: a TCP listener, a connection accepted from it, or a UDP
 * socket. Both factories let the system choose the port, which port() looks up afterwards.
 * Receiving notes the sender's port, and Send aims at it. Failures throw through Checked, except
 * in Accept and Receive, where they look the same as having nothing yet.
 */
#include "tests/framework/support/loopback_socket.h"

#include <array>
#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace YarroSDK {
namespace {

template <class Result>
Result Checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), "A test's socket failed");
    }
    return result;
}

struct Address {
    // Port 0 makes bind choose a free port. The same default serves as a blank for calls that fill
    // in an address.
    explicit Address(int port = 0) {
        value.sin_family = AF_INET;
        value.sin_port = htons(static_cast<std::uint16_t>(port));
        value.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&value); }
    int port() const { return ntohs(value.sin_port); }

    sockaddr_in value{};
    socklen_t size = sizeof value;
};

}  // namespace

LoopbackSocket LoopbackSocket::TcpListener() {
    // Non-blocking, so that Accept returns nothing at once when nobody has connected.
    LoopbackSocket listener = Bound(SOCK_STREAM | SOCK_NONBLOCK);
    const int on = 1;
    Checked(setsockopt(listener.descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on));
    Checked(listen(listener.descriptor_, 4));
    return listener;
}

LoopbackSocket LoopbackSocket::Udp() {
    return Bound(SOCK_DGRAM);
}

LoopbackSocket LoopbackSocket::Bound(int type) {
    // The object owns the descriptor before bind is tried, so a throw from there still closes it.
    LoopbackSocket bound(Checked(socket(AF_INET, type, 0)));
    Address address;
    Checked(bind(bound.descriptor_, address.get(), address.size));
    return bound;
}

LoopbackSocket::LoopbackSocket(int descriptor) : descriptor_(descriptor) {}

// The source is left with -1, which its destructor skips, so the descriptor is closed only once.
LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), peerPort_(other.peerPort_) {}

LoopbackSocket::~LoopbackSocket() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

int LoopbackSocket::port() const {
    Address address;
    Checked(getsockname(descriptor_, address.get(), &address.size));
    return address.port();
}

std::optional<LoopbackSocket> LoopbackSocket::Accept() const {
    const int accepted = accept(descriptor_, nullptr, nullptr);
    return accepted < 0 ? std::nullopt : std::optional(LoopbackSocket(accepted));
}

std::string LoopbackSocket::Receive() {
    std::array<char, 65536> bytes;
    Address sender;
    const ssize_t length =
        recvfrom(descriptor_, bytes.data(), bytes.size(), MSG_DONTWAIT, sender.get(), &sender.size);
    // An empty datagram, a closed stream and an error also end here, and leave the peer's port as
    // it was.
    if (length <= 0) {
        return {};
    }
    peerPort_ = sender.port();
    return {bytes.data(), static_cast<std::size_t>(length)};
}

void LoopbackSocket::Send(std::string_view bytes) const {
    // A connected stream ignores the address.
    Address peer(peerPort_);
    Checked(sendto(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL, peer.get(), peer.size));
}

}  // namespace YarroSDK
