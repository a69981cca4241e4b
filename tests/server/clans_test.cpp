/*
 * Plays the clan rules through wire commands that two clients send to a test server, then checks
 * the replies and, where a reply is not enough, the server's own world. Each test begins with
 * Start, which gives both players their seeds and signs them up. Time stands still unless a test
 * advances the manual clock, and the tests that wait for computer drivers poll the server after
 * each step.
 */
#include "server/world/clans.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

using Args = Json::Map;
using players::Seed;

// The order of the fields matters: the server is built on the clock and both clients on the
// server, so each must be declared after what it uses.
class Clans : public testing::Test {
protected:
    // Both seeds are queued before anyone signs up, and sign-ups take them in turn, so Ann must
    // sign up first to get hers.
    void Start(Seed forAnn, Seed forBob) {
        server.SeedNextPlayer(std::move(forAnn));
        server.SeedNextPlayer(std::move(forBob));
        ann.SignUp();
        bob.SignUp();
    }

    static Args Config(const std::string& name, const std::string& info = "") {
        return {{"config", Args{{"name", name}, {"info", info}, {"privacy", 1}, {"rt", 0}}}};
    }

    // Looks the clan up afresh at each call. Ann must be in a clan, since the result is
    // dereferenced unchecked.
    const Clan& clan() { return *server.world().ClanOf(ann.id()); }

    ManualClock clock;
    TestServer server{clock};
    WireClient ann{server};
    WireClient bob{server};
};

TEST_F(Clans, AClanTakesOnlyThoseItHasRoomAndTermsFor) {
    Start(players::Veteran().WithRating(900), players::Rookie());
    // A join counts only if the reply describes the very clan that was asked for.
    const auto joins = [](WireClient& client, ClanID id) {
        return client.Command("clans.join", Args{{"cid", id}})["clanInfo"].GetUInt64("id") == id;
    };
    // The refusals come before Ann's successful join, because once she has a clan that alone would
    // refuse her. Her joining clan 5 afterwards also shows that it was Bob's rating that kept him
    // out.
    EXPECT_FALSE(joins(ann, Seed::kFullClan));
    EXPECT_FALSE(joins(ann, Seed::kClosedClan));
    EXPECT_FALSE(joins(ann, 99));
    EXPECT_FALSE(joins(bob, 5)) << "his rating is too low";
    EXPECT_TRUE(joins(ann, 5));
    EXPECT_FALSE(joins(ann, Seed::kOpenClan)) << "she has a clan";
}

TEST_F(Clans, FoundingChecksTheTextsAndCostsNothingWhenRefused) {
    Start(players::Veteran(), players::Rookie());
    using enum ClanSaveError;
    // The order matters, as all cases run on the same player: the last but one founds a clan, so
    // the last is refused despite a good name. Spaces at the ends do not count, so "ab " has two
    // letters. U+3164 and U+2800 are drawn blank without being ordinary spaces, and U+202E
    // reverses the text after it.
    const std::pair<Args, ClanSaveError> cases[] = {
        {Config("  "), nameIsEmpty},
        {Config("ab "), nameIsTooShort},
        {Config(std::string(17, 'a')), nameIsTooLong},
        {Config("two\nlines"), nameIsInvalid},
        {Config("green light"), nameIsUsed},
        {Config("gr\u0435\u0435n light"), nameIsUsed},  // with Cyrillic e
        {Config("\u202Ethgil neerg"), nameIsInvalid},
        {Config("\u3164\u3164\u3164"), nameIsInvalid},
        {Config("\u2800\u2800\u2800"), nameIsInvalid},
        {Config("Za\u0301\u0302\u0303lgo"), nameIsInvalid},
        {Config("Fine", "all\u200Bright"), descIsInvalid},
        {Config("Fine", std::string(257, 'a')), descIsTooLong},
        {Config("'); DROP clans--"), none},
        {Config("A second"), noPermission},
    };
    for (const auto& [config, error] : cases) {
        EXPECT_EQ(ann.Command("clans.admin.createNew", config).GetEnum<ClanSaveError>("error"), error);
    }
    // Read after all the cases, so a charge for any refusal, before or after the one founding,
    // would show here.
    EXPECT_EQ(server.player(ann.id()).silver, 4000);
    EXPECT_EQ(bob.Command("clans.admin.createNew", Config("Poor")).GetEnum<ClanSaveError>("error"),
              notEnoughSilver);
}

