/*
 * Hosts many races on one UDP link and moves them all from a single Poll. Start builds a race,
 * gives its human players random session ids and lists it; Poll then routes datagrams to races by
 * session, steps the races and drops those that are done. RaceServer only forwards to Host, which
 * holds the state. SimulateRace needs none of this and steps a bare Race in a loop.
 */
#include "server/race/race_server.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <list>
#include <stdexcept>

#include <asio/ip/address_v4.hpp>
#include <sodium.h>

#include "core/clock.h"
#include "server/race/hosted_race.h"

namespace Tavro::Server {
namespace {

/// Leaves most session ids unused, so that a free one is found at once and a used one is hard to guess.
constexpr std::size_t kMaxRaces = 1024;

using WorkClock = std::chrono::steady_clock;

/// A player whose link went before the race was set up has no address to race from: 0.0.0.0, which no
/// datagram comes from, so its seat is never heard and the race goes on without it.
std::uint32_t AddressOf(const std::vector<std::string>& addresses, std::size_t participant) {
    // A list that is too short and text that is not an IPv4 address both end at kNoAddress; this
    // overload reports an error instead of throwing.
    if (participant < addresses.size()) {
        std::error_code error;
        const asio::ip::address_v4 address = asio::ip::make_address_v4(addresses[participant], error);
        if (!error) {
            return address.to_uint();
        }
    }
    return HostedRace::kNoAddress;
}

}  // namespace

// Owns the link and the races. The races refer to link_ and witness_, which are declared before
// races_ and so are destroyed after them.
class RaceServer::Host {
public:
    Host(const CardCatalogue& cards, const CarCatalogue& cars, const Clock& clock, const std::string& host,
         std::uint16_t port, const RaceLimits& limits)
        : cards_(cards), cars_(cars), clock_(clock), limits_(limits), link_(clock, host, port) {
        // A positive result means that the library was already initialised, so only a negative one
        // is a failure.
        if (sodium_init() < 0) {
            throw std::runtime_error("There is no source of random numbers");
        }
    }

    UdpLink& link() { return link_; }
    RaceServer::Witness witness_;
    // Unlike count, this includes races that are winding up, which still need polling until they
    // are done.
    bool busy() const { return !races_.empty(); }
    const RaceLimits& limits() const { return limits_; }

    std::size_t count() const {
        return std::ranges::count_if(races_, [](const HostedRace& race) { return !race.isWindingUp(); });
    }

    void Leave(int matchID, std::size_t participant) {
        const auto found = std::ranges::find(races_, matchID, &HostedRace::matchID);
        if (found != races_.end()) {
            found->Leave(participant);
        }
    }

    RaceTicket Start(const RaceSetup& setup, const std::vector<std::string>& addresses, OnEnded onEnded) {
        // A limit above 1024 is cut to 1024. Races winding up do not count, so new ones may start
        // beside them.
        if (count() >= std::min(kMaxRaces, static_cast<std::size_t>(limits_.races))) {
            throw std::runtime_error("The race server is full");
        }
        // Built first, so that a setup that throws uses up no match id.
        Race race(cards_, cars_, setup);
        RaceTicket ticket{++lastMatchID_};
        std::array<std::uint32_t, 2> seatAddresses{};
        for (std::size_t participant = 0; participant < setup.entrants.size(); ++participant) {
            if (!setup.entrants[participant].skill) {
                seatAddresses.at(participant) = AddressOf(addresses, participant);
                // This race is not in races_ yet, so RaceOf cannot see the first player's session
                // and it is passed along. While that is still 0 it excludes nothing, as 0 is never
                // drawn.
                ticket.sessions.at(participant) = UnusedSession(ticket.sessions.front());
            }
        }
        // The race keeps a reference to witness_, so a later SetWitness also reaches races already
        // open.
        races_.emplace_back(std::move(race), setup.kind, ticket, seatAddresses, std::move(onEnded), link_,
                            clock_.monotonicTime(), witness_);
        return ticket;
    }

