/*
 * Builds rotations and matrices from the engine's axes, and moves boxes through them. Angles come
 * in degrees and are converted to radians in `AngleAxis`.
 */
#include "engine/scene/space.h"

#include <glm/gtc/quaternion.hpp>

namespace YarroSDK {

Quaternion EulerRotation(Vector3 degrees) {
    // The rightmost factor acts first, hence z, x, y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quaternion AngleAxis(float degrees, Vector3 unitAxis) {
    return glm::angleAxis(glm::radians(degrees), unitAxis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    constexpr float kTiny = 1e-6f;
    if (glm::length(forward) < kTiny) {
        return {};
    }
    forward = glm::normalize(forward);
    Vector3 right = glm::cross(up, forward);
    if (glm::length(right) < kTiny) {
        // `up` is parallel to `forward` or zero, so another right axis is needed. Looking along
        // (0, 1, 0) gives (1, 0, 0); the second branch avoids starting from an axis close to
        // `forward`.
        right = std::abs(forward.x) < 0.5f ? kRight - forward * forward.x : glm::cross(kUp, forward);
    }
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Matrix4 ComposeMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

// Absolute values keep negative matrix entries from shrinking the box. A quarter turn about y
// takes extents (1, 2, 3) to (3, 2, 1).
Bounds Bounds::Transformed(const Matrix4& matrix) const {
    return {
        TransformPoint(matrix, center),
        glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z};
}

}  // namespace YarroSDK
