#pragma once

#include <functional>
#include <memory>
#include <string>

#include "rules/race/car_snapshot.h"
#include "rules/race/state_frame.h"
#include "server/race/race_setup.h"

namespace YarroSDK {
class Clock;
}

namespace Tavro {
class CardCatalogue;
class CarCatalogue;
}  // namespace Tavro

namespace Tavro::Server {

/// What `Protocol::Events::RaceMatchStarted` tells the players of a race.
struct RaceTicket {
    int matchID = 0;
    /// By participant index; 0 for a computer driver. Whoever first connects with one, from that player's
    /// address, is that player.
    std::array<std::uint16_t, 2> sessions{};
};

/// A bad network, for tests. Each chance, from 0 to 1, is drawn for every datagram in either direction.
struct LinkFaults {
    float loss = 0;
    float repeat = 0;
    float reorder = 0;  ///< The datagram is held back until later ones have passed it.
    double delay = 0;   ///< Seconds, each way.
    double spread = 0;  ///< Up to this many seconds more, drawn afresh for each datagram.
};

/// How much the race server takes on.
struct RaceLimits {
    /// Races at once, from the claim to the last frame; a claim beyond them is refused. At most 1024.
    int races = 256;
};

/// Runs races and talks to their players over UDP. It has no thread and never blocks: everything, the
/// `onEnded` calls included, happens inside `Poll`, at the pace of the clock. The catalogues and the clock
/// outlive it.
class RaceServer {
public:
    using OnEnded = std::function<RacePayout(const RaceOutcome&)>;

    /// Listens on an IPv4 address; port 0 takes a free one. Throws std::system_error if it cannot.
    RaceServer(const CardCatalogue& cards, const CarCatalogue& cars, const Clock& clock,
               const std::string& host = "127.0.0.1", std::uint16_t port = 0, const RaceLimits& limits = {});
    ~RaceServer();

    std::uint16_t port() const;

    /// Opens a race, which starts when its players have connected. `addresses` holds, by participant index,
    /// the IPv4 address from which each player reaches the game server: a seat is taken only from there, and
    /// an address that names a session of the race that is not its own is not heard in that race again.
    /// Computer drivers need none. `onEnded` is called exactly once, also if the race expires or its players
    /// leave. Throws std::invalid_argument for a setup that cannot be raced. A player without an IPv4
    /// address, whose link has gone, is not waited for.
    RaceTicket Start(const RaceSetup& setup, const std::vector<std::string>& addresses, OnEnded onEnded);

    /// The player of that match and participant index has gone: its seat is heard no more. When all have
    /// gone, a race that nobody had joined expires, as does a training race, and any other is run out at once
    /// and settled as if its players' links had gone. Does nothing for a match that has ended.
    void Leave(int matchID, std::size_t participant);
    /// Races that are waiting for their players, running, or being told of their end; not those that expired
    /// or are being run out.
    std::size_t count() const;
    const RaceLimits& limits() const;

    /// Reads what has arrived and brings every race up to the clock. While `busy`, call it about every 5 ms:
    /// one call catches up half a second at most, and steps each race that is due once and then goes on
    /// only while `stepTime` seconds of real time last, so that the links are served however many races
    /// there are. A race that has been behind the clock for a second expires.
    /// An exception from an `onEnded` passes through; that race then ends without a payout.
    void Poll(double stepTime);
    bool busy() const;

    void SetLinkFaults(const LinkFaults& faults);
    /// Datagrams sent to players so far, and those that have come from anyone, for a test to wait for.
    std::uint64_t sentCount() const;
    std::uint64_t receivedCount() const;
    /// The same, for the players whose datagrams come from that port.
    std::uint64_t sentCount(std::uint16_t port) const;
    std::uint64_t receivedCount(std::uint16_t port) const;

    /// Sees every frame that a race sends, as it is before the link's faults, so that a test can tell what
    /// each player should have seen. Replaces the one before; an empty one sees nothing.
    using Witness = std::function<void(const StateFrame& frame, const PhysicsSnapshot& cars)>;
    void SetWitness(Witness witness);

private:
    class Host;

    std::unique_ptr<Host> host_;
};

/// Runs a race of computer drivers to its end at once, without a socket. Throws as `RaceServer::Start` does.
RaceOutcome SimulateRace(const CardCatalogue& cards, const CarCatalogue& cars, const RaceSetup& setup);

}  // namespace Tavro::Server
