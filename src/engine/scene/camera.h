#pragma once

#include <optional>
#include <span>

#include "core/signal.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/space.h"

namespace YarroSDK::Engine {

/// In pixels, from the bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The interface's orthographic view: one unit is one pixel, and y grows downward.
struct PixelView {
    Vector2 topLeft;
    Vector2 size;
};

/// Draws the scene as seen along its node's +z. While it is enabled and its node active it draws every frame,
/// in the order of `depth`.
class Camera final : public Component {
public:
    ~Camera() override;

    /// Draws once, now, whether or not it is enabled. Given a subtree, draws only that.
    void Render(const Node* subtree = nullptr);

    Matrix4 cameraToWorld() const;
    Matrix4 worldToCamera() const;
    Matrix4 projection() const;
    /// Where it draws within its target.
    PixelRect viewport() const;

    /// Every camera that exists, oldest first.
    static std::span<Camera* const> all();

    bool enabled = true;
    int depth = 0;
    /// Bit n shows layer n.
    std::uint32_t cullingMask = ~0u;
    /// An overlay draws over the picture of the cameras before it. Any other first clears to `background`.
    bool overlay = false;
    Rgba background = kBlack;
    /// The screen when empty.
    Ref<RenderTexture> target;
    /// Its part of the screen; all of it when empty. A texture is always filled.
    std::optional<PixelRect> pixelRect;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// The narrowest screen that the view is framed for: on a narrower one it sees more above and below, so
    /// that nothing at its sides is cut. Empty for a view that keeps its angle.
    std::optional<float> framedAspect;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// These replace what the node and the three values above give. A view that mirrors keeps faces outward.
    std::optional<Matrix4> customView;
    std::optional<Matrix4> customProjection;

    /// Makes it a camera of the interface. It then ignores its node's place, and draws in batches without a
    /// depth test: by render queue, then by world z (higher on top), then in tree order.
    std::optional<PixelView> pixelView;

    Signal<> onPreRender;
    Signal<> onPostRender;

private:
    void Attached() override;
};

}  // namespace YarroSDK::Engine
