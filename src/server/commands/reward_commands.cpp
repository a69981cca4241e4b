/*
 * Hands out rewards for the season, the career tracks and the achievements. The handlers follow
 * one pattern: find the stage in the catalogue, check that the player has reached it and not yet
 * taken it, record it as taken and grant it. What counts as taken is kept differently: bits for
 * the season, sets of ids for the path and the ladder, and the index of the next stage for
 * achievements. FinishSeason swaps an ended season's pass for a fresh one.
 */
#include <utility>

#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/chests.h"
#include "server/world/garage.h"
#include "server/world/grants.h"
#include "server/world/progress.h"
#include "server/world/season.h"

namespace Tavro::Server {
namespace {

Json GrantSeasonReward(Call& call, const Json& reward) {
    Player& player = call.player;
    // The list is there for all types of reward, so a car or a style is answered with an empty
    // one.
    Json result = Json::Map{{"chests", Json::List{}}};
    switch (reward.GetEnum<SeasonRewardType>("type")) {
        case SeasonRewardType::silver:
            result[Protocol::CommandAnswers::kActualSilver] = Earn(player.silver, reward.GetInt("amount"));
            break;
        case SeasonRewardType::gold:
            result[Protocol::CommandAnswers::kActualGold] = Earn(player.gold, reward.GetInt("amount"));
            break;
        case SeasonRewardType::car: OpenCar(call.world, player, reward.GetEnum<CarPrefabID>("car")); break;
        case SeasonRewardType::carStyle:
            OpenKit(call.catalogue, player, reward.GetEnum<CarPrefabID>("car"), reward.GetInt("vid"));
            break;
        case SeasonRewardType::chest:
            for (int i = 0; i < reward.GetInt("count"); ++i) {
                // Chests of one reward are opened one by one, and each has its own entry in the
                // answer.
                result["chests"].Append(
                    OpenChest(call.world, player, {reward["chest"].GetEnum<ChestType>("type")}));
            }
            break;
    }
    return result;
}

Json TakeSeasonReward(Call& call) {
    SeasonPass& pass = call.player.season;
    const int number = call.Get(Protocol::RewardArguments::kSeasonStage);
    const bool isPass = call.Get(Protocol::RewardArguments::kIsPass) != 0;
    const Json& stage = call.catalogue.files.season["stages"].GetJSON(number);
    // An empty stage means that the number is not in the list. The test comes before the shift
    // below, so such a number does not reach it.
    Require(!stage.empty() && pass.progress >= stage.GetInt("threshold") && (pass.hasPass || !isPass));
    // Each stage has two bits, the even one for the base reward and the odd one for the pass.
    // Stage 3 uses bit 6 (64) for base and bit 7 (128) for pass. The 32 bits have room for stages
    // 0 to 15.
    const std::uint32_t bit = 1u << (2 * number + (isPass ? 1 : 0));
    Require((pass.taken & bit) == 0);
    pass.taken |= bit;
    return GrantSeasonReward(call, stage[isPass ? "pass" : "base"]);
}

Json FinishSeason(Call& call) {
    const int current = CurrentSeason(call.world);
    // The game must name the season that the player's pass belongs to, and that season must be
    // over. A repeated call is refused, as the pass then belongs to the current one.
    Require(call.Get(Protocol::RewardArguments::kSeason) == call.player.season.season &&
            call.player.season.season != current);
    // The fields not named go back to their defaults, so progress, the bought pass and the taken
    // bits do not carry over.
    call.player.season = {.season = current};
    return Json::Map{{"newSeason", DescribeSeason(call.world, current)}, {"pass", 0}};
}

Json TakeLastReward(Call& call) {
    // The exchange empties the store as it is read, so a second call earns 0.
    return Json::Map{{Protocol::CommandAnswers::kActualSilver,
                      Earn(call.player.silver, std::exchange(call.player.career.uncollectedSilver, 0))}};
}

// Shared by the path and the ladder, which differ in their track, in the score that counts and in
// the set where taken stages are kept.
Json TakeStage(Call& call, const Json& track, int score, std::set<int>& taken) {
    const Json& stage =
        Required(FindBy(track["stages"], "id", call.Get(Protocol::RewardArguments::kTrackStage)));
    // The id is inserted after the score has passed, so a stage asked for too early can still be
    // taken later. A second attempt fails on the insertion.
    Require(score >= stage.GetInt("th") && taken.insert(stage.GetInt("id")).second);
    const Json& reward = stage["rwd"];
    Json::List granted = GrantReward(call.world, call.player, reward);
    if (reward.GetEnum<RewardType>("_t") == RewardType::Chest) {
        return ChestsAnswer(std::move(granted));
    }
    // The balances are sent whatever the reward was, and so is the player's count of the card that
    // the reward names.
    return Json::Map{{Protocol::CommandAnswers::kSilver, call.player.silver},
                     {Protocol::CommandAnswers::kGold, call.player.gold},
                     {Protocol::CommandAnswers::kKeys, call.player.keys},
                     {"aCnt", ValueAt(call.player.garage.cards, reward.GetEnum<CardID>("cid")).count}};
}

Json TakePathStage(Call& call) {
    return TakeStage(call, call.catalogue.files.path, call.player.career.pathScore,
                     call.player.career.pathTaken);
}

Json TakeLadderStage(Call& call) {
    return TakeStage(call, call.catalogue.files.ladder, call.player.rating, call.player.career.ladderTaken);
}

bool IsReached(const Player& player, AchivementID achievement, const Json& stage) {
    using enum AchivementID;
    using enum StatisticMetric;
    // Achievements that simply compare a statistic with a count. One that is neither here nor
    // handled separately below makes at() throw, so a new achievement needs a row.
    static const std::map<AchivementID, StatisticMetric> kCounters{
        {winner, winsCount},           {racer, raceCount},       {chestOpen, chestOpened},
        {questMaster, questComplited}, {shopBuyer, offerBought}, {collector, carsCount},
        {updater, cardUpdateCount}};
    if (achievement == bestQuarter) {
        const int time = player.Statistic(bestTime_Quarter);
        // Here a lower value is better, and 0 means that no time has been set. With a limit of
        // 12000, a time of 11500 reaches the stage and 0 does not.
        return time > 0 && time <= stage.GetInt("time");
    }
    const int count =
        achievement == donator ? player.totalDonation : player.Statistic(kCounters.at(achievement));
    return count >= stage.GetInt("cnt");
}

Json TakeAchievement(Call& call) {
    Player& player = call.player;
    const Json& stages = Required(FindBy(call.catalogue.files.achievements["list"], "id",
                                         call.Get(Protocol::RewardArguments::kAchievement)))["stg"];
    const auto id = call.Get<AchivementID>(Protocol::RewardArguments::kAchievement);
    // The index of the next stage to take, starting at 0 on first use. Stages are thus taken in
    // order, one for each call.
    int& index = player.career.achievementStages[id];
    const Json& stage = stages.GetJSON(index);
    // After the last stage the index points past the list, which gives an empty stage and a
    // refusal.
    Require(!stage.empty() && IsReached(player, id, stage));
    // The entries are evaluated in order, and the stage was picked before the index moves on, so
    // both amounts come from the stage just reached.
    return Json::Map{{Protocol::CommandAnswers::kSilver, Earn(player.silver, stage.GetInt("_s"))},
                     {Protocol::CommandAnswers::kGold, Earn(player.gold, stage.GetInt("_g"))},
                     {"aStg", ++index}};
}

}  // namespace

CommandHandlers RewardCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::SeasonRewardTake, TakeSeasonReward},
        {Protocol::Methods::SeasonFinish, FinishSeason},
        {Protocol::Methods::CareerTakeLastReward, TakeLastReward},
        {Protocol::Methods::CareerPathChampTake, TakePathStage},
        {Protocol::Methods::CareerRladderTake, TakeLadderStage},
        {Protocol::Methods::AchivementTakeReward, TakeAchievement},
    };
    return kHandlers;
}

}  // namespace Tavro::Server
