/*
 * Lays out the season's stages on a horizontal track and keeps alive only the blocks near the
 * view. BaseInit() works out the track's length and scroll distance in screen heights; each scroll
 * then compares the stages' left edges with the view, builds blocks that come into reach and
 * removes those that leave it. A block holds a stage's free and pass cards and a bar of cells that
 * follows the player's season progress. Two frames at the last stage mark the end of the rows.
 */
#include "screens/season/rewards_container.h"

#include <fmt/core.h>

#include "game/meta/season.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/item_canvas.h"
#include "screens/season/reward_cards.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::SeasonPass {
namespace {

// Blocks stand 0.239 sh apart, while the content is measured at 0.2385 a stage: the last one's frame ends
// just inside the track.
constexpr float kBlockPitch = 0.239f;
constexpr float kTrackStart = 0.322f;
constexpr float kContentPerStage = 0.2385f;
constexpr float kContentTail = 0.35f;
/// How far past the view's right edge a block is built already.
constexpr float kReachRight = 0.1f;
constexpr float kCellCap = 0.0111111f;
constexpr int kCellSlice = 10;

constexpr Rgba kFreeFrameBorder{0.4078f, 0.5608f, 0.6627f, 1};
constexpr Rgba kFreeFrameBack{0.0353f, 0.2392f, 0.3765f, 1};
constexpr Rgba kPassFrameBorder{1, 0.89f, 0, 1};
/// A deep amber, from which the final tag's white letters stand out.
constexpr Rgba kPassFrameBack{0.56f, 0.4f, 0, 1};
constexpr Rgba kLockedFrameBorder{0.584f, 0.584f, 0.584f, 1};
constexpr Rgba kLockedFrameBack{0.274f, 0.274f, 0.274f, 1};

AtlasSprite CellSprite(bool filled) {
    return Atlas::Get("season")[filled ? "battlepass.progress.filled" : "battlepass.progress.empty"];
}

}  // namespace

float StageBlock::GetLeft(int index) {
    return static_cast<float>(index) * kBlockPitch + kTrackStart;
}

StageBlock::StageBlock(int index, const SeasonStage& stage) : index_(index) {
    Style("h:0.68sh;m:0sh;").SetName(fmt::format("StageBlock #{}", index));
    Width(ScreenHeight(widthSH));
    Left(ScreenHeight(GetLeft(index)));
    freeReward_ = BattlePassRewardCard::Create(index, &stage.baseReward, stage.threshold, false);
    Append(*freeReward_);
    freeReward_->Middle(ScreenHeight(-0.18f)).Center(ScreenHeight(0));
    premiumReward_ = BattlePassRewardCard::Create(index, &stage.passReward, stage.threshold, true);
    Append(*premiumReward_);
    premiumReward_->Middle(ScreenHeight(0.159f)).Center(ScreenHeight(0));
    CreateProgressBar();
}

void StageBlock::CreateProgressBar() {
    for (std::size_t i = 0; i < kCells; ++i) {
        const bool last = i == kCells - 1;
        progressBlock_[i] = Add<StretchVertical>({"progress block", "m:-0.01sh;z-index:5;color:#fff0;"},
                                                 ScreenHeight(kCellCap), CellSprite(false), kCellSlice);
        // Ten cells are centred from -45% to 45% in steps of 10%, and the last one, which
        // completes the stage, is taller.
        progressBlock_[i]
            ->Center(Percent((static_cast<float>(i) - 4.5f) * 10))
            .Height(ScreenHeight(last ? 0.0462963f : 0.02777778f));
    }
}

void StageBlock::Created() {
    Rect::Created();
    Player().Season->progress.BindObserver(this, &StageBlock::ProcessProgress);
}

// Stage k covers the points k x 10 + 1 to k x 10 + 10.
void StageBlock::ProcessProgress(int progress) {
    // With index 2 and 23 points, the cells stand for points 21 to 30 and the first three are
    // filled. A sprite is replaced only where the state differs, in either direction, so cells
    // empty again if progress drops. progressFiling_ must start as false, since the cells are
    // created with the empty sprite.
    for (std::size_t i = 0; i < kCells; ++i) {
        const int point = index_ * SeasonProgress::kPointsPerStage + static_cast<int>(i) + 1;
        const bool filled = point <= progress;
        if (filled != progressFiling_[i]) {
            progressBlock_[i]->SetSprite(CellSprite(filled), kCellSlice);
            progressFiling_[i] = filled;
        }
    }
}

void StageBlock::Appear() {
    freeReward_->Appear();
    premiumReward_->Appear();
    AppearAll(progressBlock_);
}

void StageBlock::Desappear() {
    freeReward_->Desappear();
    premiumReward_->Desappear();
    DesappearAll(progressBlock_);
}

void StageBlock::Remove() {
    Rect::Remove();
    // Blocks come and go as the track scrolls, so the binding made in Created() has to end here,
    // or progress would still be reported to a block that is gone.
    Player().Season->progress.RemoveObserver(this, &StageBlock::ProcessProgress);
}

RewardsContainer::RewardsContainer(Season& season, SeasonProgress& seasonProgress)
    : season_(season), seasonProgress_(seasonProgress) {
    BaseInit();
}

