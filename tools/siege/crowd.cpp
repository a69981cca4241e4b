/*
 * Runs two load scenarios against a server that it starts itself, and returns 0 when the server
 * held up and 2 when it did not. Both keep their links in a vector of Client, whose methods only
 * queue bytes; Pump sends and receives for all of them on one thread. A scenario steers Pump with
 * three callbacks: `tick` opens links and asks new requests, `hear` takes answers and closed
 * links, and `isDone` ends the loop early. The callbacks share counters by reference, and a client
 * must adopt its session before it asks anything further.
 */
#include "crowd.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/json.h"
#include "rules/framing.h"
#include "rules/signature.h"
#include "rules/status_codes.h"
#include "server_process.h"

namespace Tavro::Siege {
namespace {

using YarroSDK::Json;
using YarroSDK::MessageSplitter;

/// What the game waits before it asks a full server again, and between the pings of an idle link.
constexpr double kRetryAfter = 5;
constexpr double kPingEvery = 30;
/// Links that may be connecting and signing in at once, so that the crowd comes in as a stream.
constexpr int kOpeningAtOnce = 200;
/// Renames that each writer keeps on their way.
constexpr int kRenamesInFlight = 4;

// From a clock that never goes back, so differences are true durations. Its values are well above
// 0, which lets 0 mean "not yet" in `began`, `stoppedAt` and `exitedAt`.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void PrintLoad() {
    std::ifstream load("/proc/loadavg");
    std::string line;
    std::getline(load, line);
    fmt::print("  load average: {}\n", line);
}

/// One link of the game protocol, without blocking.
struct Client {
    // The loopback address that the socket is bound to, and so the one that the server sees as its
    // peer.
    std::string from;
    int fd = -1;
    // Framed bytes that the socket has not taken yet. Pump sends from the front.
    std::string out;
    MessageSplitter splitter;
    std::uint64_t user = 0;
    std::string secret;
    std::uint64_t nextRequest = 0;
    // The id of the last command. Rename raises it before use, so the next command has `command +
    // 1`.
    int command = 0;
    /// Of each request on its way: its method and when it went.
    std::map<int, std::pair<std::string, double>> asked;
    // For the crowd and the writers, set once the session is answered; for a player, only once its
    // full state has come too.
    bool isIn = false;
    // For a signed-in crowd link, when its next ping is due; for a player without a link, the
    // earliest time to try again.
    double nextAt = 0;
    /// When it first tried, and how long it took to get in.
    double began = 0;
    // Stays at -1 for a player that never got in, which keeps it out of the printed waits.
    double tookToGetIn = -1;

    bool Open(int port, double now) {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // Port 0 leaves the choice of local port to the system; only the address is fixed.
        sockaddr_in local{AF_INET, 0, {}};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        const sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        // A non-blocking connect normally reports EINPROGRESS, which counts as a good start.
        // Whether the connection came about shows later, in Pump.
        if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
            (connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
             errno != EINPROGRESS)) {
            Hang();
            return false;
        }
        // Nothing of an earlier link may leak into this one: half a message in the splitter, an
        // old secret or an old request number would spoil the new sign-in.
        splitter = MessageSplitter();
        user = 0;
        secret.clear();
        nextRequest = 0;
        asked.clear();
        isIn = false;
        // Kept over later tries, so that the time to get in includes the refusals and the waits
        // between them.
        if (began == 0) {
            began = now;
        }
        // Only queued here, while the connection is still under way. Pump sends it once the socket
        // can be written to.
        Ask("system.StartNewSession", Json::Map{{"method", 0}, {"protocol", YarroSDK::kProtocolVersion}},
            now);
        return true;
    }

    void Ask(std::string_view method, Json params, double now) {
        // The same number goes into the signature, the credentials and the request, and it is the
        // key by which Pump finds the method and the sending time when the answer comes. Before
        // sign-in the request is signed as user 0 with an empty secret.
        const std::uint64_t id = nextRequest++;
        const Json envelope = Json::Map{
            {"credentials",
             Json::Map{{"userId", user}, {"sig", YarroSDK::SignRequest(user, id, secret)}, {"rid", id}}},
            {"request", Json::Map{{"method", method}, {"id", id}, {"v", 4}, {"params", std::move(params)}}}};
        out += YarroSDK::Framed(envelope.Encode());
        asked[static_cast<int>(id)] = {std::string(method), now};
    }

