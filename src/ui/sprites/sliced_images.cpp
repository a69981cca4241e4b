#include "ui/sprites/sliced_images.h"

#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "ui/sprites/slice_grid.h"

namespace YarroSDK::UI {

SlicedImage::SlicedImage(Slicing slicing, Unit edge) : slicing_(slicing), edge_(edge) {
    TakeMaterial();
}

void SlicedImage::SetEdge(Unit edge) {
    edge_ = edge;
    MarkForRebuild();
}

float SlicedImage::EdgeInPixels() const {
    if (const std::optional<float> pixels = edge_.ToPixels()) {
        return *pixels;
    }
    const std::string unit = EnumName(edge_.type);
    throw std::logic_error(slicesRows() ? "Border size not " + unit + " implement"
                                        : "Cap size not implement " + unit);
}

void SlicedImage::SetSize(Vector2 size) {
    if (removed()) {
        return;
    }
    const float edge = EdgeInPixels();
    if (!SizeDiffers(size) && edge == builtEdge_) {
        return;
    }
    Element::SetSize(size);
    builtEdge_ = edge;

    Engine::MeshData& grid = EditMesh();
    grid.positions.clear();
    grid.indices.clear();
    AddGridPositions(grid, slicesColumns() ? GridLines(0, size.x, edge) : GridLines(0, size.x),
                     slicesRows() ? GridLines(0, size.y, edge) : GridLines(0, size.y));
}

void SlicedImage::SetTexture(Ref<Engine::Texture> texture, const StyleRect& rect, Unit slice) {
    if (removed()) {
        return;
    }
    if (texture) {
        SetMainTexture(std::move(texture));
    }
    const Engine::Texture* shown = drawnMaterial()->mainTexture();
    const StyleRect uv = TextureCoordinates(shown, rect);
    if (uv.unitType != SUnit::uv) {
        return;
    }
    Engine::MeshData& grid = EditMesh();
    grid.uvs.clear();
    AddGridUvs(grid, slicesColumns() ? SliceColumns(shown, uv, slice) : GridLines(uv.left, uv.right),
               slicesRows() ? SliceRows(shown, uv, slice) : GridLines(uv.top, uv.bottom));
}

Panel::Panel(Unit borderSize, const AtlasSprite& sprite, Unit width) : Panel(borderSize) {
    SetSprite(sprite, width);
}

Panel& Panel::SetSprite(const AtlasSprite& sprite, Unit width) {
    SetTexture(sprite.texture, sprite.uv, width);
    return *this;
}

Panel& Panel::SetBordrSize(Unit borderSize) {
    SetEdge(borderSize);
    return *this;
}

StretchHorizontal::StretchHorizontal(Unit capSize, const AtlasSprite& sprite, Unit cap)
    : StretchHorizontal(capSize) {
    SetSprite(sprite, cap);
}

StretchHorizontal& StretchHorizontal::SetSprite(const AtlasSprite& sprite, Unit cap) {
    Height(sprite.height);
    SetTexture(sprite.texture, sprite.uv, cap);
    return *this;
}

StretchHorizontal& StretchHorizontal::SetCapSize(Unit capSize) {
    SetEdge(capSize);
    return *this;
}

StretchHorizontal& StretchHorizontal::GradientVertexPaint(Rgba left, Rgba center, Rgba right) {
    if (!removed()) {
        EditMesh().colors = {left, center, center, right, left, center, center, right};
        Render_MeshColor(RMode_MeshColor::multiplay);
    }
    return *this;
}

StretchVertical::StretchVertical(Unit capSize, const AtlasSprite& sprite, Unit cap)
    : StretchVertical(capSize) {
    SetSprite(sprite, cap);
}

StretchVertical& StretchVertical::SetSprite(const AtlasSprite& sprite, Unit cap) {
    Width(sprite.width);
    SetTexture(sprite.texture, sprite.uv, cap);
    return *this;
}

}  // namespace YarroSDK::UI
