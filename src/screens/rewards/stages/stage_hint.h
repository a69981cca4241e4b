#pragma once

#include <string_view>

#include "core/animation_curve.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

/// A bubble that floats up over a reward tile for 1.75 s to say why a tap does nothing, then removes itself.
/// Several may stack. It is never clipped by the tile.
class StageHint : public TexturedRect {
public:
    static constexpr float kLifeSeconds = 1.75f;

    explicit StageHint(std::string_view text);

    void Update() override;

    Label& text() const { return *text_; }

protected:
    /// After each frame's rise, for a bubble that must also keep within some view.
    virtual void Place() {}

private:
    AnimationCurve alphaCurve_;
    AnimationCurve middleCurve_;
    Ref<Label> text_;
    float progress_ = 0;
};

}  // namespace Tavro::UI