TEST_F(Clans, OnlyAHigherRankManagesAMember) {
    Start(players::Veteran().InClan(ClanRole::head), players::Veteran().InClan(ClanRole::recruter));
    // The member goes out under both keys, so one helper serves all the commands; those that need
    // no member or role get zero.
    const auto may = [](WireClient& client, const char* command, PlayerID member, ClanRole role = {}) {
        return client.Command(command, Args{{"uid", member}, {"targetUid", member}, {"role", role}})
                   .GetInt("success") == 1;
    };
    EXPECT_FALSE(may(bob, "clans.admin.kick", ann.id()));
    EXPECT_FALSE(may(bob, "clans.admin.setRole", bob.id(), ClanRole::viceHead));
    EXPECT_FALSE(may(bob, "clans.admin.delete", 0));
    EXPECT_FALSE(may(ann, "clans.admin.delete", 0)) << "others are still in it";
    EXPECT_FALSE(may(ann, "clans.admin.setRole", bob.id(), ClanRole::head));
    EXPECT_FALSE(may(ann, "clans.admin.setRole", bob.id(), ClanRole{9}));
    // Refused while Bob is a recruter; the same command succeeds below once he is viceHead.
    EXPECT_FALSE(may(ann, "clans.admin.transfer", bob.id()));
    EXPECT_FALSE(
        may(ann, "clans.admin.kick", server.world().FindClan(Seed::kFullClan)->members.begin()->first));

    // Each step makes the next possible: the promotion lets Bob receive the clan, and the transfer
    // puts him above Ann, so that he may kick her.
    EXPECT_TRUE(may(ann, "clans.admin.setRole", bob.id(), ClanRole::viceHead));
    EXPECT_TRUE(may(ann, "clans.admin.transfer", bob.id()));
    EXPECT_TRUE(may(bob, "clans.admin.kick", ann.id()));
    EXPECT_TRUE(ann.Try("clans.chat.Update", Args{{"lastReaded", 2}})) << "her game goes on polling";

    bob.Command("clans.leave");
    // Found by its ID, because neither player is a member now. The head has just left, so exactly
    // one of those who remain must have taken his place.
    const auto& members = server.world().FindClan(Seed::kOpenClan)->members;
    EXPECT_EQ(std::ranges::count(members, ClanRole::head, [](const auto& each) { return each.second.role; }),
              1);
}

TEST_F(Clans, ARequestIsFilledWithinEachDonorsLimit) {
    Start(players::Veteran().InClan(), players::Veteran().InClan());
    const Args request{{"lastReaded", 0}, {"card", CardID::tires_standart}};
    ASSERT_TRUE(ann.Try("clans.chat.cardRequest", request));
    EXPECT_FALSE(ann.Try("clans.chat.cardRequest", request)) << "not again so soon";

    // The request is itself a chat message and its ID names it in donations, so it is read before
    // anything else is posted.
    const int requestID = clan().lastMessageID();
    const Args donation{{"lastReaded", 0}, {"rid", requestID}, {"cnt", 1000}};
    // Ann cannot fill her own request. Bob asks to give 1000 too, but is cut to 6 of his 10 cards,
    // which leaves 4; his second try gives 0 although he still has cards.
    EXPECT_EQ(ann.Command("clans.chat.cardDonate", donation).GetInt("real_don"), 0);
    const Json given = bob.Command("clans.chat.cardDonate", donation);
    EXPECT_EQ(given.GetInt("real_don"), 6);
    EXPECT_EQ(given.GetInt("actCC"), 4);
    EXPECT_EQ(bob.Command("clans.chat.cardDonate", donation).GetInt("real_don"), 0);

    for (int turn = 0; turn < 6; ++turn) {
        clock.Advance(15);
        server.Poll();
    }
    int received = 0;
    for (const Json& event : ann.TakeEvents("clan.donate.accept")) {
        received += event.GetInt("cnt");
        EXPECT_EQ(event.GetInt("rid"), requestID);
        EXPECT_EQ(event.GetInt("arp"), received) << "each tells the request's total so far";
    }
    // Bob's 6 and 10 more from the computer drivers.
    EXPECT_EQ(received, 16) << "computer drivers give the rest";
    EXPECT_EQ(server.player(ann.id()).garage.cards.at(CardID::tires_standart).count, 10 + 16);
}

