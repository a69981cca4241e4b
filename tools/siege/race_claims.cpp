#include "race_claims.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/json.h"
#include "rules/framing.h"
#include "rules/race/chank.h"
#include "rules/race/race_request.h"
#include "rules/race/server_socket_address.h"
#include "rules/race/state_frame.h"
#include "rules/signature.h"

namespace Tavro::Siege {
namespace {

using namespace YarroSDK;

constexpr int kBatchSize = 10;
/// The player's requests between races, and how long it waits before it claims again.
constexpr double kPingInterval = 0.2;
constexpr double kPauseBetweenRaces = 1;
/// A race not over by then counts as stuck.
constexpr double kRaceTimeout = 90;
constexpr double kConnectInterval = 0.05;

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Address(int index) {
    return fmt::format("127.1.{}.{}", index / 250, index % 250 + 1);
}

sockaddr_in Loopback(const std::string& address, int port) {
    sockaddr_in socketAddress{AF_INET, htons(static_cast<std::uint16_t>(port)), {}};
    inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr);
    return socketAddress;
}

double Millis(std::vector<double>& seconds, double share) {
    if (seconds.empty()) {
        return 0;
    }
    std::sort(seconds.begin(), seconds.end());
    return 1000 * seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(share * seconds.size()))];
}

/// A signed-in account's link, one request at a time.
class Account {
public:
    Account(int port, const std::string& from) {
        link_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(link_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const sockaddr_in local = Loopback(from, 0);
        const sockaddr_in server = Loopback("127.0.0.1", port);
        if (bind(link_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
            connect(link_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            close(link_);
            link_ = -1;
            return;
        }
        Ask("system.StartNewSession", Json::Map{{"method", "0"}, {"protocol", "4"}});
    }
    Account(const Account&) = delete;
    ~Account() {
        if (link_ >= 0) {
            close(link_);
        }
    }

    bool open() const { return link_ >= 0; }
    int fd() const { return link_; }
    bool waiting() const { return waiting_; }
    bool signedIn() const { return user_ != 0; }
    bool wantsToWrite() const { return !out_.empty(); }
    double sentAt() const { return sentAt_; }

    void Ask(std::string_view method, Json params) {
        const std::uint64_t id = nextRequest_++;
        out_ += Framed(
            Json(Json::Map{
                     {"credentials",
                      Json::Map{{"userId", user_}, {"sig", SignRequest(user_, id, secret_)}, {"rid", id}}},
                     {"request",
                      Json::Map{{"method", method}, {"id", id}, {"v", 4}, {"params", std::move(params)}}}})
                .Encode());
        waiting_ = true;
        asked_ = id;
        sentAt_ = Now();
        Flush();
    }

    /// Commands with the next ids.
    void Execute(const std::vector<std::pair<std::string, Json>>& commands) {
        Json::List list;
        for (const auto& [name, arguments] : commands) {
            Json command = arguments;
            command["id"] = ++command_;
            command["name"] = name;
            command["executeTime"] = static_cast<std::int64_t>(std::time(nullptr));
            list.push_back(std::move(command));
        }
        Ask("command.Execute", Json::Map{{"commands", std::move(list)}});
    }

    void Flush() {
        if (link_ < 0 || out_.empty()) {
            return;
        }
        const ssize_t count = send(link_, out_.data(), out_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            out_.erase(0, static_cast<std::size_t>(count));
        } else if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            Drop();
        }
    }

    /// The answer to the request, if it has come, and the events that came with anything.
    std::optional<Json> Read(std::vector<Json>& events) {
        std::array<char, 65536> buffer{};
        for (;;) {
            const ssize_t count = recv(link_, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                Drop();
                return std::nullopt;
            }
            if (count < 0) {
                break;
            }
            splitter_.Append({buffer.data(), static_cast<std::size_t>(count)});
        }
        std::optional<Json> answer;
        while (const auto text = splitter_.Next()) {
            Json message = Json::Parse(*text);
            if (message.Contains("events")) {
                for (const Json& event : message["events"]) {
                    events.push_back(event);
                }
            }
            if (waiting_ && message.GetInt("reqId") == static_cast<int>(asked_)) {
                waiting_ = false;
                Adopt(message);
                answer = std::move(message);
            }
        }
        return answer;
    }

private:
    void Adopt(const Json& message) {
        if (message["status"].GetInt("code") != 0 || !message["responce"].Contains("secureCode")) {
            return;
        }
        const Json& session = message["responce"];
        user_ = session.GetUInt64("userID");
        secret_ = session.GetString("secureCode");
        nextRequest_ = session.GetUInt64("requestID");
        command_ = session.GetInt("commandID");
    }

    void Drop() {
        if (link_ >= 0) {
            close(link_);
        }
        link_ = -1;
        waiting_ = false;
    }

    int link_ = -1;
    std::string out_;
    MessageSplitter splitter_;
    bool waiting_ = false;
    std::uint64_t asked_ = 0;
    double sentAt_ = 0;
    std::uint64_t user_ = 0;
    std::string secret_;
    std::uint64_t nextRequest_ = 0;
    int command_ = 0;
};

struct SpamFigures {
    int batches = 0;
    int accepted = 0;
    int full = 0;
    int failed = 0;
    int refusedBatches = 0;
    int lostLinks = 0;
};

/// Claims ten at a time, as soon as each batch is answered.
class Spammer {
public:
    Spammer(int port, const std::string& from) : account_(port, from) {}

    Account& account() { return account_; }

    void Take(const Json& answer, SpamFigures& figures) {
        if (answer["status"].GetInt("code") != 0) {
            ++figures.refusedBatches;
        } else if (answer["responce"].Contains("status")) {
            ++figures.batches;
            for (const Json& status : answer["responce"]["status"]) {
                if (status.GetInt("state") != 0) {
                    ++figures.failed;
                    // Out of silver: rated races cost nothing.
                    method_ = "race.mmr.create";
                } else if (status.Contains("claim")) {
                    ++figures.accepted;
                } else {
                    ++figures.full;
                }
            }
        }
        Claim();
    }

    void Claim() {
        const Json arguments =
            method_ == "race.test.create" ? Json(Json::Map{{"length", 1}, {"type", 1}}) : Json(Json::Map{});
        account_.Execute(std::vector(kBatchSize, std::pair{method_, arguments}));
    }

private:
    Account account_;
    std::string method_ = "race.test.create";
};

/// Races test races one after another, and pings between them.
class Racer {
public:
    explicit Racer(int port) : account_(port, "127.0.0.1") {}
    Racer(const Racer&) = delete;
    ~Racer() { CloseRace(); }

    Account& account() { return account_; }
    int udp() const { return udp_; }

    void Tick(double now) {
        if (udp_ >= 0 && !connected_ && now >= nextConnectAt_) {
            SendToRace(RequestCode::connecting, kConnectPayload);
            nextConnectAt_ = now + kConnectInterval;
        }
        if (claim_ != 0 && now - claimedAt_ > kRaceTimeout) {
            ++stuck_;
            CloseRace();
            nextClaimAt_ = now + kPauseBetweenRaces;
        }
        if (!account_.open() || !account_.signedIn() || account_.waiting()) {
            return;
        }
        if (claim_ == 0 && now >= nextClaimAt_) {
            account_.Execute({{"race.test.create", Json::Map{{"length", 1}, {"type", 1}}}});
            claiming_ = true;
        } else if (now >= nextPingAt_) {
            account_.Ask("system.Ping", Json::Map{});
            nextPingAt_ = now + kPingInterval;
        }
    }

    void Take(const Json& answer, double now) {
        const double took = now - account_.sentAt();
        answers_.push_back(took);
        slow_ += took > 0.1 ? 1 : 0;
        if (answer["status"].GetInt("code") != 0) {
            ++failures_;
            return;
        }
        if (!signedIn_) {
            if (answer["responce"].Contains("secureCode")) {
                account_.Ask("game.loadFullState", Json::Map{});
            } else {
                signedIn_ = true;
            }
            return;
        }
        if (std::exchange(claiming_, false)) {
            const Json& status = answer["responce"]["status"].GetJSON(0);
            if (status.Contains("claim")) {
                claim_ = status["claim"].GetInt("id");
                claimedAt_ = now;
                ++claims_;
            } else {
                ++refusedClaims_;
                nextClaimAt_ = now + kPauseBetweenRaces;
            }
        }
    }

    void Hear(const Json& event, double now) {
        if (event.GetString("name") != "race.match.started" || claim_ == 0 ||
            event["params"].GetInt("claim") != claim_) {
            return;
        }
        const Json& params = event["params"];
        toStart_.push_back(now - claimedAt_);
        session_ = static_cast<std::uint16_t>(params.GetInt("session"));
        const ServerSocketAddress address = ServerSocketAddress::Parse(params.GetString("address"));
        udp_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const sockaddr_in local = Loopback("127.0.0.1", 0);
        if (bind(udp_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
            throw std::runtime_error("No port for the race's datagrams");
        }
        raceServer_ = Loopback(address.ip4, address.port);
        startedAt_ = now;
        connected_ = false;
        lastFrameAt_ = 0;
        nextConnectAt_ = now;
    }

    void ReadRace(double now) {
        std::array<std::uint8_t, 2048> buffer{};
        for (;;) {
            const ssize_t count = recv(udp_, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (count <= 0) {
                return;
            }
            DatagrammParser parser({buffer.data(), static_cast<std::size_t>(count)});
            while (std::optional<Chank> chank = parser.TryGetNextChank()) {
                if (chank->chankType() == ChankType::connected && !connected_) {
                    connected_ = true;
                    toConnect_.push_back(now - startedAt_);
                } else if (chank->chankType() == ChankType::raceState) {
                    Frame(StateFrame::Read(*chank, true), now);
                    if (udp_ < 0) {
                        return;
                    }
                }
            }
        }
    }

    void Print() {
        fmt::print("  the player: link open {}, signed in {}, {} answers, {} failures, {} over 100 ms\n",
                   account_.open(), signedIn_, answers_.size(), failures_, slow_);
        fmt::print("    answers ms: p50 {:.1f}, p95 {:.1f}, p99 {:.1f}, max {:.1f}\n", Millis(answers_, 0.5),
                   Millis(answers_, 0.95), Millis(answers_, 0.99), Millis(answers_, 1));
        fmt::print("    races: {} claimed, {} refused, {} ended, {} expired, {} stuck\n", claims_,
                   refusedClaims_, ended_, expired_, stuck_);
        fmt::print("    claim to start ms: max {:.1f}; start to connected ms: max {:.1f}\n",
                   Millis(toStart_, 1), Millis(toConnect_, 1));
        fmt::print("    longest gap between race frames: {:.1f} ms\n", 1000 * longestGap_);
    }

private:
    void Frame(const StateFrame& frame, double now) {
        if (lastFrameAt_ > 0) {
            longestGap_ = std::max(longestGap_, now - lastFrameAt_);
        }
        lastFrameAt_ = now;
        if (IsEnded(frame.stateID) || frame.stateID == RaceStateID::expired) {
            SendToRace(RequestCode::endingAcknowledge, {});
            ++(frame.stateID == RaceStateID::expired ? expired_ : ended_);
            CloseRace();
            nextClaimAt_ = now + kPauseBetweenRaces;
        }
    }

    void SendToRace(RequestCode code, Bytes payload) {
        BufferWriter writer;
        RaceRequest{code, session_, payload}.Write(writer);
        const Bytes bytes = writer.bytes();
        sendto(udp_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&raceServer_),
               sizeof raceServer_);
    }

    void CloseRace() {
        if (udp_ >= 0) {
            close(udp_);
        }
        udp_ = -1;
        claim_ = 0;
    }

    Account account_;
    bool signedIn_ = false;
    bool claiming_ = false;
    int claim_ = 0;
    double claimedAt_ = 0;
    double nextClaimAt_ = 0;
    double nextPingAt_ = 0;
    int udp_ = -1;
    std::uint16_t session_ = 0;
    sockaddr_in raceServer_{};
    bool connected_ = false;
    double startedAt_ = 0;
    double nextConnectAt_ = 0;
    double lastFrameAt_ = 0;
    double longestGap_ = 0;
    std::vector<double> answers_;
    std::vector<double> toStart_;
    std::vector<double> toConnect_;
    int slow_ = 0;
    int failures_ = 0;
    int claims_ = 0;
    int refusedClaims_ = 0;
    int ended_ = 0;
    int expired_ = 0;
    int stuck_ = 0;
};

}  // namespace

void RunRaceClaims(int port, int spammers, double seconds) {
    std::vector<std::unique_ptr<Spammer>> spam;
    spam.reserve(static_cast<std::size_t>(spammers));
    for (int i = 0; i < spammers; ++i) {
        spam.push_back(std::make_unique<Spammer>(port, Address(i)));
    }
    Racer racer(port);
    SpamFigures figures;
    std::vector<pollfd> fds;
    std::vector<Json> events;
    const double end = Now() + seconds;
    while (Now() < end) {
        const double now = Now();
        racer.Tick(now);
        fds.clear();
        for (const auto& spammer : spam) {
            spammer->account().Flush();
            fds.push_back({spammer->account().fd(),
                           static_cast<short>(POLLIN | (spammer->account().wantsToWrite() ? POLLOUT : 0)),
                           0});
        }
        racer.account().Flush();
        fds.push_back({racer.account().fd(), POLLIN, 0});
        fds.push_back({racer.udp(), POLLIN, 0});
        if (poll(fds.data(), fds.size(), 1) <= 0) {
            continue;
        }
        for (std::size_t i = 0; i < spam.size(); ++i) {
            Account& account = spam[i]->account();
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                continue;
            }
            events.clear();
            const std::optional<Json> answer = account.Read(events);
            if (!account.open()) {
                ++figures.lostLinks;
            } else if (answer && (*answer)["responce"].Contains("secureCode")) {
                spam[i]->Claim();
            } else if (answer) {
                spam[i]->Take(*answer, figures);
            }
        }
        const double heard = Now();
        if (fds[spam.size()].revents & (POLLIN | POLLHUP | POLLERR)) {
            events.clear();
            if (const std::optional<Json> answer = racer.account().Read(events)) {
                racer.Take(*answer, heard);
            }
            for (const Json& event : events) {
                racer.Hear(event, heard);
            }
        }
        if (racer.udp() >= 0 && (fds[spam.size() + 1].revents & POLLIN)) {
            racer.ReadRace(heard);
        }
    }
    fmt::print(
        "  spammers: {} batches answered, {} claims taken, {} refused as full, {} failed, {} batches "
        "refused whole, {} links lost\n",
        figures.batches, figures.accepted, figures.full, figures.failed, figures.refusedBatches,
        figures.lostLinks);
    racer.Print();
}

}  // namespace Tavro::Siege
