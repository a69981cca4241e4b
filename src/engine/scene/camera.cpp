/*
 * Keeps the list of attached cameras and works out the matrices and the pixel rectangle that
 * drawing a view needs. The projection takes its aspect from viewport(), which prefers the target
 * texture, then pixelRect, then the whole screen.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/render_state.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"

namespace YarroSDK::Engine {
namespace {

std::vector<Camera*> cameras;

}  // namespace

void Camera::Attached() {
    cameras.push_back(this);
}

Camera::~Camera() {
    std::erase(cameras, this);
}

std::span<Camera* const> Camera::all() {
    return cameras;
}

void Camera::Render(const Node* subtree) {
    onPreRender.Raise();
    RenderState::Get().DrawView(*this, subtree ? *subtree : Scene::root());
    onPostRender.Raise();
}

Matrix4 Camera::cameraToWorld() const {
    if (pixelView) {
        return Matrix4(1);
    }
    // The node's scale is left out, so that a scaled parent does not stretch the view.
    return customView ? glm::inverse(*customView)
                      : ComposeMatrix(node().position(), node().rotation(), Vector3(1));
}

Matrix4 Camera::worldToCamera() const {
    return customView ? *customView : glm::inverse(cameraToWorld());
}

Matrix4 Camera::projection() const {
    if (pixelView) {
        const Vector2 from = pixelView->topLeft;
        const Vector2 to = from + pixelView->size;
        // Bottom and top are swapped, which makes y grow downward.
        return glm::ortho(from.x, to.x, to.y, from.y);
    }
    if (customProjection) {
        return *customProjection;
    }
    const PixelRect rect = viewport();
    // At least 1 on each side, so that an empty rectangle does not divide by zero.
    const float aspect =
        static_cast<float>(std::max(rect.width, 1)) / static_cast<float>(std::max(rect.height, 1));
    float vertical = glm::radians(fieldOfView);
    if (framedAspect && aspect < *framedAspect) {
        // Keeps the width seen at framedAspect. With 60 degrees framed for 16:9, a 4:3 view opens
        // to about 75 degrees: tan(30°) * 1.778 / 1.333 is 0.77, the tangent of 37.6°.
        vertical = 2 * std::atan(std::tan(vertical / 2) * *framedAspect / aspect);
    }
    return glm::perspective(vertical, aspect, nearClip, farClip);
}

PixelRect Camera::viewport() const {
    if (target) {
        return {0, 0, target->width(), target->height()};
    }
    return pixelRect.value_or(PixelRect{0, 0, Screen::width(), Screen::height()});
}

}  // namespace YarroSDK::Engine
