#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

using enum ApiSystemResponceCode;

class Links : public testing::Test {
protected:
    static ServerOptions Limited() {
        LinkLimits limits{.links = 4, .linksPerAddress = 3, .requestTime = 2, .idleTime = 6};
        limits.unsentBytes = 16 << 10;
        limits.arrivingBytes = 1 << 20;
        return {.links = limits};
    }

    /// In steps that the server hears one by one, as it would if it ran by itself.
    void Pass(double seconds, const std::function<void()>& eachStep = nullptr) {
        constexpr double kStep = 0.25;
        for (double passed = 0; passed < seconds; passed += kStep) {
            clock.Advance(kStep);
            server.Poll();
            if (eachStep) {
                eachStep();
            }
        }
    }

    ManualClock clock;
    TestServer server{clock, Limited()};
};

TEST_F(Links, ThoseThatSayNothingOrTakeTooLongAreClosedInTime) {
    WireClient player(server);
    player.SignUp();
    WireClient silent(server, "127.0.0.2");
    WireClient dripping(server, "127.0.0.3");
    EXPECT_EQ(StatusOf(dripping.Request("system.Ping")), error_permissionDenied) << "its first, whole";
    const std::string next = Framed(dripping.Envelope("system.Ping").Encode());
    std::size_t dripped = 0;
    const auto drip = [&] {
        dripping.SendBytes(next.substr(dripped++, 1));
        EXPECT_EQ(StatusOf(player.Request("system.Ping")), success);
    };

    Pass(1.5, drip);
    EXPECT_TRUE(silent.IsOpen());
    EXPECT_TRUE(dripping.IsOpen());
    Pass(1, drip);
    EXPECT_FALSE(silent.IsOpen());
    EXPECT_FALSE(dripping.IsOpen()) << "it was still sending";

    Pass(5);
    EXPECT_TRUE(player.IsOpen());
    Pass(1.5);
    EXPECT_FALSE(player.IsOpen()) << "idle";
}

/// A request of exactly so many bytes, padded with a parameter that nobody reads.
Json Padded(WireClient& client, std::string_view method, std::size_t bytes) {
    Json envelope = client.Envelope(method, Json::Map{{"method", "0"}, {"protocol", "4"}, {"pad", ""}});
    envelope["request"]["params"]["pad"] = std::string(bytes - envelope.Encode().size(), 'x');
    return envelope;
}

class LongRequests : public testing::Test {
protected:
    ManualClock clock;
    TestServer server{clock};
};

TEST_F(LongRequests, ARequestIsShortUntilItsLinkHasASessionAndThenMayBeLong) {
    const std::size_t beforeSession = LinkLimits{}.requestBytesBeforeSession;
    WireClient newcomer(server);
    EXPECT_EQ(StatusOf(newcomer.Exchange(Padded(newcomer, "system.StartNewSession", beforeSession))),
              success);
    WireClient player(server);
    player.SignUp();
    EXPECT_EQ(StatusOf(player.Exchange(Padded(player, "system.Ping", MessageSplitter::kMaxMessageSize))),
              success);

    WireClient stranger(server, "127.0.0.2");
    stranger.SendBytes(std::string(beforeSession + 1, ' '));
    EXPECT_TRUE(stranger.IsDropped()) << "unended";
    WireClient another(server, "127.0.0.3");
    another.SendBytes(Framed(Padded(another, "system.StartNewSession", beforeSession + 1).Encode()));
    EXPECT_TRUE(another.IsDropped()) << "whole";
    EXPECT_EQ(StatusOf(player.Request("system.Ping")), success);
}

TEST_F(LongRequests, ARequestOfTooManyValuesEndsItsLink) {
    const std::size_t values = LinkLimits{}.requestValues;
    WireClient player(server);
    player.SignUp();
    EXPECT_EQ(StatusOf(player.Request("system.Ping", Json::Map{{"list", Json::List(values - 100, 0)}})),
              success);
    player.SendBytes(
        Framed(player.Envelope("system.Ping", Json::Map{{"list", Json::List(values, 0)}}).Encode()));
    EXPECT_TRUE(player.IsDropped());
}

