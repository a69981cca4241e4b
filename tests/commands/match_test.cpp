/*
 * Takes matches from registration to the start of the race, and championships through their clock
 * and server updates. Request subscribes to a match before sending its register request, then the
 * tests answer that request and push the later steps, which reach a match by claim id. Pool builds
 * catalogue data whose times are relative to the server clock, so running the clock forward
 * carries a championship through its states. What a match announces is gathered as text in one
 * shared list.
 */
#include <gmock/gmock.h>

#include "commands/meta/championship.h"
#include "framework/application.h"
#include "game/meta/career_data.h"
#include "race/match/match_kinds.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

class Match : public GameTest {
protected:
    Match() { Load(); }

    Ref<MatchData> Request(Ref<MatchData> match) {
        match->onRegistred.Subscribe(owner, [this] { heard.emplace_back("registered"); });
        match->onRefused.Subscribe(owner, [this] { heard.emplace_back("refused"); });
        match->OnMatched.Subscribe(
            owner, [this](const Claim* rival) { heard.push_back(rival ? rival->playerInfo.name : "solo"); });
        match->onRaceStarted.Subscribe(owner, [this](const RaceStarted& start) {
            heard.push_back("session " + std::to_string(start.sessionID));
        });
        match->SendRegisterRequest();
        return match;
    }

    /// One championship, 31, that begins in ten seconds, ends with that second and allows three tries.
    static Json Pool(int triesUsed) {
        // The entry champ0 has a different "_ctp" and is not kept, so the pool ends up with one
        // championship.
        Json pool =
            J(R"({"champ0": {"_ctp": 2}, "champ1": {"_ctp": 1, "_id": 31, "cnst": {"allowedRacesCount": 3},
            "handler": {"raceType": 2, "mapLength": 3, "map": 3},
            "rewards": {"place1": {"reward0": {"_t": 11}, "reward1": {"_t": 12}},
                "place2": {"reward0": {"_t": 10}}}}})");
        pool["champ1"]["_st"] = pool["champ1"]["_et"] = Application::serverTime() + 10;
        pool["champ1"]["_prt"]["cnt"] = triesUsed;
        return pool;
    }

    std::vector<std::string> heard;
};

TEST_F(Match, TakesEachStepOnceAndOnlyForItsOwnClaim) {
    const Ref<MatchData> match = Request(Make<MMR_Match>());
    Confirm(R"({"claim": {"id": 12, "car": {"id": 1}}})");
    // These two name claim 11 while the match holds 12, so neither may be heard.
    Push("race.claim.matched", R"({"cid": 11, "oi": -1})");
    Push("race.match.started", R"({"claim": 11})");
    // The second round repeats both pushes and must add nothing, since a match is matched once and
    // started once.
    for (int time = 0; time < 2; ++time) {
        Push("race.claim.matched",
             R"({"cid": 12, "oi": 1, "opponent": {"player": {"n": "Bo"}}, "mt": {"comps": [{"_id": 1},
                {"_id": 81}]}})");
        Push("race.match.started",
             R"({"claim": 12, "match": 5, "session": 65539, "address": "127.0.0.1;::1;4000"})");
    }
    // The session is kept in 16 bits: 65539 - 65536 = 3.
    EXPECT_THAT(heard, ElementsAre("registered", "Bo", "session 3"));
    EXPECT_EQ(match->PlayerClaim.playerInfo.name, "unknown");
    // Two components are listed, but only one of them is made.
    EXPECT_EQ(match->components().size(), 1);
    EXPECT_FALSE(match->SoloRace);
}

TEST_F(Match, AnyErrorAndAnUndoEndTheWait) {
    const Ref<MatchData> denied = Request(Make<MMR_Match>());
    Confirm(R"({"error": "busy"})");
    const Ref<MatchData> undone = Request(Make<MMR_Match>());
    Refuse();
    // With no "cid" this is for claim 0, the claim of a match that has no id yet. Neither match
    // was given one, so it shows that a refused match has stopped listening.
    Push("race.claim.matched", R"({"oi": -1})");
    EXPECT_THAT(heard, ElementsAre("refused", "refused"));
}

