#include "server/net/listener.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "core/namespaces.h"
#include "rules/framing.h"

namespace Tavro::Server {
namespace {

using asio::ip::tcp;

/// What a peer that has stopped reading may still be pushed before it loses its link.
constexpr std::size_t kMaxUnsentSize = 4 << 20;
/// Longer than the server ever waits of its own accord, so only a stall of the whole server is cut short: its
/// peers could not be heard meanwhile. A test that moves its clock by hours counts as such a stall.
constexpr double kLongestHeardPause = 1;
/// A link's buffer that has held a longer request is given back once it is empty, and of such requests each
/// poll hands over one.
constexpr std::size_t kLongRequest = 64 << 10;
/// What one poll reads of a link at most. A request of 16 MB takes 64 polls to come in, between which the
/// other links are heard.
constexpr std::size_t kReadPerPoll = 256 << 10;
/// How long a server that has run out of file descriptors, and has no link that it may close, waits before it
/// accepts again.
constexpr std::chrono::milliseconds kAcceptAgainAfter{100};
/// Of its cap of links, the share that a server accepts in one poll at most, so that the links already in are
/// heard between: a burst of connections, each closing the oldest link without a session, would otherwise
/// push out a newcomer before its first request was read.
constexpr int kAcceptedPerPollShare = 8;
/// Files that the process keeps for other than links: the store, the races' socket, the logs.
constexpr int kOtherFiles = 64;
/// Of the files left for links, the share that is kept for telling newcomers that the server is full.
constexpr int kRefusingShare = 16;
/// Seconds between the probes of an idle link whose peer may have gone, at most, and how many go unanswered
/// before it is taken for gone. A short gone time probes more often, so that the probes fit within it.
constexpr int kLongestProbeInterval = 5;
constexpr int kUnansweredProbes = 3;

/// Lets the process open as many files as it may, and returns how many that is.
int RaiseFileLimit() {
    constexpr rlim_t kEnough = 1 << 20;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 1024;
    }
    const rlim_t most = std::min(limit.rlim_max, kEnough);
    if (limit.rlim_cur < most) {
        rlimit raised = limit;
        raised.rlim_cur = most;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            limit = raised;
        }
    }
    return static_cast<int>(std::min(limit.rlim_cur, kEnough));
}