TEST_F(LongRequests, AreReadInTurnWithTheOthers) {
    WireClient first(server);
    first.SignUp();
    WireClient second(server, "127.0.0.2");
    second.SignUp();
    WireClient honest(server, "127.0.0.3");
    honest.SignUp();
    const int pingsBefore = server.TimesAnswered("system.Ping");
    for (WireClient* client : {&first, &second}) {
        client->SendBytes(Framed(Padded(*client, "system.Ping", 1 << 20).Encode()));
    }
    honest.SendBytes(Framed(honest.Envelope("champs.GetList", Json::Map{{"pool", 1}}).Encode()));

    server.Poll();
    EXPECT_EQ(server.TimesAnswered("champs.GetList"), 1);
    EXPECT_EQ(server.TimesAnswered("system.Ping"), pingsBefore) << "neither has been read whole";
    for (int poll = 0; poll < 100 && server.TimesAnswered("system.Ping") < pingsBefore + 2; ++poll) {
        const int answered = server.TimesAnswered("system.Ping");
        server.Poll();
        EXPECT_LE(server.TimesAnswered("system.Ping"), answered + 1) << "one long request in a poll";
    }
    EXPECT_EQ(server.TimesAnswered("system.Ping"), pingsBefore + 2);
}

TEST_F(Links, AStallOfTheServerItselfIsNotHeldAgainstItsPeers) {
    WireClient player(server);
    player.SignUp();
    WireClient silent(server, "127.0.0.2");
    server.Poll();

    clock.Advance(3600);
    server.Poll();
    EXPECT_TRUE(silent.IsOpen());
    EXPECT_EQ(StatusOf(player.Request("system.Ping")), success);
}

TEST_F(Links, AFullServerLetsANewcomerInAtTheCostOfALinkWithoutASession) {
    auto first = std::make_unique<WireClient>(server);
    first->SignUp();
    WireClient oldest(server, "127.0.0.2");
    WireClient older(server, "127.0.0.3");
    WireClient old(server, "127.0.0.4");

    WireClient newcomer(server, "127.0.0.5");
    newcomer.SignUp();
    EXPECT_FALSE(oldest.IsOpen());
    EXPECT_TRUE(older.IsOpen());

    older.SignUp();
    old.SignUp();
    {
        WireClient late(server, "127.0.0.6");
        EXPECT_EQ(StatusOf(late.Request("system.StartNewSession", Json::Map{{"protocol", kProtocolVersion}})),
                  error_serverFull)
            << "every link has a session";
        EXPECT_TRUE(late.IsDropped());
    }
    for (WireClient* player : {first.get(), &newcomer, &older, &old}) {
        EXPECT_EQ(StatusOf(player->Request("system.Ping")), success);
    }

    first.reset();
    server.Poll();
    WireClient again(server, "127.0.0.6");
    again.SignUp();
    EXPECT_EQ(StatusOf(again.Request("system.Ping")), success) << "once a player has gone";
}

TEST_F(Links, ABurstOfConnectionsDoesNotPushOutANewcomerBeforeItIsHeard) {
    WireClient newcomer(server, "127.0.0.2");
    std::vector<std::unique_ptr<WireClient>> burst;
    burst.reserve(8);
    for (int link = 0; link < 8; ++link) {
        burst.push_back(std::make_unique<WireClient>(server, fmt::format("127.0.1.{}", link + 1)));
    }
    server.Poll();

    newcomer.SignUp();
    EXPECT_EQ(StatusOf(newcomer.Request("system.Ping")), success);
}

TEST_F(Links, APeerThatGoesWithoutTakingItsAnswersIsLetGoAtOnce) {
    auto greedy = std::make_unique<WireClient>(server);
    greedy->SignUp();
    const PlayerID id = greedy->id();
    std::string requests;
    for (int request = 0; request < 100; ++request) {
        requests += Framed(greedy->Envelope("game.loadFullState").Encode());
    }
    greedy->SendBytes(requests);
    for (int poll = 0; poll < 100; ++poll) {
        server.Poll();
    }
    ASSERT_TRUE(server.world().IsOnline(id)) << "its answers wait for it";

    // With answers unread, closing resets the link.
    greedy.reset();
    Pass(0.5);
    EXPECT_FALSE(server.world().IsOnline(id));
}

