#pragma once

#include <map>
#include <vector>

#include "game/player/career.h"
#include "ui/widgets/scrolling_zone.h"

namespace YarroSDK::UI {
class Label;
class Panel;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {
class IStageRaward;
}

namespace Tavro::UI::PathOfChampion {

/// One stage on the track: its number, its reward tile and the dot that joins it to the stage before. It
/// follows the stage's state for as long as it lives.
class StageBlock final : public Rect {
public:
    static constexpr float widthSH = 0.28f;
    /// The left edge of the stage at that place, in screen heights.
    static float GetLeft(int index);

    StageBlock(int index, PathOfChampionStageData& stage);

    /// A second call does nothing.
    void Appear();
    void Desappear();

    const int index;
    PathOfChampionStageData& stage() const { return *stage_; }
    IStageRaward& pathRewardCard() const { return *pathRewardCard_; }
    /// Null for the first stage.
    TexturedRect* progressDot() const { return progressDot_.get(); }
    bool appeared() const { return appeared_; }

private:
    void StateChanged(RewardStageState state);

    Ref<PathOfChampionStageData> stage_;
    Ref<TexturedRect> stageNumberBack_;
    Ref<Label> stageNumberLabel_;
    Ref<Panel> rewardShadow_;
    Ref<IStageRaward> pathRewardCard_;
    Ref<TexturedRect> progressDot_;
    bool appeared_ = false;
};

/// The track of stages, which scrolls sideways. Only the stages from 0.28 sh before the view to 0.1 sh after
/// it have blocks: they are made as they come near and removed as they leave. It opens on the first stage
/// whose reward is not taken yet.
class RewardsContainer final : public ScrollingZoneHorizontal {
public:
    RewardsContainer();

    void Appear();
    void Desappear();

    const std::map<int, Ref<StageBlock>>& stageBlocks() const { return stageBlocks_; }
    /// The stage that the track opened on.
    int targetStage() const { return targetStage_; }
    float scrollDistSH() const { return scrollDistSH_; }

private:
    void OnScrollingAction();
    void SetTargetScrolling();

    Ref<PathOfChampoinData> pathData_;
    int stagesCount_;
    float scrollingZoneSizeSH_;
    float scrollWidthSH_;
    float scrollDistSH_;
    int targetStage_ = 0;
    std::map<int, Ref<StageBlock>> stageBlocks_;
};

}  // namespace Tavro::UI::PathOfChampion
