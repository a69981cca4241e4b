#pragma once

#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {

/// A sprite that covers the element at its own proportions, as a backdrop does: it is never stretched, and
/// what does not fit is cut off. `anchor` says which part stays, from (0, 0) for the top left to (1, 1) for
/// the bottom right.
class CoverSprite : public TexturedRect {
public:
    explicit CoverSprite(const AtlasSprite& sprite, Vector2 anchor = {0.5f, 0.5f});

    void SetSize(Vector2 size) override;

private:
    /// Shows the part of the sprite that covers the element at its present size.
    void CutToFit();

    /// The whole sprite, in uv.
    StyleRect uv_;
    /// Its width over its height, in texels; 0 without a texture, which leaves it stretched.
    float aspect_ = 0;
    Vector2 anchor_;
};

}  // namespace YarroSDK::UI
