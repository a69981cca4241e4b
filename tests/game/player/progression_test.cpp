/*
 * Loads a player from JSON, feeds it server messages or direct calls, and checks how career,
 * season, quests, timed cycles and achievements respond. Load() builds the model from that JSON,
 * so an edit through playerJson() has to come before it. References taken after Load() stay bound
 * to the live objects, which is how later checks see what Push and the clock have changed.
 */
#include <gmock/gmock.h>

#include "framework/application.h"
#include "game/meta/season.h"
#include "game/player/career.h"
#include "game/player/personal_quests.h"
#include "game/player/player_achivements.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game/player/shop_offers.h"
#include "rules/race/race_result.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using PlayerModel = GameTest;

TEST_F(PlayerModel, CareerStagesFollowTheirScores) {
    using enum RewardStageState;
    Load();
    const Career& career = *Player().Career;
    EXPECT_THAT(StatesOf(career.PathData->Stages()), ElementsAre(Taked, Available, Locked));
    EXPECT_THAT(StatesOf(career.SeriesData->Series().at(0)->Stages()), ElementsAre(Taked, Available, Locked));
    Push("career.pathc.scr", R"({"scr": 20})");
    Push("career.series.pgr", R"({"sid": 1, "prg": 2})");
    // A series id of -1 matches nothing: its progress of 0 must not undo the 2 just given to
    // series 1.
    Push("career.series.pgr", R"({"sid": -1, "prg": 0})");
    EXPECT_EQ(career.PathData->UntakedCount, 2);
    EXPECT_THAT(StatesOf(career.SeriesData->Series().at(0)->Stages()), ElementsAre(Taked, Taked, Available));

    // A lost race still leaves its outcome, with nothing in it to take.
    Player().Career->SetLastRaceReward({.isWinner = false, .silver = 40});
    ASSERT_TRUE(career.LastReward());
    EXPECT_EQ(*career.LastReward(), (LastRaceReward{false, 0}));
    EXPECT_FALSE(career.LastReward()->anyNotTaken());
}

TEST_F(PlayerModel, TheSeasonCountsTheRewardsThatAreReachedAndNotTaken) {
    // 6 has bits 1 and 2 set, matching the two marks checked after Load(): the pass reward of
    // stage 0 and the base reward of stage 1.
    playerJson()["season"]["packedRewards"] = 6;
    Load();
    SeasonProgress& season = *Player().Season;
    EXPECT_TRUE(season.stagesData()[0]->takedPass && season.stagesData()[1]->takedBase);
    EXPECT_EQ(season.readyRewardsCount, 1);
    season.AddTicket();
    EXPECT_EQ(season.readyRewardsCount, 2);
    season.IncrementProgress(500);
    // Adding 500 ends at 160, so progress stops at a limit.
    EXPECT_EQ(season.progress, 160);
    EXPECT_EQ(season.readyRewardsCount, 4);
}

TEST_F(PlayerModel, ATaskHearsOnlyOfItsOwnProgress) {
    Load();
    const QuestTask& task = *Player().QuestManager->GetSlot(2)->activeTask.value();
    EXPECT_THAT(task.description(), testing::HasSubstr("25%"));
    // The messages miss the task by slot (4 and 3) or by task id (1), so none may complete it.
    for (const char* other :
         {R"({"s": 4, "t": 70, "p": 5})", R"({"s": 3, "t": 70, "p": 5})", R"({"s": 2, "t": 1, "p": 5})"}) {
        Push("quest.progress.changed", other);
    }
    EXPECT_FALSE(task.complited);
    Push("quest.progress.changed", R"({"s": 2, "t": 70, "p": 7})");
    EXPECT_TRUE(task.complited);
    EXPECT_EQ(task.progress, 5);
}

TEST_F(PlayerModel, ExpiredCyclesAreAskedForAgainOnlyAfterAPause) {
    Load();
    Application::SetServerTime(Application::serverTime() + 30 * CYCLE_LENGH);
    RunFor(4.5);
    EXPECT_THAT(Queued(), ElementsAre("quest.startNewCycle", "shop.UpdateDailyOffers"));
    EXPECT_TRUE(Season::current().complited);

    const Json next = SmallFullState(Application::serverTime())["playerState"];
    // Answers go in queue order. The empty one brings the quests no new cycle while the other
    // renews the daily offers, so only the quest command is sent again.
    ConfirmAll({J("{}"), Json::Map{{"newCycle", next["shop"]["daily"]}}});
    RunFor(4);
    EXPECT_THAT(Queued(), ElementsAre("quest.startNewCycle"));
}

TEST_F(PlayerModel, AchievementsWatchTheStatisticsAndATimeStageNeedsATime) {
    Load();
    const PlayerAchivements& all = *Player().Achivements;
    AchivementData& wins = *all.achivementData().at(0);
    const AchivementData& time = *all.achivementData().at(2);
    EXPECT_FALSE(all.achivementData().at(1));
    EXPECT_FALSE(time.stageReady);
    EXPECT_EQ(time.getStageProgress(), 0);

    wins.IncrementStage();
    EXPECT_EQ(wins.getStageProgressText(), "30 / 50");
    // Not 30 / 50 = 0.6: the figure fits a stage counted from 10, as (30 - 10) / (50 - 10) = 0.5.
    EXPECT_EQ(wins.getStageProgress(), 0.5f);
    EXPECT_EQ(all.readyStagesCount, 0);
    Push("player.statictic.changed", R"({"m": 50, "v": "50"})");
    Push("player.statictic.changed", R"({"m": 10, "v": "12500"})");
    EXPECT_EQ(all.readyStagesCount, 2);

    wins.IncrementStage();
    EXPECT_TRUE(wins.complited && !wins.stageReady);
    // Going back to a stage whose goal is already met makes it ready again at once.
    wins.CorrectStage(1);
    EXPECT_TRUE(!wins.complited && wins.stageReady);
    Push("player.statictic.changed", R"({"m": 50, "v": "many"})");
    ExpectReport("no number");
}

}  // namespace
}  // namespace Tavro