/// A peer that is reset, or that no longer takes in what it is sent, is let go; one that vanishes without a
/// word is probed once its link is idle.
void WatchForGonePeer(tcp::socket& socket, int goneTime) {
    const int handle = socket.native_handle();
    const int on = 1;
    const int interval = std::clamp(goneTime / (kUnansweredProbes + 1), 1, kLongestProbeInterval);
    const int idle = std::max(1, goneTime - interval * kUnansweredProbes);
    const unsigned timeout = static_cast<unsigned>(goneTime) * 1000;
    setsockopt(handle, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    setsockopt(handle, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    setsockopt(handle, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    setsockopt(handle, IPPROTO_TCP, TCP_KEEPCNT, &kUnansweredProbes, sizeof kUnansweredProbes);
    setsockopt(handle, IPPROTO_TCP, TCP_USER_TIMEOUT, &timeout, sizeof timeout);
}

/// Whether the system has ended the link: the peer reset it, or took nothing in for too long. A link that
/// is not being read does not hear it otherwise.
bool IsEnded(tcp::socket& socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(socket.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
           info.tcpi_state == TCP_CLOSE;
}

struct Link {
    Link(LinkID id, tcp::socket socket, asio::ip::address address, double now, std::size_t maxRequest)
        : id(id),
          socket(std::move(socket)),
          address(std::move(address)),
          splitter(maxRequest),
          requestBegan(now),
          lastRequest(now) {}

    /// Bytes handed to the link that the peer has not taken yet, the socket's own queue included: on loopback
    /// it holds megabytes.
    std::size_t unsent() {
        int queued = 0;
        if (ioctl(socket.native_handle(), TIOCOUTQ, &queued) != 0) {
            queued = 0;
        }
        return sending.size() + waiting.size() + unreleased.size() + static_cast<std::size_t>(queued);
    }

    LinkID id;
    tcp::socket socket;
    asio::ip::address address;
    MessageSplitter splitter;
    std::array<char, 4096> received{};
    /// Of what came in, the bytes that the splitter has not handed out.
    std::size_t undelivered = 0;
    std::string sending;
    std::string waiting;
    /// Sent since the last release, and not to be written before it.
    std::string unreleased;
    Listener::Traffic traffic;
    /// When the request now arriving began; the first one begins with the link.
    std::optional<double> requestBegan;
    double lastRequest;
    bool isReading = false;
    /// Its requests wait until the peer has taken enough of its answers.
    bool isPaused = false;
    /// For the peer's next bytes, while it is paused.
    bool isAwaiting = false;
    bool isSignedIn = false;
    /// It came while every link had a session, and is not counted among them.
    bool cameWhenFull = false;
    /// It has been refused: what it sends is thrown away, and it closes once the peer has taken the answer.
    bool isRefused = false;
    /// Until the next poll: it has read all that one poll allows, or has a long request that waits its turn.
    bool isHeld = false;
    /// The long request that waits its turn. The splitter's buffer stays as it is while the link is held.
    std::optional<std::string_view> heldRequest;
    std::size_t readInPoll = 0;
    std::uint64_t readInPollNumber = 0;
};

using SharedLink = std::shared_ptr<Link>;

}  // namespace

class Listener::Sockets {
public:
    Sockets(const std::string& address, int port, Handler& handler, const Clock& clock,
            const LinkLimits& limits)
        : acceptor_(context_,
                    tcp::endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port))),
          handler_(handler),
          clock_(clock),
          limits_(limits),
          lastTick_(clock.monotonicTime()) {
        const int forLinks = std::max(2, RaiseFileLimit() - kOtherFiles);
        const int refusing = std::max(1, forLinks / kRefusingShare);
        refusingCap_ = static_cast<std::size_t>(refusing);
        capacity_ = std::clamp(forLinks - refusing, 1, std::max(1, limits.links));
        Accept();
    }

    int capacity() const { return capacity_; }

    int port() const { return acceptor_.local_endpoint().port(); }

    SharedLink Find(LinkID id) const {
        const auto found = links_.find(id);
        return found != links_.end() ? found->second : nullptr;
    }

    void Poll(double wait, double budget) {
        acceptedInPoll_ = 0;
        ++pollNumber_;
        hasHandedLongRequest_ = false;
        // Posted, so that what they ask runs within the poll's time like any other link's requests.
        for (const SharedLink& link : std::exchange(held_, {})) {
            asio::post(context_, [this, link] {
                link->isHeld = false;
                if (links_.contains(link->id)) {
                    Serve(link);
                }
            });
        }
        if (!isAccepting_) {
            Accept();
        }
        if (PollForAWhile(budget) == 0 && wait > 0) {
            context_.run_one_for(
                std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(wait)));
        }
        CloseLateLinks();
    }

    std::optional<Traffic> NewestTraffic() const {
        if (links_.empty()) {
            return std::nullopt;
        }
        return links_.rbegin()->second->traffic;
    }

    void Send(const SharedLink& link, std::string_view bytes) {
        if (link->unreleased.empty()) {
            unreleased_.push_back(link);
        }
        link->unreleased += bytes;
        if (link->waiting.size() + link->unreleased.size() > kMaxUnsentSize) {
            // Later, because our caller is the handler that would be told.
            asio::post(context_, [this, link] { Lose(link); });
        }
    }

    void Release() {
        for (const SharedLink& link : std::exchange(unreleased_, {})) {
            link->traffic.sent += link->unreleased.size();
            link->waiting += std::exchange(link->unreleased, {});
            if (links_.contains(link->id) && link->sending.empty()) {
                Write(link);
            }
        }
    }

    void Refuse(const SharedLink& link, std::string_view bytes) {
        link->isRefused = true;
        // A peer that does not take the answer is closed as one that is slow to send.
        link->requestBegan = Now();
        Send(link, bytes);
    }

    void Close(Link& link) {
        asio::error_code ignored;
        link.socket.close(ignored);
        if (links_.erase(link.id) > 0) {
            refusing_ -= link.cameWhenFull ? 1 : 0;
            const std::size_t undelivered = std::exchange(link.undelivered, 0);
            undelivered_ -= undelivered;
            if (undelivered > kLongRequest) {
                // Its buffer goes with it, once the last handler that holds the link is done.
                asio::post(context_, [] { malloc_trim(0); });
            }
            const auto from = linksFrom_.find(link.address);
            if (--from->second == 0) {
                linksFrom_.erase(from);
            }
        }
    }

private:
    /// Seconds of the clock, in which no pause counts for more than kLongestHeardPause.
    double Now() {
        const double now = clock_.monotonicTime();
        heard_ += std::clamp(now - lastTick_, 0.0, kLongestHeardPause);
        lastTick_ = now;
        return heard_;
    }

    /// Links that answer at once and ask again could keep one poll going for ever, and with it the accepting
    /// of new links, the matches and the races.
    std::size_t PollForAWhile(double budget) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(budget));
        std::size_t handled = 0;
        while (context_.poll_one() > 0) {
            ++handled;
            if (std::chrono::steady_clock::now() >= end) {
                break;
            }
        }
        return handled;
    }

    void Accept() {
        isAccepting_ = true;
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::no_descriptors && !MakeRoom()) {
                // The connection waits in the backlog; accepting it again at once would fail at once, for
                // ever.
                acceptAgain_.expires_after(kAcceptAgainAfter);
                acceptAgain_.async_wait([this](asio::error_code) { Accept(); });
                return;
            }
            if (!error) {
                Admit(std::move(socket));
            }
            if (++acceptedInPoll_ < std::max(1, capacity_ / kAcceptedPerPollShare)) {
                Accept();
            } else {
                isAccepting_ = false;
            }
        });
    }

    /// A link that is turned away is closed when `socket` goes.
    void Admit(tcp::socket socket) {
        asio::error_code error;
        const asio::ip::address address = socket.remote_endpoint(error).address();
        const auto from = linksFrom_.find(address);
        if (error || (from != linksFrom_.end() && from->second >= limits_.linksPerAddress)) {
            return;
        }
        const bool isFull = links_.size() - refusing_ >= static_cast<std::size_t>(capacity_) && !MakeRoom();
        if (isFull && refusing_ >= refusingCap_) {
            return;
        }
        socket.set_option(tcp::no_delay(true), error);
        WatchForGonePeer(socket, limits_.goneTime);
        const auto link = std::make_shared<Link>(++lastLink_, std::move(socket), address, Now(),
                                                 limits_.requestBytesBeforeSession);
        link->cameWhenFull = isFull;
        refusing_ += isFull ? 1 : 0;
        links_.emplace(link->id, link);
        ++linksFrom_[address];
        Read(link);
    }

    void CloseTheLargestArrival() {
        const auto largest =
            std::ranges::max_element(links_, {}, [](const auto& entry) { return entry.second->undelivered; });
        Lose(SharedLink(largest->second));
    }

    /// Closes the oldest link without a session. Whether there was one.
    bool MakeRoom() {
        const auto unknown = std::ranges::find_if(links_, [](const auto& entry) {
            return !entry.second->isSignedIn && !entry.second->cameWhenFull;
        });
        if (unknown == links_.end()) {
            return false;
        }
        Lose(SharedLink(unknown->second));
        return true;
    }

    void Read(const SharedLink& link) {
        link->isReading = true;
        link->socket.async_read_some(asio::buffer(link->received),
                                     [this, link](asio::error_code error, std::size_t count) {
                                         link->isReading = false;
                                         // A link that was closed meanwhile may still have read.
                                         if (error || !links_.contains(link->id)) {
                                             Lose(link);
                                             return;
                                         }
                                         link->traffic.received += count;
                                         if (link->readInPollNumber != pollNumber_) {
                                             link->readInPollNumber = pollNumber_;
                                             link->readInPoll = 0;
                                         }
                                         link->readInPoll += count;
                                         if (link->isRefused) {
                                             Read(link);
                                             return;
                                         }
                                         if (!link->requestBegan) {
                                             link->requestBegan = Now();
                                         }
                                         link->undelivered += count;
                                         undelivered_ += count;
                                         link->splitter.Append({link->received.data(), count});
                                         if (undelivered_ > limits_.arrivingBytes) {
                                             CloseTheLargestArrival();
                                         }
                                         Serve(link);
                                     });
    }

    /// Hands over the whole requests that have come, while the peer takes its answers, and then reads on.
    void Serve(const SharedLink& link) {
        if (link->isPaused) {
            if (link->unsent() > limits_.unsentBytes) {
                return;
            }
            link->isPaused = false;
            // The peer could not send while it was not read.
            if (link->requestBegan) {
                link->requestBegan = Now();
            }
        }
        while (links_.contains(link->id) && !link->isHeld) {
            if (link->isRefused) {
                if (!link->isReading) {
                    Read(link);
                }
                return;
            }
            if (link->unsent() > limits_.unsentBytes) {
                link->isPaused = true;
                AwaitNextRequest(link);
                return;
            }
            const auto message =
                link->heldRequest ? std::exchange(link->heldRequest, {}) : link->splitter.Next();
            if (!message) {
                if (link->splitter.overflowed()) {
                    Lose(link);
                } else if (link->readInPollNumber == pollNumber_ && link->readInPoll >= kReadPerPoll) {
                    Hold(link);
                } else if (!link->isReading) {
                    Read(link);
                }
                return;
            }
            const std::size_t size = message->size() + kMessageTerminator.size();
            if (size > kLongRequest && std::exchange(hasHandedLongRequest_, true)) {
                link->heldRequest = message;
                Hold(link);
                return;
            }
            link->undelivered -= size;
            undelivered_ -= size;
            link->lastRequest = Now();
            link->requestBegan = link->undelivered > 0 ? std::optional(link->lastRequest) : std::nullopt;
            handler_.Received(link->id, *message);
            if (size > kLongRequest && link->undelivered == 0) {
                link->splitter = MessageSplitter(link->splitter.maxMessageSize());
                // What the request was read into goes back to the system, not only to the heap.
                malloc_trim(0);
            }
        }
    }

    void Hold(const SharedLink& link) {
        link->isHeld = true;
        held_.push_back(link);
    }

    /// A peer that sends its next request has mostly taken the answers before it, so that is the moment to
    /// look again. One that takes them and sends nothing is looked at after each poll.
    void AwaitNextRequest(const SharedLink& link) {
        if (link->isAwaiting) {
            return;
        }
        link->isAwaiting = true;
        link->socket.async_wait(tcp::socket::wait_read, [this, link](asio::error_code) {
            link->isAwaiting = false;
            if (link->isPaused) {
                Serve(link);
            }
        });
    }

    void Write(const SharedLink& link) {
        link->sending = std::exchange(link->waiting, {});
        asio::async_write(link->socket, asio::buffer(link->sending),
                          [this, link](asio::error_code error, auto) {
                              link->sending.clear();
                              if (error) {
                                  Lose(link);
                                  return;
                              }
                              if (!link->waiting.empty()) {
                                  Write(link);
                              } else if (link->isRefused) {
                                  // The peer closes in its turn, which the read hears.
                                  asio::error_code ignored;
                                  link->socket.shutdown(tcp::socket::shutdown_send, ignored);
                              }
                              if (link->isPaused) {
                                  Serve(link);
                              }
                          });
    }

    /// And serves again the paused links whose peers have taken enough meanwhile, which the socket does not
    /// tell.
    void CloseLateLinks() {
        const double now = Now();
        std::vector<SharedLink> late;
        std::vector<SharedLink> paused;
        for (const auto& [id, link] : links_) {
            const bool isSlow =
                link->requestBegan && !link->isPaused && now - *link->requestBegan > limits_.requestTime;
            const bool isGone = link->isPaused && IsEnded(link->socket);
            if (isSlow || isGone || now - link->lastRequest > limits_.idleTime) {
                late.push_back(link);
            } else if (link->isPaused && link->sending.empty()) {
                paused.push_back(link);
            }
        }
        for (const SharedLink& link : late) {
            Lose(link);
        }
        for (const SharedLink& link : paused) {
            Serve(link);
        }
    }

    void Lose(const SharedLink& link) {
        if (links_.contains(link->id)) {
            Close(*link);
            handler_.Lost(link->id);
        }
    }

    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    asio::steady_timer acceptAgain_{context_};
    Handler& handler_;
    const Clock& clock_;
    LinkLimits limits_;
    std::map<LinkID, SharedLink> links_;
    std::map<asio::ip::address, int> linksFrom_;
    LinkID lastLink_ = 0;
    /// Whether an accept, or the wait before one, is under way.
    bool isAccepting_ = false;
    int acceptedInPoll_ = 0;
    int capacity_ = 1;
    /// Links that came while the server was full, and how many of them it holds at most.
    std::size_t refusing_ = 0;
    std::size_t refusingCap_ = 1;
    std::uint64_t pollNumber_ = 0;
    bool hasHandedLongRequest_ = false;
    /// In the order in which they were held, to be served first in the next poll.
    std::vector<SharedLink> held_;
    /// Those that have been sent something since the last release.
    std::vector<SharedLink> unreleased_;
    /// Of all links together.
    std::size_t undelivered_ = 0;
    double heard_ = 0;
    double lastTick_;
};

