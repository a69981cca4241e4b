/*
 * Lays the stages out along a sideways track and keeps blocks only for those near the view.
 * `OnScrollingAction` compares the scroll position with each stage's place, then makes or removes
 * blocks; it runs once in the constructor and after that on scrolling. Each `StageBlock` gets its
 * tile from `GetRewardCard` and passes state changes on to it. Positions are worked out in screen
 * heights and turned into pixels only where the layout needs them.
 */
#include "screens/path/stage_track.h"

#include <algorithm>

#include "framework/application.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "screens/path/path_reward_tiles.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::PathOfChampion {
namespace {

/// From one stage's left edge to the next, and the margin before the first, in screen heights.
constexpr float kPitch = 0.32f;
constexpr float kMargin = 0.019f;
/// How far beyond the view's right edge blocks are made.
constexpr float kAhead = 0.1f;

}  // namespace

// Stage 2 starts at 2 * 0.32 + 0.019 = 0.659. A block is 0.28 wide, so 0.04 stays free before the
// next.
float StageBlock::GetLeft(int index) {
    return static_cast<float>(index) * kPitch + kMargin;
}

StageBlock::StageBlock(int index, PathOfChampionStageData& stage) : index(index), stage_(stage) {
    SetName("PathReward").Style("middle:-0.086sh;width:0.28sh;height:0.36sh;");
    Left(ScreenHeight(GetLeft(index)));
    const Atlas& main = Atlas::Get("main");
    stageNumberBack_ = Add<TexturedRect>({"stageNumberBack", "top:0sh;center:0sh;z-index:20;opacity:0;"},
                                         main["path.stage.number.back"]);
    stageNumberLabel_ = stageNumberBack_->Add<Label>(
        {"stageNumberLabel", "top:-0.003sh;center:0sh;width:100%;height:0.07sh;opacity:0;"},
        ScreenHeight(0.068f), TextAlign::center);
    stageNumberLabel_->SetText(std::to_string(index + 1));
    // The dot sits 0.157 left of the block's centre, and half a block is 0.14, so it lies in the
    // gap before the block. The first stage has nothing there to join.
    if (index > 0) {
        progressDot_ = Add<TexturedRect>({"progressDot", "middle:0.009sh;center:-0.157sh;opacity:0;"},
                                         main["path.stage.dot.deactive"]);
        progressDot_->SetOuter();
    }
    pathRewardCard_ = GetRewardCard(index, stage);
    Element& tile = pathRewardCard_->RefElement();
    Adopt(tile, {{}, "top:0.052sh;center:0sh;z-index:5;"});
    rewardShadow_ = tile.Add<Panel>(
        {"rewardShadow", "top:0.016sh;center:0.013sh;width:0.2324sh;height:0.2685sh;color:#04243D00;"},
        ScreenHeight(0.0074074073f), main["canvas.simple"], 8);
    rewardShadow_->SetOuter();
    // Bound after the tile and the dot are made, since `StateChanged` uses both.
    stage.State.BindObserver(this, &StageBlock::StateChanged);
}

void StageBlock::StateChanged(RewardStageState state) {
    pathRewardCard_->SetState(state);
    if (progressDot_) {
        const bool reached = state != RewardStageState::Locked;
        progressDot_->SetSprite(
            Atlas::Get("main")[reached ? "path.stage.dot.active" : "path.stage.dot.deactive"]);
    }
}

void StageBlock::Appear() {
    // A block made while scrolling appears at once, and `RewardsContainer::Appear` then reaches it
    // again; this keeps the second call from starting the fades anew.
    if (appeared_) {
        return;
    }
    appeared_ = true;
    AppearAll(stageNumberBack_, stageNumberLabel_, rewardShadow_, progressDot_);
    pathRewardCard_->Appear();
}

void StageBlock::Desappear() {
    DesappearAll(stageNumberBack_, stageNumberLabel_, rewardShadow_, progressDot_);
    pathRewardCard_->Desappear();
    appeared_ = false;
}

// The sizes build on each other in the order in which the header declares them, so that order must
// stay. Ten stages take 10 * 0.32 + 0.019 = 3.219; on a 16:9 screen the view is 1.778 wide, which
// leaves 1.441 to scroll.
RewardsContainer::RewardsContainer()
    : pathData_(*Player().Career->PathData),
      stagesCount_(static_cast<int>(pathData_->Stages().size())),
      scrollingZoneSizeSH_(static_cast<float>(stagesCount_) * kPitch + kMargin),
      scrollWidthSH_(GUI::screenWidth() / GUI::screenHeight()),
      scrollDistSH_(scrollingZoneSizeSH_ - scrollWidthSH_) {
    SetName("scrollingZone").Style("bottom:0sh;left:0sh;size:100%;z-index:20;");
    SetScrollingZoneSize(scrollingZoneSizeSH_ * GUI::screenHeight());
    // Makes the first blocks by hand, as the scroll callback is registered only below.
    OnScrollingAction();
    SetTargetScrolling();
    OnScrolling({this, &RewardsContainer::OnScrollingAction});
}

void RewardsContainer::OnScrollingAction() {
    // The left edge of the view. At 0.5 on a 16:9 screen, blocks exist for left edges between 0.22
    // and 2.378: stages 1 (0.339) to 7 (2.259).
    const float position = scrollPercent() * scrollDistSH_;
    const auto& stages = pathData_->Stages();
    for (int i = 0; i < stagesCount_; ++i) {
        const float left = StageBlock::GetLeft(i);
        const bool near = left > position - StageBlock::widthSH && left < position + scrollWidthSH_ + kAhead;
        const auto block = stageBlocks_.find(i);
        if (near && block == stageBlocks_.end()) {
            Ref<StageBlock> made = Add<StageBlock>({{}, ""}, i, *stages.at(static_cast<std::size_t>(i)));
            made->Appear();
            stageBlocks_.emplace(i, std::move(made));
        } else if (!near && block != stageBlocks_.end()) {
            block->second->Remove();
            stageBlocks_.erase(block);
        }
    }
}

void RewardsContainer::SetTargetScrolling() {
    const auto& stages = pathData_->Stages();
    const auto untaken = std::find_if(stages.begin(), stages.end(), [](const Ref<TrackStageData>& stage) {
        return stage->State.value() != RewardStageState::Taked;
    });
    // With every reward taken the track opens at its start.
    targetStage_ = untaken == stages.end() ? 0 : static_cast<int>(untaken - stages.begin());
    // Puts the middle of the stage's pitch in the middle of the view. For stage 6 on a 16:9 screen
    // that is 1.92 - 0.889 + 0.16 = 1.191. Stage 0 would give -0.729, which the next line raises
    // to 0.
    float target = static_cast<float>(targetStage_) * kPitch - scrollWidthSH_ / 2 + kPitch / 2;
    target = std::max(target, 0.0f);
    target = std::min(target, scrollingZoneSizeSH_ - scrollWidthSH_);
    // After the first layout, which the zone needs to scroll.
    Application::ExecuteAfterUpdate({this, [this, target] { ScrollintToSH(target); }});
}

// Reaches only the blocks that exist now; later ones appear as they are made.
void RewardsContainer::Appear() {
    for (auto& [index, block] : stageBlocks_) {
        block->Appear();
    }
}

void RewardsContainer::Desappear() {
    for (auto& [index, block] : stageBlocks_) {
        block->Desappear();
    }
}

}  // namespace Tavro::UI::PathOfChampion
