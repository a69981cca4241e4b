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

    int matchID() const { return matchID_; }
    bool HasSession(std::uint16_t session) const;
    /// A session belongs to the peer that first connects with it from its player's address. Requests from any
    /// other are dropped, and a player whose address names another's session is heard no more.
    void Receive(const Peer& from, const RaceRequest& request);
    /// That participant's player has gone. Once all have, a race that nobody had joined expires, as does a
    /// training race; any other is stepped without waiting for the clock, to its end and its payout.
    void Leave(std::size_t participant);
    /// After a pause of the server, the race goes on from half a second before `now`.
    void Resume(double now);
    /// One step, if one is due by `now` or nobody is left to race it; false if none was.
    bool StepIfDue(double now);
    /// After the steps of a poll: a race that has had steps due for a second ends at once, for it would never
    /// catch up; one that was still running expires.
    void KeepPace(double now);
    /// There is nothing more to tell the players.
    bool done() const;
    /// It expired, or is being run out for players who have all gone: it holds no place on the server.
    bool isWindingUp() const { return race_.outcome().expired || isUnattended_; }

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
    void TakeOutcome();
    void CloseBehind();
    void LeaveLobbyIfDue();
    void Greet(const Seat& seat);
    void SendFrame(const Seat& seat);
    void WriteFrame(BufferWriter& writer) const;

    Race race_;
    RaceKind kind_;
    int matchID_;
    std::vector<Seat> seats_;
    RaceServer::OnEnded onEnded_;
    UdpLink& link_;
    const RaceServer::Witness& witness_;
    double nextStepTime_;
    RacePayout payout_;
    int stepsSinceEnd_ = 0;
    int stepsAtRest_ = 0;
    /// Since when steps have been due at the end of every poll.
    std::optional<double> behindSince_;
    bool closed_ = false;
    /// Somebody took a seat, so the race has a result to settle even if all leave before the start.
    bool isJoined_ = false;
    bool isUnattended_ = false;
};

}  // namespace Tavro::Server
