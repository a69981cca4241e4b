#include <gmock/gmock.h>

#include "commands/card_commands.h"
#include "commands/career_commands.h"
#include "commands/championship_commands.h"
#include "commands/chest_commands.h"
#include "commands/meta/championship.h"
#include "commands/meta/leaderboard.h"
#include "commands/plain_requests.h"
#include "commands/player_commands.h"
#include "commands/season_commands.h"
#include "framework/application.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/common_data.h"
#include "game/player/flags.h"
#include "game/player/personal_quests.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes every call down as text, so that one comparison covers which overload was called, with
// how many items and in what order.
class Reveal final : public Object, public IChestContentProcessor {
public:
    void SetChestOpenResult(const ChestOpenResult& result) override {
        calls.push_back("one of " + std::to_string(result.rewards.size()));
    }
    void SetChestOpenResult(const std::vector<ChestOpenResult>& results) override {
        calls.push_back(std::to_string(results.size()) + " chests");
    }
    void OpenFailed() override { calls.emplace_back("failed"); }

    std::vector<std::string> calls;
};

class Answer : public GameTest {
protected:
    // Loading here gives each test body a player whose slots, cards and quests it can reach at
    // once.
    Answer() { Load(); }

    // Moves the server's clock, then runs a little over a second so that work done once a second
    // notices the new time.
    void Pass(int seconds) {
        Application::SetServerTime(Application::serverTime() + seconds);
        RunFor(1.1);
    }
};

TEST_F(Answer, AChestsScreenHearsOfTheContentOrOfTheFailure) {
    const Ref<Reveal> reveal = Make<Reveal>();
    // The first reply yields one reward from three entries, as the unknown type 99 and the bare 5
    // give none, and its empty "chests" does not hide the single chest. The last reply has neither
    // key and counts as a failure.
    for (const char* result :
         {R"({"chest": {"content": {"list": [{"_t": 10}, {"_t": 99}, 5]}}, "chests": []})",
          R"({"chests": [{}, {}]})", "{}"}) {
        Send<TakePathOfChampoinReward>(2, reveal);
        Confirm(result);
    }
    // A refusal must reach the screen in the same way as an empty reply, which adds the fourth
    // entry.
    Send<TakeOpened>(*Player().Chests->slots[2], reveal, false);
    Refuse();
    EXPECT_THAT(reveal->calls, ElementsAre("one of 1", "2 chests", "failed", "failed"));
}

TEST_F(Answer, AChestThatIsStillOpeningTakesTheServersTimeAndBlocksTheOthersAgain) {
    ChestSlot& slot = *Player().Chests->slots[0];
    // At 3590 seconds into the opening it is too early to finish, so the call must queue nothing.
    slot.StartOpeningChest(Application::serverTime() - 3590);
    slot.TryFinishOpen();
    EXPECT_THAT(Queued(), IsEmpty());

    Pass(5);
    slot.TryFinishOpen();
    // The other slot is freed before the server has answered. The reply then says that this chest
    // is still opening, so its time replaces the local one and the other slot has to be blocked
    // again.
    EXPECT_EQ(Player().Chests->slots[1]->State.value(), BoxSlotState::idle);
    Confirm(R"({"slotState": 3, "complitionTime": 2000000000})");
    EXPECT_EQ(slot.State.value(), BoxSlotState::opening);
    EXPECT_EQ(slot.ComplitionTime(), 2000000000);
    EXPECT_EQ(Player().Chests->slots[1]->State.value(), BoxSlotState::blocked);
}

TEST_F(Answer, ThreeCommandsKeepTheirChangeWhenRefused) {
    PlayerOwnedCard& card = *Player().Cards->storage.GetCard(CardID::tires_standart);
    Send<LookupCard>(card);
    Send<FeatureGotIt>(PlayerFlagFeature::gamePersonalNamed);
    Send<FinishOpen>(*Player().Chests->slots[0]);
    // One refusal answers all three commands. Their changes were made without waiting for the
    // server and are not rolled back.
    Refuse();
    EXPECT_FALSE(card.isNew());
    EXPECT_TRUE(Player().Flags->GetFlag(PlayerFlagFeature::gamePersonalNamed));
    EXPECT_EQ(Player().Chests->slots[0]->State.value(), BoxSlotState::ready);
}

