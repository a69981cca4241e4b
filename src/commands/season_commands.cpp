/*
 * Takes season rewards and moves the player on to the next season. The shared base sets the
 * stage's taken mark in Apply and puts it back in Revert, while the constructors for currency,
 * cars and skins register the instruction that goes with the reward. Chests register none: their
 * contents come with the answer and are granted in Confirm.
 */
#include "commands/season_commands.h"

#include "game/instructions.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "rules/protocol/answers.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {

// A chest's command is immediate, that of another reward deferred. The pass flag goes into the
// request as 0 or 1.
TakeSeasonReward::TakeSeasonReward(const SeasonReward& reward)
    : GameCommand(Protocol::Methods::SeasonRewardTake,
                  reward.type() == SeasonRewardType::chest ? CommandType::immediate : CommandType::deferred,
                  {{Protocol::RewardArguments::kSeasonStage, reward.stage},
                   {Protocol::RewardArguments::kIsPass, int{reward.isPassReward}}}),
      stage_(Player().Season->stagesData().at(static_cast<std::size_t>(reward.stage))),
      passReward_(reward.isPassReward) {}

void TakeSeasonReward::Apply() {
    // Must be read before Mark overwrites it, since Revert restores this value and not a plain
    // false.
    wasTaken_ = stage_->taked(passReward_).value();
    Mark(true);
}

void TakeSeasonReward::Revert() {
    Mark(wasTaken_);
}

void TakeSeasonReward::Mark(bool taken) {
    stage_->SetTaked(passReward_, taken);
    // Follows the change of the mark in both directions, so a revert updates the ready rewards
    // too.
    Player().Season->UpdateReadyRewards();
}

TakeCurrencyReward::TakeCurrencyReward(const SeasonReward& reward) : TakeSeasonReward(reward) {
    if (const auto* gold = std::get_if<Seasons::RewardGold>(&reward.kind)) {
        RegisterInstruction(
            Make<CurrencyChange>(Figure::gold, gold->amount, Protocol::CommandAnswers::kActualGold));
    } else {
        // Gold is ruled out by now, so std::get throws for any kind but silver.
        const int amount = std::get<Seasons::RewardSilver>(reward.kind).amount;
        RegisterInstruction(
            Make<CurrencyChange>(Figure::silver, amount, Protocol::CommandAnswers::kActualSilver));
    }
}

TakeCarReward::TakeCarReward(const SeasonReward& reward) : TakeSeasonReward(reward) {
    RegisterInstruction(Make<OpenCar>(std::get<Seasons::RewardCar>(reward.kind).carID));
}

TakeCarSkinReward::TakeCarSkinReward(const SeasonReward& reward) : TakeSeasonReward(reward) {
    const auto& style = std::get<Seasons::RewardCarStyle>(reward.kind);
    RegisterInstruction(Make<OpenCarSkin>(Player().Cars->GetVariant(style.carID, style.variantIndex)));
}

void TakeChestsReward::Confirm(const Json& result, CommandManager& commander) {
    std::vector<ChestOpenResult> contents;
    for (const Json& content : result.GetArray("chests")) {
        contents.push_back(GrantChestContent(content, commander));
    }
    // Raised once, after the loop, with the chests in the answer's order.
    onContentReady(contents);
}

void FinishSeason::Confirm(const Json& result, CommandManager& /*commander*/) {
    // Without a new season in the answer, the current one and its progress stay as they are.
    if (const Json* source = result.TryGetJSON("newSeason")) {
        const Ref<Season> season = Make<Season>(*source);
        Season::SetNewSeason(season);
        // Any pass value but 0 counts as true.
        Player().Season->Reset(*season, result.GetInt("pass") != 0);
    }
}

}  // namespace Tavro
