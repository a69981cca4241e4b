#pragma once

#include <array>

#include "ui/mesh_element.h"
#include "ui/sprites/atlas_sprite.h"

namespace YarroSDK {
class AsyncTexture;
}

namespace YarroSDK::UI {

enum class SpriteSetMode { textureOnly, textureAndSize };

/// One sprite or texture, stretched over the element. Without either, a plain quad in the element's colour.
class TexturedRect : public MeshRendererElement {
public:
    /// Top left, top right, bottom right, bottom left.
    using CornerColors = std::array<Rgba, 4>;

    TexturedRect();
    /// At the sprite's own size, until a style says otherwise.
    explicit TexturedRect(const AtlasSprite& sprite);
    explicit TexturedRect(Ref<Engine::Material> sharedMaterial);

    /// `clumpH` and `clumpV` cut so many texels off the sides, and off the top and bottom.
    TexturedRect& SetSprite(const AtlasSprite& sprite, SpriteSetMode mode = SpriteSetMode::textureAndSize,
                            float clumpH = 0, float clumpV = 0);

    /// An empty texture keeps the present one. Rectangles are in uv, or in texels from the top left; `p0` is
    /// shown at the element's top left corner and `p1` at its bottom right.
    TexturedRect& SetTexture(Ref<Engine::Texture> texture);
    TexturedRect& SetTexture(Ref<Engine::Texture> texture, const StyleRect& rect);
    TexturedRect& SetTexture(Ref<Engine::Texture> texture, Vector2 p0, Vector2 p1, SUnit unit);
    /// Shows its placeholder until the texture arrives.
    TexturedRect& SetTexture(AsyncTexture& texture, const StyleRect& rect);
    const Ref<Engine::Texture>& txr() const { return txr_; }

    /// Colours that multiply the picture, blended between the corners.
    TexturedRect& VertexPaint(const CornerColors& colors);
    TexturedRect& VertexPaint(Rgba topLeft, Rgba topRight, Rgba bottomRight, Rgba bottomLeft) {
        return VertexPaint({topLeft, topRight, bottomRight, bottomLeft});
    }
    TexturedRect& VertexPaint(std::nullptr_t);

    /// The point of the picture, in pixels, that lies at the element's position and that it turns about.
    Vector2 pivot() const { return pivot_; }
    TexturedRect& SetPivot(Vector2 pivot);

    void SetSize(Vector2 size) override;
    void Make3d() override;
    /// Moves it to the 3D layer, where it always faces the camera.
    TexturedRect& SetAsBillboard();
    bool isBillboard() const { return isBillBoard_; }

private:
    void PlaceCorners();

    Ref<Engine::Texture> txr_;
    Vector2 pivot_;
    bool isBillBoard_ = false;
};

}  // namespace YarroSDK::UI
