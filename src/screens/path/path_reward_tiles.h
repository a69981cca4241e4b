#pragma once

#include <string>

#include "core/process_wide.h"
#include "game/player/career.h"
#include "screens/rewards/stages/stage_crate_window.h"
#include "screens/rewards/stages/stage_reward_card.h"

// The reward tiles of the path of champion. A waiting gold or silver tile is taken with a tap, its coins
// flying into the top bar; a chest tile opens its window in every state.
namespace Tavro::UI::PathOfChampion {

/// "Stage N", for the stage at that place of the track, from 0.
std::string PathLockedText(int index);

template <class Base, class Record>
class PathCurrencyReward final : public Base {
public:
    PathCurrencyReward(int index, const Record& reward, PathOfChampionStageData& stage);

    const int index;
    PathOfChampionStageData& stage() const { return *stage_; }

private:
    void TapAction() override;
    std::string lockedStageHintText() const override { return PathLockedText(index); }

    Ref<PathOfChampionStageData> stage_;
};

using PathReward_Gold = PathCurrencyReward<StageReward_Gold, RewardGold>;
using PathReward_Silver = PathCurrencyReward<StageReward_Silver, RewardSilver>;

class PathReward_Chest final : public StageReward_Chest {
public:
    PathReward_Chest(int index, const RewardChest& reward, PathOfChampionStageData& stage);

    /// Set while a chest window of the path is open.
    static inline ProcessWide<bool> windowOpenned = false;

    const int index;

private:
    void TapAction() override;
    std::string lockedStageHintText() const override { return PathLockedText(index); }

    Ref<PathOfChampionStageData> stage_;
};

class PathOfChampionCrateWindow final : public StageCrateWindow {
public:
    PathOfChampionCrateWindow(int index, const RewardChest& reward, PathOfChampionStageData& stageData);

    const int index;

private:
    Ref<TakeTrackReward> MakeTakeCommand(Ref<IChestContentProcessor> processor) const override;

    Ref<PathOfChampionStageData> stage_;
};

/// The tile of a stage's reward. Throws for a reward that is neither gold, silver nor a chest.
Ref<IStageRaward> GetRewardCard(int index, PathOfChampionStageData& stage);

}  // namespace Tavro::UI::PathOfChampion
