/*
 * Makes the tile that matches a stage's reward and decides what a tap on it does. `GetRewardCard`
 * picks the class by the kind of reward. A gold or silver tile sends the command to take it by
 * itself, while a chest tile opens a window that supplies the command through `MakeTakeCommand`.
 * Both commands name the stage by its id, not by its place on the track.
 */
#include "screens/path/path_reward_tiles.h"

#include <stdexcept>

#include "commands/career_commands.h"
#include "core/enum_names.h"
#include "framework/localization.h"

namespace Tavro::UI::PathOfChampion {
namespace {

std::string StatusText(int index, RewardStageState state) {
    switch (state) {
        case RewardStageState::Taked: return Localization::GetString("pathofchampion.reward.taken");
        case RewardStageState::Available: return Localization::GetString("pathofchampion.reward.available");
        case RewardStageState::Locked: return PathLockedText(index);
    }
    return {};
}

}  // namespace

std::string PathLockedText(int index) {
    return Localization::GetFormatetString("pathofchampion.reward.stage", index + 1);
}

template <class Base, class Record>
PathCurrencyReward<Base, Record>::PathCurrencyReward(int index, const Record& reward,
                                                     PathOfChampionStageData& stage)
    : Base(reward), index(index), stage_(stage) {
    // The `Base::` is needed here and below: the base depends on a template parameter, so the
    // compiler does not look into it for plain names.
    Base::SetEnableAttentionMark(true);
}

template <class Base, class Record>
void PathCurrencyReward<Base, Record>::TapAction() {
    if (Base::currentState() != RewardStageState::Available) {
        Base::DesfaulsStateCheck();
        return;
    }
    // The coins start before the command goes out, while the tile is still in its available state.
    Base::SpawnCoins();
    Send<TakePathOfChampoinReward>(stage_->Stage.Id);
}

// The member functions are defined in this source file, so other files can link only to the
// versions instantiated here. A further currency needs its own line.
template class PathCurrencyReward<StageReward_Gold, RewardGold>;
template class PathCurrencyReward<StageReward_Silver, RewardSilver>;

PathReward_Chest::PathReward_Chest(int index, const RewardChest& reward, PathOfChampionStageData& stage)
    : StageReward_Chest(reward), index(index), stage_(stage) {
    SetEnableAttentionMark(true);
}

void PathReward_Chest::TapAction() {
    if (windowOpenned) {
        return;
    }
    const auto window = Make<PathOfChampionCrateWindow>(index, rewardChest(), *stage_);
    // The subscription belongs to the window and not to the tile, because the track may remove the
    // tile's block while the window is open. The flag is shared by the chest tiles, and if it
    // stayed set none of them would open again.
    window->onClosed.Subscribe(window.get(), [](const WindowClosed&) { windowOpenned = false; });
    windowOpenned = true;
}

PathOfChampionCrateWindow::PathOfChampionCrateWindow(int index, const RewardChest& reward,
                                                     PathOfChampionStageData& stageData)
    : StageCrateWindow(reward, stageData.State.value(), StatusText(index, stageData.State.value())),
      index(index),
      stage_(stageData) {
    Appear();
}

Ref<TakeTrackReward> PathOfChampionCrateWindow::MakeTakeCommand(Ref<IChestContentProcessor> processor) const {
    return Make<TakePathOfChampoinReward>(stage_->Stage.Id, std::move(processor));
}

Ref<IStageRaward> GetRewardCard(int index, PathOfChampionStageData& stage) {
    if (stage.Stage.Reward) {
        if (const auto* gold = std::get_if<RewardGold>(&stage.Stage.Reward->kind)) {
            return Make<PathReward_Gold>(index, *gold, stage);
        }
        if (const auto* silver = std::get_if<RewardSilver>(&stage.Stage.Reward->kind)) {
            return Make<PathReward_Silver>(index, *silver, stage);
        }
        if (const auto* chest = std::get_if<RewardChest>(&stage.Stage.Reward->kind)) {
            return Make<PathReward_Chest>(index, *chest, stage);
        }
    }
    // The message ends in "none" for a stage that has no reward at all.
    throw std::invalid_argument(
        "Undefined Path Of Champion reward type: " +
        std::string(stage.Stage.Reward ? EnumName(stage.Stage.Reward->type()) : "none"));
}

}  // namespace Tavro::UI::PathOfChampion
