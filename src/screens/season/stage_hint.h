#pragma once

#include "screens/rewards/stages/stage_hint.h"

namespace Tavro::UI::SeasonPass {

/// The reward tiles' bubble over a season reward card, saying why a tap took nothing. Its owner appends it
/// and never touches it again. It is wider than a card, so over a card at either end of the track's view it
/// moves sideways until it lies within the view.
class StageHint final : public UI::StageHint {
public:
    using UI::StageHint::StageHint;

private:
    void Place() override;
};

}  // namespace Tavro::UI::SeasonPass