Listener::Listener(const std::string& address, int port, Handler& handler, const Clock& clock,
                   const LinkLimits& limits) {
    try {
        sockets_ = std::make_unique<Sockets>(address, port, handler, clock, limits);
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

void Listener::Poll(double wait, double budget) {
    sockets_->Poll(wait, budget);
}

void Listener::Send(LinkID link, std::string message) {
    if (const SharedLink found = sockets_->Find(link)) {
        sockets_->Send(found, Framed(std::move(message)));
    }
}

void Listener::Release() {
    sockets_->Release();
}

std::optional<Listener::Traffic> Listener::newestLinkTraffic() const {
    return sockets_->NewestTraffic();
}

void Listener::Close(LinkID link) {
    if (const SharedLink found = sockets_->Find(link)) {
        sockets_->Close(*found);
    }
}

void Listener::SignedIn(LinkID link) {
    if (const SharedLink found = sockets_->Find(link)) {
        found->isSignedIn = true;
        found->splitter.SetMaxMessageSize(MessageSplitter::kMaxMessageSize);
    }
}

bool Listener::CameWhenFull(LinkID link) const {
    const SharedLink found = sockets_->Find(link);
    return found && found->cameWhenFull;
}

void Listener::Refuse(LinkID link, std::string message) {
    if (const SharedLink found = sockets_->Find(link)) {
        sockets_->Refuse(found, Framed(std::move(message)));
    }
}

int Listener::capacity() const {
    return sockets_->capacity();
}

}  // namespace Tavro::Server