void RewardsContainer::BaseInit() {
    stagesCount_ = static_cast<int>(season_->stages.size());
    Style("b:0sh;l:0sh;size:100%;z-index:2;").SetName("scrollingZone");
    scrollingZoneSizeSH_ = static_cast<float>(stagesCount_) * kContentPerStage + kContentTail;
    SetScrollingZoneSize(scrollingZoneSizeSH_ * GUI::screenHeight());
    scrollWidthSH_ = GUI::screenWidth() / GUI::screenHeight();
    // This is how far the view can move, so both other values must be set first: 7.505 of content
    // on a 16:9 screen, 1.778 heights wide, leaves 5.727.
    scrollDistSH_ = scrollingZoneSizeSH_ - scrollWidthSH_;
}

// The blocks' cards bind observers that call their own overrides, so the track is filled once it is whole.
void RewardsContainer::Created() {
    ScrollingZoneHorizontal::Created();
    // Run once by hand, so that the first blocks exist before the player scrolls.
    OnScrollingAction();
    OnScrolling({this, [this] { OnScrollingAction(); }});
    CreateFinal();
}

// A block lives while its left edge lies less than a block's width left of the view, and less than
// `kReachRight` beyond its right edge.
void RewardsContainer::OnScrollingAction() {
    if (stagesCount_ <= 0) {
        return;
    }
    // Halfway along a distance of 5.727 the view starts at 2.864, and with its width of 1.778 and
    // the margin it reaches 4.741: stage 18 at 4.624 is built, stage 19 at 4.863 not yet.
    const float view = scrollPercent() * scrollDistSH_;
    for (int k = 0; k < stagesCount_; ++k) {
        const float left = StageBlock::GetLeft(k);
        const bool inReach = left > view - StageBlock::widthSH && left < view + scrollWidthSH_ + kReachRight;
        const auto block = stageBlocks_.find(k);
        if (inReach && block == stageBlocks_.end()) {
            const auto made = Make<StageBlock>(k, season_->stages[static_cast<std::size_t>(k)]);
            Append(*made);
            stageBlocks_.emplace(k, made);
            // A block made while scrolling has missed the container's Appear() and would stay
            // transparent without this.
            made->Appear();
        } else if (!inReach && block != stageBlocks_.end()) {
            // Removing comes first because it ends the block's observer; erasing then drops the
            // map's reference. The loop runs over k and not over the map, so the erased iterator
            // is not used again.
            block->second->Remove();
            stageBlocks_.erase(block);
        }
    }
}

void RewardsContainer::CreateFinal() {
    const float left = StageBlock::GetLeft(static_cast<int>(season_->stages.size()) - 1);
    constexpr float kWidth = 0.237f;
    constexpr float kHeight = 0.275f;
    finalFreeCanvas_ = Make<SimpleItemCanvas>(kWidth, kHeight, kFreeFrameBorder, kFreeFrameBack);
    Append(*finalFreeCanvas_);
    finalFreeCanvas_->SetName("finalFreeCanvas");
    // The frame is as high as a card, 0.275, and its middle lies at -0.227 against the card's
    // -0.18, so a strip of 0.047 sticks out above for the label. The pass's frame sticks out below
    // in the same way, at 0.207 against 0.159.
    finalFreeCanvas_->Left(ScreenHeight(left)).Middle(ScreenHeight(-0.227f));
    freeFinal_ = finalFreeCanvas_->Add<Label>(
        {"freeFinal", "center:0sh;top:0.003sh;width:100%;z-index:15;color:#fff0;"}, ScreenHeight(0.035f),
        TextAlign::center);
    freeFinal_->SetTextByID("battlepass.final");

    const bool pass = seasonProgress_->havePass;
    finalPremiumCanvas_ =
        Make<SimpleItemCanvas>(kWidth, kHeight, pass ? kPassFrameBorder : kLockedFrameBorder,
                               pass ? kPassFrameBack : kLockedFrameBack);
    Append(*finalPremiumCanvas_);
    finalPremiumCanvas_->SetName("finalPremiumCanvas");
    finalPremiumCanvas_->Left(ScreenHeight(left)).Middle(ScreenHeight(0.207f));
    premiumFinal_ = finalPremiumCanvas_->Add<Label>(
        {"premiumFinal", "center:0sh;bottom:0.045sh;width:100%;z-index:15;color:#fff0;"},
        ScreenHeight(0.035f), TextAlign::center);
    premiumFinal_->SetTextByID("battlepass.final");
}

void RewardsContainer::Appear() {
    for (const auto& [index, block] : stageBlocks_) {
        block->Appear();
    }
    finalFreeCanvas_->Appear();
    finalPremiumCanvas_->Appear();
    TintIn(*freeFinal_);
    TintIn(*premiumFinal_);
}

void RewardsContainer::Desapear() {
    for (const auto& [index, block] : stageBlocks_) {
        block->Desappear();
    }
    finalFreeCanvas_->Desappear();
    finalPremiumCanvas_->Desappear();
    TintOut(*freeFinal_);
    TintOut(*premiumFinal_);
}

}  // namespace Tavro::UI::SeasonPass
