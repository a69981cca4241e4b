#pragma once

#include "core/animation_curve.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI::SeasonPass {

/// A bubble that floats up over a season reward card, saying why a tap took nothing, and removes itself after
/// 1.75 s. Its owner appends it and never touches it again; it is drawn past every clip. It is wider than a
/// card, so over a card at either end of the track's view it moves sideways until it lies within the view.
class StageHint final : public TexturedRect {
public:
    static constexpr float kLifeSeconds = 1.75f;

    explicit StageHint(std::string_view text);

    void Update() override;

private:
    void KeepWithinTrack();

    AnimationCurve alphaCurve_;
    AnimationCurve middleCurve_;
    Ref<Label> text_;
    float progress_ = 0;
};

}  // namespace Tavro::UI::SeasonPass
