/*
 * Speaks the wire protocol to a test server and checks what it accepts, refuses and remembers:
 * command ids, request signatures and ids, sessions, malformed input, events, bound accounts and
 * the allowance for new players. The Protocol fixture signs up one client as a player with 1000
 * gold, and its usual command costs 60, so the gold left tells how many commands ran. The
 * remaining tests build their own servers because they need other options, a data folder or
 * several client addresses. Time passes where a test advances the clock, which is how allowances
 * are seen to return.
 */
#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "rules/account_id.h"
#include "rules/signature.h"
#include "server/store/database.h"
#include "server/world/chests.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

using enum ApiSystemResponceCode;

constexpr int kHighestInt = std::numeric_limits<int>::max();

// Method 0 asks for a new player without an account; the sign-in with a bound account further down
// uses method 1. The protocol is text here and a number in other requests, and the server reads
// both.
Json NewSession() {
    return Json::Map{{"method", "0"}, {"protocol", "4"}};
}

class Protocol : public testing::Test {
protected:
    // The seed applies to the next player made, so it has to come before SignUp.
    Protocol() {
        server.SeedNextPlayer(players::Veteran());
        client.SignUp();
    }

    /// Each that is executed costs 60 gold.
    static Json Exchange(int id) {
        // The id is the caller's choice, which lets a test repeat ids, leave gaps or put them out
        // of order.
        return Json::Map{{"id", id}, {"name", "shop.exchangeSilver"}, {"lotID", 1}};
    }

    // The list can be shorter than the batch: two commands of which the first is refused give a
    // single state.
    std::vector<int> StatesOf(Json::List commands) {
        std::vector<int> states;
        for (const Json& status : client.Batch(std::move(commands))) {
            states.push_back(status.GetInt("state"));
        }
        return states;
    }

    // Declared in order of need: the server takes the clock and the client takes the server, and
    // they are destroyed in reverse.
    ManualClock clock;
    TestServer server{clock};
    WireClient client{server};
};

TEST_F(Protocol, OverlappingBatchesRunEachCommandOnce) {
    // Ids have to rise but may leave gaps. The two cost 120 together: 1000 to 940 to 880.
    const Json first = client.Batch({Exchange(6), Exchange(9)});
    EXPECT_EQ(first.GetJSON(0).GetInt("actualGold"), 940);
    EXPECT_EQ(first.GetJSON(1).GetInt("actualGold"), 880);

    // 6 and 9 come again, as when a game repeats commands whose answers it missed. They are
    // answered but not charged a second time, so only 10 costs anything: 880 - 60 = 820, where
    // running all three would leave 700.
    const Json second = client.Batch({Exchange(6), Exchange(9), Exchange(10)});
    EXPECT_EQ(second.GetJSON(0).GetInt("state"), 1);
    EXPECT_EQ(second.GetJSON(1).GetInt("lastId"), 9);
    EXPECT_EQ(second.GetJSON(2).GetInt("actualGold"), 820);
}

TEST_F(Protocol, WhatTheGameUndidAfterARefusalNeverRuns) {
    server.RefuseNext("shop.exchangeSilver");
    EXPECT_EQ(StatesOf({Exchange(1), Exchange(2)}), std::vector{4});
    // The game has rolled back what followed the refused command, so running command 2 now would
    // give the player something the game no longer shows. Id 4 in the next batch is new and is
    // refused as well: the refusal outlasts the ids that were sent with it.
    EXPECT_EQ(StatesOf({Exchange(1), Exchange(2), Exchange(3)}), std::vector{4});
    EXPECT_EQ(StatesOf({Exchange(3), Exchange(4)}), std::vector{4});
    EXPECT_EQ(server.player().gold, 1000);

    WireClient later(server);
    // The refused ids are spent although none of them ran: the continued session reports 4 as the
    // last one. From there commands are executed again.
    EXPECT_EQ(later.Continue(client.id(), client.secret())["responce"].GetInt("commandID"), 4);
    EXPECT_TRUE(later.Try("shop.exchangeSilver", Json::Map{{"lotID", 1}}));
}