    void Rename(const std::string& name, double now) {
        const Json rename = Json::Map{{"id", ++command},
                                      {"name", "player.rename"},
                                      {"executeTime", static_cast<std::int64_t>(std::time(nullptr))},
                                      {"newName", name}};
        Ask("command.Execute", Json::Map{{"commands", Json::List{rename}}}, now);
    }

    // May be called again on a closed client. It leaves `user`, `isIn` and `asked` as they are;
    // RunStopUnderLoad still needs each writer's `user` after hanging up.
    void Hang() {
        if (fd >= 0) {
            close(fd);
        }
        fd = -1;
        out.clear();
    }
};

/// What a client hears: an answer to its request (with the method and the seconds it took), or its link
/// closing (with no message).
using Hearing = std::function<void(Client&, const Json* answer, const std::string& method, double seconds)>;

/// Moves the bytes of every open client until `until` or `isDone`, and tells what they hear.
void Pump(std::vector<Client>& clients, double until, const Hearing& hear,
          const std::function<bool()>& isDone, const std::function<void(double)>& tick) {
    // Filled together, so that `polled[i]` is the client of `fds[i]`. The pointers go into
    // `clients`, so no callback may add to or remove from that vector.
    std::vector<pollfd> fds;
    std::vector<Client*> polled;
    std::array<char, 65536> buffer{};
    while (Now() < until && !isDone()) {
        // Before the list is built, so that links opened and requests queued by this tick are
        // polled in the same round.
        tick(Now());
        fds.clear();
        polled.clear();
        for (Client& client : clients) {
            if (client.fd >= 0) {
                // POLLOUT is asked for only with bytes to send. An idle socket is nearly always
                // writable, and poll would then return at once, round after round.
                fds.push_back(
                    {client.fd, static_cast<short>(POLLIN | (client.out.empty() ? 0 : POLLOUT)), 0});
                polled.push_back(&client);
            }
        }
        // Waits a millisecond at most, so that the deadline, `isDone` and `tick` get their turn
        // even when no link stirs.
        if (poll(fds.data(), fds.size(), 1) <= 0) {
            continue;
        }
        const double now = Now();
        for (std::size_t i = 0; i < fds.size(); ++i) {
            Client& client = *polled[i];
            if ((fds[i].revents & POLLOUT) && client.fd >= 0) {
                // MSG_NOSIGNAL turns a write to a closed link into an error instead of a SIGPIPE,
                // which would end the process. A failed send is not acted on here; the recv below
                // notices the lost link.
                const ssize_t sent = send(client.fd, client.out.data(), client.out.size(), MSG_NOSIGNAL);
                if (sent > 0) {
                    // The socket may take only part of it. The rest stays in front for the next
                    // round.
                    client.out.erase(0, static_cast<std::size_t>(sent));
                }
            }
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)) || client.fd < 0) {
                continue;
            }
            const ssize_t count = recv(client.fd, buffer.data(), buffer.size(), 0);
            if (count > 0) {
                client.splitter.Append({buffer.data(), static_cast<std::size_t>(count)});
            }
            // One read can hold several messages, or only part of one. `hear` may hang up the
            // client on any of them, and then the rest is left unread.
            while (client.fd >= 0) {
                const auto text = client.splitter.Next();
                if (!text) {
                    break;
                }
                const Json message = Json::Parse(*text);
                // A message that answers none of the requests on their way is dropped.
                const auto asked = client.asked.find(message.GetInt("reqId"));
                if (asked != client.asked.end()) {
                    // Copied out before the erase, which destroys the entry. The erase comes
                    // before `hear`, so that the callback sees the true number of requests on
                    // their way and may ask new ones.
                    const auto [method, sentAt] = asked->second;
                    client.asked.erase(asked);
                    hear(client, &message, method, now - sentAt);
                }
            }
            // A count of 0 is the peer closing; EAGAIN only means that there is nothing to read
            // yet. A client that `hear` has already hung up has no descriptor here, and so is not
            // reported a second time.
            if (client.fd >= 0 && (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK))) {
                client.Hang();
                hear(client, nullptr, "", 0);
            }
        }
    }
}

int StatusOf(const Json& answer) {
    // An answer without a code gives -1, so that it is not mistaken for 0, which means success.
    return answer.GetJSON("status").GetInt("code", -1);
}

