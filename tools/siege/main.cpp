// Besieges a `tavro-server` on loopback as a hostile peer would, and measures what honest players meet
// meanwhile. It starts the server itself, on a port and a data folder of its own, and ends it.
//
//     tavro-siege --server build/release/bin/tavro-server held
//
// held     links that never send a byte, and links that send one a second, kept open; a player signs in,
// plays
//          eight requests, and signs in anew
// greedy   signed-in links that ask for their full state over and over and never read; the server's memory,
//          and a player as above
// players  honest players who each play a request a second
// bulky    signed-in links that send long requests, each as soon as the last has gone; the server's memory
//          during and after, and a player as above
// races    accounts that claim races ten at a time, back to back, while a player signs in, pings and races
// full     a crowd of signed-in links from many addresses, pinging every 30 s; then honest players sign in
// stop     writers rename back to back; SIGTERM, the time to exit, and whether every answered rename stayed
//
// Traffic goes to loopback only, and every scenario ends after its seconds. Hostile links come from
// 127.1.x.y, the players from 127.2.x.y, and the lone player from 127.0.0.1.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/json.h"
#include "crowd.h"
#include "race_claims.h"
#include "rules/framing.h"
#include "rules/signature.h"
#include "server_process.h"

using namespace YarroSDK;

namespace {

/// A lone player who waits longer than this for an answer counts the link as lost.
constexpr double kAnswerTimeout = 5;
/// Per second, for all hostile links together, so that the siege stays bounded.
constexpr int kMaxReconnects = 2000;

// From a clock that never goes back, so that a change of the system's time cannot distort a
// measured answer.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Address(int block, int index) {
    return fmt::format("127.{}.{}.{}", block, index / 250, index % 250 + 1);
}