/// Sends the same unsigned pings over one link, as fast as the server takes them, and reads what comes back,
/// until it is told to stop or has sent for `longest`.
class Flood {
public:
    Flood(int port, std::chrono::seconds longest) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        const timeval wait{0, 100'000};
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        std::string pings;
        while (pings.size() < (64u << 10)) {
            pings += Framed(R"({"credentials":{},"request":{"method":"system.Ping","id":1,"v":4}})");
        }
        writer_ = std::thread([this, pings, longest] {
            const auto end = std::chrono::steady_clock::now() + longest;
            while (!stop_ && std::chrono::steady_clock::now() < end) {
                send(socket_, pings.data(), pings.size(), MSG_NOSIGNAL);
            }
            gaveUp_ = !stop_;
        });
        reader_ = std::thread([this] {
            std::array<char, 65536> answers{};
            while (!stop_) {
                recv(socket_, answers.data(), answers.size(), 0);
            }
        });
    }
    ~Flood() {
        stop_ = true;
        for (std::thread* thread : {&writer_, &reader_}) {
            if (thread->joinable()) {
                thread->join();
            }
        }
        close(socket_);
    }

    /// Whether it stopped by itself.
    bool Stop() {
        stop_ = true;
        writer_.join();
        return gaveUp_;
    }

private:
    int socket_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> gaveUp_{false};
    std::thread writer_;
    std::thread reader_;
};

TEST(LinksOfAServer, APollEndsWhileAPeerKeepsItBusy) {
    ManualClock clock;
    // So that the flood's link is never paused, which would end the poll by the way.
    TestServer server{clock, {.links = {.unsentBytes = 64 << 20}}};
    Flood flood(server.port(), std::chrono::seconds(10));
    for (int poll = 0; poll < 3; ++poll) {
        server.Poll();
    }
    EXPECT_FALSE(flood.Stop()) << "the server polled on until the flood ended";
}

TEST(LinksOfAServer, APollGivesTheLinksNoLongerThanThePollTime) {
    ManualClock clock;
    // With no time to spare a poll does one thing, here one read of the flood, where a poll of the usual time
    // reads on to its limit for the link.
    LocalServer server({.links = {.unsentBytes = 64 << 20}, .pollTime = 0}, clock);
    Flood flood(server.port(), std::chrono::seconds(10));
    const auto received = [&] { return server.newestLinkTraffic().value_or(Listener::Traffic{}).received; };
    while (received() == 0) {
        server.Poll();
    }
    const std::uint64_t before = received();
    server.Poll();
    EXPECT_LT(received() - before, 64u << 10) << "the poll read on past its time";
}

/// The server's own end of each link to its port, found among the process's files: it shares them with its
/// test.
std::vector<int> ServerEndsOfLinks(int port) {
    std::vector<int> ends;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int file = std::stoi(entry.path().filename().string());
        sockaddr_in own{};
        sockaddr_in peer{};
        socklen_t ownSize = sizeof own;
        socklen_t peerSize = sizeof peer;
        if (getsockname(file, reinterpret_cast<sockaddr*>(&own), &ownSize) == 0 &&
            own.sin_family == AF_INET && ntohs(own.sin_port) == port &&
            getpeername(file, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0) {
            ends.push_back(file);
        }
    }
    return ends;
}

int SocketOption(int file, int level, int option) {
    int value = -1;
    socklen_t size = sizeof value;
    EXPECT_EQ(getsockopt(file, level, option, &value, &size), 0);
    return value;
}

// A peer that vanishes without a word cannot be shown on loopback, but what lets the system find it out can.
TEST(LinksOfAServer, EveryLinkAsksTheSystemToTellWhenItsPeerHasGone) {
    // A short time as well, whose probes must come closer together.
    for (const int goneTime : {40, 12}) {
        SCOPED_TRACE(goneTime);
        ManualClock clock;
        TestServer server{clock, {.links = {.goneTime = goneTime}}};
        WireClient signedIn(server);
        signedIn.SignUp();
        WireClient newcomer(server, "127.0.0.2");
        newcomer.Request("system.Ping");

        const std::vector<int> ends = ServerEndsOfLinks(server.port());
        ASSERT_EQ(ends.size(), 2u);
        for (const int end : ends) {
            EXPECT_EQ(SocketOption(end, SOL_SOCKET, SO_KEEPALIVE), 1);
            EXPECT_EQ(SocketOption(end, IPPROTO_TCP, TCP_USER_TIMEOUT), goneTime * 1000);
            const int probing =
                SocketOption(end, IPPROTO_TCP, TCP_KEEPIDLE) +
                SocketOption(end, IPPROTO_TCP, TCP_KEEPINTVL) * SocketOption(end, IPPROTO_TCP, TCP_KEEPCNT);
            EXPECT_LE(probing, goneTime) << "an idle link outlives its peer by longer than the gone time";
        }
    }
}

