/*
 * Dims the screen with one mesh, a 6 by 6 grid of vertices whose middle cell is left out so that
 * the target shows through. Update compares the live target with the position and size last used
 * and, on a change or a raised flag, has RebuildMesh copy them, turn them into edges through
 * GetLayout and refill the positions. Texture coordinates take a separate path, written by
 * SetSprite, and need the same row by row vertex order as the positions and the triangle list.
 * TestPoint reads the target directly and not the mesh, so its answer doesn't wait for a rebuild.
 */
#include "tutorial/overlays/element_highliter.h"

#include <array>
#include <stdexcept>

#include "core/enum_names.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "framework/event.h"
#include "game_ui/curve_prefab.h"
#include "ui/anim/key_frames.h"
#include "ui/camera_gui.h"
#include "ui/element_pool.h"
#include "ui/gui.h"
#include "ui/layout.h"
#include "ui/sprites/atlas_sprite.h"

namespace Tavro::UI::Tutorial {
namespace {

constexpr int kGrid = 6;
constexpr float kFadeTime = 0.2f;
// Compared with a squared distance, so it stands for a move of 1e-5 along a line.
constexpr float kSameSize = 1e-10f;

/// The 5 by 5 cells of the 6 by 6 grid, without the centre one, which is the hole.
const std::vector<std::uint32_t>& Triangles() {
    static const std::vector<std::uint32_t> triangles = [] {
        std::vector<std::uint32_t> list;
        for (std::uint32_t row = 0; row < kGrid - 1; ++row) {
            for (std::uint32_t column = 0; column < kGrid - 1; ++column) {
                if (row == 2 && column == 2) {
                    continue;
                }
                // The cell's first corner in row by row order. Cell 0,0 gives 0, 1, 6 and 1, 7, 6;
                // the skipped cell would have used 14, 15, 20 and 21. The 24 cells left make 144
                // indices.
                const std::uint32_t a = row * kGrid + column;
                list.insert(list.end(), {a, a + 1, a + kGrid, a + 1, a + kGrid + 1, a + kGrid});
            }
        }
        return list;
    }();
    return triangles;
}

bool Differs(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y >= kSameSize;
}

// A value of 0.05 on a screen 1000 pixels high gives 50. Other units throw, so a wrong one is
// noticed at the call and not drawn at a wrong size.
float InPixels(Unit unit) {
    if (unit.type != SUnit::screenHeight) {
        throw std::invalid_argument("NotImplementet unit type " + EnumName(unit.type));
    }
    return unit.value * GUI::screenHeight();
}

}  // namespace

ElementHighliter::ElementHighliter(Element& target) : target_(target) {
    material()->SetShader(ElementPool::shaderNormal());
    Style("width:100%;height:100%;z-index:680;color:#fff0;");
    SetName("tutorHighlight");
    // The triangles don't depend on the target, so they are set here; the positions follow at the
    // first Update, as needRebuildMesh_ starts out true.
    EditMesh().indices = Triangles();
    if (GUI* gui = GUI::active()) {
        gui->rootNode().Append(*this);
    }
    // The style above starts with zero alpha, and this fade brings the dimmer in from there.
    Animate(kFadeTime, Anim::Opacity(1));
}

ElementHighliter& ElementHighliter::SetTarget(Element& target) {
    target_ = target;
    // Raised even if the new target lies exactly where the old one did, so that meshRebuilded
    // still fires and listeners can turn to the new target.
    needRebuildMesh_ = true;
    return *this;
}

ElementHighliter& ElementHighliter::SetOverlayType(HighlighterOverlay type) {
    overlayType_ = type;
    switch (type) {
        case HighlighterOverlay::visible: Animate(kFadeTime, Anim::Opacity(1)); break;
        case HighlighterOverlay::transparent:
            // Stopped before the colour is set, or a fade-in still running would go on raising the
            // alpha.
            StopAnimation();
            SetColor(Rgba(1, 1, 1, 0));
            break;
        case HighlighterOverlay::onlySelection: break;
    }
    return *this;
}

ElementHighliter& ElementHighliter::SetSprite(const AtlasSprite& sprite, Unit spriteBorder, Unit meshBorder,
                                              Unit padding) {
    SetBorderSize(meshBorder, padding);
    material()->SetMainTexture(sprite.texture);
    if (sprite.texture) {
        SetUV(*sprite.texture, sprite.uv, spriteBorder);
    }
    return *this;
}

void ElementHighliter::SetBorderSize(Unit borderSize, Unit padding) {
    borderSize_ = InPixels(borderSize);
    paddingSize_ = InPixels(padding);
    needRebuildMesh_ = true;
}

// Cuts the sprite into a frame. With left 0.2, right 0.6 and a border of 8 pixels on a texture 80
// wide, bx is 0.1 and the columns get 0.2, 0.2, 0.3, 0.5, 0.6, 0.6. The doubled outer values
// stretch the sprite's rim from the band out to the screen's edge.
void ElementHighliter::SetUV(const Engine::Texture& texture, const StyleRect& uv, Unit spriteBorder) {
    if (uv.unitType != SUnit::uv) {
        throw std::invalid_argument("Tutor highlihgter not support unit " + EnumName(uv.unitType));
    }
    // Pixels are divided by the texture's size; a value in another unit is used as a uv distance
    // as it stands.
    const bool inPixels = spriteBorder.type == SUnit::pixel;
    const float bx = inPixels ? spriteBorder.value / static_cast<float>(texture.width()) : spriteBorder.value;
    const float by =
        inPixels ? spriteBorder.value / static_cast<float>(texture.height()) : spriteBorder.value;
    // The sprite's top has the greater v.
    const std::array<float, kGrid> us{uv.left, uv.left, uv.left + bx, uv.right - bx, uv.right, uv.right};
    const std::array<float, kGrid> vs{uv.top, uv.top, uv.top - by, uv.bottom + by, uv.bottom, uv.bottom};
    Engine::MeshData& data = EditMesh();
    data.uvs.clear();
    for (const float v : vs) {
        for (const float u : us) {
            data.uvs.emplace_back(u, v);
        }
    }
}

// Padding moves the hole's edge into the target, and the band runs outwards from that edge. With x
// 100, width 200, padding 10 and border 30, the inner edges are 110 and 290, the outer ones 80 and
// 320.
ElementHighliter::LayoutData ElementHighliter::GetLayout() const {
    const float x = targetPosition_.x;
    const float y = targetPosition_.y;
    LayoutData layout{};
    layout.leftInner = x + paddingSize_;
    layout.leftOuter = layout.leftInner - borderSize_;
    layout.rightInner = x + targetSize_.x - paddingSize_;
    layout.rightOuter = layout.rightInner + borderSize_;
    layout.topInner = y + paddingSize_;
    layout.topOuter = layout.topInner - borderSize_;
    layout.bottomInner = y + targetSize_.y - paddingSize_;
    layout.bottomOuter = layout.bottomInner + borderSize_;
    return layout;
}

void ElementHighliter::Update() {
    MeshElement::Update();
    // The base update may end with this element removed; nothing is rebuilt then.
    if (removed()) {
        return;
    }
    if (Element* target = target_.get()) {
        // A target in a row scrolled out of sight is followed to where it lies, not where the row left it.
        Layout::CatchUpAbove(*target);
        if (Differs(target->v2Position(), targetPosition_) || Differs(target->v2Size(), targetSize_)) {
            needRebuildMesh_ = true;
        }
    }
    // The flag is cleared before the rebuild, so a request made by a meshRebuilded listener
    // survives until the next Update.
    if (std::exchange(needRebuildMesh_, false)) {
        RebuildMesh();
    }
}

void ElementHighliter::RebuildMesh() {
    // Once the target is gone, the hole stays at its last known place.
    if (Element* target = target_.get()) {
        targetPosition_ = target->v2Position();
        targetSize_ = target->v2Size();
    }
    const LayoutData l = GetLayout();
    // The mesh is in pixels from this element's corner, and the element covers the screen from its corner.
    // Its far edges are the screen's own: on a screen narrower than 16:9 the height that the layouts measure
    // in is less than the screen's, and a last row drawn there would fold back over the hole.
    const Vector2 origin = v2Position();
    const std::array<float, kGrid> xs{
        0, l.leftOuter, l.leftInner, l.rightInner, l.rightOuter, CameraGUI::width()};
    const std::array<float, kGrid> ys{
        0, l.topOuter, l.topInner, l.bottomInner, l.bottomOuter, CameraGUI::height()};
    Engine::MeshData& data = EditMesh();
    data.positions.clear();
    for (const float y : ys) {
        for (const float x : xs) {
            data.positions.emplace_back(x - origin.x, y - origin.y, 0);
        }
    }
    // Without a sprite there are no coordinates yet; zeros keep one for each of the 36 vertices.
    // Those written by SetUV match in number and are kept.
    if (data.uvs.size() != data.positions.size()) {
        data.uvs.assign(data.positions.size(), Vector2(0, 0));
    }
    if (data.indices.empty()) {
        data.indices = Triangles();
    }
    // Fired last, so that listeners find the new positions and layout in place.
    EvensManager::Execute(meshRebuilded, "Highlighter.meshRebuilded");
}

bool ElementHighliter::TestPoint(Vector2 point) const {
    if (overlayType_ == HighlighterOverlay::transparent) {
        return true;
    }
    const Element* target = target_.get();
    if (!target) {
        return true;
    }
    // A hole around something that the highlighter carries itself leads its touches in, to that thing.
    for (const Element* above = target->parentNode(); above; above = above->parentNode()) {
        if (above == this) {
            return true;
        }
    }
    // True means that the dimmer takes the touch. Asking the target itself makes the opening
    // follow its own shape and not the hole's drawn edges.
    return !target->TestPoint(point);
}

}  // namespace Tavro::UI::Tutorial