/// A non-blocking socket whose connection is under way; -1 if it cannot even start.
int Connect(int port, const std::string& from, int receiveBuffer = 0) {
    const int link = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (link < 0) {
        return -1;
    }
    const int yes = 1;
    setsockopt(link, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // Must come before connect, because TCP settles the scale of its receive window during the
    // handshake.
    if (receiveBuffer > 0) {
        setsockopt(link, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    sockaddr_in local{AF_INET, 0, {}};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    const sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    // EINPROGRESS is the usual result of a non-blocking connect and counts as success. A
    // connection that fails later shows up in poll, and the caller owns the descriptor from here
    // on.
    if (bind(link, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        (connect(link, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
         errno != EINPROGRESS)) {
        close(link);
        return -1;
    }
    return link;
}

/// The server as a child process, on a data folder of its own that goes with it.
class Server {
public:
    Server(const std::string& program, const std::vector<std::string>& options)
        : folder_(Tavro::Siege::NewServerFolder()), process_(program, folder_, options) {}

    ~Server() { std::filesystem::remove_all(folder_); }

    int port() const { return process_.port(); }
    std::pair<double, double> Memory() const { return process_.Memory(); }

private:
    // Declared before `process_`, which is started on it: members are made in the order of their
    // declaration.
    std::string folder_;
    Tavro::Siege::ServerProcess process_;
};

/// Seconds each answer took, and the links that failed.
struct Figures {
    /// To the session's start and the full state, and to the requests of play.
    std::vector<double> signingIn;
    std::vector<double> answers;
    /// The slowest answer of each method.
    std::map<std::string, double> slowest;
    // Set again by main once the hostile links stand, so that times are counted from the start of
    // the measured run.
    double start = Now();
    /// Answers over 100 ms, and when the last of them came, in seconds from the start.
    int slow = 0;
    double lastSlow = 0;
    int failures = 0;
    std::map<std::string, int> failed;
    // Counted when the full state has arrived, not when the session has.
    int signIns = 0;

    // Sorts the caller's vector in place, so the order in which the answers came is gone
    // afterwards.
    static void PrintSpread(const char* what, std::vector<double>& seconds) {
        std::sort(seconds.begin(), seconds.end());
        // Of 200 answers, p50 reads index 100, while the share 1.0 would read index 200 and is
        // held to 199, the slowest. Without any answers each figure is 0.
        const auto at = [&](double share) {
            return seconds.empty()
                       ? 0.0
                       : 1000 * seconds[std::min(seconds.size() - 1,
                                                 static_cast<std::size_t>(share * seconds.size()))];
        };
        fmt::print("    {}: {} answers; ms p50 {:.1f}, p95 {:.1f}, p99 {:.1f}, max {:.1f}\n", what,
                   seconds.size(), at(0.5), at(0.95), at(0.99), at(1.0));
    }

    void Print(const std::string& who) {
        fmt::print("  {}: {} sign-ins, {} failures\n", who, signIns, failures);
        PrintSpread("signing in", signingIn);
        PrintSpread("playing", answers);
        fmt::print("    {} answers over 100 ms, the last {:.1f} s after the start\n", slow, lastSlow);
        for (const auto& [why, count] : failed) {
            fmt::print("    failed {} times: {}\n", count, why);
        }
        for (const auto& [method, seconds] : slowest) {
            fmt::print("    slowest {}: {:.1f} ms\n", method, 1000 * seconds);
        }
    }
};

/// Signs in anonymously, loads its state, and then plays one request every so often: a ping, another player's
/// profile, the championships, a new name.
class Player {
public:
    /// With `plays`, it signs in anew after so many requests.
    Player(int port, std::string from, double interval, Figures& figures, int plays = 0)
        : port_(port), from_(std::move(from)), interval_(interval), plays_(plays), figures_(figures) {}

    // Closes the link that the player owns, which is why Siege holds players by pointer rather
    // than by value.
    ~Player() { Hang(); }

    int fd() const { return link_; }
    bool wantsToWrite() const { return !out_.empty(); }

    // At most one thing happens per tick: a due link is opened, an overdue answer ends the link,
    // or the next request of play goes out. Between sign-in requests nothing is sent from here, as
    // Take asks for the full state itself.
    void Tick(double now) {
        if (link_ < 0 && now >= nextAt_) {
            Start(now);
        } else if (link_ >= 0 && waiting_ && now - sentAt_ > kAnswerTimeout) {
            Fail(now, "no answer in time");
        } else if (link_ >= 0 && !waiting_ && isPlaying_ && now >= nextAt_) {
            Play(now);
        }
    }

    // Called only with an open link. A closed link or a real error counts as a failure, while
    // EAGAIN just means that there is nothing to read yet.
    void Readable(double now) {
        std::array<char, 65536> buffer;
        const ssize_t count = recv(link_, buffer.data(), buffer.size(), 0);
        if (count <= 0) {
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                Fail(now, "closed by the server");
            }
            return;
        }
        splitter_.Append({buffer.data(), static_cast<std::size_t>(count)});
        while (const auto text = splitter_.Next()) {
            Take(Json::Parse(*text), now);
            // Take may have hung up, after a refusal or to sign in anew. Messages left over from
            // the old link must not be taken for answers on the next one.
            if (link_ < 0) {
                return;
            }
        }
    }

    // Sends what the socket will take and keeps the rest. It can end the link, so the caller has
    // to look at `fd()` again before it reads.
    void Writable(double now) {
        const ssize_t count = send(link_, out_.data(), out_.size(), MSG_NOSIGNAL);
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            Fail(now, "cannot send");
        } else if (count > 0) {
            out_.erase(0, static_cast<std::size_t>(count));
        }
    }

    /// Signs in anew at its next tick.
    void Restart(double now) {
        // Drops the link without counting a failure. Given a time in the future, it holds the
        // player back until then; Run uses this for the delays and Take for the pause before a new
        // sign-in.
        Hang();
        nextAt_ = now;
    }

private:
    void Start(double now) {
        link_ = Connect(port_, from_);
        // A fresh splitter, so that half a message from the last link does not run into the first
        // one of this link.
        splitter_ = MessageSplitter();
        isPlaying_ = false;
        // Fail sets the next try a second ahead, so a server that cannot be reached is not tried
        // at every tick.
        if (link_ < 0) {
            Fail(now, "cannot connect");
            return;
        }
        Ask(now, "system.StartNewSession", Json::Map{{"method", "0"}, {"protocol", "4"}});
    }

    // Remembers a single request: its number, method and time. A second one sent before the answer
    // would overwrite them, so it is called only when none is outstanding.
    void Ask(double now, std::string_view method, Json params) {
        const std::uint64_t id = nextRequest_++;
        const Json envelope = Json::Map{
            {"credentials",
             Json::Map{{"userId", user_}, {"sig", SignRequest(user_, id, secret_)}, {"rid", id}}},
            {"request", Json::Map{{"method", method}, {"id", id}, {"v", 4}, {"params", std::move(params)}}}};
        out_ += Framed(envelope.Encode());
        waiting_ = true;
        sentAt_ = now;
        asked_ = id;
        method_ = method;
    }

    void Take(const Json& message, double now) {
        // A message with -1 answers no request, and leaves the outstanding one waiting.
        if (message.GetInt("reqId") == -1) {
            return;
        }
        // An answer nobody waits for, one to another request, and one with a status other than 0
        // are all counted as refused, and cost the player its link.
        if (!waiting_ || message.GetInt("reqId") != static_cast<int>(asked_) ||
            message["status"].GetInt("code") != 0) {
            Fail(now, "refused");
            return;
        }
        // Cleared before the branches below, because Ask sets it again.
        waiting_ = false;
        (isPlaying_ ? figures_.answers : figures_.signingIn).push_back(now - sentAt_);
        // The map gives 0 for a method it has not seen, so the first answer always becomes the
        // slowest.
        figures_.slowest[method_] = std::max(figures_.slowest[method_], now - sentAt_);
        if (now - sentAt_ > 0.1) {
            ++figures_.slow;
            figures_.lastSlow = now - figures_.start;
        }
        const Json& result = message["responce"];
        // The secret marks the answer to the session request. Its user, secret and counters must
        // be taken over before the next Ask, which signs with them.
        if (result.Contains("secureCode")) {
            user_ = result.GetUInt64("userID");
            secret_ = result.GetString("secureCode");
            nextRequest_ = result.GetUInt64("requestID");
            command_ = result.GetInt("commandID");
            Ask(now, "game.loadFullState", Json::Map{});
        } else if (!isPlaying_) {
            // The answer to the full state: from here on, times go to `answers` instead of
            // `signingIn`, and Tick starts to play.
            ++figures_.signIns;
            isPlaying_ = true;
            nextAt_ = now + interval_;
        } else if (plays_ > 0 && turn_ % plays_ == 0) {
            // `turn_` was raised when the request went out, so with `plays_` at 8 this follows the
            // answers to requests 8, 16, 24 and so on.
            Restart(now + interval_);
        } else {
            nextAt_ = now + interval_;
        }
    }

    void Play(double now) {
        // Goes round four requests by turn. `turn_` outlives the link, so a player that signs in
        // anew goes on where it stopped.
        switch (turn_++ % 4) {
            case 0: Ask(now, "system.Ping", Json::Map{}); break;
            case 1: Ask(now, "player.GetFullInfo", Json::Map{{"uid", user_}}); break;
            case 2: Ask(now, "champs.GetList", Json::Map{{"pool", 0}}); break;
            default: {
                // The turn is already raised here, so the first rename of user 7 is "Racer7x4" and
                // the next "Racer7x8": no name repeats.
                const Json rename = Json::Map{{"id", ++command_},
                                              {"name", "player.rename"},
                                              {"executeTime", static_cast<std::int64_t>(std::time(nullptr))},
                                              {"newName", fmt::format("Racer{}x{}", user_, turn_)}};
                Ask(now, "command.Execute", Json::Map{{"commands", Json::List{rename}}});
            }
        }
    }

    // Counts the failure under its reason and the last method asked, then hangs up. The second's
    // wait keeps a refused player from hurrying straight back.
    void Fail(double now, const char* why) {
        ++figures_.failures;
        ++figures_.failed[fmt::format("{} ({})", why, method_)];
        Hang();
        nextAt_ = now + 1;
    }

    // Forgets the session as well as the link, because the next sign-in has to be signed as user 0
    // with an empty secret and request number 0. Fail reads the method for its count, and that is
    // kept.
    void Hang() {
        if (link_ >= 0) {
            close(link_);
        }
        link_ = -1;
        out_.clear();
        waiting_ = false;
        user_ = 0;
        secret_.clear();
        nextRequest_ = 0;
    }

    int port_;
    std::string from_;
    double interval_;
    int plays_;
    // Owned by the caller and shared by all players that were given the same one. During a run
    // only the players' thread writes to it.
    Figures& figures_;
    int link_ = -1;
    std::string out_;
    MessageSplitter splitter_;
    bool waiting_ = false;
    bool isPlaying_ = false;
    double sentAt_ = 0;
    double nextAt_ = 0;
    // The number of the outstanding request; it means something only while `waiting_` is set.
    std::uint64_t asked_ = 0;
    std::string method_;
    std::uint64_t user_ = 0;
    std::string secret_;
    std::uint64_t nextRequest_ = 0;
    int command_ = 0;
    int turn_ = 0;
};

/// A hostile link: silent, dripping a byte a second, signed in and asking without reading, or signed in and
/// sending long requests.
struct Vandal {
    enum class Kind { silent, dripping, greedy, bulky };

    Kind kind = Kind::silent;
    std::string from;
    int link = -1;
    double nextAt = 0;
    // How many bytes have been dripped on this link; its remainder picks the next byte of the
    // request.
    std::size_t dripped = 0;
    // Queued bytes, sent from the offset `sent` onwards and cleared once all have gone.
    std::string out;
    /// Of `out`.
    std::size_t sent = 0;
    MessageSplitter splitter;
    bool isSignedIn = false;
    std::uint64_t user = 0;
    std::string secret;
    std::uint64_t nextRequest = 0;
};

// The same signed envelope as a Player's, but with everything passed in, since a vandal is plain
// data. The caller must raise the request number itself.
std::string Envelope(std::uint64_t user, const std::string& secret, std::uint64_t id, std::string_view method,
                     Json params = Json::Map{}) {
    return Framed(
        Json(Json::Map{{"credentials",
                        Json::Map{{"userId", user}, {"sig", SignRequest(user, id, secret)}, {"rid", id}}},
                       {"request",
                        Json::Map{{"method", method}, {"id", id}, {"v", 4}, {"params", std::move(params)}}}})
            .Encode());
}

class Siege {
public:
    // The last two matter to bulky links alone. `requestBytes` must be above 200 for a long text,
    // from which 200 is taken off for the envelope.
    Siege(int port, double seconds, std::size_t requestBytes = 0, bool isDense = false)
        : port_(port), seconds_(seconds), requestBytes_(requestBytes), isDense_(isDense) {}

    void AddVandals(Vandal::Kind kind, int count, int addresses) {
        for (int i = 0; i < count; ++i) {
            Vandal& vandal = vandals_.emplace_back();
            vandal.kind = kind;
            // The index counts all vandals so far, not just those of this call, so a second kind
            // carries on round the addresses where the first stopped.
            vandal.from = Address(1, static_cast<int>(vandals_.size() - 1) % addresses);
        }
    }

    /// It signs in `delay` seconds into the run.
    void AddPlayer(std::string from, double interval, Figures& figures, int plays = 0, double delay = 0) {
        // Held by pointer, so that a growing vector does not copy a Player, whose destructor would
        // close the link that the copy still uses.
        players_.push_back(std::make_unique<Player>(port_, std::move(from), interval, figures, plays));
        // Runs parallel to `players_`: the delay at an index belongs to the player at that index.
        delays_.push_back(delay);
    }

    /// Until every vandal has opened its link once, and then a second more.
    void Deploy() {
        // Gives up after ten seconds, so that it ends even if the links cannot all be opened.
        const double end = Now() + 10;
        while (Now() < end && reopened_ < static_cast<int>(vandals_.size())) {
            StepVandals();
        }
        // Time for connections under way to finish, and for greedy and bulky links to sign in.
        for (const double settled = Now() + 1; Now() < settled;) {
            StepVandals();
        }
        // The first openings were counted too. From zero, the figure printed after the run tells
        // only of links opened anew.
        reopened_ = 0;
    }

    /// With a sample of the server's memory every half second, if it is given.
    void Run(const Server* server, double& peakMemory) {
        const double end = Now() + seconds_;
        double nextSample = 0;
        for (std::size_t i = 0; i < players_.size(); ++i) {
            // Sets each player's first sign-in, and has to be done before the thread starts, which
            // from then on is the only one to touch the players.
            players_[i]->Restart(Now() + delays_[i]);
        }
        // This thread goes on with the vandals, the other with the players. They share no changing
        // state, so there is no lock.
        std::thread players([this, end] { RunPlayers(end); });
        while (Now() < end) {
            StepVandals();
            if (server && Now() >= nextSample) {
                // A peak between two samples is missed here; the high-water mark printed beside it
                // comes from the server process.
                peakMemory = std::max(peakMemory, server->Memory().first);
                nextSample = Now() + 0.5;
            }
        }
        // Until this returns, the players may still be writing to their Figures, so the caller
        // reads them only after Run.
        players.join();
    }

    /// Closes every hostile link.
    void Disband() {
        // Meant for after the run: another StepVandals would open the links again.
        for (Vandal& vandal : vandals_) {
            if (vandal.link >= 0) {
                Lose(vandal);
            }
        }
    }

    // A link counts as soon as its connection is under way, so this is the view from this end and
    // not the server's.
    int openVandals() const {
        return static_cast<int>(std::ranges::count_if(vandals_, [](const Vandal& v) { return v.link >= 0; }));
    }
    int reopened() const { return reopened_; }
    /// By the hostile links, in all.
    std::size_t sentBytes() const { return sentBytes_; }
    int answered() const { return answered_; }

private:
    void StepVandals() {
        const double now = Now();
        // Starts a new window of one second, in which another `kMaxReconnects` links may be
        // opened.
        if (now - second_ >= 1) {
            second_ = now;
            opened_ = 0;
        }
        fds_.clear();
        handled_.clear();
        for (Vandal& vandal : vandals_) {
            // Before the list is built, so that a link opened or bytes queued just now are polled
            // in this same step.
            Tick(vandal, now);
            if (vandal.link >= 0) {
                // A signed-in greedy link never asks to read, so its answers pile up. poll reports
                // POLLHUP and POLLERR without being asked, so a link that the server drops is
                // still noticed.
                const bool reads = vandal.kind != Vandal::Kind::greedy || !vandal.isSignedIn;
                fds_.push_back({vandal.link,
                                static_cast<short>((reads ? POLLIN : 0) | (vandal.out.empty() ? 0 : POLLOUT)),
                                0});
                handled_.push_back(&vandal);
            }
        }
        // Waits a millisecond at most, so that drips, reconnects and memory samples stay on time.
        if (poll(fds_.data(), fds_.size(), 1) > 0) {
            for (std::size_t i = 0; i < fds_.size(); ++i) {
                if (fds_[i].revents != 0) {
                    Handle(*handled_[i], fds_[i].revents);
                }
            }
        }
    }

    /// On a thread of their own, so that the vandals do not slow down what the players measure.
    void RunPlayers(double end) {
        // Lists of its own, because `fds_` and `handled_` belong to the thread of the vandals.
        std::vector<pollfd> fds;
        std::vector<Player*> handled;
        while (Now() < end) {
            const double now = Now();
            fds.clear();
            handled.clear();
            for (auto& player : players_) {
                player->Tick(now);
                if (player->fd() >= 0) {
                    fds.push_back({player->fd(),
                                   static_cast<short>(POLLIN | (player->wantsToWrite() ? POLLOUT : 0)), 0});
                    handled.push_back(player.get());
                }
            }
            // Back to the ticks when nothing stirs; timeouts and due requests depend on them.
            if (poll(fds.data(), fds.size(), 1) <= 0) {
                continue;
            }
            for (std::size_t i = 0; i < fds.size(); ++i) {
                Player& player = *handled[i];
                if (fds[i].revents & POLLOUT) {
                    // The time is read afresh for each player. The `now` from before the poll
                    // would make answers look quicker than they were.
                    player.Writable(Now());
                }
                // Writable may have closed the link, and then there is nothing to read from.
                if (player.fd() >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                    player.Readable(Now());
                }
            }
        }
    }

    void Tick(Vandal& vandal, double now) {
        if (vandal.link < 0) {
            // Over the limit, the vandal stays closed and tries again in a later step, once the
            // next window has begun.
            if (opened_ < kMaxReconnects) {
                ++opened_;
                ++reopened_;
                // A small receive buffer fills up soon when nobody reads, so the unread answers
                // are held up on the server's side. An attempt that fails leaves -1 and is made
                // again at the next step.
                vandal.link = Connect(port_, vandal.from, vandal.kind == Vandal::Kind::greedy ? 4096 : 0);
                vandal.dripped = 0;
                vandal.isSignedIn = false;
                vandal.splitter = MessageSplitter();
                vandal.out.clear();
                vandal.sent = 0;
                vandal.nextAt = now + 1;
                if (vandal.kind == Vandal::Kind::greedy || vandal.kind == Vandal::Kind::bulky) {
                    // The session request is queued at once and goes out when the connection
                    // stands. Silent and dripping links never sign in.
                    vandal.out = Envelope(0, "", 0, "system.StartNewSession",
                                          Json::Map{{"method", "0"}, {"protocol", "4"}});
                }
            }
            return;
        }
        if (vandal.kind == Vandal::Kind::dripping && now >= vandal.nextAt) {
            // Built once and shared by all dripping links, each of which keeps its own place in
            // it.
            static const std::string request = Envelope(0, "", 1, "system.Ping");
            // One byte a second, starting over at the end, so the link sends the same request
            // again and again.
            vandal.out += request[vandal.dripped++ % request.size()];
            vandal.nextAt = now + 1;
        }
        // Topped up as long as less than 4096 bytes are queued: there is always more to ask, yet
        // the queue stays small when the server stops reading.
        if (vandal.kind == Vandal::Kind::greedy && vandal.isSignedIn && vandal.out.size() < 4096) {
            vandal.out += Envelope(vandal.user, vandal.secret, vandal.nextRequest++, "game.loadFullState");
        }
        // Waits until the last request has been sent, not until it has been answered. A list of
        // zeros takes about two bytes for each, hence half as many numbers as bytes: 8 MB makes
        // 4194304 of them.
        if (vandal.kind == Vandal::Kind::bulky && vandal.isSignedIn && vandal.out.empty()) {
            // A valid request that is nearly all one text, or all small numbers, which the server must read
            // whole.
            const Json pad = isDense_ ? Json(Json::List(requestBytes_ / 2, 0))
                                      : Json(std::string(requestBytes_ - 200, 'x'));
            vandal.out = Envelope(vandal.user, vandal.secret, vandal.nextRequest++, "system.Ping",
                                  Json::Map{{"pad", pad}});
        }
    }

    void Handle(Vandal& vandal, short events) {
        if (events & POLLOUT) {
            // An offset moves forward instead of the front being erased, which would shift
            // megabytes after each partial send of a long request.
            const ssize_t count = send(vandal.link, vandal.out.data() + vandal.sent,
                                       vandal.out.size() - vandal.sent, MSG_NOSIGNAL);
            if (count > 0) {
                sentBytes_ += static_cast<std::size_t>(count);
                vandal.sent += static_cast<std::size_t>(count);
                if (vandal.sent == vandal.out.size()) {
                    vandal.out.clear();
                    vandal.sent = 0;
                }
            } else if (count < 0 && errno != EAGAIN) {
                Lose(vandal);
                return;
            }
        }
        if (events & (POLLIN | POLLHUP | POLLERR)) {
            std::array<char, 65536> buffer;
            const ssize_t count = recv(vandal.link, buffer.data(), buffer.size(), 0);
            // Closed or broken. Tick opens the link again in a later step and resets its state
            // there.
            if (count == 0 || (count < 0 && errno != EAGAIN)) {
                Lose(vandal);
                return;
            }
            const bool signsIn = vandal.kind == Vandal::Kind::greedy || vandal.kind == Vandal::Kind::bulky;
            // Must stand before the sign-in below. The other way round, the bytes that complete a
            // sign-in would be appended to the splitter a second time.
            if (count > 0 && vandal.kind == Vandal::Kind::bulky && vandal.isSignedIn) {
                vandal.splitter.Append({buffer.data(), static_cast<std::size_t>(count)});
                while (vandal.splitter.Next()) {
                    // Counts the answers without looking at their status, so refusals are
                    // included.
                    ++answered_;
                }
            }
            if (count > 0 && signsIn && !vandal.isSignedIn) {
                vandal.splitter.Append({buffer.data(), static_cast<std::size_t>(count)});
                if (const auto text = vandal.splitter.Next()) {
                    const Json session = Json::Parse(*text)["responce"];
                    vandal.user = session.GetUInt64("userID");
                    vandal.secret = session.GetString("secureCode");
                    vandal.nextRequest = session.GetUInt64("requestID");
                    // User 0 does not count as signed in, and such a link sends nothing more.
                    vandal.isSignedIn = vandal.user != 0;
                }
            }
        }
    }

    // Needs an open link. It leaves the queue and the session alone, because Tick resets them when
    // it opens the link again.
    void Lose(Vandal& vandal) {
        close(vandal.link);
        vandal.link = -1;
    }

    int port_;
    double seconds_;
    std::size_t requestBytes_;
    bool isDense_;
    std::vector<Vandal> vandals_;
    std::vector<std::unique_ptr<Player>> players_;
    std::vector<double> delays_;
    std::vector<pollfd> fds_;
    std::vector<Vandal*> handled_;
    // When the current window of one second began; `opened_` counts the attempts within it.
    double second_ = 0;
    int opened_ = 0;
    // Counts every attempt to open a link, first ones included, until Deploy sets it back to 0.
    int reopened_ = 0;
    std::size_t sentBytes_ = 0;
    int answered_ = 0;
};

void Load() {
    std::ifstream load("/proc/loadavg");
    std::string line;
    std::getline(load, line);
    fmt::print("  load average: {}\n", line);
}

}  // namespace

// The try covers the whole function, so an exception from the server's start or from a scenario
// ends as a message and exit code 1.
int main(int argc, char** argv) try {
    std::string program;
    std::string scenario;
    int links = 2000;
    int addresses = 100;
    int greedy = 500;
    int players = 500;
    int bulky = 4;
    double requestMB = 8;
    bool isDense = false;
    double seconds = 20;
    double stagger = 5;
    std::vector<std::string> serverOptions;
    CLI::App app("Besieges a tavro-server on loopback, and measures what honest players meet");
    app.add_option("--server", program, "The tavro-server program")->required()->check(CLI::ExistingFile);
    app.add_option("scenario", scenario, "held, greedy, players, bulky, races, full or stop")
        ->required()
        ->check(CLI::IsMember({"held", "greedy", "players", "bulky", "races", "full", "stop"}));
    app.add_option("--links", links, "Links held open in `held`")->check(CLI::Range(1, 5000));
    app.add_option("--addresses", addresses, "Loopback addresses that the hostile links come from")
        ->check(CLI::Range(1, 5000));
    app.add_option("--greedy", greedy, "Links that never read, in `greedy`")->check(CLI::Range(1, 2000));
    app.add_option("--players", players, "Honest players, in `players`")->check(CLI::Range(1, 2000));
    app.add_option("--bulky", bulky, "Links that send long requests, in `bulky`")->check(CLI::Range(1, 100));
    app.add_option("--request-mb", requestMB, "Megabytes of each request in `bulky`")
        ->check(CLI::Range(0.01, 16.0));
    int spammers = 80;
    app.add_option("--spammers", spammers, "Accounts that claim races, in `races`")
        ->check(CLI::Range(1, 500));
    app.add_option("--seconds", seconds, "How long the siege lasts")->check(CLI::Range(1.0, 120.0));
    app.add_option("--stagger", stagger, "Seconds over which the players of `players` sign in")
        ->check(CLI::Range(0.0, 60.0));
    app.add_flag("--dense", isDense, "In `bulky`, requests of small numbers rather than one long text");
    app.add_option("--server-option", serverOptions, "Handed to the server");
    Tavro::Siege::CrowdSetup crowd;
    app.add_option("--per-address", crowd.linksPerAddress, "Signed-in links from each address, in `full`")
        ->check(CLI::Range(1, 1000));
    app.add_option("--writers", crowd.writers, "Writers, in `stop`")->check(CLI::Range(1, 250));
    CLI11_PARSE(app, argc, argv);
    // Line by line even into a pipe or a file, so that the progress can be followed while the
    // siege runs. It has to come before the first output.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    rlimit files{};
    // Each link takes a descriptor here, so the limit is printed beside the figures. It is only
    // read, not raised.
    getrlimit(RLIMIT_NOFILE, &files);
    fmt::print("{}: file descriptors {} (hard {})\n", scenario, files.rlim_cur, files.rlim_max);
    // These two start servers of their own, so they return before the shared one below is started.
    // They take `--addresses`, `--players` and `--seconds` in place of the setup's own defaults.
    if (scenario == "full" || scenario == "stop") {
        crowd.program = program;
        crowd.serverOptions = serverOptions;
        crowd.addresses = addresses;
        crowd.players = players;
        crowd.seconds = seconds;
        return scenario == "full" ? Tavro::Siege::RunFullHouse(crowd) : Tavro::Siege::RunStopUnderLoad(crowd);
    }
    Load();
    const Server server(program, serverOptions);
    if (scenario == "races") {
        Tavro::Siege::RunRaceClaims(server.port(), spammers, seconds);
        const auto [rss, highWater] = server.Memory();
        fmt::print("  server memory MB: now {:.1f}, high-water mark {:.1f}\n", rss, highWater);
        Load();
        return 0;
    }
    // Megabytes of 1048576 bytes, so the default of 8 becomes 8388608. Even the smallest allowed
    // value, 0.01, gives 10485 bytes, well above the 200 kept for the envelope.
    Siege siege(server.port(), seconds, static_cast<std::size_t>(requestMB * (1 << 20)), isDense);
    Figures lone;
    Figures many;
    double peakMemory = 0;
    if (scenario == "held") {
        siege.AddVandals(Vandal::Kind::silent, links / 2, addresses);
        // The remainder rather than a second half, so an odd number is not cut short: 2001 links
        // are 1000 silent and 1001 dripping.
        siege.AddVandals(Vandal::Kind::dripping, links - links / 2, addresses);
        // The lone player asks a fifth of a second after each answer, and signs in anew after 8
        // requests, so a run measures both play and sign-in.
        siege.AddPlayer("127.0.0.1", 0.2, lone, 8);
    } else if (scenario == "bulky") {
        siege.AddVandals(Vandal::Kind::bulky, bulky, addresses);
        siege.AddPlayer("127.0.0.1", 0.2, lone, 8);
    } else if (scenario == "greedy") {
        siege.AddVandals(Vandal::Kind::greedy, greedy, addresses);
        siege.AddPlayer("127.0.0.1", 0.2, lone, 8);
    } else {
        for (int i = 0; i < players; ++i) {
            // Spread evenly over the stagger: of 500 players over 5 s, player 100 signs in after 1
            // s. Each has an address of its own.
            siege.AddPlayer(Address(2, i), 1, many, 0, stagger * i / players);
        }
    }
    // Before the clock starts, so that the rush of opening links does not count towards the
    // players' figures. With no vandals it takes just the one second.
    siege.Deploy();
    lone.start = many.start = Now();
    fmt::print("  hostile links open at the start, as they see it: {}\n", siege.openVandals());
    siege.Run(&server, peakMemory);
    const auto [rss, highWater] = server.Memory();
    fmt::print("  after {} s: hostile links open {}, opened anew meanwhile {}\n", seconds,
               siege.openVandals(), siege.reopened());
    fmt::print("  server memory MB: now {:.1f}, highest sampled {:.1f}, high-water mark {:.1f}\n", rss,
               peakMemory, highWater);
    if (scenario == "bulky") {
        fmt::print("  hostile links sent {:.1f} MB ({:.1f} MB/s) and had {} answers\n",
                   siege.sentBytes() / 1048576.0, siege.sentBytes() / 1048576.0 / seconds, siege.answered());
    }
    siege.Disband();
    // Gives the server time to notice the closed links and let go of what it held for them.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    fmt::print("  server memory MB a second after the hostile links closed: {:.1f}\n", server.Memory().first);
    if (scenario == "players") {
        many.Print("players");
    } else {
        lone.Print("the lone player");
    }
    Load();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