    void Poll(double stepTime) {
        link_.Poll([this](const Peer& from, Bytes datagram) {
            const std::optional<RaceRequest> request = RaceRequest::Read(datagram);
            if (HostedRace* race = request ? RaceOf(request->sessionID) : nullptr) {
                race->Receive(from, *request);
            }
        });
        // Read once, after the datagrams, so that all races are measured against the same moment;
        // steps that fall due during this call wait for the next.
        const double now = clock_.monotonicTime();
        for (HostedRace& race : races_) {
            race.Resume(now);
        }
        StepInTurn(now, stepTime);
        for (HostedRace& race : races_) {
            race.KeepPace(now);
        }
        races_.remove_if([](const HostedRace& race) { return race.done(); });
    }

private:
    /// A step of each race that is due, and again, until none is due or the time is spent; so races that fall
    /// behind do so together.
    void StepInTurn(double now, double stepTime) {
        const auto deadline = WorkClock::now() + std::chrono::duration_cast<WorkClock::duration>(
                                                     std::chrono::duration<double>(stepTime));
        for (bool stepped = true; stepped;) {
            stepped = false;
            for (HostedRace& race : races_) {
                // StepIfDue stands on the left so that it is called for every race; the other way
                // round, one step taken would skip the rest of the round.
                stepped = race.StepIfDue(now) || stepped;
            }
            // Checked only after a whole round, so each race that is due gets a step even if
            // stepTime is 0.
            if (WorkClock::now() >= deadline) {
                return;
            }
        }
    }

    HostedRace* RaceOf(std::uint16_t session) {
        const auto found = std::ranges::find_if(
            races_, [session](const HostedRace& race) { return race.HasSession(session); });
        return found != races_.end() ? &*found : nullptr;
    }

    std::uint16_t UnusedSession(std::uint16_t promised) {
        for (;;) {
            // Draws from 0 to 65,534 and adds one, so a session is never 0, the mark of a computer
            // driver.
            const auto session = static_cast<std::uint16_t>(
                1 + randombytes_uniform(std::numeric_limits<std::uint16_t>::max()));
            if (session != promised && !RaceOf(session)) {
                return session;
            }
        }
    }

    const CardCatalogue& cards_;
    const CarCatalogue& cars_;
    const Clock& clock_;
    RaceLimits limits_;
    UdpLink link_;
    // A list, because an `onEnded` may start the next race while they are being stepped.
    std::list<HostedRace> races_;
    int lastMatchID_ = 0;
};

RaceServer::RaceServer(const CardCatalogue& cards, const CarCatalogue& cars, const Clock& clock,
                       const std::string& host, std::uint16_t port, const RaceLimits& limits)
    : host_(std::make_unique<Host>(cards, cars, clock, host, port, limits)) {}

// Defined here because unique_ptr can delete Host only where it is a complete type.
RaceServer::~RaceServer() = default;

std::uint16_t RaceServer::port() const {
    return host_->link().port();
}

RaceTicket RaceServer::Start(const RaceSetup& setup, const std::vector<std::string>& addresses,
                             OnEnded onEnded) {
    return host_->Start(setup, addresses, std::move(onEnded));
}

void RaceServer::Leave(int matchID, std::size_t participant) {
    host_->Leave(matchID, participant);
}

std::size_t RaceServer::count() const {
    return host_->count();
}

const RaceLimits& RaceServer::limits() const {
    return host_->limits();
}

void RaceServer::Poll(double stepTime) {
    host_->Poll(stepTime);
}

bool RaceServer::busy() const {
    return host_->busy();
}

void RaceServer::SetLinkFaults(const LinkFaults& faults) {
    host_->link().SetFaults(faults);
}

std::uint64_t RaceServer::sentCount() const {
    return host_->link().transmittedCount();
}

std::uint64_t RaceServer::receivedCount() const {
    return host_->link().arrivedCount();
}

std::uint64_t RaceServer::sentCount(std::uint16_t port) const {
    return host_->link().transmittedCount(port);
}

std::uint64_t RaceServer::receivedCount(std::uint16_t port) const {
    return host_->link().arrivedCount(port);
}

void RaceServer::SetWitness(Witness witness) {
    host_->witness_ = std::move(witness);
}

RaceOutcome SimulateRace(const CardCatalogue& cards, const CarCatalogue& cars, const RaceSetup& setup) {
    Race race(cards, cars, setup);
    // Without this the race would stay waiting for its players and the loop would never end; once
    // running, it is cut off at kTimeLimit at the latest.
    race.BeginCountdown();
    while (!race.over()) {
        race.Step();
    }
    return race.outcome();
}

}  // namespace Tavro::Server
