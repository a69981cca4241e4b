#pragma once

#include "ui/mesh_element.h"
#include "ui/sprites/atlas_sprite.h"

// A sprite stretched to any size while its edges keep their thickness. Two sizes are involved: the edge on
// the screen, given at construction, and the slice of the sprite that is drawn there, in texels (or in uv, if
// its unit is not pixels):
//     Add<Panel>({"back", "size:100%;"}, ScreenHeight(0.0065f), atlas["window.back"], 7);
namespace YarroSDK::UI {

/// What the three share: a grid with four lines across each sliced axis, and two across the other.
class SlicedImage : public MeshRendererElement {
public:
    /// Throws if the edge is not in pixels, screen heights or screen widths.
    void SetSize(Vector2 size) override;
    /// An empty texture keeps the present one.
    void SetTexture(Ref<Engine::Texture> texture, const StyleRect& rect, Unit slice);

protected:
    enum class Slicing { horizontal, vertical, both };

    SlicedImage(Slicing slicing, Unit edge);
    void SetEdge(Unit edge);

private:
    float EdgeInPixels() const;
    bool slicesColumns() const { return slicing_ != Slicing::vertical; }
    bool slicesRows() const { return slicing_ != Slicing::horizontal; }

    Slicing slicing_;
    Unit edge_;
    /// The edge, in pixels, that the mesh was built with. Negative before the first layout.
    float builtEdge_ = -1;
};

/// Nine parts: fixed corners, and edges and a centre that stretch.
class Panel : public SlicedImage {
public:
    explicit Panel(Unit borderSize) : SlicedImage(Slicing::both, borderSize) {}
    Panel(Unit borderSize, const AtlasSprite& sprite, Unit width);

    Panel& SetSprite(const AtlasSprite& sprite, Unit width);
    Panel& SetBordrSize(Unit borderSize);
};

/// A bar with fixed left and right caps. It takes its sprite's height.
class StretchHorizontal : public SlicedImage {
public:
    explicit StretchHorizontal(Unit capSize) : SlicedImage(Slicing::horizontal, capSize) {}
    StretchHorizontal(Unit capSize, const AtlasSprite& sprite, Unit cap);

    StretchHorizontal& SetSprite(const AtlasSprite& sprite, Unit cap);
    StretchHorizontal& SetCapSize(Unit capSize);

    /// The side colours fade into the centre's across the caps.
    StretchHorizontal& GradientVertexPaint(Rgba left, Rgba center, Rgba right);
    StretchHorizontal& GradientVertexPaint(Rgba center, Rgba side) {
        return GradientVertexPaint(side, center, side);
    }
};

/// A bar with fixed top and bottom caps. It takes its sprite's width.
class StretchVertical : public SlicedImage {
public:
    explicit StretchVertical(Unit capSize) : SlicedImage(Slicing::vertical, capSize) {}
    StretchVertical(Unit capSize, const AtlasSprite& sprite, Unit cap);

    StretchVertical& SetSprite(const AtlasSprite& sprite, Unit cap);
};

}  // namespace YarroSDK::UI
