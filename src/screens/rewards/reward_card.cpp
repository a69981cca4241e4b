/*
 * Gives both card families one size in screen heights and hands a single clipping element to the
 * parts a card already has.
 */
#include "screens/rewards/reward_card.h"

namespace Tavro::UI::Rewards {

RewardCardView::RewardCardView(RewardType rewardType, std::string_view name) : rewardType(rewardType) {
    Style("width:0.26sh;height:0.29sh;").SetName(name);
}

void RewardCardView::SetOuterCard(Element& element) {
    EachChildren([&element](Element& part) { part.SetOuter(element); }, true);
}

}  // namespace Tavro::UI::Rewards
