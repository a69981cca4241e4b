/*
 * Defines what a tap on a rating ladder reward does. Every tile keeps its stage's data, and a
 * claim is a TakeRatingLadderReward with that stage's id: a currency tile sends it from the tap
 * itself, a card through an action given to its window, and a chest's window builds it on request.
 */
#include "screens/arena/arena_reward_tiles.h"

#include "commands/career_commands.h"
#include "framework/localization.h"
#include "screens/common/cards/card_reward_window.h"

namespace Tavro::UI::Arena {
namespace {

std::string StatusText(const RatingLadderStageData& stage) {
    return StageHintText(stage.State.value(), LadderLockedText(stage));
}

}  // namespace

std::string LadderLockedText(const RatingLadderStageData& stage) {
    return Localization::GetFormatetString("arena.reward.locked", stage.Stage.Threshold);
}

template <class Base, class Record>
ArenaCurrencyReward<Base, Record>::ArenaCurrencyReward(const Record& reward, RatingLadderStageData& stageData)
    : Base(reward), stageData_(stageData) {
    Base::SetEnableAttentionMark(true);
}

template <class Base, class Record>
void ArenaCurrencyReward<Base, Record>::TapAction() {
    // Any state but Available is left to the base's check, so coins fly and the command goes out
    // only for a waiting reward.
    if (Base::currentState() != RewardStageState::Available) {
        Base::DesfaulsStateCheck();
        return;
    }
    Base::SpawnCoins();
    Send<TakeRatingLadderReward>(stageData_->Stage.Id);
}

// The template's members are defined here and not in the header, so other files can link only to
// the kinds instantiated below; a new currency needs its own line.
template class ArenaCurrencyReward<StageReward_Gold, RewardGold>;
template class ArenaCurrencyReward<StageReward_Silver, RewardSilver>;
template class ArenaCurrencyReward<StageReward_Keys, RewardKeys>;

ArenaReward_Chest::ArenaReward_Chest(const RewardChest& reward, RatingLadderStageData& stageData)
    : StageReward_Chest(reward), stageData_(stageData) {
    SetEnableAttentionMark(true);
}

void ArenaReward_Chest::TapAction() {
    Make<ArenaCrateWindow>(rewardChest(), *stageData_);
}

ArenaReward_Card::ArenaReward_Card(const RewardCard& reward, RatingLadderStageData& stageData)
    : StageReward_DetailCard(reward), stageData_(stageData) {
    EnableAttentionMark(true);
}

void ArenaReward_Card::TapAction() {
    if (windowOpenned) {
        return;
    }
    const auto window = Make<CardRewardWindow>(rewardCard(), GetStateDescriptionString());
    // The state is read once, at the tap: a window opened on a locked stage gets no take action.
    if (currentState() == RewardStageState::Available) {
        window->SetTakeRewardAction(
            {this, [stage = stageData_.get()] { Send<TakeRatingLadderReward>(stage->Stage.Id); }});
    }
    // The flag is static and shared by all card tiles, so the handler needs nothing from this one.
    window->onClosed.Subscribe(window.get(), [](const WindowClosed&) { windowOpenned = false; });
    windowOpenned = true;
}

// The base gets its values from the parameter, since stage_ is not yet initialised when the base
// is constructed.
ArenaCrateWindow::ArenaCrateWindow(const RewardChest& reward, RatingLadderStageData& stageData)
    : StageCrateWindow(reward, stageData.State.value(), StatusText(stageData)), stage_(stageData) {
    Appear();
}

Ref<TakeTrackReward> ArenaCrateWindow::MakeTakeCommand(Ref<IChestContentProcessor> processor) const {
    return Make<TakeRatingLadderReward>(stage_->Stage.Id, std::move(processor));
}

}  // namespace Tavro::UI::Arena
