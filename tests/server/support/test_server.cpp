#include "tests/server/support/test_server.h"

#include "framework/net/connection.h"
#include "server/matches/rivals.h"
#include "server/race/race_server.h"
#include "server/world/garage.h"

namespace Tavro::Server {

TestServer::TestServer(const Clock& clock, ServerOptions options)
    : clock_(clock), options_(std::move(options)) {
    options_.seed = options_.seed.value_or(1);
    ComeUp();
}

void TestServer::Poll() {
    if (server_) {
        server_->Poll();
    }
}

bool TestServer::QuietWith(const YarroSDK::Connection& game) const {
    if (game.connectionState() == YarroSDK::ConnectionState::connecting) {
        return false;
    }
    if (!game.isConnected()) {
        return true;
    }
    const auto traffic = server_ ? server_->newestLinkTraffic() : std::nullopt;
    return traffic && traffic->received == game.sentBytes() && traffic->sent == game.receivedBytes();
}

void TestServer::GoDown() {
    server_.reset();
}

void TestServer::ComeUp() {
    server_.emplace(options_, clock_, static_cast<Interference*>(this));
    options_.port = server_->port();
}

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
    const Match match{.racers = {racer, DrawRival(world(), racer)}};
    RaceSetup setup = SetupOf(match, world().random().Next());
    setup.entrants.front().skill = skill;
    const RaceOutcome outcome = SimulateRace(catalogue.cards, catalogue.cars, setup);
    RacePayout payout;
    world().Transaction([&] { payout = Settle(world(), match, outcome); });
    return payout.rewards.front();
}

void TestServer::AlterNext(std::string name, std::function<void(Json&)> alter) {
    alterations_.emplace(std::move(name), std::move(alter));
}

void TestServer::DelayNext(std::string name, double seconds) {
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

ApiSystemResponceCode TestServer::Admit(std::string_view method) {
    return RefusesCommand(method) ? ApiSystemResponceCode::error_internal : forcedStatus_;
}

bool TestServer::RefusesCommand(std::string_view name) {
    const auto refusal = refusals_.find(name);
    if (refusal == refusals_.end()) {
        return false;
    }
    refusals_.erase(refusal);
    return true;
}

void TestServer::Answering(std::string_view name, Json& result) {
    ++answered_[std::string(name)];
    if (const auto next = alterations_.lower_bound(name); next != alterations_.end() && next->first == name) {
        alterations_.extract(next).mapped()(result);
    }
}

}  // namespace Tavro::Server
