#include "screens/season/stage_hint.h"

#include <algorithm>

#include "screens/season/rewards_container.h"

namespace Tavro::UI::SeasonPass {

// The track's view begins where its first stage stands before any scrolling: the season's left block covers
// what lies before. The bubble's own box is last frame's layout.
void StageHint::Place() {
    const Element* card = parentNode();
    const Element* track = card ? card->parentNode() : nullptr;
    while (track && !dynamic_cast<const RewardsContainer*>(track)) {
        track = track->parentNode();
    }
    if (!track || v2Size().x <= 0) {
        return;
    }
    const float left = track->v2Position().x + ScreenHeight(StageBlock::GetLeft(0)).ToPixels().value_or(0);
    const float right = track->v2Position().x + track->v2Size().x;
    const float half = v2Size().x / 2;
    const float cardMiddle = card->v2Position().x + card->v2Size().x / 2;
    const float middle =
        right - left < 2 * half ? (left + right) / 2 : std::clamp(cardMiddle, left + half, right - half);
    Center(Unit(middle - cardMiddle));
}

}  // namespace Tavro::UI::SeasonPass
