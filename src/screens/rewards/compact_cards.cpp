/*
 * Compact, centred cards for a car skin and a paint; the paint's also has a caption.
 */
#include "screens/rewards/compact_cards.h"

#include "game/rewards/get_reward.h"

namespace Tavro::UI::Rewards {

RewardCarSkinCompactUI::RewardCarSkinCompactUI(const GetCarSkin& reward)
    : HoldingCard("c:0sh;m:0sh;", reward.carID, reward.variantID) {}

RewardPaintCompact::RewardPaintCompact(const GetPaint& reward) : HoldingCard("c:0sh;m:0sh;", reward.paintID) {
    face_->AddCaption();
    // Without compensation the card gets no mark.
    if (reward.compensation.amount > 0) {
        face_->CreateHaveMark(true);
    }
}

}  // namespace Tavro::UI::Rewards
