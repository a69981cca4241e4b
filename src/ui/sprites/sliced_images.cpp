/*
 * Builds the grids of sprites that stretch while their edges keep their thickness. SetSize lays
 * the grid lines out in screen pixels and SetTexture lays the matching lines out in uv; each
 * writes to the Shape if EditShape returns one, and otherwise to the mesh. Both must agree on the
 * number and order of lines, which slicing_ fixes at construction. Panel and the two Stretch
 * classes choose the sliced axes and hand their sprites and edge sizes to this shared base.
 */
#include "ui/sprites/sliced_images.h"

#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shape.h"
#include "engine/render/texture.h"
#include "ui/sprites/slice_grid.h"

namespace YarroSDK::UI {

SlicedImage::SlicedImage(Slicing slicing, Unit edge) : slicing_(slicing), edge_(edge) {
    constexpr int kSliced = 4;
    constexpr int kWhole = 2;
    TakeMaterial();
    DrawAsShape(Engine::Shape::Grid(slicesColumns() ? kSliced : kWhole, slicesRows() ? kSliced : kWhole));
}

void SlicedImage::SetEdge(Unit edge) {
    edge_ = edge;
    // The grid is not touched here. SetSize compares the edge with builtEdge_, so a new edge takes
    // effect even when the size has stayed the same.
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
    // Worked out on each call, because an edge in screen units can change its length in pixels
    // while the element's size does not. A unit that throws does so before the size or the grid
    // changes.
    const float edge = EdgeInPixels();
    if (!SizeDiffers(size) && edge == builtEdge_) {
        return;
    }
    Element::SetSize(size);
    builtEdge_ = edge;

    // At a width of 200 and an edge of 10, a sliced axis has lines at 0, 10, 190 and 200, an
    // unsliced one at 0 and 200.
    const GridLines columns = slicesColumns() ? GridLines(0, size.x, edge) : GridLines(0, size.x);
    const GridLines rows = slicesRows() ? GridLines(0, size.y, edge) : GridLines(0, size.y);
    if (Engine::Shape* shape = EditShape()) {
        shape->x = columns.at;
        shape->y = rows.at;
        shape->placed = true;
        return;
    }
    Engine::MeshData& grid = EditMesh();
    // The uvs stay valid, since the number and order of the vertices do not depend on the size.
    grid.positions.clear();
    grid.indices.clear();
    AddGridPositions(grid, columns, rows);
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
    // A slice of 8 texels in a texture 128 wide is 0.0625 in uv, so a sprite from 0.25 to 0.75
    // gets lines at 0.25, 0.3125, 0.6875 and 0.75.
    const GridLines columns = slicesColumns() ? SliceColumns(shown, uv, slice) : GridLines(uv.left, uv.right);
    const GridLines rows = slicesRows() ? SliceRows(shown, uv, slice) : GridLines(uv.top, uv.bottom);
    if (Engine::Shape* shape = EditShape()) {
        shape->u = columns.at;
        shape->v = rows.at;
        shape->mapped = true;
        return;
    }
    Engine::MeshData& grid = EditMesh();
    grid.uvs.clear();
    AddGridUvs(grid, columns, rows);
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
        // One colour for each vertex, row by row as AddGridPositions adds them: four along the
        // top, then four along the bottom.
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
