/*
 * Tests how the race link is made, kept and lost, and how a claim is cancelled or refused before
 * there is any link. The first test plays the race server itself with a bare UDP socket, so that
 * it decides about each datagram; the others use the real server with faults or altered answers.
 * Time passes only in steps of the manual clock, which lets timeouts be counted in updates, while
 * WaitFor waits for the sockets without moving that clock.
 */
#include <gmock/gmock.h>

#include "engine/time.h"
#include "race/client/race_client.h"
#include "race/client/race_connection.h"
#include "race/match/match_kinds.h"
#include "rules/race/race_request.h"
#include "rules/race/server_socket_address.h"
#include "server/race/race_server.h"
#include "tests/framework/support/loopback_socket.h"
#include "tests/race/support/race_model.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

TEST_F(RaceModel, TheLinkAsksEveryQuarterSecondGivesUpAfterTwoAndBreaksAfterThreeSilent) {
    StartAs(players::Veteran());
    const Ref<MMR_Match> match = MatchedWith(server, 1, {}, [&](auto done) { Serve(done); });
    LoopbackSocket peer = LoopbackSocket::Udp();
    const ServerSocketAddress address{LoopbackSocket::kAddress, "::1",
                                      static_cast<std::uint16_t>(peer.port())};

    // Nobody answers: a request at the first update and every fifteenth after, and failed at the 121st.
    const Ref<RaceClient> silent = Make<RaceClient>(*match);
    const Ref<RaceConnection> unanswered = Make<RaceConnection>(*silent, 7);
    std::vector<ConnectionState> states;
    unanswered->onStateChanged.Subscribe(owner, [&](ConnectionState state) { states.push_back(state); });
    unanswered->ConnectToServer(address);
    int failedAt = 0;
    std::vector<std::uint64_t> sentAt;
    // Fifteen updates make a quarter of a second, so two seconds are 120, and the first request
    // went out at update 1: 1 + 120 = 121. The bound of 130 ends the loop if the link does not
    // give up.
    for (int update = 1; update <= 130 && failedAt == 0; ++update) {
        Step();
        sentAt.push_back(unanswered->sentCount());
        failedAt = unanswered->currentState() == ConnectionState::failed ? update : 0;
    }
    EXPECT_EQ(failedAt, 121);
    EXPECT_EQ(sentAt.front(), 1);
    EXPECT_EQ(sentAt[15], 2);
    // Requests fall on updates 1, 16, 31 and so on to 106, which makes eight. The ninth falls on
    // 121, the same update that gives up.
    EXPECT_EQ(sentAt.back(), 9);
    EXPECT_THAT(states, ElementsAre(ConnectionState::connecting, ConnectionState::failed));
    std::string request;
    // The requests have been waiting in the peer's socket, so the first one read is the oldest. It
    // is kept in `request` because the bytes are parsed in place.
    WaitFor([&] { return !(request = peer.Receive()).empty(); });
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(request.data());
    const std::optional<RaceRequest> connect = RaceRequest::Read(Bytes(bytes, request.size()));
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->code, RequestCode::connecting);
    EXPECT_EQ(connect->sessionID, 7);
    EXPECT_EQ(connect->payload.size(), kConnectPayload.size());
    unanswered->Remove();
    silent->Remove();

    // Answered, the link is made once; then only its own session's datagrams, even empty ones, keep it.
    const Ref<RaceClient> client = Make<RaceClient>(*match);
    const Ref<RaceConnection> connection = Make<RaceConnection>(*client, 7);
    connection->ConnectToServer(address);
    Step();
    peer.SetPeerPort(connection->localPort());
    // Waits until the socket has counted the datagram, or the next step might run before it
    // arrived. The count also rises for another session's datagram, so this works for the last
    // delivery too.
    const auto deliver = [&](std::string_view datagram) {
        const std::uint64_t before = connection->receivedCount();
        peer.Send(datagram);
        WaitFor([&] { return connection->receivedCount() > before; });
    };
    // The session, 7, comes first in two bytes, low byte first. The length is given because the
    // text holds zero bytes, at which a plain literal would be cut off.
    const std::string connected("\x07\x00\x01\x05\x00\x00\x00", 7);
    deliver(connected);
    Step();
    EXPECT_EQ(connection->currentState(), ConnectionState::connected);
    deliver(connected);
    Step();
    EXPECT_EQ(connection->currentState(), ConnectionState::connected);
    RunFor(2.5);
    // Five seconds pass in all, more than the three allowed, but this datagram in the middle
    // leaves no silence longer than 2.5 s.
    deliver(std::string("\x07\x00", 2));
    RunFor(2.5);
    EXPECT_EQ(connection->currentState(), ConnectionState::connected);
    deliver(std::string("\x08\x00", 2));
    // The last datagram of session 7 is now 2.5 + 1 = 3.5 s old, so the link breaks. Had session 8
    // counted, the silence would be only 1 s.
    RunFor(1);
    EXPECT_EQ(connection->currentState(), ConnectionState::broken);
    connection->Remove();
    client->Remove();
}

