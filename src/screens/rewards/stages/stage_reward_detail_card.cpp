/*
 * Puts an upgrade card's face at stage tile size and leaves the look of its state to a
 * StageStateLook laid over it. SetState, Appear and Desappear pass through to that look. They
 * share appeared_, which tells a new state whether to show at once or to wait for the next Appear.
 */
#include "screens/rewards/stages/stage_reward_detail_card.h"

#include "game_ui/widgets/item_canvas.h"
#include "screens/rewards/stages/stage_hint.h"

namespace Tavro::UI {
namespace {

constexpr StageStateLook::Styles kCardStyles{
    .takenMark = "bottom:0.055sh;center:0sh;z-index:12;color:#fff0;",
    .takenTint = "m:0sh;c:0sh;size:100%;pc:0.003#sh;z-index:10;color:#00FF0000;",
    .takenTintName = "stateColorHighligth",
    .availableLabel = "b:0.08sh;c:0sh;w:100%;z-index:10;color:#fff0;",
};

}  // namespace

// The look gets *this during construction, which works because its constructor only stores the
// reference; its elements are added later, by SetState.
StageReward_DetailCard::StageReward_DetailCard(const RewardCard& reward)
    : BasicDetailCard(reward.CardID), rewardCard_(reward), look_(*this, kCardStyles) {
    SetTapAction({this, &StageReward_DetailCard::TapAction}, false);
    Width(ScreenHeight(StageRewardCard::kWidth)).Height(ScreenHeight(StageRewardCard::kHeight));
    detailCanvas()
        .Width(ScreenHeight(StageRewardCard::kWidth))
        .Height(ScreenHeight(StageRewardCard::kHeight));
    detailCanvas().Top(ScreenHeight(0));
    CreateCardCount(reward.Count);
}

void StageReward_DetailCard::SetState(RewardStageState state) {
    currentState_ = state;
    look_.Set(state, enableAttentionMark_, appeared_);
}

// A state set before this call has built its elements unseen, and look_.Appear fades them in.
void StageReward_DetailCard::Appear() {
    BasicDetailCard::Appear();
    look_.Appear();
    appeared_ = true;
}

void StageReward_DetailCard::Desappear() {
    BasicDetailCard::Desappear();
    look_.Desappear();
    appeared_ = false;
}

std::string StageReward_DetailCard::GetStateDescriptionString() const {
    return StageHintText(currentState_, lockedStageHintText());
}

void StageReward_DetailCard::DesfaulsStateCheck() {
    Add<StageHint>({{}, ""}, GetStateDescriptionString());
}

}  // namespace Tavro::UI
