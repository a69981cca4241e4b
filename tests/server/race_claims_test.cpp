#include <gtest/gtest.h>

#include "rules/race/server_socket_address.h"
#include "tests/server/support/bare_client.h"
#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

const Json kTestRace = Json::Map{{"length", 1}, {"type", 1}};

class RaceClaims : public testing::Test {
protected:
    explicit RaceClaims(ServerOptions options = {}) : server(clock, std::move(options)) {}

    /// Signs a player up, with silver for many test races.
    WireClient& Player() {
        server.SeedNextPlayer(players::Veteran().WithSilver(1000));
        WireClient& client = *clients.emplace_back(std::make_unique<WireClient>(server));
        client.SignUp();
        return client;
    }

    void Pass(double seconds, double step = 0.01) {
        for (double passed = 0; passed < seconds; passed += step) {
            clock.Advance(step);
            server.Poll();
        }
    }

    BareClient Join(const Json& started) {
        return {clock, ServerSocketAddress::Parse(started.GetString("address")).port,
                static_cast<std::uint16_t>(started.GetInt("session"))};
    }

    ManualClock clock;
    TestServer server;
    std::vector<std::unique_ptr<WireClient>> clients;
};

// A game claims only for the race that it has just opened, so whatever it held before has been left: after
// a lost link or a race given up, its new claim must be taken.
TEST_F(RaceClaims, AnAccountHoldsOnlyItsNewestClaimAndRacesIt) {
    WireClient& player = Player();
    int lastClaim = 0;
    for (int claim = 0; claim < 10; ++claim) {
        const Json answer = player.Command("race.test.create", kTestRace);
        ASSERT_TRUE(answer.TryGetJSON("claim")) << claim;
        lastClaim = answer["claim"].GetInt("id");
        Pass(0.1);
    }
    EXPECT_EQ(server.races().count(), 1u);
    EXPECT_EQ(server.player().silver, 1000 - 10 * 10);

    const std::vector<Json> started = player.TakeEvents("race.match.started");
    ASSERT_EQ(started.size(), 10u);
    EXPECT_EQ(started.back().GetInt("claim"), lastClaim);
    BareClient car = Join(started.back());
    car.solo = true;
    for (int frame = 0; frame < 35 * 100 && !IsEnded(car.frame.stateID); ++frame) {
        clock.Advance(0.01);
        server.Poll();
        car.Update();
    }
    EXPECT_TRUE(IsEnded(car.frame.stateID));
}

class CrowdedRaceClaims : public RaceClaims {
protected:
    CrowdedRaceClaims() : RaceClaims({.raceLimits = {.races = 2}}) {}
};

TEST_F(CrowdedRaceClaims, PastTheLimitAClaimIsRefusedForNothingUntilARaceEnds) {
    WireClient& ann = Player();
    WireClient& bob = Player();
    WireClient& cid = Player();
    EXPECT_TRUE(ann.Command("race.test.create", kTestRace).TryGetJSON("claim"));
    Pass(0.1);
    EXPECT_TRUE(bob.Command("race.test.create", kTestRace).TryGetJSON("claim"));

    const Json refused = cid.Command("race.test.create", kTestRace);
    EXPECT_EQ(refused.GetString("error"), "racesFull");
    EXPECT_EQ(refused.GetInt("aSlv"), 1000);
    EXPECT_EQ(cid.Command("race.mmr.create").GetString("error"), "racesFull");
    EXPECT_TRUE(ann.Command("race.test.create", kTestRace).TryGetJSON("claim")) << "its own race made way";

    // Nobody connects, so both races expire.
    Pass(25, 0.05);
    EXPECT_EQ(server.races().count(), 0u);
    EXPECT_TRUE(cid.Command("race.test.create", kTestRace).TryGetJSON("claim"));
}

// A race that its player has joined has a result, whether the player stays or claims again. Once nobody is
// left in it, it is run out at once and holds no place: a player who claims again, as the game does after a
// race that it lost touch with, is not refused for the race that it left.
TEST_F(CrowdedRaceClaims, ARaceLeftForANewClaimIsSettledAtOnceAndMakesWay) {
    WireClient& ann = Player();
    const int rating = server.player().rating;
    WireClient& bob = Player();
    ASSERT_TRUE(bob.Command("race.test.create", kTestRace).TryGetJSON("claim"));
    ann.Command("race.mmr.create");
    Pass(9);
    BareClient rated = Join(ann.TakeEvents("race.match.started").at(0));
    for (int poll = 0; poll < 50; ++poll) {
        clock.Advance(0.01);
        server.Poll();
        rated.Update();
    }
    ASSERT_TRUE(rated.connected);
    ASSERT_EQ(rated.frame.stateID, RaceStateID::waitPlayers)
        << "it has seen its rival, and leaves before the start";

    EXPECT_TRUE(ann.Command("race.test.create", kTestRace).TryGetJSON("claim"));
    Pass(0.1);
    EXPECT_LT(server.world().players().at(ann.id()).rating, rating) << "the rated race was lost";

    BareClient test = Join(ann.TakeEvents("race.match.started").at(0));
    test.solo = true;
    for (int poll = 0; poll < 10 * 100 && test.frame.stateID != RaceStateID::dragProcess; ++poll) {
        clock.Advance(0.01);
        server.Poll();
        test.Update();
    }
    ASSERT_EQ(test.frame.stateID, RaceStateID::dragProcess);
    EXPECT_TRUE(ann.Command("race.test.create", kTestRace).TryGetJSON("claim"))
        << "the race under way made way";
}

class SlowRaceClaims : public RaceClaims {
protected:
    /// Each poll steps every race once and no more, and does no more than one thing for the links.
    SlowRaceClaims() : RaceClaims({.pollTime = 0}) {}
};

TEST_F(SlowRaceClaims, ARaceThatFallsBehindEndsAndTheLinksAreServedMeanwhile) {
    WireClient& player = Player();
    player.Command("race.test.create", kTestRace);
    Pass(0.1);
    BareClient car = Join(player.TakeEvents("race.match.started").at(0));
    car.solo = true;
    for (int poll = 0; poll < 100; ++poll) {
        clock.Advance(0.01);
        server.Poll();
        car.Update();
    }
    ASSERT_TRUE(car.connected);
    ASSERT_EQ(server.races().count(), 1u) << "a race that keeps up goes on";

    const std::uint64_t heard = server.races().receivedCount();
    for (int poll = 0; poll < 60 && server.races().busy(); ++poll) {
        clock.Advance(0.05);
        car.SendControls();
        server.Poll();
        car.Update();
        ASSERT_EQ(StatusOf(player.Request("system.Ping")), ApiSystemResponceCode::success);
    }
    EXPECT_FALSE(server.races().busy());
    EXPECT_GT(server.races().receivedCount(), heard);
    car.Update();
    EXPECT_EQ(car.frame.stateID, RaceStateID::expired);
}

}  // namespace
}  // namespace Tavro::Server
