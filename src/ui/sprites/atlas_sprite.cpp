/*
 * Converts texel rectangles to texture coordinates, and returns others, or those without a
 * texture, unchanged.
 */
#include "ui/sprites/atlas_sprite.h"

#include "engine/render/texture.h"

namespace YarroSDK::UI {

StyleRect TextureCoordinates(const Engine::Texture* texture, const StyleRect& rect) {
    if (rect.unitType != SUnit::pixel || !texture) {
        return rect;
    }
    // Texels count down and v counts up: row 64 of 256 is v 0.75.
    const Vector2 size(texture->width(), texture->height());
    return {rect.left / size.x, (size.y - rect.top) / size.y, rect.right / size.x,
            (size.y - rect.bottom) / size.y, SUnit::uv};
}

}  // namespace YarroSDK::UI
