#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "server/net/listener.h"
#include "server/race/race_server.h"

namespace Tavro::Server {

class Interference;
class World;

struct ServerOptions {
    /// An IPv4 address. Only this machine can reach the default.
    std::string address = "127.0.0.1";
    /// 0 takes any free one.
    int port = 0;
    /// The same for the races, which run over UDP.
    int racePort = 0;
    /// Where the database lies. If empty, the world ends with the server.
    std::string dataFolder;
    /// Whether a folder whose database has gone, while its key is there, may begin a new world. The ids of
    /// the players that it had are still not given again.
    bool newWorld = false;
    /// If empty, the catalogue among the program's assets.
    std::string catalogueFolder;
    /// For the game's chances, never its secrets. Without one they differ at each start.
    std::optional<std::uint64_t> seed;
    /// Whether it grants gold packs and special offers on the word of the game's store, which takes no money.
    /// Right for the game's own server; on a shared one it would let anyone mint gold.
    bool freeStore = true;
    LinkLimits links;
    /// How many new players one address may make in an hour, all at once if it likes. Far more than a party
    /// of friends behind one router would.
    int newAccountsPerHour = 60;
    /// How many all addresses together may make in an hour, so that many addresses cannot fill the
    /// database either. Far more than join a server of friends, or the game's own, in a day.
    int allNewAccountsPerHour = 600;
    /// How many times one player may change their name in an hour, all at once if they like.
    int renamesPerHour = 10;
    /// Far more races at once than a party of friends would run.
    RaceLimits raceLimits;
    /// Seconds of real time that one poll spends at most on the links' requests, and as long again on
    /// stepping the races beyond one step of each that is due, so that links that keep asking hold up
    /// neither the races, nor the newcomers, nor a stop, and races that fall behind do not hold up the links.
    double pollTime = 0.02;
};

/// The game server and its race server. It has no thread and acts only inside `Poll`, at the pace of its
/// clock, so a test can step it; `ServerThread` runs it by itself. Use it from one thread at a time.
class LocalServer {
public:
    /// Listens at once. Throws std::runtime_error, with a message for the user, if a port is in use or the
    /// catalogue or the database cannot be read. The clock and the interference outlive it.
    LocalServer(const ServerOptions& options, const Clock& clock, Interference* interference = nullptr);
    ~LocalServer();

    int port() const;
    /// How many links it holds open at most.
    int capacity() const;

    /// Answers what has arrived, and brings matches, races and the world up to the clock. With `mayWait` it
    /// first sleeps until a request comes, for no longer than the races allow. The poll's changes go to the
    /// disk together, before any of its answers and events leave. Throws StoreError when the disk fails to
    /// keep them, and at every poll after: none of that poll is sent, and the server serves nobody again.
    void Poll(bool mayWait = false);
    /// Tells the players that the server goes down in so many seconds. It starts no race from now on.
    void AnnounceShutdown(int seconds);
    /// Sends what has been answered and pushed, and takes in nothing: the last step before it goes. Throws as
    /// `Poll` does.
    void SendPending();

    // For tests.
    World& world();
    RaceServer& races();
    void DropAllLinks();
    std::optional<Listener::Traffic> newestLinkTraffic() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Tavro::Server