/// Takes the session that a sign-in answered.
void Adopt(Client& client, const Json& answer) {
    // Request and command numbers go on from what the session says, not from 0, and later requests
    // are signed with its user and secret. Any further Ask must therefore come after this.
    const Json& session = answer.GetJSON("responce");
    client.user = session.GetUInt64("userID");
    client.secret = session.GetString("secureCode");
    client.nextRequest = session.GetUInt64("requestID");
    client.command = session.GetInt("commandID");
}

// Takes a copy, because it sorts. The median is the element at half the size, so of four values it
// is the third smallest.
std::string Spread(std::vector<double> seconds) {
    if (seconds.empty()) {
        return "none";
    }
    std::sort(seconds.begin(), seconds.end());
    return fmt::format("p50 {:.0f} ms, max {:.0f} ms", 1000 * seconds[seconds.size() / 2],
                       1000 * seconds.back());
}

/// Of a writer's name: which of the renames gave it; 0 for none.
int RenameNumber(const std::string& name) {
    // "W57n12" gives 12. A name that does not start with W, such as one the writer had before any
    // rename, gives 0 and so ranks below every rename.
    const auto n = name.rfind('n');
    return name.starts_with('W') && n != std::string::npos ? std::atoi(name.c_str() + n + 1) : 0;
}

}  // namespace