TEST_F(Answer, ASlotWhoseNewTaskWasRefusedAsksAgainAMinuteLater) {
    QuestSlot& slot = *Player().QuestManager->GetSlot(3);
    // Ending the cooldown makes the slot ask for a task by itself within the next seconds.
    slot.SetCooldown(0);
    RunFor(3);
    EXPECT_THAT(Queued(), ElementsAre("quest.getNewTask"));
    Refuse();

    // The refusal puts the slot back on cooldown. After 55 seconds it still waits, and the 5 more
    // that complete the minute bring exactly one new request.
    Pass(55);
    EXPECT_EQ(slot.state.value(), QuestSlotState::cooldown);
    Pass(5);
    EXPECT_THAT(Queued(), ElementsAre("quest.getNewTask"));
}

TEST_F(Answer, AQuestBoxIsTakenWhenItsContentComes) {
    const auto& stages = Player().QuestManager->questBox->stages;
    std::size_t rewards = 0;
    EXPECT_FALSE(stages[1]->TryTake({}));
    // True means only that the request went out: the stage stays available until the content
    // arrives.
    EXPECT_TRUE(stages[0]->TryTake(
        {owner, [&](const ChestOpenResult& content) { rewards = content.rewards.size(); }}));
    EXPECT_EQ(stages[0]->state.value(), QuestBoxStageState::available);

    // Confirm hands back the request that was sent. Its stage number counts from 1, so index 0
    // goes out as 1.
    EXPECT_EQ(Confirm(R"({"content": {"list": [{"_t": 10, "c": 1}]}})").GetInt("stage"), 1);
    EXPECT_EQ(rewards, 1);
    // Losing progress afterwards must not make a taken stage available again.
    Player().QuestManager->questBox->IncrementProgress(-50);
    EXPECT_EQ(stages[0]->state.value(), QuestBoxStageState::taked);
}

TEST_F(Answer, FinishingASeasonStartsTheNext) {
    Send<FinishSeason>(4);
    Confirm(
        R"({"pass": 1, "newSeason": {"id": 5, "expire": 2000000000, "stages": [{"base": {"type": 1},
            "pass": {"type": 2}}]}})");
    // The finished season can still be found by its id, while an id that matches none, such as 1,
    // gives the current season.
    EXPECT_EQ(Season::current().id, 5);
    EXPECT_EQ(Season::Get(4).id, 4);
    EXPECT_EQ(Season::Get(1).id, 5);
    // Progress starts again from 0 under the new id, with the pass held and the one stage that the
    // reply listed.
    const SeasonProgress& progress = *Player().Season;
    EXPECT_EQ(std::tuple(progress.seasonID.value(), progress.progress.value(), progress.havePass.value(),
                         progress.stagesData().size()),
              std::tuple(5, 0, true, 1U));
}

TEST_F(Answer, TheNameAndTheFirstCarChangeOnlyWithSuccess) {
    ChangeNameResult nameError{};
    std::string carError;
    Send<Rename>("Bo")->onFailed = {owner, [&](ChangeNameResult error) { nameError = error; }};
    Send<TakeFirstCar>(CarPrefabID::CobraMustang)->onFailure = {
        owner, [&](const std::string& error) { carError = error; }};
    // Taken once both commands are queued, so the comparison covers what the replies do.
    const std::string before = DescribePlayer();
    // Both answers arrive normally and carry the error in their body, one reply for each command
    // in the order of sending.
    ConfirmAll({J(R"({"result": "error", "error": 10})"), J(R"({"error": "notAllowed"})")});
    EXPECT_EQ(nameError, ChangeNameResult::nameUsed);
    EXPECT_EQ(carError, "notAllowed");
    EXPECT_EQ(DescribePlayer(), before);

    // The name is sent with a trailing space, and the name kept is "Bo", as in the reply's
    // resName.
    Send<Rename>("Bo ");
    Send<TakeFirstCar>(CarPrefabID::CobraMustang);
    ConfirmAll({J(R"({"result": "success", "resName": "Bo"})"), J(R"({"success": 1})")});
    EXPECT_EQ(Player().Common->name.value(), "Bo");
    EXPECT_EQ(Player().Cars->activeCar.value()->id(), CarPrefabID::CobraMustang);
    EXPECT_TRUE(Player().Cars->Owns(CarPrefabID::CobraMustang));
}

