#include "server/net/listener.h"

#include <array>
#include <map>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

#include "core/namespaces.h"
#include "rules/framing.h"

namespace Tavro::Server {
namespace {

using asio::ip::tcp;

constexpr std::size_t kMaxRequestSize = 64 << 10;
constexpr std::size_t kMaxUnsentSize = 4 << 20;
constexpr std::size_t kMaxLinks = 512;

struct Link {
    LinkID id;
    tcp::socket socket;
    MessageSplitter splitter{kMaxRequestSize};
    std::array<char, 4096> received{};
    std::string sending{};
    std::string waiting{};
    Listener::Traffic traffic{};
};

using SharedLink = std::shared_ptr<Link>;

}  // namespace

class Listener::Sockets {
public:
    Sockets(const std::string& address, int port, Handler& handler)
        : acceptor_(context_,
                    tcp::endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port))),
          handler_(handler) {
        Accept();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    SharedLink Find(LinkID id) const {
        const auto found = links_.find(id);
        return found != links_.end() ? found->second : nullptr;
    }

    void Poll(double wait) {
        if (context_.poll() == 0 && wait > 0) {
            context_.run_one_for(
                std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(wait)));
        }
    }

    std::optional<Traffic> NewestTraffic() const {
        if (links_.empty()) {
            return std::nullopt;
        }
        return links_.rbegin()->second->traffic;
    }

    void Send(const SharedLink& link, std::string_view bytes) {
        link->traffic.sent += bytes.size();
        link->waiting += bytes;
        if (link->waiting.size() > kMaxUnsentSize) {
            // Later, because our caller is the handler that would be told.
            asio::post(context_, [this, link] { Lose(link); });
        } else if (link->sending.empty()) {
            Write(link);
        }
    }

    void Close(Link& link) {
        asio::error_code ignored;
        link.socket.close(ignored);
        links_.erase(link.id);
    }

private:
    void Accept() {
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error && links_.size() < kMaxLinks) {
                socket.set_option(tcp::no_delay(true), error);
                const auto link = std::make_shared<Link>(Link{++lastLink_, std::move(socket)});
                links_.emplace(link->id, link);
                Read(link);
            }
            Accept();
        });
    }

    void Read(const SharedLink& link) {
        link->socket.async_read_some(asio::buffer(link->received),
                                     [this, link](asio::error_code error, std::size_t count) {
                                         if (error || !Deliver(*link, count)) {
                                             Lose(link);
                                         } else {
                                             Read(link);
                                         }
                                     });
    }

    /// Whether the link is still good.
    bool Deliver(Link& link, std::size_t count) {
        link.traffic.received += count;
        link.splitter.Append({link.received.data(), count});
        while (link.socket.is_open()) {
            const auto message = link.splitter.Next();
            if (!message) {
                return !link.splitter.overflowed();
            }
            handler_.Received(link.id, *message);
        }
        return false;
    }

    void Write(const SharedLink& link) {
        link->sending = std::exchange(link->waiting, {});
        asio::async_write(link->socket, asio::buffer(link->sending),
                          [this, link](asio::error_code error, auto) {
                              link->sending.clear();
                              if (error) {
                                  Lose(link);
                              } else if (!link->waiting.empty()) {
                                  Write(link);
                              }
                          });
    }

    void Lose(const SharedLink& link) {
        if (links_.contains(link->id)) {
            Close(*link);
            handler_.Lost(link->id);
        }
    }

    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    Handler& handler_;
    std::map<LinkID, SharedLink> links_;
    LinkID lastLink_ = 0;
};

Listener::Listener(const std::string& address, int port, Handler& handler) {
    try {
        sockets_ = std::make_unique<Sockets>(address, port, handler);
    } catch (const asio::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}: {}", address, port, error.code().message()));
    }
}

Listener::~Listener() = default;

int Listener::port() const {
    return sockets_->port();
}

std::string Listener::LocalAddress(LinkID link) const {
    asio::error_code ignored;
    const SharedLink found = sockets_->Find(link);
    return found ? found->socket.local_endpoint(ignored).address().to_string() : "";
}

std::string Listener::PeerAddress(LinkID link) const {
    asio::error_code ignored;
    const SharedLink found = sockets_->Find(link);
    return found ? found->socket.remote_endpoint(ignored).address().to_string() : "";
}

void Listener::Poll(double wait) {
    sockets_->Poll(wait);
}

void Listener::Send(LinkID link, std::string message) {
    if (const SharedLink found = sockets_->Find(link)) {
        sockets_->Send(found, Framed(std::move(message)));
    }
}

std::optional<Listener::Traffic> Listener::newestLinkTraffic() const {
    return sockets_->NewestTraffic();
}

void Listener::Close(LinkID link) {
    if (const SharedLink found = sockets_->Find(link)) {
        sockets_->Close(*found);
    }
}

}  // namespace Tavro::Server
