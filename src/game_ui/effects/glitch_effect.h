#pragma once

#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {

/// A sprite that tears for a moment twice a second, on the game's clock: bands of it slip sideways and its
/// colours part. Between tears it is the sprite as it is. It takes the sprite's size.
class GlitchEffect final : public TexturedRect {
public:
    explicit GlitchEffect(const AtlasSprite& sprite);
};

}  // namespace Tavro::UI
