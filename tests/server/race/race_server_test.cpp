/*
 * Plays whole races between a RaceServer and bare clients that talk to its port, all on one
 * hand-driven clock. A test starts a race, joins clients with the ticket's session numbers and
 * calls Run, which moves the clock and lets the server and then the clients act. When a race is
 * settled, the server's callback stores the outcome and hands back payout_, so a test that checks
 * rewards must fill payout_ before the race ends.
 */
#include "server/race/race_server.h"

#include <list>

#include <gmock/gmock.h>

#include "server/local_server.h"
#include "tests/rules/support/catalogues.h"
#include "tests/server/support/bare_client.h"

namespace Tavro::Server {
namespace {

using namespace Testing;
using testing::ElementsAre;

class RaceServerTest : public testing::Test {
protected:
    RaceTicket Start(RaceKind kind, std::size_t players) {
        const std::vector<Entrant> entrants(players, {CarPrefabID::Mazda3, DeckOf({}, 1)});
        const std::vector<std::string> addresses(players, "127.0.0.1");
        return server_.Start({.kind = kind, .entrants = entrants}, addresses,
                             [this](const RaceOutcome& outcome) {
                                 outcomes_.push_back(outcome);
                                 return payout_;
                             });
    }

    BareClient& Join(std::uint16_t session) { return clients_.emplace_back(clock_, server_.port(), session); }

    // Seconds are those of the manual clock, cut into sixtieths, so Run(35) makes 2100 frames. The
    // server is polled before the clients, so within a frame they can hear what it has just sent.
    void Run(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            clock_.Advance(1.0 / 60);
            server_.Poll(ServerOptions{}.pollTime);
            for (BareClient& client : clients_) {
                client.Update();
            }
        }
    }

    void ExpectAnAgreedRace() {
        payout_.rewards = {{{.rating = -20}, {true, 40, 30, ChestType::random_regular, 1}}};
        const RaceTicket ticket = Start(RaceKind::rating, 2);
        // The shift point is set before Run, so it holds from the first frame. The second client
        // keeps the default and is expected to win.
        Join(ticket.sessions[0]).shiftAt = 4500;
        Join(ticket.sessions[1]);
        Run(35);

        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_FALSE(server_.busy());
        EXPECT_EQ(clients_.front().frame.results, clients_.back().frame.results);
        EXPECT_EQ(clients_.front().index, 0);
        EXPECT_EQ(clients_.back().index, 1);
        for (const BareClient& client : clients_) {
            using enum RaceStateID;
            using enum StartingCountdown;
            EXPECT_THAT(client.states, ElementsAre(waitPlayers, starting, dragProcess, ended_mmr));
            EXPECT_THAT(client.counts, ElementsAre(countdown_3, countdown_2, countdown_1));
            EXPECT_TRUE(client.frame.results[0].raceEnded && client.frame.results[1].winner);
            EXPECT_NEAR(client.frame.results[1].finishTime, outcomes_[0].racers[1].result.finishTime, 0.001);
            EXPECT_EQ(client.frame.rewards, payout_.rewards);
            EXPECT_EQ(client.cars[client.index].velocity, 0);
        }
    }

    ManualClock clock_;
    RaceServer server_{GameCards(), GameCars(), clock_};
    // A list, because Join hands out references that must stay valid while further clients are
    // added. The clock is declared before the server and the clients, so it outlives both.
    std::list<BareClient> clients_;
    std::vector<RaceOutcome> outcomes_;
    RacePayout payout_;
};

TEST_F(RaceServerTest, TwoPlayersAgreeOnTheirRace) {
    ExpectAnAgreedRace();
    EXPECT_EQ(clients_.front().staleFrames, 0);
}

TEST_F(RaceServerTest, TheyAgreeOverABadNetworkToo) {
    server_.SetLinkFaults({.loss = 0.3f, .repeat = 0.2f, .reorder = 0.2f, .delay = 0.04});
    ExpectAnAgreedRace();
    // Shows that the faults really struck, since the clean run counts no stale frame.
    EXPECT_GT(clients_.front().staleFrames, 100);
}

TEST_F(RaceServerTest, TheEndIsRepeatedUntilItIsAcknowledged) {
    payout_.soloRewards = {{RewardType::Silver, 0, 500}, {RewardType::Card, 3, 2}};
    BareClient& client = Join(Start(RaceKind::series, 1).sessions[0]);
    client.solo = true;
    client.acknowledges = false;
    client.Send(RequestCode::connecting, kConnectPayload);
    // An acknowledgement sent before there is an end to acknowledge must not count: the server is
    // still expected to be busy after 40 seconds.
    client.Send(RequestCode::endingAcknowledge);
    Run(40);
    EXPECT_EQ(client.frame.stateID, RaceStateID::ended_custom);
    EXPECT_EQ(client.rewards, payout_.soloRewards);
    EXPECT_TRUE(server_.busy());

    client.acknowledges = true;
    Run(1);
    EXPECT_FALSE(server_.busy());
    EXPECT_EQ(outcomes_.size(), 1u);
}

TEST_F(RaceServerTest, ARaceExpiresWhenAPlayerNeverComes) {
    const BareClient& client = Join(Start(RaceKind::rating, 2).sessions[1]);
    Run(22);
    EXPECT_THAT(client.states, ElementsAre(RaceStateID::waitPlayers, RaceStateID::expired));
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].expired);
    EXPECT_FALSE(server_.busy());
}