TEST_F(Protocol, ABatchFarAheadOfTheAccountsCommandsIsRefusedWholeAndTheAccountGoesOn) {
    // Id 2 would be fine by itself. The unchanged gold shows that the batch is judged as a whole
    // before any of it runs.
    const Json farAhead = Json::Map{{"commands", Json::List{Exchange(2), Exchange(kHighestInt)}}};
    EXPECT_EQ(StatusOf(client.Request("command.Execute", farAhead)), command_notConsistent);
    EXPECT_EQ(server.player().gold, 1000);

    // As after commands that a game dropped with its link.
    EXPECT_EQ(client.Batch({Exchange(1000)}).GetJSON(0).GetInt("actualGold"), 940);
    WireClient later(server);
    // Continuing hands out the last id used, so the game can number its commands on from there and
    // not repeat spent ones.
    EXPECT_EQ(later.Continue(client.id(), client.secret())["responce"].GetInt("commandID"), 1000);
    EXPECT_TRUE(later.Try("shop.exchangeSilver", Json::Map{{"lotID", 1}}));
}

TEST_F(Protocol, AKeyThatRunsItsCommandIdsUpGetsLittleForEachBatchAndStartsAgainInANewSession) {
    // A jump of 1000 from a fresh account is accepted in the test above; one of 2000 is too far.
    EXPECT_EQ(
        StatusOf(client.Request("command.Execute", Json::Map{{"commands", Json::List{Exchange(2000)}}})),
        command_notConsistent);
    EXPECT_EQ(server.player().gold, 1000);

    // As far as a key that runs ahead at every batch gets in an afternoon.
    server.Edit([](World&, Player& player) { player.account.lastExecutedCommand = kHighestInt - 1500; });
    // This id is only 500 past the last executed one, a smaller step than the 1000 accepted
    // earlier. It is refused for being close to the largest int, not for the distance.
    const Json nearTheTop = Json::Map{{"commands", Json::List{Exchange(kHighestInt - 1000)}}};
    EXPECT_EQ(StatusOf(client.Request("command.Execute", nearTheTop)), command_notConsistent);

    WireClient later(server);
    // The new session counts from 0 again. Otherwise an account near the top would have no ids
    // left for its commands.
    EXPECT_EQ(later.Continue(client.id(), client.secret())["responce"].GetInt("commandID"), 0);
    EXPECT_TRUE(later.Try("shop.exchangeSilver", Json::Map{{"lotID", 1}}));
    EXPECT_EQ(server.player().gold, 940);
}

TEST_F(Protocol, RequestsMustBeSignedFreshAndFromTheLinksOwnPlayer) {
    // Sent twice unchanged: the signature is right both times, but the request id has been used
    // after the first.
    const Json used = client.Envelope("system.Ping");
    EXPECT_EQ(StatusOf(client.Exchange(used)), success);
    EXPECT_EQ(StatusOf(client.Exchange(used)), error_permissionDenied);

    Json forged = client.Envelope("game.loadFullState");
    forged["credentials"]["sig"] = 1;
    EXPECT_EQ(StatusOf(client.Exchange(forged)), error_permissionDenied);

    // Before it signs up, this link has no player for a request to belong to. Afterwards it has
    // its own, and a request properly signed by another player is still refused on it.
    WireClient other(server);
    EXPECT_EQ(StatusOf(other.Request("game.loadFullState")), error_permissionDenied);
    other.SignUp();
    EXPECT_EQ(StatusOf(other.Exchange(client.Envelope("game.loadFullState"))), error_permissionDenied);
    EXPECT_EQ(StatusOf(client.Request("no.such.method")), error_unknownMethod);
}

