#pragma once

#include "server/matches/match.h"
#include "server/race/race_server.h"

namespace Tavro::Server {

/// Takes players from a claim to a running race. The game needs the claim's answer, then its match, then the
/// start, so the last two come only from `Poll`. A poll does all that is due by the clock: a match without a
/// lobby starts in the poll that announces it.
class Matchmaker {
public:
    Matchmaker(World& world, const Clock& clock, RaceServer& races);

    /// A rated match with one racer waits for another player, and then gets a computer driver; any other is
    /// complete. Returns the new claim as the game reads it. `host` is the server's address as the player
    /// reaches it, and `peer` the player's own. Call `Leave` and `HasRoom` first.
    Json Claim(Match match, std::string_view host, std::string_view peer);
    /// Ends what the player holds, so that it holds one claim or race at most: its claim is withdrawn, a
    /// match that waits for it alone is dropped, and in a race it is waited for no more. The game claims only
    /// for a race that it has just opened, so what it held before has been left.
    void Leave(PlayerID player);
    /// Whether a new claim would not take the race server past its limit.
    bool HasRoom() const;
    /// False if the player has no claim that is still unmatched.
    bool Withdraw(PlayerID player);
    void Poll();

private:
    struct Claimant {
        int claimID = 0;
        /// Where this player reaches the race server.
        std::string host;
        /// The only address from which this player may take its seat.
        std::string peer;
        /// Has claimed again since: its seat is not waited for.
        bool left = false;
    };

    struct Pending {
        Match match;
        /// By participant index; computer drivers come last and have none.
        std::vector<Claimant> claimants;
        double due = 0;

        bool isSearching() const { return match.kind == RaceKind::rating && match.racers.size() == 1; }
    };

    void PairPlayers();
    void Announce(Pending pending);
    void Start(const Pending& pending);
    /// Removes and returns those whose time has come.
    std::vector<Pending> TakeDue(std::vector<Pending>& list) const;

    World& world_;
    const Clock& clock_;
    RaceServer& races_;
    struct Seat {
        int matchID = 0;
        std::size_t participant = 0;
    };

    std::vector<Pending> unmatched_;
    std::vector<Pending> matched_;
    /// Each player's latest race; one that has ended since stays until the next.
    std::map<PlayerID, Seat> racing_;
    int lastClaimID_ = 0;
};

}  // namespace Tavro::Server
