#pragma once

#include <vector>

#include "game/player/career.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class TexturedRect;
}

namespace Tavro::UI {
class IconedLabel;
class IStageRaward;
}  // namespace Tavro::UI

namespace Tavro::UI::Arena {

/// One stage of the rating ladder: its threshold on a plate and its reward tile under it, which follows the
/// stage's state for as long as it lives. A reward without a tile leaves the plate alone.
class ArenaRewardsStage final : public Rect {
public:
    /// `index` is its place among its block's stages.
    ArenaRewardsStage(int index, RatingLadderStageData& stageData);

    void Appear();
    void Desappear();

    const int index;
    RatingLadderStageData& stageData() const { return *stageData_; }
    /// Null for a reward that has no tile.
    IStageRaward* rewardCard() const { return rewardCard_.get(); }

private:
    Ref<IStageRaward> GetRewardCard();
    void StateChanged(RewardStageState state);

    Ref<RatingLadderStageData> stageData_;
    Ref<TexturedRect> ratingBack_;
    Ref<IconedLabel> ratingLabel_;
    Ref<IStageRaward> rewardCard_;
};

/// The ladder's stages in one arena's rating range, bounds included, side by side in the gap after that
/// arena's block. A threshold on the bound of two arenas stands in both gaps.
class ArenaRewardsBlock final : public Rect {
public:
    /// In screen heights, for so many stages.
    static float GetWidthSH(int rewardsCount);
    /// How many of the ladder's stages lie in the arena at that place of the list, from 0.
    static int CountStages(int arenaIndex);

    explicit ArenaRewardsBlock(int arenaIndex);

    void Appear();
    void Desappear();

    /// The arena's place in the list, from 0.
    const int arenaIndex;
    const std::vector<Ref<ArenaRewardsStage>>& stages() const { return stages_; }

private:
    std::vector<Ref<ArenaRewardsStage>> stages_;
};

}  // namespace Tavro::UI::Arena