TEST_F(Protocol, ASessionIsContinuedOnlyWithItsSecretAndAFreshCode) {
    WireClient other(server);
    EXPECT_EQ(StatusOf(other.Continue(client.id(), "guess")), session_validationFailed);
    // Computer drivers are players of the world too, but the answer is the same as for an id that
    // does not exist.
    EXPECT_EQ(StatusOf(other.Continue(5, "")), session_notExisted) << "a computer driver";
    const Json withoutCode = Json::Map{{"userID", client.id()}, {"protocol", 4}};
    EXPECT_EQ(StatusOf(other.Request("system.ContinueSession", withoutCode)), session_codeExpired);
    EXPECT_EQ(StatusOf(other.Request("system.StartNewSession", Json::Map{{"protocol", 3}})),
              session_needUpdate);
    // Has to come before the successful takeover below, which drops this link. It shows that
    // failed attempts by others leave the player's own link alone.
    EXPECT_EQ(StatusOf(client.Request("system.Ping")), success);

    // A player has one link at a time: continuing the session elsewhere succeeds and closes the
    // old one.
    EXPECT_EQ(StatusOf(other.Continue(client.id(), client.secret())), success);
    EXPECT_TRUE(client.IsDropped());
    EXPECT_EQ(other.LoadFullState()["playerState"]["common"].GetString("name"), "Veteran");
}

TEST_F(Protocol, GarbageCostsOnlyItsSendersLink) {
    // In turn: JSON that breaks off, JSON that is not an object, an empty message, nesting 5000
    // deep, which could exhaust the stack of a parser that recurses without a bound, and more
    // bytes than a message may have.
    for (const std::string& bytes :
         {Framed("{\"request\":"), Framed("[]"), Framed(""), Framed(std::string(5000, '[')),
          std::string(MessageSplitter::kMaxMessageSize + 1, 'x')}) {
        // A new link for each case, as the one before has been dropped.
        WireClient vandal(server);
        vandal.SendBytes(bytes);
        EXPECT_TRUE(vandal.IsDropped()) << bytes.substr(0, 20);
    }
    // Well-formed but with falling ids, this gets an error as its answer and the link stays open.
    // Neither command runs.
    const Json unordered = Json::Map{{"commands", Json::List{Exchange(2), Exchange(1)}}};
    EXPECT_EQ(StatusOf(client.Request("command.Execute", unordered)), error_badRequest);
    EXPECT_EQ(server.player().gold, 1000);
}

TEST_F(Protocol, ARequestMayBeAsLongAsAMessageMay) {
    // The note alone is 1 << 20 = 1,048,576 bytes and the envelope comes on top, so the limit on a
    // message has to be higher than that.
    const Json long_ = Json::Map{{"note", std::string(1 << 20, 'x')}};
    EXPECT_EQ(StatusOf(client.Request("system.Ping", long_)), success);
}

TEST_F(Protocol, EventsComeAgainAfterALostLinkUntilTheyAreAcknowledged) {
    // The link goes first, so the chest's event has nobody to be delivered to and must be kept.
    server.DropLinks();
    server.Edit([](World& world, Player& player) { PlaceChest(world, player, {ChestType::random_rare, 2}); });

    WireClient back(server);
    back.Continue(client.id(), client.secret());
    EXPECT_TRUE(back.TakeEvents("player.chest.place").empty()) << "the game is not listening yet";
    back.LoadFullState();
    EXPECT_EQ(back.TakeEvents("player.chest.place").size(), 1u);

    // The event's own id is not looked up: acknowledging 1000 covers it, and the next full load no
    // longer brings it.
    back.Request("system.eventProcessed", Json::Map{{"processedID", "1000"}});
    back.LoadFullState();
    EXPECT_TRUE(back.TakeEvents("player.chest.place").empty());
}

