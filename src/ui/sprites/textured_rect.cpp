/*
 * Draws one texture, or a part of it, on a quad. PlaceCorners writes the positions from the size
 * and the pivot, while the SetTexture overloads and SetSprite all end in the one that writes the
 * texture coordinates. Both work on a Shape if EditShape returns one and on mesh data otherwise,
 * and there the vertex order top left, top right, bottom right, bottom left is shared by
 * positions, uvs and colours. The constructors place the corners before any sprite is set, so that
 * the default coordinates do not overwrite the sprite's.
 */
#include "ui/sprites/textured_rect.h"

#include <utility>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shape.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "framework/dev_tools.h"
#include "framework/downloads/async_texture.h"
#include "ui/element_pool.h"

namespace YarroSDK::UI {

TexturedRect::TexturedRect() {
    TakeMaterial();
    DrawAsShape(Engine::Shape::Quad());
    PlaceCorners();
}

TexturedRect::TexturedRect(const AtlasSprite& sprite) : TexturedRect() {
    SetSprite(sprite);
}

TexturedRect::TexturedRect(Ref<Engine::Material> sharedMaterial) {
    SetSharedMaterial(std::move(sharedMaterial));
    DrawAsShape(Engine::Shape::Quad());
    PlaceCorners();
}

TexturedRect& TexturedRect::SetSprite(const AtlasSprite& sprite, SpriteSetMode mode, float clumpH,
                                      float clumpV) {
    if (mode == SpriteSetMode::textureAndSize) {
        Width(sprite.width).Height(sprite.height);
    } else if (mode != SpriteSetMode::textureOnly) {
        return *this;
    }
    const StyleRect uv = TextureCoordinates(sprite.texture.get(), sprite.uv);
    Vector2 cut;
    if (sprite.texture) {
        // Turns texels into uv. The vertical part is negative because v falls from top to bottom.
        // Cutting 1 texel each way from a whole texture of 100 by 50 gives (0.01, -0.02), so the
        // corners (0, 1) and (1, 0) move inward to (0.01, 0.98) and (0.99, 0.02).
        cut = Vector2(clumpH, -clumpV) / Vector2(sprite.texture->width(), sprite.texture->height());
    }
    return SetTexture(sprite.texture, uv.topLeft() + cut, uv.bottomRight() - cut, uv.unitType);
}

TexturedRect& TexturedRect::SetTexture(Ref<Engine::Texture> texture) {
    return SetTexture(std::move(texture), {0, 1}, {1, 0}, SUnit::uv);
}

TexturedRect& TexturedRect::SetTexture(Ref<Engine::Texture> texture, Vector2 p0, Vector2 p1, SUnit unit) {
    return SetTexture(std::move(texture), {p0.x, p0.y, p1.x, p1.y, unit});
}

TexturedRect& TexturedRect::SetTexture(Ref<Engine::Texture> texture, const StyleRect& rect) {
    if (removed()) {
        Engine::Log::Warning("Set Texture to removed TextureRect");
        return *this;
    }
    if (texture) {
        SetMainTexture(std::move(texture));
    }
    // Read back from the material instead of the argument, so that txr_ and the conversion below
    // also have the right texture when an empty one was passed.
    txr_ = drawnMaterial()->mainTexture();

    const StyleRect uv = TextureCoordinates(txr_.get(), rect);
    if (uv.unitType == SUnit::uv) {
        if (Engine::Shape* quad = EditShape()) {
            quad->u = {uv.left, uv.right};
            quad->v = {uv.top, uv.bottom};
            quad->mapped = true;
        } else {
            EditMesh().uvs = {uv.topLeft(), {uv.right, uv.top}, uv.bottomRight(), {uv.left, uv.bottom}};
        }
    } else if (uv.unitType != SUnit::pixel) {
        DevTools::Report(fmt::format("invalid texture coordinat type for gui #{}", iUID()), "",
                         ReportLevel::warning);
    }
    return *this;
}

TexturedRect& TexturedRect::SetTexture(AsyncTexture& texture, const StyleRect& rect) {
    // The rectangle is captured by copy, because the callback can run after this call has returned
    // and the reference has ended.
    texture.Using({this, [this, rect](const Ref<Engine::Texture>& current) { SetTexture(current, rect); }});
    return *this;
}

TexturedRect& TexturedRect::VertexPaint(const CornerColors& colors) {
    if (!removed()) {
        EditMesh().colors.assign(colors.begin(), colors.end());
        Render_MeshColor(RMode_MeshColor::multiplay);
    }
    return *this;
}

TexturedRect& TexturedRect::VertexPaint(std::nullptr_t) {
    Render_MeshColor(RMode_MeshColor::disabled);
    return *this;
}

TexturedRect& TexturedRect::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    if (!removed()) {
        PlaceCorners();
    }
    return *this;
}

void TexturedRect::SetSize(Vector2 size) {
    if (SizeDiffers(size)) {
        // Comes first, because PlaceCorners reads the stored size.
        Element::SetSize(size);
        PlaceCorners();
    }
}

void TexturedRect::PlaceCorners() {
    // The pivot becomes the origin: at a size of 100 by 40 and a pivot of (50, 20), the quad runs
    // from (-50, -20) to (50, 20).
    const Vector2 from = -pivot_;
    const Vector2 to = v2Size() - pivot_;
    if (Engine::Shape* shape = EditShape()) {
        shape->x = {from.x, to.x};
        shape->y = {from.y, to.y};
        // Only the first placement sets the default coordinates, which show the whole texture.
        // Later ones, after a resize or a new pivot, must keep those that SetTexture wrote. In the
        // mesh branch below, the empty index list marks the first time.
        if (!std::exchange(shape->placed, true)) {
            shape->u = {0, 1};
            shape->v = {1, 0};
            shape->mapped = true;
        }
        return;
    }
    Engine::MeshData& quad = EditMesh();
    quad.positions = {{from, 0}, {to.x, from.y, 0}, {to, 0}, {from.x, to.y, 0}};
    if (quad.indices.empty()) {
        quad.indices = {0, 1, 2, 0, 2, 3};
        quad.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    }
}

void TexturedRect::Make3d() {
    constexpr int kWorldLayer = 0;
    constexpr int kTransparentWorldLayer = 1;

    Element::Make3d();
    if (removed()) {
        return;
    }
    if (isBillBoard_) {
        // The clone keeps this element's texture and colour out of the loaded material. Both have
        // to be applied again, since the new material replaces the one that carried them.
        SetMaterial(Engine::Resources::Load<Engine::Material>("material/gui/billboard")->Clone());
        material()->SetMainTexture(txr_);
        SetColor(color());
    } else {
        material()->SetShader(ElementPool::shaderNormal());
    }
    gameObject().SetLayer(isBillBoard_ ? kWorldLayer : kTransparentWorldLayer);
}

TexturedRect& TexturedRect::SetAsBillboard() {
    // Set before the call, because Make3d picks the material and the layer by it.
    isBillBoard_ = true;
    Make3d();
    return *this;
}

}  // namespace YarroSDK::UI