TEST_F(RaceServerTest, APlayerWhoseLinkWentBeforeTheStartIsNotWaitedFor) {
    // Start would give both seats the same address, so this race is started by hand with two that
    // differ.
    const std::vector<Entrant> entrants(2, {CarPrefabID::Mazda3, DeckOf({}, 1)});
    const RaceTicket ticket = server_.Start({.kind = RaceKind::rating, .entrants = entrants},
                                            {"127.0.0.1", ""}, [this](const RaceOutcome& outcome) {
                                                outcomes_.push_back(outcome);
                                                return payout_;
                                            });
    const BareClient& player = Join(ticket.sessions[0]);
    Join(ticket.sessions[1]);
    Run(40);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].expired) << "the one who came races alone";
    EXPECT_TRUE(player.connected);
    EXPECT_FALSE(clients_.back().connected) << "nobody takes the seat of a player without an address";
}

TEST_F(RaceServerTest, ARaceEndsWithoutAPlayerWhoLeaves) {
    Join(Start(RaceKind::test, 1).sessions[0]);
    // The client must have had time to join before it goes, else the race would expire instead of
    // ending.
    Run(2);
    clients_.clear();
    Run(70);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].expired);
    EXPECT_FALSE(server_.busy());
}

TEST_F(RaceServerTest, StrangersNoiseAndOldControlsChangeNothing) {
    const std::uint16_t session = Start(RaceKind::test, 1).sessions[0];
    BareClient& player = Join(session);
    player.controls = {.version = 5, .throttleValue = 255};
    Run(1);

    // Uses the player's own session number with a higher version of the controls, 9 against 5, so
    // accepting it would show in versions[0].
    BareClient& stranger = Join(session);
    stranger.controls = {.version = 9};
    stranger.SendControls();
    Random random;
    for (int length = 0; length < 40; ++length) {
        // Lengths run from 0 to 39, so an empty message is among them. Each goes out bare and then
        // under a request code.
        std::vector<std::uint8_t> noise(length);
        std::ranges::generate(noise, [&] { return random.Next(); });
        player.link.Send(player.server, noise);
        player.Send(RequestCode{static_cast<std::uint8_t>(random.Range(3, 130))}, noise);
    }
    // Version 4 is older than the 5 already sent, so taking it would spoil the version check
    // below.
    player.controls = {.version = 4};
    Run(1);

    EXPECT_FALSE(stranger.connected);
    EXPECT_EQ(player.versions[0], 5);
    EXPECT_TRUE(player.cars[0].throttleEnabled);
}

TEST_F(RaceServerTest, RefusesWhatCannotBeRacedAndAPortInUse) {
    EXPECT_THROW(Start(RaceKind::rating, 0), std::invalid_argument);
    EXPECT_THROW(Start(RaceKind::rating, 3), std::invalid_argument);
    EXPECT_THROW(server_.Start({.entrants = {{CarPrefabID{99}}}}, {"127.0.0.1"}, {}), std::invalid_argument);
    EXPECT_FALSE(server_.busy());
    EXPECT_THROW(RaceServer(GameCards(), GameCars(), clock_, "127.0.0.1", server_.port()), std::system_error);
}

}  // namespace
}  // namespace Tavro::Server