TEST_F(Match, ACareerStageTellsItsGoalAndMakesItsMatch) {
    const std::vector<SeriesStage>& stages = CareerData::SeriesManager().Get(1)->Stages;
    EXPECT_EQ(stages[0].WinCondition(), "Finish first\nNo shift zones");
    EXPECT_EQ(stages[1].WinCondition(), "Reach 60.0 mph\nNo nitro");
    EXPECT_EQ(stages[2].WinCondition(), "No nitro");

    const Ref<MatchData> match = Request(CreateMatch(stages[0].RaceHandler.value()));
    EXPECT_EQ(match->RaceInfo, (RaceInfo{RaceType::drag, RaceLength::quarter, MapID::portMile}));
    EXPECT_TRUE(match->hideThm);
    EXPECT_FALSE(match->UseLobby);
    // The register request also tells the server which stage of the series is being raced.
    EXPECT_EQ(Confirm(R"({"claim": {"id": 2}})").GetInt("stg"), 1);
    Push("race.claim.matched", R"({"cid": 2, "oi": -1})");
    EXPECT_THAT(heard, ElementsAre("registered", "solo"));
    EXPECT_TRUE(match->SoloRace);
}

TEST_F(Match, AChampionshipFollowsTheClockAndTheServer) {
    const Ref<ChampionshipManager> manager = Make<ChampionshipManager>();
    // Two of the three tries are used, so one more race may start; the update below raises the
    // count to 3 and TryStartRace then gives nothing.
    const ChampionshipsPool& pool = manager->RegisterNewPool(1, Pool(2));
    ASSERT_EQ(pool.championships.size(), 1);
    Championship& championship = *pool.championships[0];
    EXPECT_TRUE(championship.isActivated());
    // The list runs by place: two rewards for the first and one for the second.
    EXPECT_THAT(championship.rewardsList, ElementsAre(testing::SizeIs(2), testing::SizeIs(1)));
    EXPECT_EQ(TryStartRace(championship)->RaceInfo.raceType, RaceType::dragPro);

    Push("championship.update", R"({"cid": 31, "_prt": {"cnt": 3}})");
    Push("championship.updPartCount", R"({"pool": 1, "cid": 31, "partCount": 8})");
    // The championship id fits but the pool does not, so the count stays at the 8 of the push
    // before.
    Push("championship.updPartCount", R"({"pool": 7, "cid": 31, "partCount": 9})");
    EXPECT_FALSE(TryStartRace(championship));
    EXPECT_EQ(championship.participantsCount, 8);

    std::vector<ChampinshipState> states;
    championship.state.BindObserver(owner, [&](ChampinshipState state) { states.push_back(state); });
    // Start and end lie in the same second, ten seconds ahead and within the twelve run here. The
    // active state is still passed through on the way to the end.
    RunFor(12);
    EXPECT_THAT(states, ElementsAre(ChampinshipState::prepreparation, ChampinshipState::active,
                                    ChampinshipState::ended));
    // Pool 3 is outside the range the manager keeps, and registering it throws instead of adding a
    // pool.
    EXPECT_THROW(manager->RegisterNewPool(3, Pool(0)), std::out_of_range);
}

TEST_F(Match, AReplacedOrRemovedChampionshipHearsNothingMore) {
    const Ref<ChampionshipManager> manager = Make<ChampionshipManager>();
    // Held as a Ref because registering pool 0 again replaces its list; the old championship must
    // stay alive to show that it no longer reacts.
    const Ref<Championship> replaced = manager->RegisterNewPool(0, Pool(0)).championships.at(0);
    const Ref<Championship> listed = manager->RegisterNewPool(0, Pool(0)).championships.at(0);
    // Both championships have the id 31, but only the one now listed hears this and drops its end
    // time to 0.
    Push("championship.forcedEnded", R"({"cid": 31})");
    EXPECT_NE(replaced->endTime(), 0);
    EXPECT_EQ(listed->endTime(), 0);

    manager->Remove();
    // Removing the manager also silences its championships, so the tries used stay at 0.
    Push("championship.update", R"({"cid": 31, "_prt": {"cnt": 3}})");
    EXPECT_EQ(listed->playerParticipant().value().tryCont, 0);
}

}  // namespace

}  // namespace Tavro
