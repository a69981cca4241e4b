#pragma once

#include "core/signal.h"
#include "ui/mesh_element.h"

namespace YarroSDK::Engine {
class Texture;
}
namespace YarroSDK::UI {
struct AtlasSprite;
}

namespace Tavro::UI::Tutorial {

using namespace YarroSDK::UI;

enum class HighlighterOverlay { visible = 0, transparent = 1, onlySelection = 2 };

/// A full-screen dimmer drawn as one mesh with a soft-edged rectangular hole over a target, so that the
/// target stays visible and takes touches while the rest of the screen is covered. The hole follows the
/// target as it moves. It lies at z-index 680 on the current GUI's root; what lies above it keeps its
/// touches. A target that it carries among its own children takes its touches through it.
class ElementHighliter : public MeshElement {
public:
    explicit ElementHighliter(Element& target);

    ElementHighliter& SetTarget(Element& target);
    Element* target() const { return target_.get(); }
    /// `visible` fades the dimmer in and lets only the target take touches; `transparent` hides it at once
    /// and takes every touch; `onlySelection` keeps the look and lets the target take touches.
    virtual ElementHighliter& SetOverlayType(HighlighterOverlay type);
    HighlighterOverlay overlayType() const { return overlayType_; }

    /// The band and the padding are in screen heights; the sprite's border in pixels of its texture.
    ElementHighliter& SetSprite(const AtlasSprite& sprite, Unit spriteBorder, Unit meshBorder, Unit padding);
    /// Throws for a unit other than screen heights.
    void SetBorderSize(Unit borderSize, Unit padding);

    void Update() override;
    bool TestPoint(Vector2 point) const override;

    /// Pixels: the hole's edges and the band's, as last laid out.
    struct LayoutData {
        float leftInner, leftOuter, rightInner, rightOuter, topInner, topOuter, bottomInner, bottomOuter;
    };
    LayoutData GetLayout() const;

    Signal<> meshRebuilded;

private:
    void RebuildMesh();
    void SetUV(const Engine::Texture& texture, const StyleRect& uv, Unit spriteBorder);

    Weak<Element> target_;
    HighlighterOverlay overlayType_ = HighlighterOverlay::visible;
    bool needRebuildMesh_ = true;
    float borderSize_ = 0;
    float paddingSize_ = 0;
    Vector2 targetPosition_{};
    Vector2 targetSize_{};
};

}  // namespace Tavro::UI::Tutorial
