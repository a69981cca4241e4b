#pragma once

#include "ui/rect.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::Engine {
class Texture;
}

namespace Tavro::UI::Race::Result {

/// A racer's car picture, which materialises: it shrinks into place from white while its alpha threshold
/// falls, so that the solid parts show first. A 1 x 1 pixel holder at the picture's middle; the picture's
/// texture stays its maker's, and without one nothing is drawn.
class CarImage final : public Rect {
public:
    explicit CarImage(Ref<Engine::Texture> texture);

    /// Left to right, so that the opponent's car faces the player's.
    void Mirror();
    void ShowAnimation();
    void Update() override;

    TexturedRect& carImage() const { return *carImage_; }
    /// The upper bound of the alpha smooth step: from 5 down to 1, where the picture is as drawn.
    float alphaSmoothStepMax() const { return alphaSmoothStepMax_; }

private:
    static constexpr float kStartSmoothStepMax = 5;
    static constexpr float kAppearSeconds = 0.5f;

    void Materialised();

    Ref<Engine::Texture> texture_;
    Ref<TexturedRect> carImage_;
    float alphaSmoothStepMax_ = kStartSmoothStepMax;
    bool startShow_ = false;
};

}  // namespace Tavro::UI::Race::Result
