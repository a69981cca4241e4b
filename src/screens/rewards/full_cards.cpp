#include "screens/rewards/full_cards.h"

#include "screens/rewards/reward_sounds.h"

namespace Tavro::UI::Rewards {

// The stripe itself is the interface's shared light-sweep effect, masked by "card.lightsweep.mask" at 45
// degrees for 0.35 s; until the interface has it, only the sound marks the moment.
void CardLightSweep::Create(Element& /*face*/) {}

void CardLightSweep::Start() {
    PlayRewardSound("sound/gui/openchest_light_sweep");
}

}  // namespace Tavro::UI::Rewards