TEST(LinksOfAServer, TheProcessMayOpenAsManyFilesAsItIsAllowed) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlim_t most = std::min<rlim_t>(limit.rlim_max, 1 << 20);
    limit.rlim_cur = std::min<rlim_t>(most, 256);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

    ManualClock clock;
    TestServer server{clock};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(limit.rlim_cur, most);
}

/// The process may open only so many more files while it lives.
class FileLimit {
public:
    explicit FileLimit(int more) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        std::set<int> open;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            open.insert(std::stoi(entry.path().filename().string()));
        }
        // A new descriptor takes the lowest free number, and none may reach the limit.
        int limit = 0;
        for (int free = 0; free < more; ++limit) {
            free += open.contains(limit) ? 0 : 1;
        }
        rlimit limited = saved_;
        limited.rlim_cur = static_cast<rlim_t>(limit);
        isSet_ = setrlimit(RLIMIT_NOFILE, &limited) == 0;
    }
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

    bool isSet() const { return isSet_; }

private:
    rlimit saved_{};
    bool isSet_ = false;
};

// The sanitizers' own checks open descriptors, and would fail for want of one.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(LinksOfAServer, OutOfFileDescriptorsStillLetsANewcomerIn) {
    ManualClock clock;
    TestServer server{clock, {.links = {.links = 100, .linksPerAddress = 100}}};
    // Each link takes a descriptor on both sides; the last one is left waiting to be accepted.
    constexpr int kLinks = 3;
    const FileLimit limit(2 * kLinks + 1);
    ASSERT_TRUE(limit.isSet());
    std::vector<std::unique_ptr<WireClient>> silent;
    silent.reserve(kLinks);
    for (int link = 0; link < kLinks; ++link) {
        silent.push_back(std::make_unique<WireClient>(server, "127.0.0.2"));
    }
    server.Poll();

    WireClient newcomer(server);
    newcomer.SignUp();
    EXPECT_FALSE(silent.front()->IsOpen());
    EXPECT_TRUE(silent.back()->IsOpen());
}
#endif

TEST_F(Links, OneAddressHasOnlyItsShare) {
    WireClient a(server, "127.0.0.2");
    WireClient b(server, "127.0.0.2");
    WireClient c(server, "127.0.0.2");
    WireClient d(server, "127.0.0.2");
    EXPECT_TRUE(d.IsDropped());
    WireClient elsewhere(server, "127.0.0.3");
    for (WireClient* link : {&a, &b, &c, &elsewhere}) {
        EXPECT_EQ(StatusOf(link->Request("system.Ping")), error_permissionDenied) << "but answered";
    }
}

TEST_F(Links, RequestsStillArrivingShareOneBudgetAndTheLargestGoesFirst) {
    WireClient player(server);
    player.SignUp();
    WireClient large(server, "127.0.0.2");
    large.SignUp();
    WireClient small(server, "127.0.0.3");
    small.SignUp();
    // Each poll reads only so much of a link.
    const auto readAll = [this] {
        for (int poll = 0; poll < 10; ++poll) {
            server.Poll();
        }
    };
    large.SendBytes(std::string(700 << 10, 'x'));
    small.SendBytes(std::string(200 << 10, 'x'));
    readAll();
    EXPECT_TRUE(large.IsOpen());

    small.SendBytes(std::string(200 << 10, 'x'));
    readAll();
    EXPECT_FALSE(large.IsOpen());
    EXPECT_TRUE(small.IsOpen());
    EXPECT_EQ(StatusOf(player.Request("system.Ping")), success);
}

TEST_F(Links, APeerThatTakesNoAnswersIsNotReadUntilItDoes) {
    WireClient greedy(server);
    greedy.SignUp();
    constexpr int kRequests = 100;
    std::string requests;
    for (int request = 0; request < kRequests; ++request) {
        requests += Framed(greedy.Envelope("game.loadFullState").Encode());
    }
    const int before = server.TimesAnswered("game.loadFullState");
    greedy.SendBytes(requests);
    for (int poll = 0; poll < 1000; ++poll) {
        server.Poll();
    }
    EXPECT_LT(server.TimesAnswered("game.loadFullState") - before, kRequests / 4);

    EXPECT_EQ(StatusOf(greedy.Request("system.Ping")), success) << "the answers come once it reads";
    EXPECT_EQ(server.TimesAnswered("game.loadFullState") - before, kRequests);
}

}  // namespace
}  // namespace Tavro::Server