TEST_F(RaceModel, TheClaimWaitsForTheArenaAndTheBackKeyCancelsOnlyWhileARivalIsSought) {
    StartAs(players::Veteran());
    // With someone else about, the server looks for a human rival for longer.
    server.world().SetOnline(1, true);
    const double entered = Engine::Time::realtimeSinceStartup();
    RaceEnv& env = Enter(Make<MMR_Match>());
    RunUntil([&] { return Environment::current() == &env; });
    // This press comes before the claim is registered and must have no effect, neither now nor
    // later: the race goes on to claim, and no cancel has reached the server by then.
    env.Escape();
    RunUntil([&] { return env.matchData().isRegistred(); });
    EXPECT_GE(Engine::Time::realtimeSinceStartup() - entered, RaceEnv::kMinimumLoadTime);
    EXPECT_EQ(server.TimesAnswered("race.mmr.cancel"), 0) << "nothing to cancel before the claim";

    env.Escape();
    RunUntil([&] { return env.removed(); });
    EXPECT_EQ(server.TimesAnswered("race.mmr.cancel"), 1);
    EXPECT_NE(Environment::current(), &env);
    EXPECT_EQ(interruptions, 0);
}

TEST_F(RaceModel, ARefusedOrUndoneClaimLeavesTheRace) {
    StartAs(players::Veteran());
    server.AlterNext("race.mmr.create", [](Json& result) { result = Json::Map{{"error", "busy"}}; });
    Enter(Make<MMR_Match>());
    // Just after Enter the race may not be current yet, so the first half alone could hold too
    // early; `removed` shows that it has really been left.
    RunUntil([&] { return Environment::current() != race.get() && race->removed(); });

    // Here the command itself is refused, not answered with an error in its result, so it is
    // undone and leaves a report. The player gets back the same way in both cases.
    server.RefuseNext("race.mmr.create");
    Enter(Make<MMR_Match>());
    RunUntil([&] { return Environment::current() != race.get() && race->removed(); });
    ExpectReport("Command back execute failed race.mmr.create");
    EXPECT_EQ(interruptions, 0);
}

TEST_F(RaceModel, ARaceServerThatNeverAnswersOrFallsSilentInterruptsTheRace) {
    StartAs(players::Veteran());
    server.races().SetLinkFaults({.loss = 1});
    Enter(Make<MMR_Match>());
    RunUntil([&] { return interruptions > 0; });
    EXPECT_EQ(race->raceClient()->connection().currentState(), ConnectionState::failed);
    // The interruption is told once and not again while the dead link stays. It does not leave the
    // race either, so the test does that itself.
    RunFor(5);
    EXPECT_EQ(interruptions, 1);
    race->Leave();
    Step();
    EXPECT_TRUE(race->raceClient()->connection().removed());

    // The last requests of the race that was left are lost too, or it would be played to a closed port.
    server.Poll();
    server.races().SetLinkFaults({});
    Enter(Make<MMR_Match>());
    RunUntil([&] { return race->raceClient() && race->raceClient()->IsIn(RaceStateID::dragProcess); });
    // The same total loss ends differently once the race is running: a link that was made becomes
    // broken, and one that never was becomes failed.
    server.races().SetLinkFaults({.loss = 1});
    RunUntil([&] { return interruptions > 1; });
    EXPECT_EQ(race->raceClient()->connection().currentState(), ConnectionState::broken);
    EXPECT_FALSE(Ended());
}

}  // namespace
}  // namespace Tavro
