#pragma once

#include <optional>
#include <vector>

#include "server/race/race.h"
#include "server/race/udp_link.h"

namespace Tavro::Server {

/// A race with its players: it keeps the race up with the clock, takes their requests and sends them its
/// frames.
class HostedRace {
public:
    /// `link` and `witness` outlive it. `addresses` are those of the players, by participant index.
    HostedRace(Race race, RaceKind kind, const RaceTicket& ticket,
               const std::array<std::uint32_t, 2>& addresses, RaceServer::OnEnded onEnded, UdpLink& link,
               double now, const RaceServer::Witness& witness);

    bool HasSession(std::uint16_t session) const;
    /// A session belongs to the peer that first connects with it from its player's address. Requests from any
    /// other are dropped, and a player whose address names another's session is heard no more.
    void Receive(const Peer& from, const RaceRequest& request);
    void AdvanceTo(double now);
    /// There is nothing more to tell the players.
    bool done() const;

    /// The address of a seat whose player has none; nothing is ever received from it.
    static constexpr std::uint32_t kNoAddress = 0;

private:
    struct Seat {
        std::size_t participant = 0;
        std::uint16_t session = 0;
        /// The player's, as the game server knows it.
        std::uint32_t address = 0;
        std::optional<Peer> peer;
        bool acknowledged = false;
        /// Its address has tried to take a seat that is not its own.
        bool isDeaf = false;
    };

    void Step();
    void LeaveLobbyIfDue();
    void Greet(const Seat& seat);
    void SendFrame(const Seat& seat);
    void WriteFrame(BufferWriter& writer) const;

    Race race_;
    RaceKind kind_;
    std::vector<Seat> seats_;
    RaceServer::OnEnded onEnded_;
    UdpLink& link_;
    const RaceServer::Witness& witness_;
    double nextStepTime_;
    RacePayout payout_;
    int stepsSinceEnd_ = 0;
    int stepsAtRest_ = 0;
};

}  // namespace Tavro::Server