int RunFullHouse(const CrowdSetup& setup) {
    const std::string folder = NewServerFolder();
    PrintLoad();
    int exitCode = 0;
    {
        // Lives in a block of its own, so that it is destroyed before its folder is removed.
        ServerProcess server(setup.program, folder, setup.serverOptions);
        // The crowd first and the players after it, in one loop: the crowd goes on pinging while they sign
        // in.
        const std::size_t crowdSize =
            static_cast<std::size_t>(setup.addresses) * static_cast<std::size_t>(setup.linksPerAddress);
        // Sized once and never grown: the callbacks tell a crowd link from a player by its index,
        // and Pump holds pointers to the elements.
        std::vector<Client> everyone(crowdSize + static_cast<std::size_t>(setup.players));
        for (std::size_t i = 0; i < crowdSize; ++i) {
            // Links are dealt round the addresses in turn: with 17 addresses, link 17 shares the
            // address of link 0.
            const int address = static_cast<int>(i) % setup.addresses;
            everyone[i].from = fmt::format("127.1.{}.{}", address / 250, address % 250 + 1);
        }
        for (int i = 0; i < setup.players; ++i) {
            everyone[crowdSize + static_cast<std::size_t>(i)].from =
                fmt::format("127.2.{}.{}", i / 250, i % 250 + 1);
        }
        std::map<int, int> crowdRefusals;
        int crowdIn = 0;
        int crowdCut = 0;
        // `opened` counts the links tried so far and `settled` those whose fate is known; the
        // difference is what is still signing in.
        std::size_t opened = 0;
        std::size_t settled = 0;
        bool playersMayStart = false;
        int toldFull = 0;
        int cutOff = 0;
        int playersIn = 0;
        std::vector<double> signIns;
        const Hearing hears = [&](Client& client, const Json* answer, const std::string& method,
                                  double took) {
            if (static_cast<std::size_t>(&client - everyone.data()) < crowdSize) {
                if (!answer) {
                    settled += client.isIn ? 0 : 1;
                    ++crowdCut;
                } else if (method == "system.StartNewSession") {
                    ++settled;
                    if (StatusOf(*answer) == 0) {
                        Adopt(client, *answer);
                        client.isIn = true;
                        client.nextAt = Now() + kPingEvery;
                        ++crowdIn;
                    } else {
                        ++crowdRefusals[StatusOf(*answer)];
                    }
                }
                return;
            }
            // A player that is refused or cut off drops its link and waits. `tick` opens it again
            // once `nextAt` has passed.
            if (!answer || StatusOf(*answer) != 0) {
                toldFull += answer && StatusOf(*answer) ==
                                          static_cast<int>(YarroSDK::ApiSystemResponceCode::error_serverFull);
                cutOff += answer ? 0 : 1;
                client.Hang();
                client.nextAt = Now() + kRetryAfter;
                return;
            }
            // Holds both the session and the full state of each player, so one smooth sign-in adds
            // two values.
            signIns.push_back(took);
            if (method == "system.StartNewSession") {
                Adopt(client, *answer);
                client.Ask("game.loadFullState", Json::Map{}, Now());
            } else if (method == "game.loadFullState" && !client.isIn) {
                client.isIn = true;
                // Counted from the first try, not from the link that succeeded.
                client.tookToGetIn = Now() - client.began;
                ++playersIn;
            }
        };
        const auto tick = [&](double now) {
            // With the setup's own 17 x 31 = 527 links, the first tick opens 200, and each one
            // that settles makes room for another.
            while (opened < crowdSize && opened - settled < kOpeningAtOnce) {
                // A link that cannot even start is never polled and so never heard of; it has to
                // be settled here, or the crowd would wait for it.
                if (!everyone[opened++].Open(server.port(), now)) {
                    ++settled;
                    ++crowdCut;
                }
            }
            for (std::size_t i = 0; i < crowdSize; ++i) {
                Client& client = everyone[i];
                if (client.isIn && client.fd >= 0 && now >= client.nextAt) {
                    client.Ask("system.Ping", Json::Map{}, now);
                    client.nextAt = now + kPingEvery;
                }
            }
            // The flag is captured by reference and is still false during the first Pump, so the
            // players stay out until the crowd has settled. Their `nextAt` starts at 0, so they
            // all try at the first tick after that.
            for (std::size_t i = crowdSize; playersMayStart && i < everyone.size(); ++i) {
                Client& player = everyone[i];
                if (player.fd < 0 && !player.isIn && now >= player.nextAt) {
                    player.Open(server.port(), now);
                }
            }
        };
        const double began = Now();
        Pump(
            everyone, began + 120, hears, [&] { return opened == crowdSize && settled >= crowdSize; }, tick);
        fmt::print("  crowd of {} x {}: {} signed in within {:.1f} s, {} cut off\n", setup.addresses,
                   setup.linksPerAddress, crowdIn, Now() - began, crowdCut);
        for (const auto& [code, count] : crowdRefusals) {
            fmt::print("    refused with {}: {}\n", code, count);
        }

        playersMayStart = true;
        const double playersBegan = Now();
        // The same callbacks and the same vector as before, so the crowd's pings go on while the
        // players sign in.
        Pump(
            everyone, playersBegan + 30, hears, [&] { return playersIn == setup.players; }, tick);
        std::vector<double> waits;
        for (std::size_t i = crowdSize; i < everyone.size(); ++i) {
            if (everyone[i].tookToGetIn >= 0) {
                waits.push_back(everyone[i].tookToGetIn);
            }
        }
        fmt::print(
            "  players: {} of {} in within {:.1f} s; told the server is full {} times, cut off {} times\n",
            playersIn, setup.players, Now() - playersBegan, toldFull, cutOff);
        fmt::print("    each request of signing in: {}; time to get in: {}\n", Spread(signIns),
                   Spread(waits));
        fmt::print("  crowd links still open and signed in: {}; server memory {:.1f} MB\n",
                   std::count_if(everyone.begin(), everyone.begin() + static_cast<long>(crowdSize),
                                 [](const Client& c) { return c.fd >= 0 && c.isIn; }),
                   server.Memory().first);
        exitCode = playersIn == setup.players ? 0 : 2;
    }
    PrintLoad();
    std::filesystem::remove_all(folder);
    return exitCode;
}

