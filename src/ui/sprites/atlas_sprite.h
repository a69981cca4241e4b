#pragma once

#include "core/object.h"
#include "ui/unit.h"

namespace YarroSDK::Engine {
class Texture;
}

namespace YarroSDK::UI {

/// A rectangle of a texture, and the size at which it is meant to be seen. A value.
struct AtlasSprite {
    Ref<Engine::Texture> texture;
    /// `top` is the v of the sprite's upper edge, and so the greater.
    StyleRect uv;
    Unit width;
    Unit height;

    /// Copies that are mirrored left to right, mirrored top to bottom, and scaled.
    [[nodiscard]] AtlasSprite FlopU() const {
        return {texture, {uv.right, uv.top, uv.left, uv.bottom, uv.unitType}, width, height};
    }
    [[nodiscard]] AtlasSprite FlopV() const {
        return {texture, {uv.left, uv.bottom, uv.right, uv.top, uv.unitType}, width, height};
    }
    AtlasSprite operator*(float factor) const { return {texture, uv, width * factor, height * factor}; }
};

/// A rectangle in texture coordinates as it is, or one in texels counted from the top left converted.
StyleRect TextureCoordinates(const Engine::Texture* texture, const StyleRect& rect);

}  // namespace YarroSDK::UI
