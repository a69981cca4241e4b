/*
 * Builds the sweep of light over a card's face and plays it with its sound; Create has to come
 * before Start, which uses the effect that Create stores.
 */
#include "screens/rewards/full_cards.h"

#include "game_ui/effects/light_sweep_effect.h"
#include "screens/rewards/reward_sounds.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Rewards {

void CardLightSweep::Create(Element& face) {
    lightSweep_ = face.Add<LightSweepEffect>({"", "z-index:20;"}, Atlas::Get("cards")["card.lightsweep.mask"],
                                             45, 0.35f, 3);
}

void CardLightSweep::Start() {
    lightSweep_->Appear();
    lightSweep_->StartAnimation(false);
    PlayRewardSound("sound/gui/openchest_light_sweep");
}

}  // namespace Tavro::UI::Rewards
