#include <gtest/gtest.h>

#include "rules/race/server_socket_address.h"
#include "tests/server/support/bare_client.h"
#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

TEST(Matchmaking, TwoWaitingPlayersRaceEachOtherAndAgreeOnTheResult) {
    ManualClock clock;
    TestServer server(clock);
    server.SeedNextPlayer(players::Rookie().Named("Ann").WithRating(100));
    server.SeedNextPlayer(players::Rookie().Named("Bob").WithRating(100));
    WireClient ann(server);
    WireClient bob(server);
    ann.SignUp();
    bob.SignUp();

    ann.Command("race.mmr.create");
    clock.Advance(4);
    bob.Command("race.mmr.create");
    // Each is told the other's seat; Ann's is not the default, so that a seat under another key shows.
    const Json annsMatch = ann.TakeEvents("race.claim.matched").at(0);
    EXPECT_EQ(annsMatch["opponent"]["player"].GetString("n"), "Bob");
    EXPECT_EQ(annsMatch.GetInt("oi"), 1);
    EXPECT_EQ(bob.TakeEvents("race.claim.matched").at(0).GetInt("oi"), 0);

    clock.Advance(2);
    const auto join = [&](WireClient& client) {
        const Json started = client.TakeEvents("race.match.started").at(0);
        return BareClient(clock, ServerSocketAddress::Parse(started.GetString("address")).port,
                          static_cast<std::uint16_t>(started.GetInt("session")));
    };
    BareClient annsCar = join(ann);
    BareClient bobsCar = join(bob);
    annsCar.shiftAt = 4500;
    for (int frame = 0; frame < 35 * 60; ++frame) {
        clock.Advance(1.0 / 60);
        server.Poll();
        annsCar.Update();
        bobsCar.Update();
    }

    ASSERT_EQ(annsCar.frame.stateID, RaceStateID::ended_mmr);
    EXPECT_EQ(annsCar.frame.results, bobsCar.frame.results);
    EXPECT_TRUE(bobsCar.frame.results[1].winner);
    EXPECT_EQ(ann.TakeEvents("player.rating.changed").at(0).GetInt("r"),
              100 + annsCar.frame.rewards[0].rating);
    EXPECT_EQ(bob.TakeEvents("player.rating.changed").at(0).GetInt("r"), 130);
    EXPECT_EQ(bob.TakeEvents("player.chest.place").size(), 1u);
    EXPECT_TRUE(ann.TakeEvents("player.chest.place").empty());
}

// Bob tries every other session the moment that the race is announced, before Ann has connected.
TEST(Matchmaking, AnOpponentWhoTriesEverySessionIsNotHeardAndTheOtherRacesAlone) {
    ManualClock clock;
    TestServer server(clock);
    server.SeedNextPlayer(players::Rookie().Named("Ann").WithRating(100));
    server.SeedNextPlayer(players::Rookie().Named("Bob").WithRating(100));
    WireClient ann(server, "127.0.0.2");
    WireClient bob(server, "127.0.0.3");
    ann.SignUp();
    bob.SignUp();
    ann.Command("race.mmr.create");
    bob.Command("race.mmr.create");
    clock.Advance(2);
    const Json annsStart = ann.TakeEvents("race.match.started").at(0);
    const Json bobsStart = bob.TakeEvents("race.match.started").at(0);
    const std::uint16_t port = ServerSocketAddress::Parse(annsStart.GetString("address")).port;
    const auto bobsSession = static_cast<std::uint16_t>(bobsStart.GetInt("session"));

    BareClient bobsCar(clock, port, bobsSession, "127.0.0.3");
    bobsCar.Update();
    server.Poll();
    for (int session = 1; session <= 0xFFFF; ++session) {
        if (session != bobsSession) {
            BufferWriter writer;
            RaceRequest{RequestCode::connecting, static_cast<std::uint16_t>(session), kConnectPayload}.Write(
                writer);
            bobsCar.link.Send(bobsCar.server, writer.bytes());
        }
        // Within what the socket holds.
        if (session % 128 == 0) {
            server.Poll();
        }
    }
    BareClient annsCar(clock, port, static_cast<std::uint16_t>(annsStart.GetInt("session")), "127.0.0.2");
    for (int frame = 0; frame < 35 * 60; ++frame) {
        clock.Advance(1.0 / 60);
        server.Poll();
        annsCar.Update();
        bobsCar.Update();
    }

    ASSERT_EQ(annsCar.frame.stateID, RaceStateID::ended_mmr);
    EXPECT_GT(annsCar.cars[0].activeGear, 1);
    EXPECT_TRUE(annsCar.frame.results[0].winner);
    EXPECT_EQ(annsCar.cars[1].activeGear, 1) << "Bob's controls were heard";
    EXPECT_EQ(ann.TakeEvents("player.rating.changed").at(0).GetInt("r"), 130);
    EXPECT_LT(bob.TakeEvents("player.rating.changed").at(0).GetInt("r"), 100);
}

}  // namespace
}  // namespace Tavro::Server