TEST_F(Clans, AChatMessageWithHiddenCharactersIsNotPosted) {
    Start(players::Veteran().InClan(), players::Veteran().InClan());
    for (const char* text : {"\u202Eevil", "ok\u200B", "\u3164", "\x1B[2J", "two\u2029paragraphs"}) {
        // Taken anew for each text, so that one wrongly posted message does not fail the texts
        // after it.
        const int before = clan().lastMessageID();
        ann.Command("clans.chat.post", Args{{"lastReaded", before}, {"text", text}});
        EXPECT_EQ(clan().lastMessageID(), before) << text;
    }
    // A plain line break is allowed here, unlike in a clan's name. The post also shows that Ann
    // can write at all, so the refusals above were due to the texts.
    ann.Command("clans.chat.post", Args{{"lastReaded", 0}, {"text", "good race\nsee you"}});
    EXPECT_EQ(clan().chat.back().text, "good race\nsee you");
}

TEST_F(Clans, TheChatKeepsOnlyItsLastSixtyMessages) {
    Start(players::Veteran().InClan(), players::Veteran().InClan());
    // The ID that message "0" will get. Message "60" then has first + 60, as IDs go on counting
    // when old messages are dropped.
    const int first = clan().lastMessageID() + 1;
    for (int message = 0; message < 61; ++message) {
        ann.Command("clans.chat.post", Args{{"lastReaded", 0}, {"text", std::to_string(message)}});
    }
    ASSERT_EQ(clan().chat.size(), 60u);
    EXPECT_EQ(clan().chat.front().text, "1") << "the oldest one gave way";
    EXPECT_EQ(clan().lastMessageID(), first + 60);
}

TEST_F(Clans, AChatThatHasMovedOnIsSentAfresh) {
    Start(players::Veteran().InClan(), players::Veteran().InClan());
    const int first = clan().lastMessageID();
    for (int i = 0; i < 70; ++i) {
        // The posts get the IDs first + 1 to first + 70, of which the last 60 stay, from first +
        // 11 on.
        ann.Command("clans.chat.post", Args{{"lastReaded", first + i}, {"text", std::string(300, 'x')}});
    }
    // Bob lacks only first + 70, so he gets that one message, its 300 characters cut to 256.
    const Json recent = bob.Command("clans.chat.Update", Args{{"lastReaded", first + 69}})["updates"];
    EXPECT_FALSE(recent.Contains("cls"));
    ASSERT_EQ(recent["blocks"].GetJSON(0)["msg"].size(), 1);
    EXPECT_EQ(recent["blocks"].GetJSON(0)["msg"].GetJSON(0).GetString("text").size(), 256u);
    // The next message he needs, first + 6, is gone, so the reply tells him to start over with
    // "cls".
    EXPECT_TRUE(bob.Command("clans.chat.Update", Args{{"lastReaded", first + 5}})["updates"].Contains("cls"));
}

TEST_F(Clans, ComputerDriversTalkAndGiveAmongThemselves) {
    Start(players::Rookie(), players::Rookie());
    const auto weekGifts = [&](const Clan& clan) {
        int given = 0;
        for (const auto& [id, member] : clan.members) {
            given += DescribeMember(server.world(), clan, id).GetInt("wDon");
        }
        return given;
    };
    // For each clan, its last message ID and its gifts this week, to compare with after the hour.
    std::map<ClanID, std::pair<int, int>> before;
    for (const auto& [id, clan] : server.world().clans()) {
        SCOPED_TRACE(clan.name);
        EXPECT_GE(clan.chat.size(), 10u) << "a clan has talked before the player arrives";
        EXPECT_GT(weekGifts(clan), 0) << "and its members have given cards this week";
        EXPECT_TRUE(std::ranges::all_of(
            clan.chat, [&](const ChatMessage& message) { return message.time <= server.world().now(); }));
        before[id] = {clan.lastMessageID(), weekGifts(clan)};
    }

    // An hour of turns, while the players look on from outside every clan.
    for (int turn = 0; turn < 240; ++turn) {
        // 240 turns of 15 seconds make 3600, and each is polled separately so that the drivers act
        // turn by turn.
        clock.Advance(15);
        server.Poll();
    }
    int talked = 0;
    int gave = 0;
    for (const auto& [id, clan] : server.world().clans()) {
        talked += clan.lastMessageID() > before[id].first;
        gave += weekGifts(clan) > before[id].second;
    }
    // Every clan must have talked, but a gift in one of them is enough.
    EXPECT_EQ(talked, static_cast<int>(before.size()));
    EXPECT_GT(gave, 0);
}

}  // namespace
}  // namespace Tavro::Server
