/*
 * Fills the gap after an arena with the ladder stages whose thresholds fall in that arena's rating
 * range. ArenaRewardsBlock picks them with InArena and gives each its position; an
 * ArenaRewardsStage then builds the tile that suits its reward and hands state changes on to it.
 * CountStages applies the same test as the constructor, because the scrolling zone needs the gap's
 * width before the block exists, and the two must agree.
 */
#include "screens/arena/arena_rewards_block.h"

#include <fmt/core.h>

#include "catalogues/arenas_manager.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/arena/arena_reward_tiles.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Arena {
namespace {

/// From one stage's left edge to the next, in screen heights; the block grows by a little less per stage.
constexpr float kStagePitch = 0.27f;
// Three stages take 0.265 * 3 + 0.09 = 0.885. The third begins at 0.27 * 2 + 0.016 = 0.556 and is
// 0.27 wide, so it ends at 0.826, inside the block. The extra width makes up for the 0.005 lost
// per stage as far as 14 stages.
constexpr float kWidthPerStage = 0.265f;
constexpr float kExtraWidth = 0.09f;

bool InArena(const ArenaInfo& arena, const TrackStageData& stage) {
    return stage.Stage.Threshold >= arena.minRating && stage.Stage.Threshold <= arena.maxRating;
}

}  // namespace

ArenaRewardsStage::ArenaRewardsStage(int index, RatingLadderStageData& stageData)
    : index(index), stageData_(stageData) {
    SetName("ArenaRewardsStage").Style("width:0.27sh;height:0.38sh;middle:-0.06sh;");
    Left(ScreenHeight(kStagePitch * static_cast<float>(index) + 0.016f));
    ratingBack_ = Add<TexturedRect>({"ratingBack", "top:0sh;center:0sh;z-index:15;opacity:0;"},
                                    Atlas::Get("arena")["arena.reward.rating.back"]);
    ratingLabel_ = ratingBack_->Add<IconedLabel>({"ratingLabel", "top:0.008sh;center:0sh;width:100%;"},
                                                 Atlas::Get("main")["rating.icon.large"], -0.001f,
                                                 ScreenHeight(0.051f), TextAlign::center);
    ratingLabel_->SDF_SetThreshold(0.1f, 0.52f);
    ratingLabel_->SetIconedText(fmt::format("<icon>{}", stageData.Stage.Threshold));
    ratingLabel_->SetOpacity(0);
    rewardCard_ = GetRewardCard();
    if (rewardCard_) {
        Adopt(rewardCard_->RefElement(), {{}, "top:0.075sh;center:0sh;"});
    }
    // Bound after the tile is made, since StateChanged passes the state to rewardCard_ and does
    // nothing while that is null.
    stageData.State.BindObserver(this, &ArenaRewardsStage::StateChanged);
}

// Chooses the tile class at compile time from the type that the reward holds. The result may be
// empty, so each use of rewardCard_ tests it first.
Ref<IStageRaward> ArenaRewardsStage::GetRewardCard() {
    if (!stageData_->Stage.Reward) {
        return {};
    }
    RatingLadderStageData& stage = *stageData_;
    // The return type is written out because the branches make different classes, while a visitor
    // must give one type for every alternative.
    return std::visit(
        [&](const auto& reward) -> Ref<IStageRaward> {
            using Kind = std::decay_t<decltype(reward)>;
            if constexpr (std::is_same_v<Kind, RewardGold>) {
                return Make<ArenaReward_Gold>(reward, stage);
            } else if constexpr (std::is_same_v<Kind, RewardSilver>) {
                return Make<ArenaReward_Silver>(reward, stage);
            } else if constexpr (std::is_same_v<Kind, RewardKeys>) {
                return Make<ArenaReward_Keys>(reward, stage);
            } else if constexpr (std::is_same_v<Kind, RewardChest>) {
                return Make<ArenaReward_Chest>(reward, stage);
            } else if constexpr (std::is_same_v<Kind, RewardCard>) {
                return Make<ArenaReward_Card>(reward, stage);
            } else {
                // A kind without a branch above still compiles and ends here, so a new kind of
                // reward shows only its rating plate until it gets a branch.
                return {};
            }
        },
        stageData_->Stage.Reward->kind);
}

void ArenaRewardsStage::StateChanged(RewardStageState state) {
    if (rewardCard_) {
        rewardCard_->SetState(state);
    }
}

void ArenaRewardsStage::Appear() {
    if (rewardCard_) {
        rewardCard_->Appear();
    }
    FadeToOpaque(*ratingBack_);
    ratingLabel_->Appear();
}

void ArenaRewardsStage::Desappear() {
    if (rewardCard_) {
        rewardCard_->Desappear();
    }
    FadeToClear(*ratingBack_);
    ratingLabel_->Desappear();
}

float ArenaRewardsBlock::GetWidthSH(int rewardsCount) {
    return kWidthPerStage * static_cast<float>(rewardsCount) + kExtraWidth;
}

int ArenaRewardsBlock::CountStages(int arenaIndex) {
    // The index is not checked, so it must be below the size of the list.
    const ArenaInfo& arena = ArenasManager::lobies()[arenaIndex];
    int count = 0;
    for (const Ref<TrackStageData>& stage : Player().Career->LadderData->Stages()) {
        count += InArena(arena, *stage) ? 1 : 0;
    }
    return count;
}

ArenaRewardsBlock::ArenaRewardsBlock(int arenaIndex) : arenaIndex(arenaIndex) {
    SetName("ArenaRewardsBlock").Style("height:100%;middle:0sh;");
    const ArenaInfo& arena = ArenasManager::lobies()[arenaIndex];
    for (const Ref<TrackStageData>& stage : Player().Career->LadderData->Stages()) {
        if (InArena(arena, *stage)) {
            // Taken before the stage is added, so positions run 0, 1, 2 and each stage stands one
            // pitch right of the one before.
            const int position = static_cast<int>(stages_.size());
            stages_.push_back(Add<ArenaRewardsStage>({{}, ""}, position, *stage));
        }
    }
    // Known only after the loop. The same formula over the same stages gives the width that the
    // zone has reserved.
    Width(ScreenHeight(GetWidthSH(static_cast<int>(stages_.size()))));
}

void ArenaRewardsBlock::Appear() {
    AppearAll(stages_);
}

void ArenaRewardsBlock::Desappear() {
    DesappearAll(stages_);
}

}  // namespace Tavro::UI::Arena