TEST_F(Protocol, AnAccountThatIsBoundLeadsBackToItsPlayer) {
    const Json account = Json::Map{{"authCode", "my account"}};
    EXPECT_EQ(client.Request("system.bindAuth.gpg", account)["responce"].GetString("bindedID"),
              AccountIdOf("my account"));
    EXPECT_EQ(StatusOf(client.Request("system.bindAuth.gpg", Json::Map{{"authCode", "another"}})),
              session_auth_alreadyBinded);

    WireClient newDevice(server);
    newDevice.SignUp();
    // The account already belongs to the first player, so the new device is not bound. It receives
    // that player's id and secret instead, which is what continuing a session takes.
    const Json handedOver = newDevice.Request("system.bindAuth.gpg", account)["responce"]["otherAccaunt"];
    EXPECT_EQ(handedOver.GetUInt64("userID"), client.id());
    EXPECT_EQ(handedOver.GetString("secureCode"), client.secret());

    // Signing in with the account directly leads to the same player, without a detour through a
    // new one.
    const Json signIn = Json::Map{{"authCode", "my account"}, {"method", "1"}, {"protocol", "4"}};
    EXPECT_EQ(newDevice.Request("system.StartNewSession", signIn)["responce"].GetUInt64("userID"),
              client.id());
}

TEST(RequestIds, NoneThatAnAccountHasUsedIsTakenAgainInALaterSessionNorAfterARestart) {
    // Declared before the server, so the folder outlives it. It holds what the server has to
    // remember across GoDown and ComeUp.
    TemporaryFolder folder;
    ManualClock clock;
    TestServer server(clock, {.dataFolder = folder.path()});
    WireClient first(server);
    first.SignUp();

    // Each session's envelope, played again by whoever caught it.
    std::vector<Json> used;
    // Session n plays back n - 1 old envelopes, and the server restarts before sessions 4, 8 and
    // 12. The clock is never advanced, so the refusals cannot rest on an envelope's age.
    for (int session = 1; session <= 12; ++session) {
        if (session % 4 == 0) {
            server.GoDown();
            server.ComeUp();
        }
        WireClient next(server);
        ASSERT_EQ(StatusOf(next.Continue(first.id(), first.secret())), success);
        for (const Json& envelope : used) {
            EXPECT_EQ(StatusOf(next.Exchange(envelope)), error_permissionDenied)
                << "the request of rid " << envelope["credentials"].GetUInt64("rid") << " in session "
                << session;
        }
        // The new envelope is accepted once before it is ever replayed, so a later refusal is due
        // to its reuse and not to a bad signature.
        used.push_back(next.Envelope("system.Ping"));
        EXPECT_EQ(StatusOf(next.Exchange(used.back())), success);
    }
}

TEST(RequestIds, AnIdFarAheadIsRefusedAndTheSessionGoesOn) {
    ManualClock clock;
    TestServer server(clock);
    WireClient client(server);
    client.SignUp();
    Json farAhead = client.Envelope("system.Ping");
    const std::uint64_t rid = kHighestInt;
    // Signed with the real secret for this very id, so only the distance can be the reason to
    // refuse it. Were it accepted, the ordinary ids that follow would all lie below the highest
    // one used.
    farAhead["credentials"] = Json::Map{
        {"userId", client.id()}, {"sig", SignRequest(client.id(), rid, client.secret())}, {"rid", rid}};
    farAhead["request"]["id"] = rid;
    EXPECT_EQ(StatusOf(client.Exchange(farAhead)), error_permissionDenied);
    EXPECT_EQ(StatusOf(client.Request("system.Ping")), success);
}

