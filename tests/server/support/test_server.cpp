/*
 * Runs the real server inside a test and lets the test disturb it. GoDown, GoDownFor and ComeUp
 * swap the server for a bare bound socket or an impostor and back, all on one port, and Poll steps
 * whichever is there. The server calls back through Interference, where the queued seeds, refusals
 * and alterations are used up one at a time as sessions and requests come in. Changes to the world
 * from the test's side go through its Transaction.
 */
#include "tests/server/support/test_server.h"

#include <cerrno>
#include <system_error>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "framework/net/connection.h"
#include "server/matches/rivals.h"
#include "server/race/race_server.h"
#include "server/world/garage.h"

namespace Tavro::Server {

TestServer::TestServer(const Clock& clock, ServerOptions options)
    : clock_(clock), options_(std::move(options)) {
    // A fixed seed unless the options bring one, so that runs repeat the same chances.
    options_.seed = options_.seed.value_or(1);
    ComeUp();
}

void TestServer::Poll() {
    if (server_) {
        server_->Poll();
    }
    if (impostor_) {
        impostor_->Poll();
    }
}

// Compares the byte counts of both ends. If the game has sent 300 bytes and the server's newest
// link has received 200, then 100 are still under way and the answer is false. While the game
// still believes in a link that the other side no longer has, there is no traffic to compare, and
// the answer is false as well.
bool TestServer::QuietWith(const YarroSDK::Connection& game) const {
    if (game.connectionState() == YarroSDK::ConnectionState::connecting) {
        return false;
    }
    if (!game.isConnected()) {
        return true;
    }
    const auto traffic = server_     ? server_->newestLinkTraffic()
                         : impostor_ ? impostor_->newestLinkTraffic()
                                     : std::nullopt;
    return traffic && traffic->received == game.sentBytes() && traffic->sent == game.receivedBytes();
}

TestServer::~TestServer() {
    impostor_.reset();
    ReleasePort();
}

void TestServer::GoDown() {
    server_.reset();
    KeepPort();
}

void TestServer::GoDownFor(Impostor::Misbehaviour misbehaviour) {
    GoDown();
    impostor_ = std::make_unique<Impostor>(options_.address, options_.port, misbehaviour);
}

void TestServer::ComeUp() {
    // The impostor listens on the port, so it has to go before the server takes its place.
    impostor_.reset();
    // Both allow the address to be reused, and the keeper does not listen, so the server can bind beside it.
    server_.emplace(options_, clock_, static_cast<Interference*>(this));
    ++starts_;
    // Read back from the server, which may have been asked for any free port; the next start then
    // uses the same one.
    options_.port = server_->port();
    // Let go only now that the server holds the port, so that there is no moment when nobody does.
    ReleasePort();
}

// Tests run side by side, and a port that is let go may be handed to another test's server that asks for any
// free one; the game would then meet that server's players. The system hands out no port that a socket holds.
// The address may be reused, because the links just closed leave the port in TIME_WAIT.
void TestServer::KeepPort() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(options_.port));
    if (inet_pton(AF_INET, options_.address.c_str(), &address.sin_addr) != 1) {
        throw std::invalid_argument("The test server's address is not IPv4: " + options_.address);
    }
    portKeeper_ = socket(AF_INET, SOCK_STREAM, 0);
    const int reuse = 1;
    if (portKeeper_ < 0 || setsockopt(portKeeper_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(portKeeper_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Saved before ReleasePort, whose close may overwrite errno.
        const int error = errno;
        ReleasePort();
        throw std::system_error(error, std::generic_category(), "Cannot keep the port of the test server");
    }
}

void TestServer::ReleasePort() {
    if (portKeeper_ >= 0) {
        close(portKeeper_);
        portKeeper_ = -1;
    }
}

// Id 0 stands for the highest id, but no lower than the first human one. With no human player yet,
// the lookup fails instead of giving a computer driver.
const Player& TestServer::player(PlayerID id) {
    return world().players().at(id != 0 ? id
                                        : std::max(world().players().rbegin()->first, World::kFirstHumanID));
}

void TestServer::Edit(const players::Seed::Change& change, PlayerID id) {
    world().Transaction([&] { change(world(), world().Edit(player(id).id)); });
}

CurrentRaceReward TestServer::PlayRatedRace(float skill, PlayerID id) {
    const Catalogue& catalogue = world().catalogue();
    const Racer racer{player(id).id, LoadoutOf(catalogue, player(id), player(id).garage.activeCar)};
    // The player is listed first, which is why the skill goes to the front entrant and the front
    // reward is returned.
    const Match match{.racers = {racer, DrawRival(world(), racer)}};
    RaceSetup setup = SetupOf(match, world().random().Next());
    setup.entrants.front().skill = skill;
    const RaceOutcome outcome = SimulateRace(catalogue.cards, catalogue.cars, setup);
    RacePayout payout;
    // The payout is declared outside and filled by the transaction, so that it outlives it.
    world().Transaction([&] { payout = Settle(world(), match, outcome); });
    return payout.rewards.front();
}

// With 100 bytes of room, a write of 60 leaves 40; one of 50 is then refused and takes nothing,
// and one of 30 still fits.
bool TestServer::DiskHasRoomFor(std::size_t bytes) {
    if (diskRoom_ && bytes > *diskRoom_) {
        return false;
    }
    if (diskRoom_) {
        *diskRoom_ -= bytes;
    }
    return true;
}

void TestServer::AlterNext(std::string name, std::function<void(Json&)> alter) {
    alterations_.emplace(std::move(name), std::move(alter));
}

void TestServer::DelayNext(std::string name, double seconds) {
    // The delay is counted from the moment the answer is made, not from this call. It rides on an
    // alteration that leaves the result as it is, so it takes its turn among the alterations of
    // that name.
    AlterNext(std::move(name), [this, seconds](Json&) { heldUntil_ = clock_.monotonicTime() + seconds; });
}

void TestServer::PlayerCreated(World& world, Player& player) {
    if (!seeds_.empty()) {
        seeds_.front().Apply(world, player);
        seeds_.pop_front();
        // What the seed has pushed is in the full state already.
        world.TakeEvents();
    }
}

// A refusal wins over the forced status and is used up by it; the forced status stays until it is
// changed.
ApiSystemResponceCode TestServer::Admit(std::string_view method) {
    return RefusesCommand(method) ? ApiSystemResponceCode::error_internal : forcedStatus_;
}

bool TestServer::RefusesCommand(std::string_view name) {
    const auto refusal = refusals_.find(name);
    if (refusal == refusals_.end()) {
        return false;
    }
    // Erases by iterator, which removes one entry. Erasing by name would drop every refusal queued
    // under it, and two RefuseNext calls are to refuse two requests.
    refusals_.erase(refusal);
    return true;
}

void TestServer::Answering(std::string_view name, Json& result) {
    ++answered_[std::string(name)];
    // Equal names keep the order they were added in, and lower_bound finds the oldest, which find
    // does not promise.
    if (const auto next = alterations_.lower_bound(name); next != alterations_.end() && next->first == name) {
        // Taken out of the map before it runs, so the function may itself queue another alteration
        // of the same name.
        alterations_.extract(next).mapped()(result);
    }
}

}  // namespace Tavro::Server
