#include "ui/sprites/cover_sprite.h"

#include <cmath>

#include "engine/render/texture.h"

namespace YarroSDK::UI {

CoverSprite::CoverSprite(const AtlasSprite& sprite, Vector2 anchor)
    : TexturedRect(sprite), uv_(TextureCoordinates(sprite.texture.get(), sprite.uv)), anchor_(anchor) {
    if (sprite.texture && uv_.unitType == SUnit::uv) {
        const float width = std::abs(uv_.right - uv_.left) * static_cast<float>(sprite.texture->width());
        const float height = std::abs(uv_.top - uv_.bottom) * static_cast<float>(sprite.texture->height());
        aspect_ = height > 0 ? width / height : 0;
    }
    CutToFit();
}

void CoverSprite::SetSize(Vector2 size) {
    const bool differs = SizeDiffers(size);
    TexturedRect::SetSize(size);
    if (differs) {
        CutToFit();
    }
}

void CoverSprite::CutToFit() {
    const Vector2 size = v2Size();
    if (aspect_ <= 0 || size.x <= 0 || size.y <= 0 || removed()) {
        return;
    }
    // The share of the sprite's width and of its height that the element shows.
    const float ratio = size.x / size.y;
    const Vector2 shown = ratio > aspect_ ? Vector2(1, aspect_ / ratio) : Vector2(ratio / aspect_, 1);
    // From the top left corner to the bottom right: v falls, unless the sprite is mirrored top to bottom.
    const Vector2 span(uv_.right - uv_.left, uv_.bottom - uv_.top);
    const Vector2 from = Vector2(uv_.left, uv_.top) + span * (1.0f - shown) * anchor_;
    SetTexture(txr(), from, from + span * shown, SUnit::uv);
}

}  // namespace YarroSDK::UI
