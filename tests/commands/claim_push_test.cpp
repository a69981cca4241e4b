/*
 * Drives matches through server pushes and checks which of them a match takes up and announces.
 * Follow subscribes to a match's events and writes them into one list of strings, so an assertion
 * on that list covers order and content together. Two further cases parse a claim and a race
 * description directly, with no push involved.
 */
#include <gmock/gmock.h>

#include "race/match/match_component.h"
#include "race/match/match_kinds.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

class ClaimPush : public GameTest {
protected:
    ClaimPush() { Load(); }

    Ref<MatchData> Follow(Ref<MatchData> match) {
        // The raw pointer keeps the handler, which the match's own event stores, from holding a
        // Ref back to that match.
        match->OnMatched.Subscribe(owner, [this, match = match.get()](const Claim* rival) {
            heard.push_back(rival ? rival->playerInfo.name
                                  : "solo " + std::to_string(match->OpponentIndex()));
        });
        match->onRaceStarted.Subscribe(owner, [this](const RaceStarted& start) {
            heard.push_back(start.address.ToString() + " " + std::to_string(start.sessionID));
        });
        return match;
    }

    std::vector<std::string> heard;
};

TEST_F(ClaimPush, AnUnregisteredClaimHearsOnlyPushesForClaimZero) {
    const Ref<MatchData> match = Follow(Make<TestCarMatch>(RaceInfo{}));
    Push("race.claim.matched", R"({"cid": 4, "oi": 1})");
    Push("race.match.started", R"({"claim": 4, "address": "127.0.0.1;::1;4000"})");
    EXPECT_FALSE(match->IsMatched() || match->isStarted());

    // This push names no claim, which reads as 0, the claim of a match that was never registered.
    // Its "comps" is a number, not a list, so no component is made.
    Push("race.claim.matched", R"({"oi": -1, "mt": {"comps": 3}})");
    Push("race.match.started", R"({"match": 12, "session": -1, "address": "127.0.0.1;::1;4000"})");
    // The session is kept in 16 unsigned bits, so -1 becomes 65535.
    EXPECT_THAT(heard, ElementsAre("solo -1", "127.0.0.1;::1;4000 65535"));
    EXPECT_EQ(match->matchID(), 12);
    EXPECT_TRUE(match->components().empty());
    EXPECT_TRUE(match->GetComponents<MatchComponent>().empty());
    EXPECT_EQ(match->GetComponent<MatchComponent>(), nullptr);
}

TEST_F(ClaimPush, ABadRaceAddressIsReportedAndTheRaceNeverStarts) {
    const Ref<MatchData> match = Follow(Make<MMR_Match>());
    Push("race.match.started", R"({"address": "nowhere"})");
    ExpectReport("nowhere");
    // The unreadable address has already used up the start: this good one raises no onRaceStarted,
    // though isStarted answers true.
    Push("race.match.started", R"({"address": "127.0.0.1;::1;4000"})");
    EXPECT_TRUE(match->isStarted());
    EXPECT_TRUE(heard.empty());
}

TEST_F(ClaimPush, ARemovedMatchHearsNothingMore) {
    const Ref<MatchData> match = Follow(Make<MMR_Match>());
    match->Remove();
    Push("race.claim.matched", R"({"oi": 1, "opponent": {}})");
    Push("race.match.started", R"({"address": "127.0.0.1;::1;4000"})");
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(match->IsMatched());
}

TEST_F(ClaimPush, AClaimReadsItsPlayerAndClanOnlyFromObjects) {
    Claim claim;
    claim.ParseData(J(R"({"id": 9, "player": {"n": "Bo", "r": 700}, "clan": {"id": 3, "name": "Owls"}})"));
    EXPECT_EQ(std::tuple(claim.claimID, claim.playerInfo.name, claim.playerInfo.rating),
              std::tuple(9, "Bo", 700));
    EXPECT_EQ(claim.clan, (ClanTitleInfo{3, "Owls"}));
    // Parsing into the same claim again clears what the first parse left: the missing id reads as
    // 0, and the text and the list give the defaults.
    claim.ParseData(J(R"({"player": "Bo", "clan": [3, "Owls"]})"));
    EXPECT_EQ(std::tuple(claim.claimID, claim.playerInfo.name, claim.playerInfo.rating),
              std::tuple(0, "unknown", 0));
    EXPECT_FALSE(claim.clan);
}

TEST(RaceInfo, AnUnknownLengthRunsAQuarterMile) {
    std::vector<float> lengths;
    // Of these values only 2, 3 and 4 give something other than 402.33.
    for (const int length : {0, 1, 2, 3, 4, 5, 255}) {
        lengths.push_back(RaceInfo{.length = static_cast<RaceLength>(length)}.trackLength());
    }
    EXPECT_THAT(lengths, ElementsAre(402.33f, 402.33f, 804.66f, 1608.3f, 201.165f, 402.33f, 402.33f));
}

}  // namespace

}  // namespace Tavro