int RunStopUnderLoad(const CrowdSetup& setup) {
    const std::string folder = NewServerFolder();
    PrintLoad();
    std::vector<Client> writers(static_cast<std::size_t>(setup.writers));
    /// Of each writer, the name that its last answered rename gave it.
    std::vector<std::string> answeredName(writers.size());
    int answered = 0;
    int answeredAfterStop = 0;
    double stoppedAt = 0;
    double exitedAt = 0;
    int status = 0;
    {
        ServerProcess server(setup.program, folder, setup.serverOptions);
        for (std::size_t i = 0; i < writers.size(); ++i) {
            // The last byte is the writer's number from 1, so there can be no more writers than
            // fit in it; the command line allows 250.
            writers[i].from = fmt::format("127.1.0.{}", i + 1);
            writers[i].Open(server.port(), Now());
        }
        // One counter for all writers. The numbers of a single writer have gaps but always rise,
        // which is what the check after the restart compares.
        int renamed = 0;
        double began = 0;
        /// Of each writer, the name that each of its commands gives.
        std::vector<std::map<int, std::string>> names(writers.size());
        const Hearing hears = [&](Client& client, const Json* answer, const std::string& method, double) {
            // A refused request has already left `asked`, so the next tick fills its place with a
            // new rename.
            if (!answer || StatusOf(*answer) != 0) {
                return;
            }
            const auto writer = static_cast<std::size_t>(&client - writers.data());
            if (method == "system.StartNewSession") {
                Adopt(client, *answer);
                client.isIn = true;
                return;
            }
            const Json& state = answer->GetJSON("responce").GetArray("status").GetJSON(0);
            // A rename that is refused, for its name or for coming too soon, changes nothing.
            if (state.GetInt("state", -1) == 0 && state.GetString("result") == "success") {
                // The answer names the command by its id, and that leads back to the name that was
                // sent with it.
                answeredName[writer] = names[writer][state.GetInt("id")];
                ++answered;
                answeredAfterStop += stoppedAt > 0 ? 1 : 0;
            }
        };
        const auto tick = [&](double now) {
            for (std::size_t i = 0; i < writers.size(); ++i) {
                Client& client = writers[i];
                // Each Rename adds an entry to `asked`, which ends the loop at four; each answer
                // makes room for one more.
                while (client.isIn && client.fd >= 0 && client.asked.size() < kRenamesInFlight) {
                    const std::string name = fmt::format("W{}n{}", client.user, ++renamed);
                    // Filed under the id that the Rename on the next line is about to give its
                    // command.
                    names[i][client.command + 1] = name;
                    client.Rename(name, now);
                }
            }
            // Sent once, as `stoppedAt` is set with it. The writers carry on afterwards, to show
            // which renames are still answered during the shutdown.
            if (stoppedAt == 0 && now - began >= setup.seconds) {
                stoppedAt = now;
                server.Signal(SIGTERM);
            }
            if (stoppedAt > 0 && exitedAt == 0 && server.HasExited(status)) {
                exitedAt = now;
            }
        };
        began = Now();
        // The server has 20 s after the signal to exit before the wait is given up.
        Pump(
            writers, began + setup.seconds + 20, hears, [&] { return exitedAt > 0; }, tick);
        fmt::print("  {} writers: {} renames answered, {} of them after SIGTERM\n", setup.writers, answered,
                   answeredAfterStop);
        if (exitedAt > 0) {
            // A server ended by a signal has no exit status of its own, and prints -1.
            fmt::print("  SIGTERM to exit: {:.3f} s, exit status {}\n", exitedAt - stoppedAt,
                       WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        } else {
            fmt::print("  the server had not exited {:.0f} s after SIGTERM\n", Now() - stoppedAt);
        }
    }
    for (Client& writer : writers) {
        writer.Hang();
    }

    // Started again on its folder: every answered rename must have been stored.
    int lost = 0;
    {
        ServerProcess server(setup.program, folder, {});
        std::vector<Client> checker(1);
        checker[0].from = "127.0.0.1";
        checker[0].Open(server.port(), Now());
        // The writer whose profile is being checked. Profiles are asked for one at a time, each
        // once the one before has been answered.
        std::size_t next = 0;
        bool isDone = false;
        const Hearing hears = [&](Client& client, const Json* answer, const std::string& method, double) {
            if (!answer) {
                isDone = true;
                return;
            }
            if (method == "system.StartNewSession") {
                Adopt(client, *answer);
            } else {
                // If the last answered rename was number 40, a stored 43 is fine and a stored 36
                // counts as lost. A writer with no answered rename compares with 0 and cannot lose
                // one.
                const std::string name =
                    answer->GetJSON("responce").GetJSON("userData").GetJSON("common").GetString("name");
                // A rename that it stored but could not answer before it went may follow the last answered.
                lost += RenameNumber(name) < RenameNumber(answeredName[next]) ? 1 : 0;
                ++next;
            }
            if (next == writers.size()) {
                isDone = true;
            } else {
                client.Ask("player.GetFullInfo", Json::Map{{"uid", writers[next].user}}, Now());
            }
        };
        Pump(
            checker, Now() + 20, hears, [&] { return isDone; }, [](double) {});
        fmt::print("  after a new start: {} of {} writers checked, {} with an answered rename missing\n",
                   next, writers.size(), lost);
    }
    PrintLoad();
    std::filesystem::remove_all(folder);
    // Success takes both: no answered rename missing, and a server that exited in time.
    return lost == 0 && exitedAt > 0 ? 0 : 2;
}

}  // namespace Tavro::Siege
