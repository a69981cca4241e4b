/*
 * Plays a faulty server on a TCP port, one step per Poll and without blocking. A poll first
 * accepts the waiting links, then serves each open one: Serve reads what has come, cuts it into
 * whole messages and calls Answer for each, which may queue bytes in the link's `unsent` or close
 * the link. Serve then sends what the socket will take. A closed link stays in the list with its
 * socket at -1, which marks it as one to skip.
 */
#include "tests/server/support/impostor.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "rules/framing.h"

namespace Tavro::Server {
namespace {

// Computed as size_t: 20 * 2^20 = 20,971,520 bytes.
constexpr std::size_t kHugeAnswer = std::size_t{20} << 20;

// Keeps the flags already set and adds one. Without it accept and recv would wait for the other
// end, and a test that steps both ends from one thread would hang.
void MakeNonBlocking(int socket) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
}

}  // namespace

Impostor::Impostor(const std::string& address, int port, Misbehaviour misbehaviour)
    : misbehaviour_(misbehaviour) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
        throw std::invalid_argument("The impostor's address is not IPv4: " + address);
    }
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    const int reuse = 1;
    if (listener_ < 0 || setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(listener_, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 ||
        listen(listener_, 8) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        if (listener_ >= 0) {
            close(listener_);
        }
        throw std::system_error(error, std::generic_category(), "The impostor cannot take the port");
    }
    MakeNonBlocking(listener_);
}

Impostor::~Impostor() {
    for (const Link& link : links_) {
        if (link.socket >= 0) {
            close(link.socket);
        }
    }
    close(listener_);
}

void Impostor::Poll() {
    for (int accepted = accept(listener_, nullptr, nullptr); accepted >= 0;
         accepted = accept(listener_, nullptr, nullptr)) {
        MakeNonBlocking(accepted);
        links_.push_back({.socket = accepted});
    }
    // Starts once the accepting is over: push_back may move the links, which would leave a
    // reference to one dangling.
    for (Link& link : links_) {
        if (link.socket >= 0) {
            Serve(link);
        }
    }
}

void Impostor::Serve(Link& link) {
    char buffer[65536];
    for (;;) {
        const ssize_t count = recv(link.socket, buffer, sizeof buffer, 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            close(link.socket);
            link.socket = -1;
            return;
        }
        if (count < 0) {
            break;
        }
        link.received += static_cast<std::uint64_t>(count);
        link.tail.append(buffer, static_cast<std::size_t>(count));
        // One read may bring several messages or a part of one. With two and a half in the tail,
        // Answer runs twice and the half waits for the next read.
        for (std::size_t end = link.tail.find(kMessageTerminator); end != std::string::npos;
             end = link.tail.find(kMessageTerminator)) {
            link.tail.erase(0, end + kMessageTerminator.size());
            ++link.requests;
            Answer(link);
            // Answer may have closed the link, which leaves no socket to read or send on.
            if (link.socket < 0) {
                return;
            }
        }
    }
    // What the socket does not take stays queued for a later poll, so a huge answer may need many
    // of them.
    while (!link.unsent.empty()) {
        const ssize_t count = send(link.socket, link.unsent.data(), link.unsent.size(), MSG_NOSIGNAL);
        if (count <= 0) {
            break;
        }
        link.sent += static_cast<std::uint64_t>(count);
        link.unsent.erase(0, static_cast<std::size_t>(count));
    }
}

void Impostor::Answer(Link& link) {
    const bool first = link.requests == 1;
    switch (misbehaviour_) {
        case Misbehaviour::garbage: link.unsent += Framed("<html>502 Bad Gateway</html>"); break;
        case Misbehaviour::halfAnAnswer:
            if (first) {
                link.unsent += R"({"responce":{"rid":0,"status":0,"result":{"requestTime":17)";
            }
            break;
        case Misbehaviour::silence: break;
        case Misbehaviour::closeAfterFirstRequest:
            close(link.socket);
            link.socket = -1;
            break;
        case Misbehaviour::hugeAnswer:
            if (first) {
                // Only the last piece goes through Framed, so the three together make one message.
                link.unsent += R"({"responce":{"pad":")";
                link.unsent.append(kHugeAnswer, 'x');
                link.unsent += Framed(R"("}})");
            }
            break;
    }
}

std::optional<Listener::Traffic> Impostor::newestLinkTraffic() const {
    // Looks at the last link alone: once that is closed, an older one that is still open does not
    // stand in for it.
    if (links_.empty() || links_.back().socket < 0) {
        return std::nullopt;
    }
    return Listener::Traffic{.received = links_.back().received, .sent = links_.back().sent};
}

}  // namespace Tavro::Server
