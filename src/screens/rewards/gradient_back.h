#pragma once

#include "ui/rect.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Rewards {

/// The soft light-blue band across the middle of the screen behind rewards: two layers of halves, brightest
/// where they meet. Transparent until `Appear`.
class GradientBack final : public Rect {
public:
    GradientBack();

    /// Grows from nothing to its full size.
    GradientBack& ShowAnimation();
    /// Makes both layers taller, for a grid of two rows. The halves stay centred, so the band grows both
    /// ways.
    void increaseHeightAnimation();

    void Appear();
    void Desappear();

private:
    Ref<TexturedRect> rewardBackLeft_1_;
    Ref<TexturedRect> rewardBackRight_1_;
    Ref<TexturedRect> rewardBackLeft_2_;
    Ref<TexturedRect> rewardBackRight_2_;
};

}  // namespace Tavro::UI::Rewards