TEST(NewAccounts, AFloodFromOneAddressMakesOnlyAnHoursAllowanceAndHoldsUpNobodyElse) {
    ManualClock clock;
    TestServer server(clock);
    const int allowed = ServerOptions{}.newAccountsPerHour;
    // The world keeps computer drivers in the same map, under ids below kFirstHumanID, so they are
    // left out of the count.
    const auto humans = [&] {
        return std::ranges::count_if(server.world().players(),
                                     [](const auto& entry) { return entry.first >= World::kFirstHumanID; });
    };

    WireClient flood(server, "127.0.0.2");
    std::map<ApiSystemResponceCode, int> answers;
    for (int attempt = 0; attempt < 5 * allowed; ++attempt) {
        ++answers[StatusOf(flood.Request("system.StartNewSession", NewSession()))];
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(answers,
              (std::map<ApiSystemResponceCode, int>{{success, allowed}, {session_tryLater, 4 * allowed}}));
    EXPECT_EQ(humans(), allowed);

    WireClient neighbour(server, "127.0.0.3");
    neighbour.SignUp();
    // Continues an existing account from the flooding address: only making players uses up the
    // allowance, so this still succeeds.
    WireClient known(server, "127.0.0.2");
    EXPECT_EQ(StatusOf(known.Continue(neighbour.id(), neighbour.secret())), success);

    // The allowance returns bit by bit, not all at once when the hour is over: a share of 3600 /
    // allowed seconds buys exactly one more account.
    clock.Advance(3600.0 / allowed);
    EXPECT_EQ(StatusOf(flood.Request("system.StartNewSession", NewSession())), success);
    EXPECT_EQ(StatusOf(flood.Request("system.StartNewSession", NewSession())), session_tryLater);
    // The flood's first allowance, the neighbour, and the one account made after the wait.
    EXPECT_EQ(humans(), allowed + 2);
}

TEST(NewAccounts, ManyAddressesTogetherMakeOnlyTheOverallAllowance) {
    ManualClock clock;
    TestServer server(clock, {.newAccountsPerHour = 2, .allNewAccountsPerHour = 5});
    // Takes one of the five overall, which leaves four for the addresses below.
    WireClient earlier(server);
    earlier.SignUp();
    std::map<ApiSystemResponceCode, int> answers;
    // Four addresses with two attempts each make eight, all within the allowance of two per
    // address. The overall limit lets the first four through and turns the other four away.
    for (int address = 2; address < 6; ++address) {
        WireClient flood(server, fmt::format("127.0.0.{}", address));
        for (int attempt = 0; attempt < 2; ++attempt) {
            ++answers[StatusOf(flood.Request("system.StartNewSession", NewSession()))];
        }
    }
    EXPECT_EQ(answers, (std::map<ApiSystemResponceCode, int>{{success, 4}, {session_tryLater, 4}}));

    WireClient newcomer(server, "127.0.0.9");
    EXPECT_EQ(StatusOf(newcomer.Request("system.StartNewSession", NewSession())), session_tryLater);
    WireClient back(server, "127.0.0.9");
    EXPECT_EQ(StatusOf(back.Continue(earlier.id(), earlier.secret())), success) << "no new player";
    // 3600 / 5 = 720 seconds return one account to the overall allowance. The second request fails
    // although this address has made only one of its two.
    clock.Advance(3600.0 / 5);
    EXPECT_EQ(StatusOf(newcomer.Request("system.StartNewSession", NewSession())), success);
    EXPECT_EQ(StatusOf(newcomer.Request("system.StartNewSession", NewSession())), session_tryLater);
}

TEST(NewAccounts, OneThatCouldNotBeStoredDoesNotCount) {
    ManualClock clock;
    TestServer server(clock, {.newAccountsPerHour = 2});
    int failures = 0;
    // Throws while the player is being made, on the first four calls; the fifth finds the counter
    // at 5 and goes through.
    server.SeedNextPlayer(players::Rookie().With([&](World&, Player&) {
        if (++failures <= 4) {
            throw StoreError("No room on the disk");
        }
    }));
    WireClient client(server);
    // With two accounts an hour, counted failures would bring session_tryLater at the third
    // request. Here four failures are followed by both accounts, and only the seventh request is
    // put off.
    for (const ApiSystemResponceCode expected : {error_internal, error_internal, error_internal,
                                                 error_internal, success, success, session_tryLater}) {
        EXPECT_EQ(StatusOf(client.Request("system.StartNewSession", NewSession())), expected);
    }
}

}  // namespace
}  // namespace Tavro::Server