TEST_F(Answer, AReplyIsLetGoWithTheQueueAndWhatItThrowsIsReported) {
    Ref<Object> view = Make<Object>();
    const Weak<Object> watched = view;
    const Ref<SkipTutorial> command = Send<SkipTutorial>();
    // The exchange empties the local reference, so only the callback could still keep the view
    // alive. The command itself is held to the end of the test, which means that an expired view
    // shows the callback was let go, not that the command died.
    command->onSuccess = {std::exchange(view, {}), [] { throw std::runtime_error("broken view"); }};
    Confirm(R"({"success": 1})");
    ExpectReport("broken view");
    EXPECT_FALSE(watched);
}

TEST_F(Answer, ALeaderboardPlacesThePlayersOwnRecord) {
    // Both results fit a thousand points for each second under 20, with a floor of zero: (20 -
    // 11.5) * 1000 = 8500, while 21 seconds would fall below zero.
    EXPECT_EQ(TimeRecord{.time = 11.5f}.GetRequestScore(), 8500);
    EXPECT_EQ(TimeRecord{.time = 21}.GetRequestScore(), 0);
    EXPECT_EQ(ClanBoardRecord::Own().GetRequestScore(), -1);

    BoardDesc<SpeedRecord> board;
    Send<LoadLeaderboard_Speed>()->onBoardReady = {
        owner, [&](const BoardDesc<SpeedRecord>& ready) { board = ready; }};
    const Json sent = Confirm(
        R"({"board": {"count": 100, "records": [{"uid": 5, "o": 0, "s": 62500}]}, "current": {"place": 7}})");
    EXPECT_EQ(sent.GetInt("board"), 14);
    EXPECT_EQ(sent.GetInt("score"), 25300);
    EXPECT_EQ(board.length, 100);
    // Speeds travel in thousandths, so 62500 is read as 62.5, and an "o" of 0 means online.
    EXPECT_EQ(board.records.at(0).speed, 62.5f);
    EXPECT_TRUE(board.records.at(0).desc.online);
    // The reply gives only a place for the current record. The rest is filled in from the player.
    EXPECT_EQ(board.currentRecord.place, 7);
    EXPECT_TRUE(board.currentRecord.record.desc.isPlayer());
}

TEST_F(Answer, ATopListComesInTheOrderOfItsPlaces) {
    const Ref<Championship> championship = Championship::Create(J(R"({"_ctp": 1})"), 0);
    Json top;
    // Eleven places are the fewest that tell number order from text order: as text, the key "10"
    // comes before "2".
    for (int place = 0; place < 11; ++place) {
        top[std::to_string(place)]["place"] = place + 1;
    }
    std::vector<DragParticipant> list;
    Send<GetTopList>(*championship, 11)->onSuccess = {
        owner, [&](const std::vector<DragParticipant>& ready) { list = ready; }};
    ConfirmAll({Json::Map{{"success", 1}, {"top", top}}});
    EXPECT_EQ(list.size(), 11);
    EXPECT_TRUE(std::ranges::is_sorted(list, {}, &DragParticipant::place));

    bool failed = false;
    Send<GetTopList>(*championship, 11)->onFailed = {owner, [&] { failed = true; }};
    Refuse();
    EXPECT_TRUE(failed);
}

TEST_F(Answer, AProfileComesThroughItsPromise) {
    std::vector<std::string> outcomes;
    const auto ask = [&] {
        PlayerData::GetPlayerFullData(9)->Then(
            {owner,
             [&](const FullPlayerData& data) {
                 outcomes.push_back(data.name + " of " + data.playerClanData.name);
             }},
            {owner, [&] { outcomes.emplace_back("failed"); }});
    };
    ask();
    // This reply has no "stats", yet the promise still delivers the profile and the lack is only
    // reported.
    server.Answer(server.NextRequest(),
                  J(R"({"userData": {"common": {"name": "Bo"}, "clan": {"id": 1, "name": "Owls"}}})"));
    ask();
    server.Refuse(server.NextRequest(), ApiSystemResponceCode{500});
    // With the server gone, the third request has to end in the failure callback too, not stay
    // pending.
    server.Drop();
    ask();
    Step();
    EXPECT_THAT(TakeReports(), testing::Contains(testing::HasSubstr("no \"stats\"")));
    EXPECT_THAT(outcomes, ElementsAre("Bo of Owls", "failed", "failed"));
}

}  // namespace

}  // namespace Tavro
