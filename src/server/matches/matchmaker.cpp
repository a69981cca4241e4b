/*
 * Claims wait in `unmatched_` until they are due, are announced and moved to `matched_`, and leave
 * that list when their race starts. `Poll` drives both steps. Within a match, the index of a
 * claimant is also that of its racer and of its seat, so both vectors must grow in step. Players
 * hear of progress through pushes of the world, and a race reports back later through the callback
 * that `Start` hands to the race server.
 */
#include "server/matches/matchmaker.h"

#include <algorithm>

#include "rules/protocol/race_events.h"
#include "rules/race/server_socket_address.h"
#include "server/matches/rivals.h"
#include "server/world/clans.h"
#include "server/world/garage.h"

namespace Tavro::Server {
namespace {

// In seconds.
constexpr double kSearchTimeAlone = 1.5;
// Applies when more than one player is online, since a second claim may then come in time to be
// paired.
constexpr double kSearchTimeInCompany = 6;
/// For the lobby to show the opponent.
constexpr double kLobbyTime = 2;

// `Announce` describes an opponent with this too, under the ID 0. Computer drivers must also be
// among the world's players, or `at` throws.
Json DescribeClaim(const World& world, const Racer& racer, int claimID) {
    const Player& player = world.players().at(racer.id);
    Json claim = Json::Map{{"id", claimID},
                           {"player", Json::Map{{"n", player.name}, {"r", player.rating}}},
                           {"deck", racer.loadout.deck.ToJSON()},
                           {"car", DescribeCar(racer.loadout)}};
    if (const Clan* clan = world.ClanOf(racer.id)) {
        claim["clan"] = ClanTitle(clan);
    }
    return claim;
}

Json DescribeComponents(const Match& match) {
    Json components = Json::ListOf(match.rules, [](const MatchRule& rule) { return rule.ToJSON(); });
    if (match.kind == RaceKind::series) {
        components.Append(MatchRule{MatchComponentId::SoloReward}.ToJSON());
    }
    return Json::Map{{"comps", components}};
}

}  // namespace

Matchmaker::Matchmaker(World& world, const Clock& clock, RaceServer& races)
    : world_(world), clock_(clock), races_(races) {}

Json Matchmaker::Claim(Match match, std::string_view host, std::string_view peer) {
    Leave(match.racers.front().id);
    Pending& pending = unmatched_.emplace_back(Pending{
        std::move(match), {{++lastClaimID_, std::string(host), std::string(peer)}}, clock_.monotonicTime()});
    // Other claims are due at the next poll. At clock 100, a lone rated claim falls due at 106
    // with two players online, and at 101.5 with one.
    if (pending.isSearching()) {
        pending.due += world_.online().size() > 1 ? kSearchTimeInCompany : kSearchTimeAlone;
    }
    return DescribeClaim(world_, pending.match.racers.front(), lastClaimID_);
}

void Matchmaker::Leave(PlayerID player) {
    Withdraw(player);
    for (Pending& pending : matched_) {
        for (std::size_t i = 0; i < pending.claimants.size(); ++i) {
            pending.claimants[i].left = pending.claimants[i].left || pending.match.racers[i].id == player;
        }
    }
    // If one of two claimants has left, the match stays for the other.
    std::erase_if(matched_, [](const Pending& pending) {
        return std::ranges::all_of(pending.claimants, &Claimant::left);
    });
    // Extracting the seat makes a second call do nothing to that race.
    if (const auto seat = racing_.extract(player)) {
        races_.Leave(seat.mapped().matchID, seat.mapped().participant);
    }
}

// Each unmatched claim counts as a race of its own, though two may yet become one. With a limit of
// 10, 6 races, 2 unmatched and 1 matched leave room; one more claim does not.
bool Matchmaker::HasRoom() const {
    return races_.count() + unmatched_.size() + matched_.size() <
           static_cast<std::size_t>(races_.limits().races);
}

// Looking at the first racer is enough: a pair is due at once, so it leaves `unmatched_` in the
// poll that forms it.
bool Matchmaker::Withdraw(PlayerID player) {
    return std::erase_if(unmatched_,
                         [&](const Pending& each) { return each.match.racers.front().id == player; }) > 0;
}

void Matchmaker::Poll() {
    // Pairing comes first, so that two claims whose time has run out together meet each other and
    // not a computer driver.
    PairPlayers();
    for (Pending& pending : TakeDue(unmatched_)) {
        if (pending.isSearching()) {
            pending.match.racers.push_back(DrawRival(world_, pending.match.racers.front()));
        }
        Announce(std::move(pending));
    }
    for (const Pending& pending : TakeDue(matched_)) {
        Start(pending);
    }
}

void Matchmaker::PairPlayers() {
    // Two searching claims guarantee that both finds below succeed. Of claims A, B and C, A takes
    // in B and no longer searches, so C is left alone and the loop ends.
    while (std::ranges::count_if(unmatched_, &Pending::isSearching) >= 2) {
        const auto first = std::ranges::find_if(unmatched_, &Pending::isSearching);
        const auto second = std::ranges::find_if(first + 1, unmatched_.end(), &Pending::isSearching);
        first->match.racers.push_back(second->match.racers.front());
        first->claimants.push_back(second->claimants.front());
        first->due = clock_.monotonicTime();
        // Erased last: `second` has been copied from by now, and `first` stands before it and
        // stays valid.
        unmatched_.erase(second);
    }
}

void Matchmaker::Announce(Pending pending) {
    const Match& match = pending.match;
    for (std::size_t i = 0; i < pending.claimants.size(); ++i) {
        Protocol::ClaimMatched matched{.claim = pending.claimants[i].claimID,
                                       .components = DescribeComponents(match)};
        if (match.racers.size() > 1) {
            // Swaps 0 and 1, so a match may have two racers at most.
            matched.opponentIndex = static_cast<int>(1 - i);
            matched.opponent = DescribeClaim(world_, match.racers[1 - i], 0);
        }
        world_.Push(match.racers[i].id, matched);
    }
    const bool hasLobby = match.kind == RaceKind::rating || match.kind == RaceKind::championship;
    pending.due = clock_.monotonicTime() + (hasLobby ? kLobbyTime : 0);
    matched_.push_back(std::move(pending));
}

void Matchmaker::Start(const Pending& pending) {
    const Match& match = pending.match;
    const RaceSetup setup = SetupOf(match, world_.random().Next());
    std::vector<std::string> peers;
    // Without an address, the seat of one who has left is not waited for.
    std::ranges::transform(pending.claimants, std::back_inserter(peers),
                           [](const Claimant& claimant) { return claimant.left ? "" : claimant.peer; });
    // The callback runs after `pending` is gone, so it holds its own copy of the match.
    const RaceTicket ticket =
        races_.Start(setup, peers, [&world = world_, match](const RaceOutcome& outcome) {
            RacePayout payout;
            // A race that has been run cannot be refused: without room its outcome waits in memory for the
            // disk.
            world.Transaction([&] { payout = Settle(world, match, outcome); },
                              World::Durability::whenThereIsRoom);
            return payout;
        });
    for (std::size_t i = 0; i < pending.claimants.size(); ++i) {
        const Claimant& claimant = pending.claimants[i];
        if (claimant.left) {
            continue;
        }
        // Replaces the seat of an earlier race, so `Leave` acts on the latest.
        racing_[match.racers[i].id] = {ticket.matchID, i};
        const ServerSocketAddress address{.ip4 = claimant.host, .ip6 = "::", .port = races_.port()};
        world_.Push(match.racers[i].id, Protocol::MatchStarted{.claim = claimant.claimID,
                                                               .match = ticket.matchID,
                                                               .session = ticket.sessions.at(i),
                                                               .address = address.ToString()});
    }
}

std::vector<Matchmaker::Pending> Matchmaker::TakeDue(std::vector<Pending>& list) const {
    // Read once, so that the copying and the erasing agree on what is due.
    const double now = clock_.monotonicTime();
    const auto isDue = [now](const Pending& pending) { return pending.due <= now; };
    std::vector<Pending> due;
    std::ranges::copy_if(list, std::back_inserter(due), isDue);
    std::erase_if(list, isDue);
    return due;
}

}  // namespace Tavro::Server
